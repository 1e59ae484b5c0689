#pragma once

// The dress-up scene as a player meets it: the game stage (virtual time, the asset pack,
// recording sounds, analytics and device services) with the test renderer, the scene on stage
// as the loading road leaves it, and helpers to reach its boxes, grids and model slots.

#include <string>

#include "Scene/DressModel.h"
#include "Scene/DressUpScene.h"
#include "UIButtonLayer.h"
#include "engine/core/Scene.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/Attachment.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ScrollView.h"
#include "game/home/GameStage.h"

namespace dressup_test {

using engine::Vec2;

// The picture a region slot of the model shows now; null for a slot it lacks or one that
// shows no region.
inline engine::Texture2D* textureOnSlot(const engine::spine::SkeletonAnimation* model,
                                        const std::string& slotName) {
    engine::spine::Slot* slot = model ? model->findSlot(slotName) : nullptr;
    if (!slot) return nullptr;
    auto* region = dynamic_cast<engine::spine::RegionAttachment*>(slot->getAttachment());
    if (!region || !region->region || !region->region->page) return nullptr;
    return static_cast<engine::Texture2D*>(region->region->page->rendererObject);
}

class DressUpStage : public game_test::GameStage {
protected:
    void SetUp() override {
        GameStage::SetUp();
        // Pictures load into textures; frames are drawn only where a test reads pixels.
        if (!testsupport::GLTestContext::context()) GTEST_SKIP() << "no headless GL";
        GameData::getInstance()->setModelId(1);
    }

    void TearDown() override {
        scene = nullptr;
        GameStage::TearDown();
    }

    // The scene on stage, its entry over; the guide's lock is still on.
    void enter() {
        engine::Scene* built = DressUpScene::scene();
        ASSERT_NE(built, nullptr);
        ASSERT_EQ(built->getName(), DressUpScene::kSceneName);
        scene = dynamic_cast<DressUpScene*>(built->getChildren().front());
        ASSERT_NE(scene, nullptr);
        if (director()->getRunningScene()) {
            director()->replaceScene(built);
        } else {
            director()->runWithScene(built);
        }
        step();
    }

    // Entered, with the guide over and the screen free.
    void enterAndWaitForTheGuide() {
        ASSERT_NO_FATAL_FAILURE(enter());
        wait(DressUpScene::kGuideLockSeconds + 0.1f);
        ASSERT_FALSE(screenLocked());
        sound->clearRequests();
    }

    engine::ui::CheckBox* box(const std::string& name) const { return scene->findCheckBox(name); }

    // The category bar scrolled so the box shows, then a tap on it; then the tap's lock waited
    // out.
    void tapCategory(const std::string& name) {
        engine::ui::CheckBox* category = box(name);
        ASSERT_NE(category, nullptr) << name;
        auto* bar = scene->findViewByName<engine::ui::ScrollView>(DressUpScene::kCategoryBar);
        ASSERT_NE(bar, nullptr);
        const float room = bar->getContentSize().width;
        const float x = category->getPositionX();
        bar->setContentOffset(Vec2(std::min(0.0f, room / 2 - x), 0));
        tapNode(category);
    }
    void tapCategoryAndSettle(const std::string& name) {
        ASSERT_NO_FATAL_FAILURE(tapCategory(name));
        wait(DressUpScene::kTapLockSeconds + 0.05f);
    }

    // The grid scrolled so the cell numbered `number` shows, then a tap on its middle.
    void tapItem(GridView* grid, long number) {
        ASSERT_NE(grid, nullptr);
        engine::Node* cell = grid->findCell(number);
        ASSERT_NE(cell, nullptr) << "no cell " << number;
        const engine::Size view = grid->getContentSize();
        const float y = cell->getPositionY();
        const Vec2 low = grid->getMinContainerOffset();
        grid->setContentOffset(Vec2(0, std::clamp(view.height / 2 - y, low.y, 0.0f)));
        tapNode(cell);
    }

    static engine::Texture2D* packTexture(const std::string& path) {
        return engine::TextureCache::getInstance().addImage(path);
    }

    // The picture a region slot shows now.
    engine::Texture2D* textureOn(const std::string& slotName) const {
        return textureOnSlot(scene->getModel(), slotName);
    }

    bool shown(const std::string& slotName) const {
        return dressmodel::isSlotShown(scene->getModel(), slotName);
    }

    DressUpScene* scene = nullptr;
};

}  // namespace dressup_test
