// The first map of a run pans by itself with the screen locked; later maps open where the
// last tap left the strip. The back key asks before going home.
#include <gtest/gtest.h>

#include "MapStage.h"
#include "SceneEnterController.h"
#include "UIButtonLayer.h"
#include "depends/KeypadDispatchCenter.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"

namespace map_test {
namespace {

// Checks the map's timed opening by counting frames from the end of the entry transition, and uses
// plain waits where no schedule matters. openMapAndCount() starts the count, and until() steps to
// an absolute time on it. The fixture's set-up makes the next map a first visit; a test wanting a
// later one calls laterVisit() or lets an earlier map use up the first. The visit flag and the
// saved offset are statics of MapScene, so they carry over from map to map within a test.
class MapVisitTest : public MapStage {
protected:
    // Frames until `seconds` have passed since the entry transition ended.
    void until(float seconds) {
        // The half frame rounds to the nearest frame: for a time of exactly n frames the loop ends
        // with _frames at n despite small float errors. A time already passed steps nothing.
        while ((_frames + 0.5f) * kFrame < seconds) {
            step();
            ++_frames;
        }
    }
    void openMapAndCount() {
        openMap();
        // The count restarts with each map, so until() measures that map's own time. It starts at
        // one, taking one frame as already run when openMap() returns.
        _frames = 1;
    }

    // The offset that shows the strip's right end: 640 - 2048 = -1408. The left end is at 0.
    static constexpr float kRightEnd = 640 - 2048;
    // How far the pan has come at `seconds`: it starts at 0.45 s and would take 5.5 s.
    static float panAt(float seconds) { return kRightEnd - kRightEnd * (seconds - 0.45f) / 5.5f; }

    // Only until() advances this by itself; frames run by wait() or a tap are not counted, so a
    // later until() would end late by that many.
    int _frames = 0;
};

TEST_F(MapVisitTest, TheFirstVisitPansToTheLeftEndTurnsBackAndUnlocksAtSevenSeconds) {
    // A fatal assertion inside the helper only leaves the helper, so this wrapper is what stops
    // the test before it uses a null map.
    ASSERT_NO_FATAL_FAILURE(openMapAndCount());
    const std::string guide = "sound/model/map/map_guide.mp3";
    EXPECT_TRUE(locked());
    EXPECT_EQ(offset(), Vec2(kRightEnd, 0));

    until(0.43f);
    EXPECT_EQ(offset(), Vec2(kRightEnd, 0));
    EXPECT_EQ(timesPlayed(guide), 0);
    until(0.48f);
    EXPECT_EQ(timesPlayed(guide), 1);

    // The pan covers 1408 points in 5.5 s, or 256 a second, so the tolerance is two frames of
    // travel. At 3 s panAt() gives -1408 + 256 * 2.55, about -755.
    for (const float t : {1.0f, 3.0f, 5.4f}) {
        until(t);
        EXPECT_NEAR(offset().x, panAt(t), 2 * 256 * kFrame) << "at " << t << " s";
        EXPECT_TRUE(locked()) << "at " << t << " s";
    }
    // At 5.5 s the pan, 0.45 s short of the left end, turns to (-250, 0) over a second.
    until(5.45f);
    const float lastOfThePan = offset().x;
    EXPECT_NEAR(lastOfThePan, panAt(5.45f), 2 * 256 * kFrame);
    until(5.6f);
    // The turn starts near -128 and heads for -250, so moving back makes x smaller.
    EXPECT_LT(offset().x, lastOfThePan) << "on its way back to the right";
    until(6.55f);
    EXPECT_NEAR(offset().x, -250, 0.01f);
    EXPECT_EQ(offset().y, 0);

    // These two times bracket the unlock at 7 s closely; the wait to 9 s then shows that neither
    // the guide nor the pan starts again.
    until(6.97f);
    EXPECT_TRUE(locked());
    until(7.03f);
    EXPECT_FALSE(locked());
    until(9);
    EXPECT_EQ(timesPlayed(guide), 1);
    EXPECT_NEAR(offset().x, -250, 0.01f);
}

TEST_F(MapVisitTest, TheSecondVisitHasNoPanNoLockAndOpensWhereTheLastTapLeftTheStrip) {
    ASSERT_NO_FATAL_FAILURE(openMapAndCount());
    until(7.1f);
    ASSERT_FALSE(locked());
    // The dress-up booth is on the screen at (-250, 0).
    tap(placeOnScreen(2));
    // The static outlives the scene, which is how the next map can open at this offset.
    const Vec2 saved = MapScene::_vScrollOffset;
    EXPECT_NEAR(saved.x, -250, 0.01f);
    ASSERT_TRUE(stepUntil([] { return runningSceneName() == "DressUpScene"; }, 15));

    SceneEnterController::getInstance()->enterMapScene();
    ASSERT_TRUE(stepUntil([] { return runningSceneName() == "MapScene"; }, 15));
    // This map came by the real loading road and not through openMap(), so the fixture's pointer
    // has to be set to the new scene's child by hand.
    map = dynamic_cast<MapScene*>(director()->getRunningScene()->getChildren().front());
    ASSERT_NE(map, nullptr);
    sound->clearRequests();
    EXPECT_EQ(offset(), saved);
    EXPECT_TRUE(showsAnimation(map->getTopBar()->getTimeline(), "in"))
        << "every map plays the bar's entry";
    // Eight seconds outlast the seven of a first visit's lock, and looking every second would
    // catch a lock that comes late.
    for (int second = 0; second < 8; ++second) {
        wait(1);
        EXPECT_FALSE(locked()) << second;
    }
    EXPECT_EQ(offset(), saved);
    EXPECT_EQ(timesPlayed("sound/model/map/map_guide.mp3"), 0);
}

TEST_F(MapVisitTest, WithoutATapALaterMapOpensAtTheFarEndSavedByTheFirst) {
    ASSERT_NO_FATAL_FAILURE(openMapAndCount());
    until(7.1f);
    // The first strip stood at -250 by now, yet the next map opens at -1408: without a tap, the
    // place the pan reached is not what gets saved.
    ASSERT_NO_FATAL_FAILURE(openMapAndCount());
    EXPECT_EQ(offset(), Vec2(kRightEnd, 0));
    wait(1);
    EXPECT_FALSE(locked());
}

TEST_F(MapVisitTest, TheBackKeyAsksBeforeGoingHomeAndIsAlwaysTaken) {
    laterVisit(Vec2());
    ASSERT_NO_FATAL_FAILURE(openMap());
    EXPECT_TRUE(KeypadDispatchCenter::getInstance()->dispatchBackKey());
    step();
    PopDialog* dialog = PopDialog::getShowingDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getParent(), map);
    EXPECT_EQ(dialog->findText("Text_dialog")->getString(),
              "Are you sure you want to return to the home? Your current progress will be lost.");
    wait(0.5f);
    tapNode(dialog->findButton("btn_no"));
    EXPECT_EQ(PopDialog::getShowingDialog(), nullptr);
    wait(1);
    EXPECT_FALSE(sceneChangeAsked());

    pressBackKey();
    // The dialog answered with "no" is no longer the showing one, so the pointer must be fetched
    // again.
    dialog = PopDialog::getShowingDialog();
    ASSERT_NE(dialog, nullptr);
    wait(0.5f);
    tapNode(dialog->findButton("btn_yes"));
    EXPECT_TRUE(sceneChangeAsked());
    EXPECT_TRUE(stepUntil([] { return runningSceneName() == "HomeScene"; }, 15));
}

TEST_F(MapVisitTest, WhileThePanHoldsTheLockTheBackKeyIsIgnored) {
    ASSERT_NO_FATAL_FAILURE(openMapAndCount());
    until(1);
    // A dialog under the lock could not be answered, so none opens.
    pressBackKey();
    // The key press runs a frame outside until(), so it is added by hand to keep the 7.1 s below
    // on the same clock.
    ++_frames;
    EXPECT_EQ(PopDialog::getShowingDialog(), nullptr);
    EXPECT_FALSE(sceneChangeAsked());

    until(7.1f);
    ASSERT_FALSE(locked());
    pressBackKey();
    ++_frames;
    PopDialog* dialog = PopDialog::getShowingDialog();
    ASSERT_NE(dialog, nullptr);
    wait(0.5f);
    tapNode(dialog->findButton("btn_no"));
    EXPECT_EQ(PopDialog::getShowingDialog(), nullptr);
    EXPECT_FALSE(sceneChangeAsked());
}

TEST_F(MapVisitTest, AGoneMapLeavesNoTextureBehindInTheCache) {
    laterVisit(Vec2());
    ASSERT_NO_FATAL_FAILURE(openMap());
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    const std::string strip =
        engine::FileUtils::getInstance().fullPathForFilename("content/bg/map/2.png");
    const std::string booth =
        engine::FileUtils::getInstance().fullPathForFilename("animation/map/nail/skeleton.png");
    // Both textures must be cached while the map lives, or the null checks at the end would pass
    // without proving anything.
    ASSERT_NE(cache.getTextureForKey(strip), nullptr);
    ASSERT_NE(cache.getTextureForKey(booth), nullptr);

    runWith(nullptr);
    step(2);
    // Objects still waiting in the autorelease pool would keep their textures referenced, so it is
    // emptied before the cache is checked. The fixture's map pointer must not be used from here
    // on.
    engine::AutoreleasePool::current().clear();
    EXPECT_EQ(cache.getTextureForKey(strip), nullptr);
    EXPECT_EQ(cache.getTextureForKey(booth), nullptr);
}

}  // namespace
}  // namespace map_test
