// Taps on the booths: which touches count as taps, the zoom into a place and the way on.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "MapStage.h"
#include "support/TwoFingers.h"

namespace map_test {
namespace {

class MapTapTest : public MapStage {
protected:
    // Opens a later-visit map with place `index` on the screen, 200 points from the left
    // where the strip lets it.
    void openMapShowing(int index) {
        const float x = 200 - MapScene::_modelInfos[index].position.x;
        laterVisit(Vec2(std::clamp(x, 640.0f - 2048.0f, 0.0f), 0));
        openMap();
    }

    bool tapped(int index) const { return timesPlayed(voiceOf(index)) > 0; }
};

TEST_F(MapTapTest, ATapOnABoothSpeaksLocksKeepsTheOffsetAndZoomsIntoThePlace) {
    ASSERT_NO_FATAL_FAILURE(openMapShowing(1));
    const Vec2 before = offset();
    const Vec2 booth = place(1)->getPosition();
    tap(placeOnScreen(1));

    EXPECT_EQ(timesPlayed(voiceOf(1)), 1);
    EXPECT_TRUE(locked());
    EXPECT_EQ(MapScene::_vScrollOffset, before);
    const engine::Size size = container()->getContentSize();
    EXPECT_FLOAT_EQ(container()->getAnchorPoint().x, booth.x / size.width);
    EXPECT_FLOAT_EQ(container()->getAnchorPoint().y, booth.y / size.height);

    // The place is asked for 0.2 s into the zoom (two frames of the tap already gone).
    wait(0.2f - 3 * kFrame);
    EXPECT_FALSE(sceneChangeAsked());
    step(3);
    EXPECT_TRUE(sceneChangeAsked());
    wait(0.5f);
    EXPECT_FLOAT_EQ(container()->getScale(), 1.35f);
    EXPECT_TRUE(stepUntil([] { return runningSceneName() == "MakeUpScene"; }, 15));
}

TEST_F(MapTapTest, EachBoothEntersItsOwnPlace) {
    const char* destinations[] = {"NailPresetScene", "MakeUpScene", "DressUpScene", "NecklaceScene",
                                  "PhotoScene"};
    for (int i = 0; i < MapScene::kPlaceCount; ++i) {
        ASSERT_NO_FATAL_FAILURE(openMapShowing(i));
        tap(placeOnScreen(i));
        EXPECT_TRUE(stepUntil([&] { return runningSceneName() == destinations[i]; }, 15))
            << "place " << i << " ended on " << runningSceneName();
    }
}

// The design area is centred on the 960-point screen: only the booths standing above its
// middle (the nail salon and dress-up) pull the strip down as well.
TEST_F(MapTapTest, OnlyBoothsAboveTheMiddleOfTheScreenAlsoMoveTheStripVertically) {
    std::set<int> movedVertically;
    for (int i = 0; i < MapScene::kPlaceCount; ++i) {
        ASSERT_NO_FATAL_FAILURE(openMapShowing(i));
        const Vec2 start = container()->getPosition();
        const Vec2 world = container()->convertToWorldSpace(place(i)->getPosition());
        tap(placeOnScreen(i));
        wait(0.7f);
        const Vec2 moved = container()->getPosition() - start;
        EXPECT_NEAR(moved.x, 320 - world.x, 0.05f) << "place " << i;
        if (moved.y != 0) {
            movedVertically.insert(i);
            EXPECT_NEAR(moved.y, 480 - world.y, 0.05f) << "place " << i;
        }
    }
    EXPECT_EQ(movedVertically, (std::set<int>{0, 2}));
}

TEST_F(MapTapTest, OnlyAFastSideStepTurnsATouchIntoADrag) {
    struct Case {
        const char* what;
        std::vector<Vec2> moves;  // each step from the previous point
        bool taps;
    };
    const Case cases[] = {
        {"one side step of 6 points", {Vec2(6, 0)}, false},
        {"one side step of 6 points to the left", {Vec2(-6, 0)}, false},
        {"side steps of 5 points", {Vec2(5, 0), Vec2(5, 0), Vec2(5, 0)}, true},
        {"a slow drag of 4-point steps", {Vec2(4, 0), Vec2(4, 0), Vec2(4, 0), Vec2(-4, 0)}, true},
        {"slow, then one fast step", {Vec2(3, 0), Vec2(9, 0), Vec2(-3, 0)}, false},
        {"straight up by 40 points", {Vec2(0, 40)}, true},
        {"up and down, 5 points aside", {Vec2(5, 30), Vec2(-5, -60)}, true},
    };
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(openMapShowing(2));
        Vec2 finger = placeOnScreen(2);
        touchDown(finger);
        for (const Vec2& move : c.moves) {
            finger = finger + move;
            touchMove(finger);
        }
        touchUp(finger);
        EXPECT_EQ(tapped(2), c.taps) << c.what;
        EXPECT_EQ(locked(), c.taps) << c.what;
    }
}

TEST_F(MapTapTest, ATapOutsideEveryBoothDoesNothing) {
    laterVisit(Vec2());
    ASSERT_NO_FATAL_FAILURE(openMap());
    // Between the makeup and dress-up booths, below the dress-up booth.
    const Vec2 point(450, 100);
    for (int i = 0; i < MapScene::kPlaceCount; ++i) {
        ASSERT_FALSE(map->getSkeletonBoundingBox(place(i)).containsPoint(
            container()->convertToNodeSpace(point)));
    }
    tap(point);
    wait(1);
    EXPECT_TRUE(effectsPlayed().empty());
    EXPECT_FALSE(locked());
    EXPECT_FALSE(sceneChangeAsked());
    EXPECT_EQ(container()->getScale(), 1.0f);
}

TEST_F(MapTapTest, ASecondTapDuringTheZoomIsSwallowed) {
    laterVisit(Vec2(-100, 0));  // makeup at 109, dress-up at 595 on the screen
    ASSERT_NO_FATAL_FAILURE(openMap());
    const Vec2 dressUp = placeOnScreen(2);
    tap(placeOnScreen(1));
    wait(0.1f);
    tap(dressUp);
    EXPECT_EQ(timesPlayed(voiceOf(1)), 1);
    EXPECT_EQ(timesPlayed(voiceOf(2)), 0);
    EXPECT_TRUE(stepUntil([] { return runningSceneName() == "MakeUpScene"; }, 15));
}

TEST_F(MapTapTest, TwoFingersOnTwoBoothsEnterTheFirstOnly) {
    laterVisit(Vec2(-100, 0));  // makeup at 109, dress-up at 595 on the screen
    ASSERT_NO_FATAL_FAILURE(openMap());
    const Vec2 makeUp = placeOnScreen(1), dressUp = placeOnScreen(2);
    // Both fingers down before either lifts; they lift in turn, a frame apart.
    testsupport::TwoFingers fingers(*_view, [this] { step(); });
    fingers.down(0, makeUp);
    fingers.down(1, dressUp);
    fingers.up(0);
    fingers.up(1);
    EXPECT_EQ(timesPlayed(voiceOf(1)), 1);
    EXPECT_EQ(timesPlayed(voiceOf(2)), 0);
    EXPECT_TRUE(map->isBusy());
    EXPECT_TRUE(stepUntil([] { return runningSceneName() == "MakeUpScene"; }, 15));
}

TEST_F(MapTapTest, TheBackKeyIsIgnoredOnceABoothIsTapped) {
    laterVisit(Vec2(-100, 0));
    ASSERT_NO_FATAL_FAILURE(openMap());
    tap(placeOnScreen(1));
    pressBackKey();
    EXPECT_EQ(PopDialog::getShowingDialog(), nullptr);
    EXPECT_TRUE(stepUntil([] { return runningSceneName() == "MakeUpScene"; }, 15));
}

TEST_F(MapTapTest, ModelClickActsOnAReleaseOnly) {
    laterVisit(Vec2());
    ASSERT_NO_FATAL_FAILURE(openMap());
    using Type = engine::ui::Widget::TouchEventType;
    for (Type type : {Type::BEGAN, Type::MOVED, Type::CANCELED})
        map->modelClick(place(1), type);
    EXPECT_TRUE(effectsPlayed().empty());
    EXPECT_FALSE(locked());
    map->modelClick(place(1), Type::ENDED);
    EXPECT_EQ(timesPlayed(voiceOf(1)), 1);
    EXPECT_TRUE(locked());
}

}  // namespace
}  // namespace map_test
