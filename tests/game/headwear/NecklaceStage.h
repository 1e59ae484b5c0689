#pragma once

// The necklace scene on stage, as the map's headpiece place opens it: the game's scene on the
// headwear stage (virtual time, the asset pack, the test renderer, a fresh writable folder),
// with helpers to press its buttons, tap and drag its list's items and read its armature.

#include <string>
#include <vector>

#include "HeadwearStage.h"
#include "Scene/headwear/DIYLayer.h"
#include "Scene/headwear/NecklaceScene.h"
#include "Scene/headwear/component/CircularAdapter.h"
#include "Scene/headwear/component/DecorationListView.h"
#include "engine/armature/Armature.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Button.h"

namespace headwear_test {

class NecklaceStage : public HeadwearStage {
protected:
    void SetUp() override {
        HeadwearStage::SetUp();
        if (IsSkipped()) return;
        openScene();
    }

    // A new necklace scene in place of whatever runs.
    void openScene() {
        engine::Scene* next = NecklaceScene::scene();
        ASSERT_NE(next, nullptr);
        engine::Director::getInstance()->replaceScene(next);
        step(2);
        necklace = dynamic_cast<NecklaceScene*>(next->getChildren().at(0));
        ASSERT_NE(necklace, nullptr);
        sound->clearRequests();
    }

    void pressNext() { tapNode(necklace->getNextButton()); }
    void goToStep(int stepNumber) {
        while (necklace->getStep() < stepNumber)
            pressNext();
        sound->clearRequests();
    }

    std::vector<engine::Node*> listItems() const { return necklace->getItemList()->getAllItems(); }
    // Where list item `index` (from 1) stands on the screen.
    Vec2 itemOnScreen(long index) const {
        necklace->getItemList()->layoutIfNeeded();
        engine::Node* item = listItems().at(index - 1);
        return item->getParent()->convertToWorldSpace(item->getPosition());
    }
    // The list's tap on item `index`, as a finger makes it.
    void tapItem(long index) { tap(itemOnScreen(index)); }
    // Pulls item `index` up out of the list and over `point`, holding it there a few frames.
    void dragItemTo(long index, const Vec2& point) {
        const Vec2 start = itemOnScreen(index);
        press(start);
        step();
        moveTo(start + Vec2(0, 30));
        step();
        moveTo(point);
        step(3);
    }
    void dropHere() {
        release();
        step();
    }

    engine::Sprite* boneDisplay(const std::string& bone) const {
        engine::Bone* found = necklace->getArmature()->getBone(bone);
        return found ? dynamic_cast<engine::Sprite*>(found->getDisplayAt(0)) : nullptr;
    }
    // Whether the bone shows the picture, as the texture cache holds it now.
    bool boneShows(const std::string& bone, const std::string& picture) const {
        engine::Sprite* display = boneDisplay(bone);
        engine::Texture2D* texture = engine::TextureCache::getInstance().getTextureForKey(picture);
        return display && display->isVisible() && texture && display->getTexture() == texture;
    }
    // The designer open over the scene, if any.
    DIYLayer* designer() const {
        for (engine::Node* child : necklace->getUILayer()->getChildren()) {
            if (auto* found = dynamic_cast<DIYLayer*>(child)) return found;
        }
        return nullptr;
    }

    int timesPlayed(const std::string& effect) const {
        int count = 0;
        for (const std::string& name : effectsPlayed())
            count += name == effect ? 1 : 0;
        return count;
    }

    NecklaceScene* necklace = nullptr;
};

}  // namespace headwear_test
