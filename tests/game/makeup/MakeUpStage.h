#pragma once

// The makeup station as a player meets it: the game stage (virtual time, the asset pack,
// recording sounds and analytics) drawing with the test renderer, the station on stage as the
// loading road leaves it, and helpers to reach its tools, grids, slot canvases and pixels.

#include <string>

#include "MyEffect/GameRuntimeClasses.h"
#include "MyEffect/ScribbleSpineNode.h"
#include "Scene/MakeUpScene.h"
#include "depends/module/FrameworkRuntimeClasses.h"
#include "depends/module/ToolManager.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/Attachment.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/home/GameStage.h"

namespace makeup_test {

using engine::Vec2;

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

class MakeUpStage : public game_test::GameStage {
protected:
    void SetUp() override {
        GameStage::SetUp();
        if (!testsupport::GLTestContext::context()) GTEST_SKIP() << "no headless GL";
        GameData::getInstance()->setModelId(1);
        // As the application's launch enters them.
        registerFrameworkRuntimeClasses();
        registerGameRuntimeClasses();
        // Strokes draw into render textures: the renderer is there from the start.
        drawFrames();
    }
    void TearDown() override {
        scene = nullptr;
        GameStage::TearDown();
    }

    // The station on stage, its entry transition over (the guide has begun).
    void enter() {
        engine::Scene* built = MakeUpScene::scene();
        ASSERT_NE(built, nullptr);
        ASSERT_EQ(built->getName(), MakeUpScene::kSceneName);
        scene = dynamic_cast<MakeUpScene*>(built->getChildren().front());
        ASSERT_NE(scene, nullptr);
        if (director()->getRunningScene()) {
            director()->replaceScene(built);
        } else {
            director()->runWithScene(built);
        }
        step();
    }
    // Entered, the guide over: the bar on page 1 and free.
    void enterAndWaitForTheGuide() {
        ASSERT_NO_FATAL_FAILURE(enter());
        wait(MakeUpScene::kGuideDelay + MakeUpScene::kGuideScrollSeconds + 0.2f);
        ASSERT_FALSE(scene->getToolBar()->isTouchLocked());
        sound->clearRequests();
    }

    ToolPageControl* bar() const { return scene->getToolBar(); }
    Tool* tool(int page, int index) const { return bar()->getTool(page, index); }
    void showPage(int page) {
        bar()->setPage(page);
        step();
    }

    Vec2 middleOf(engine::Node* node) const {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    }
    void tapTool(int page, int index) {
        showPage(page);
        Tool* t = tool(page, index);
        ASSERT_NE(t, nullptr) << page << "," << index;
        tap(middleOf(t));
    }

    // Presses the tool, holds it until it is in use, then moves the finger so that the tool's
    // response point (where it paints) runs from `from` to `to` in `steps` moves. The finger is
    // still down at the end.
    void pressAndPaint(int page, int index, const Vec2& from, const Vec2& to, int steps = 10) {
        showPage(page);
        Tool* t = tool(page, index);
        ASSERT_NE(t, nullptr);
        const Vec2 finger = middleOf(t);
        touchDown(finger);
        wait(ToolManager::kUseDelay + 0.05f);
        ASSERT_TRUE(t->isInUse());
        const Vec2 reach = t->getResponseWorldPoint() - finger;
        for (int i = 0; i <= steps; ++i) {
            touchMove(from + (to - from) * (float(i) / float(steps)) - reach);
        }
        _lastFinger = to - reach;
    }
    void paint(int page, int index, const Vec2& from, const Vec2& to) {
        pressAndPaint(page, index, from, to);
        touchUp(_lastFinger);
    }

    // A cell of a grid scrolled into view, then tapped.
    void tapItem(GridView* grid, long number) {
        ASSERT_NE(grid, nullptr);
        engine::Node* cell = grid->findCell(number);
        ASSERT_NE(cell, nullptr) << "no cell " << number;
        const engine::Size view = grid->getContentSize();
        const Vec2 low = grid->getMinContainerOffset();
        grid->setContentOffset(
            Vec2(0, std::clamp(view.height / 2 - cell->getPositionY(), low.y, 0.0f)));
        tapNode(cell);
    }

    static ScribbleSpineNode* canvas(const std::string& slot) {
        return ScribbleSpineNode::getScribbleNodeIncache(slot);
    }
    // The canvas pixel (premultiplied) under a world point; transparent off the canvas.
    static Rgba pixelAt(ScribbleNode* canvas, const Vec2& world) {
        const engine::Image image = canvas->getCanvas()->newImage();
        const Vec2 p = canvas->convertToNodeSpace(world);
        const int x = int(std::floor(p.x));
        const int row = image.getHeight() - 1 - int(std::floor(p.y));
        if (x < 0 || row < 0 || x >= image.getWidth() || row >= image.getHeight()) return {};
        const unsigned char* px = image.getData() + (row * image.getWidth() + x) * 4;
        return {px[0], px[1], px[2], px[3]};
    }
    static int paintedPixels(ScribbleNode* canvas) {
        const engine::Image image = canvas->getCanvas()->newImage();
        int painted = 0;
        for (size_t i = 3; i < image.getDataLen(); i += 4)
            painted += image.getData()[i] > 0;
        return painted;
    }

    static engine::Texture2D* packTexture(const std::string& path) {
        return engine::TextureCache::getInstance().addImage(path);
    }
    // The picture a region slot of the model shows now.
    engine::Texture2D* textureOn(const std::string& slotName) const {
        engine::spine::Slot* slot = scene->getSkeleton()->findSlot(slotName);
        if (!slot) return nullptr;
        auto* region = dynamic_cast<engine::spine::RegionAttachment*>(slot->getAttachment());
        if (!region || !region->region || !region->region->page) return nullptr;
        return static_cast<engine::Texture2D*>(region->region->page->rendererObject);
    }

    int voicesPlayed() const {
        int count = 0;
        for (const std::string& e : effectsPlayed()) {
            for (const std::string& v : scene->getVoiceList())
                count += e == v;
        }
        return count;
    }

    // Design points of the face (the 640x960 screen): where the lips, the lids and the cheeks
    // lie.
    static constexpr float kLipsY = 452, kLidsY = 622, kFaceX = 306;

    MakeUpScene* scene = nullptr;

private:
    Vec2 _lastFinger;
};

}  // namespace makeup_test
