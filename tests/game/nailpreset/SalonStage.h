#pragma once

// The nail salon as a player meets it: the finger stage (virtual time, the pack, recording
// sounds and device services, pixels read back) with the salon on stage as the loading road
// leaves it, a recording permission device, and helpers to find the hand's nails, the panel
// strip and the design screen.

#include <algorithm>
#include <memory>
#include <string>

#include "FingerStage.h"
#include "Scene/nailpreset/NailDesignLayer.h"
#include "Scene/nailpreset/NailPresetScene.h"
#include "Scene/nailpreset/widget/PageViewer.h"
#include "UIButtonLayer.h"
#include "depends/device/RuntimePermissionManager.h"
#include "engine/armature/Armature.h"
#include "engine/armature/Bone.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CheckBox.h"

namespace nail_test {

class SalonStage : public FingerStage {
protected:
    void SetUp() override {
        FingerStage::SetUp();
        auto device = std::make_unique<RecordingPermissionBackend>();
        permissions = device.get();
        RuntimePermissionManager::getInstance()->setBackend(std::move(device));
        RuntimePermissionManager::getInstance()->setPermissionResultCallback(nullptr);
    }
    void TearDown() override {
        salon = nullptr;
        // A save a test left unanswered is answered while there is still a frame to carry the
        // answer, so the process-wide busy flag is free for the next test.
        while (internalLib && internalLib->answerNextSave(false)) {
        }
        step();
        FingerStage::TearDown();
        RuntimePermissionManager::getInstance()->setBackend(nullptr);
        RuntimePermissionManager::getInstance()->setPermissionResultCallback(nullptr);
    }

    // The salon built and on stage, its entry transition over; with `settle` the table has
    // risen and the "length" strip is up.
    void openSalon(bool settle = true) {
        engine::Scene* scene = NailPresetScene::scene();
        ASSERT_NE(scene, nullptr);
        ASSERT_EQ(scene->getChildren().size(), 1u);
        salon = dynamic_cast<NailPresetScene*>(scene->getChildren().front());
        ASSERT_NE(salon, nullptr);
        if (director()->getRunningScene()) {
            director()->replaceScene(scene);
        } else {
            director()->runWithScene(scene);
        }
        step();
        if (settle) wait(1.5f);
    }

    engine::Bone* nailBone(int number) const {
        return salon->getHand()->getBone("f_nail_" + std::to_string(number));
    }
    engine::Sprite* nailSkin(int number) const {
        return dynamic_cast<engine::Sprite*>(nailBone(number)->getDisplayRenderNode());
    }
    // The tap area the salon laid over a nail, on the UI layer.
    engine::Node* nailTapArea(int number) const {
        return salon->getUILayer()->getChildByName("f_nail_" + std::to_string(number));
    }
    void tapNail(int number) {
        engine::Node* area = nailTapArea(number);
        ASSERT_NE(area, nullptr);
        tap(area->getParent()->convertToWorldSpace(area->getPosition()));
    }
    engine::Node* guideRing(int number) const {
        return salon->getHand()->getChildByName("nail_tips_" + std::to_string(number));
    }

    // The design screen showing on the salon, or null.
    NailDesignLayer* designScreen() const {
        for (engine::Node* child : salon->getUILayer()->getChildren()) {
            if (auto* design = dynamic_cast<NailDesignLayer*>(child)) return design;
        }
        return nullptr;
    }
    // The design screen opened on a nail, its entry over (the "bottle_1" strip up).
    NailDesignLayer* openDesign(int number) {
        tapNail(number);
        wait(2.0f);
        return designScreen();
    }

    engine::ui::CheckBox* panelButton(const std::string& name) const {
        for (engine::ui::CheckBox* box : salon->getPanelButtons()) {
            if (box->getName() == name) return box;
        }
        return nullptr;
    }

    // The middle of the strip's cell for item `number`, on the screen.
    static Vec2 cellOnScreen(const NailItemStrip& strip, long number) {
        engine::Node* cell = strip.getGrid()->findCell(number);
        if (!cell) return Vec2(-1000, -1000);
        const engine::Size size = cell->getContentSize();
        return cell->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    }
    // Scrolls the strip so the cell shows, then taps it.
    void tapItem(const NailItemStrip& strip, long number) {
        GridView* grid = strip.getGrid();
        engine::Node* cell = grid->findCell(number);
        ASSERT_NE(cell, nullptr) << "no cell " << number;
        grid->stopAutoScroll();
        const float cellX = cell->getPosition().x;
        const float view = grid->getContentSize().width;
        const float inner = grid->getInnerContainerSize().width;
        const float x = std::clamp(view / 2 - cellX, view - inner, 0.0f);
        grid->setContentOffset(Vec2(x, grid->getContentOffset().y));
        step();
        tap(cellOnScreen(strip, number));
    }

    // A point of a nail on the hand, in the render's own points (origin at its bottom-left
    // corner, the nail's base on the bottom edge), on the screen.
    Vec2 onHandNail(int number, float x, float y) const {
        return nailSkin(number)->convertToWorldSpace(Vec2(x, y));
    }
    // What the player sees at a point of the screen.
    static engine::Image::Pixel screenAt(const engine::Image& screen, const Vec2& world) {
        return screen.getPixel(static_cast<int>(world.x),
                               screen.getHeight() - 1 - static_cast<int>(world.y));
    }
    static engine::Image screen() { return engine::captureScene(); }

    NailPresetScene* salon = nullptr;
    RecordingPermissionBackend* permissions = nullptr;
};

}  // namespace nail_test
