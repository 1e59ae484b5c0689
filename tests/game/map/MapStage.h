#pragma once

// The map as a player meets it: the home and top bar's game stage (virtual time, the asset
// pack, recording sounds and device services) with the test renderer, the map's process-wide
// memory set for a first or a later visit, and helpers to find places on the screen.

#include <string>

#include "Scene/map/CycleScrollView.h"
#include "Scene/map/MapScene.h"
#include "Scene/nailpreset/core/NodeHelper.h"
#include "engine/core/Layer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/home/GameStage.h"

namespace map_test {

using engine::Vec2;

class MapStage : public game_test::GameStage {
protected:
    void SetUp() override {
        GameStage::SetUp();
        director()->setRenderer(testsupport::GLTestContext::renderer());
        firstVisit();
    }

    void TearDown() override {
        map = nullptr;
        GameStage::TearDown();
        MapScene::_isFirst = true;
        MapScene::_vScrollOffset = Vec2();
    }

    // The next map is the first of the run.
    static void firstVisit() {
        MapScene::_isFirst = true;
        MapScene::_vScrollOffset = Vec2();
    }
    // The next map is a later visit, opening at `offset`.
    static void laterVisit(const Vec2& offset) {
        MapScene::_isFirst = false;
        MapScene::_vScrollOffset = offset;
    }
    // A later visit with place `index` in the middle of the screen.
    static void laterVisitLookingAt(int index) {
        laterVisit(Vec2(320 - MapScene::_modelInfos[index].position.x, 0));
    }

    // The map, on stage as the loading road leaves it (its entry transition over).
    void openMap() {
        engine::Scene* scene = MapScene::scene();
        ASSERT_NE(scene, nullptr);
        ASSERT_EQ(scene->getChildren().size(), 1u);
        map = dynamic_cast<MapScene*>(scene->getChildren().front());
        ASSERT_NE(map, nullptr);
        showScene(scene);
        sound->clearRequests();
    }

    engine::ui::ScrollView* scrollView() const { return map->getStripView()->getScrollView(); }
    engine::LayerColor* container() const { return map->getStripView()->getContainer(); }
    Vec2 offset() const { return scrollView()->getContentOffset(); }

    engine::spine::SkeletonAnimation* place(int index) const {
        return dynamic_cast<engine::spine::SkeletonAnimation*>(
            container()->getChildByName(std::to_string(index)));
    }
    // The middle of a place's tap box, on the screen.
    Vec2 placeOnScreen(int index) const {
        const engine::Rect box = map->getSkeletonBoundingBox(place(index));
        return container()->convertToWorldSpace(Vec2(box.getMidX(), box.getMidY()));
    }

    static bool locked() {
        engine::Scene* scene = director()->getRunningScene();
        return scene && scene->getChildByTag(NodeHelper::kScreenLockTag) != nullptr;
    }

    static std::string voiceOf(int index) {
        return "sound/model/map/" + MapScene::_modelInfos[index].soundFile;
    }
    int timesPlayed(const std::string& effect) const {
        int count = 0;
        for (const std::string& name : effectsPlayed())
            count += name == effect;
        return count;
    }

    MapScene* map = nullptr;  // held by the running scene
};

}  // namespace map_test
