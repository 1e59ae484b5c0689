// The wrapping carousel under a player's finger: layout, taps, flings, snaps, scrolling to an
// item and clipping.
#include "Scene/headwear/component/CircularScrollView.h"

#include <gtest/gtest.h>

#include <cmath>

#include "CarouselStage.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Layout.h"

namespace headwear_test {
namespace {

using CircularScrollViewTest = CarouselStage<>;

// Pins the geometry that the other tests count on. A cell is the 60 point picture plus the space
// of 20, and five cells make the wrap width of 400. Item n stands at 40 + 80 x (n - 1), except
// that the last one, due at 360, is moved back by 400 to -40.
TEST_F(CircularScrollViewTest, ItemsStandInCellsWithTheLastOneLeftOfTheFirst) {
    EXPECT_EQ(view->getCellSize(), Size(80, 60));
    EXPECT_FLOAT_EQ(view->getWrapWidth(), 400);
    EXPECT_EQ(view->getContentSize(), Size(400, 100));
    EXPECT_EQ(view->getViewRect(), engine::Rect(120, 430, 400, 100));
    const float expected[] = {40, 120, 200, 280, -40};
    for (int i = 1; i <= kItems; ++i) {
        EXPECT_FLOAT_EQ(x(i), expected[i - 1]) << i;
        EXPECT_FLOAT_EQ(item(i)->getPositionY(), 50) << i;
    }
    // The bounds lie one cell beyond the outermost items: -40 - 80 = -120 and 280 + 80 = 360.
    EXPECT_FLOAT_EQ(view->getLeftBound(), -120);
    EXPECT_FLOAT_EQ(view->getRightBound(), 360);
    // Invisible, and placed by its centre.
    EXPECT_EQ(view->getDisplayedColor4B().a, 0);
    EXPECT_EQ(view->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // Every item got the adapter's hidden selection frame.
    engine::Node* frame = item(1)->getChildByTag(CircularAdapter::kSelectionFrameTag);
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->isVisible());
    // The middle of a 60 x 60 picture, in the item's own coordinates.
    EXPECT_EQ(frame->getPosition(), Vec2(30, 30));
}

// Feeding the adapter again and again must not add the space to the cell a second time: the widest
// item gives 90 + 20 = 110 in each round.
TEST_F(CircularScrollViewTest, ReloadingKeepsTheCellAtTheWidestItemPlusTheSpace) {
    for (int round = 0; round < 3; ++round) {
        std::vector<engine::Node*> items = makeItems(3);
        // The widest item but not the tallest, so the cell takes its width from this one and its
        // height of 60 from the others.
        items.push_back(picture(90, 30));
        adapter->setDatas(items);
        step();
        EXPECT_EQ(view->getCellSize(), Size(110, 60)) << "round " << round;
        EXPECT_EQ(view->getAllItems().size(), 4u);
        EXPECT_EQ(item(1)->getChildrenCount(), 1u) << "one frame, however often it is fed";
    }
    // The same items handed in again (the adapter and the view were all that held them).
    adapter->setDatas(adapter->getItems());
    step();
    EXPECT_EQ(view->getAllItems().size(), 4u);
    EXPECT_EQ(view->getCellSize(), Size(110, 60));
    // A view narrower than a cell grows to it.
    view->setViewSize(Size(50, 20));
    view->layoutIfNeeded();
    EXPECT_EQ(view->getContentSize(), Size(110, 60));
}

TEST_F(CircularScrollViewTest, ATapOfTenPointsClicksOneOfElevenDoesNot) {
    struct Case {
        const char* name;
        std::vector<Vec2> moves;
        std::vector<long> clicks;
        std::vector<std::string> hooks;
    };
    // The limit is on the length of the finger's path, not on how far it ends from its start. (6,
    // 8) is 10 points long and still a click; 5 right and 5 left also make 10. 6 up and 5 down
    // make 11 and cancel, though the finger ends 1 point away, so vertical moves count too.
    const Case cases[] = {
        {"still", {}, {3}, {"down 3", "up 3"}},
        {"10 points", {Vec2(6, 8)}, {3}, {"down 3", "up 3"}},
        {"10 points in two moves", {Vec2(5, 0), Vec2(-5, 0)}, {3}, {"down 3", "up 3"}},
        {"11 points", {Vec2(11, 0)}, {}, {"down 3", "cancel 3"}},
        {"11 points in two moves", {Vec2(0, 6), Vec2(0, -5)}, {}, {"down 3", "cancel 3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New items put the strip back at its start, so one case's drag does not shift the next.
        // The clicks and hooks are cleared after that.
        adapter->setDatas(makeItems(kItems));
        step();
        clicks.clear();
        adapter->hooks.clear();
        press(onScreen(3));
        for (const Vec2& move : c.moves)
            moveBy(move);
        release();
        step();
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(adapter->hooks, c.hooks);
    }
}

TEST_F(CircularScrollViewTest, AFlingSlowsByNineTenthsAFrameAndStopsAfterItsFirstPointStep) {
    press(onScreen(2));
    moveBy(Vec2(-5, 0));
    step();
    moveBy(Vec2(-20, 0));
    release();
    ASSERT_TRUE(view->isFlinging());
    // The fling starts from the last move alone, -20, and not from the 25 points of the whole
    // drag.
    float speed = -20;
    int frames = 0;
    while (view->isFlinging()) {
        // Fails the test if the fling never ends, where the loop would otherwise hang.
        ASSERT_LT(++frames, 60);
        const float before = x(1);
        step();
        speed *= 0.9f;
        EXPECT_NEAR(movedSince(before), speed, 1e-3) << "frame " << frames;
    }
    // 20 x 0.9^n first reaches a point or less at n = 29.
    EXPECT_EQ(frames, 29);
    EXPECT_LE(std::fabs(speed), 1);
    const float rest = x(1);
    step(5);
    EXPECT_FLOAT_EQ(x(1), rest);
    EXPECT_FALSE(view->isSnapping()) << "no snap unless it is enabled";
}

TEST_F(CircularScrollViewTest, AfterAFlingOrADragTheNearestItemSettlesOnTheAdjustX) {
    struct Case {
        const char* name;
        bool fling;
        float drag;
    };
    // After the drag of -37, item 3 is at 163 and item 4 at 243. Item 3 is nearer to 200, so it
    // goes back 37 points: twelve steps of 3 and a last one of 1.
    const Case cases[] = {{"after a fling", true, 30}, {"after a drag", false, -37}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        adapter->setDatas(makeItems(kItems));
        view->setEnableThrow(c.fling);
        // 200 is the middle of the 400 wide view, where item 3 stands at the start.
        view->setEnableAdjust(true, 200);
        step();
        press(onScreen(3) + Vec2(0, 20));
        moveBy(Vec2(c.drag, 0));
        release();
        for (int frame = 0; frame < 120 && (view->isFlinging() || view->isSnapping()); ++frame) {
            // Read before the step, so that the quicker frames of the fling are not held to the
            // snap's limit.
            const bool snapping = view->isSnapping();
            const float before = x(1);
            step();
            // The snap goes 3 points a frame and then the last bit.
            if (snapping) {
                EXPECT_LE(std::fabs(movedSince(before)), 3.0001f);
            }
        }
        EXPECT_FALSE(view->isSnapping());
        // The comparison is exact: the snap has to end on 200 itself, not merely near it. With
        // items 80 apart, no more than one can be there.
        int onTheMark = 0;
        for (int i = 1; i <= kItems; ++i)
            onTheMark += x(i) == 200 ? 1 : 0;
        EXPECT_EQ(onTheMark, 1);
    }
}

TEST_F(CircularScrollViewTest, ADragThatLeavesTheViewLetsGoAndSnapsInsteadOfFlinging) {
    view->setEnableAdjust(true, 200);
    press(onScreen(3));
    moveBy(Vec2(-10, 0));
    // The finger goes from y 480 to 560, past the view's upper edge at 530.
    moveBy(Vec2(0, 80));  // out of the view, above it
    const float left = x(1);
    moveBy(Vec2(-30, 0));
    moveBy(Vec2(0, -80));  // back in: the strip has let go of this finger
    moveBy(Vec2(-30, 0));
    EXPECT_FLOAT_EQ(x(1), left);
    release();
    EXPECT_FALSE(view->isFlinging());
    EXPECT_TRUE(view->isSnapping());
    // Item 3 was left at 190, so the snap needs four frames: 3, 3, 3 and 1.
    step(10);
    EXPECT_FLOAT_EQ(x(3), 200);
}

TEST_F(CircularScrollViewTest, WrappingLeavesNoGapAndNoOverlap) {
    struct Case {
        const char* name;
        float drag;
        int wrapped;     // the item that jumped to the other end
        float landedAt;  // and where it went
    };
    // An item wraps once it is past a bound. Dragged by 90, item 4 reaches 370, beyond 360, and
    // comes back at -30; dragged by -90, item 5 reaches -130, beyond -120, and comes back at 270.
    const Case cases[] = {
        // The second-to-last passes the right bound and comes back left of the leftmost.
        {"right, a little more than a cell", 90, 4, 280 + 90 - 400},
        {"left, a little more than a cell", -90, 5, -40 - 90 + 400},
        {"right, more than the whole strip", 450, 5, -40 + 450 - 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        adapter->setDatas(makeItems(kItems));
        // Without the fling, the strip rests exactly where the strokes leave it, and the landing
        // places can be computed.
        view->setEnableThrow(false);
        step();
        // Strokes of at most 150 points, so the finger stays in the view.
        const int strokes = static_cast<int>(std::ceil(std::fabs(c.drag) / 150));
        const float stroke = c.drag / static_cast<float>(strokes);
        for (int i = 0; i < strokes; ++i) {
            // y 520 is inside the view but above the pictures, which cover 450..510, so the drag
            // does not depend on touching an item.
            press(Vec2(stroke > 0 ? 200 : 440, 520));
            moveBy(Vec2(stroke, 0));
            release();
            step();
        }
        EXPECT_FLOAT_EQ(x(c.wrapped), c.landedAt);
        const std::vector<float> xs = sortedXs();
        // Sorted neighbours must be exactly one cell apart: more would be a gap, less an overlap.
        for (size_t i = 1; i < xs.size(); ++i)
            EXPECT_FLOAT_EQ(xs[i] - xs[i - 1], kCell)
                << "between " << xs[i - 1] << " and " << xs[i];
        EXPECT_GE(xs.front(), view->getLeftBound());
        EXPECT_LE(xs.back(), view->getRightBound());
    }
}

TEST_F(CircularScrollViewTest, ScrollingToAnItemStopsThereAndReportsEachStep) {
    struct Case {
        const char* name;
        float index, duration;
        int frames;  // until it stands at the adjust x (one more may be needed for rounding)
    };
    // Frames follow from 60 a second: 0.5 s is 30 and 0.25 s is 15. An item already in place ends
    // in one frame, even when a whole second was asked for.
    const Case cases[] = {
        {"over half a second", 4, 0.5f, 30}, {"at once", 4, 0, 1},
        {"already there", 3, 1, 1},          {"already there, at once", 3, 0, 1},
        {"from the far side", 5, 0.25f, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        adapter->setDatas(makeItems(kItems));
        view->setEnableAdjust(true, 200);
        step();
        scrolls = 0;
        view->scrollToItem(c.index, c.duration);
        int frames = 0;
        while (view->isScrollingToItem() && frames < 120) {
            step();
            ++frames;
        }
        EXPECT_GE(frames, c.frames);
        // The spare frame for rounding is not granted to the cases that must end at once.
        EXPECT_LE(frames, c.frames == 1 ? 1 : c.frames + 1);
        EXPECT_FLOAT_EQ(x(static_cast<int>(c.index)), 200);
        EXPECT_EQ(scrolls, frames) << "one report a frame, the last one included";
        step(3);
        EXPECT_EQ(scrolls, frames) << "and none after";
        // With no distance or no time to cover, a step worked out by division could become NaN and
        // spoil the positions for good.
        EXPECT_TRUE(std::isfinite(x(1)));
    }
}

TEST_F(CircularScrollViewTest, ScrollingToAnItemThatIsNotThereOnlyLogs) {
    // Items count from 1, so with five items 0 and 6 are the first numbers outside the range.
    for (float index : {0.0f, -1.0f, 6.0f}) {
        _log.clear();
        view->scrollToItem(index, 1);
        EXPECT_TRUE(logged("CircularScrollView : scrollToItem : index is out of range")) << index;
        EXPECT_FALSE(view->isScrollingToItem());
    }
    // With no items even the first one is out of range, so scrollToFirst must log as well.
    adapter->setDatas({});
    _log.clear();
    view->scrollToFirst(1);
    EXPECT_TRUE(logged("index is out of range"));
}

TEST_F(CircularScrollViewTest, ANewTouchStopsAScrollAndAFling) {
    view->setEnableAdjust(true, 200);
    view->scrollToItem(5, 1);
    // Ten frames of a one second scroll leave it well short of its end, so the press really
    // interrupts something.
    step(10);
    press(onScreen(3));
    EXPECT_FALSE(view->isScrollingToItem());
    const float held = x(1);
    step(5);
    EXPECT_FLOAT_EQ(x(1), held);
    release();

    // The adjust is turned off so that a snap cannot be mistaken for the fling. The 60 frames let
    // any movement left from the first release finish.
    view->setEnableAdjust(false, 0);
    step(60);
    press(onScreen(3));
    moveBy(Vec2(-30, 0));
    release();
    // Three frames slow the fling from 30 to about 22 points a frame, far from stopping by itself.
    step(3);
    ASSERT_TRUE(view->isFlinging());
    press(onScreen(3));
    EXPECT_FALSE(view->isFlinging());
    const float caught = x(1);
    step(5);
    EXPECT_FLOAT_EQ(x(1), caught);
    release();
}

TEST_F(CircularScrollViewTest, TouchesOutsideTheViewOrOnAHiddenViewPassThrough) {
    int below = 0;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Counts the touches that the carousel lets through; one that it takes must not arrive here.
    listener->onTouchBegan = [&below](engine::Touch*, engine::Event*) {
        ++below;
        return true;
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(
        listener, 10);
    struct Case {
        const char* name;
        Vec2 point;
        bool hidden;
        int reachesBelow;
    };
    const Case cases[] = {
        {"inside", Vec2(320, 480), false, 0},
        {"below the view", Vec2(320, 420), false, 1},
        {"right of the view", Vec2(530, 480), false, 1},
        {"inside, parent hidden", Vec2(320, 480), true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        below = 0;
        // Hides the parent while the view's own flag stays visible, so the view has to look at its
        // ancestors too.
        strip->setVisible(!c.hidden);
        press(c.point);
        release();
        step();
        EXPECT_EQ(below, c.reachesBelow);
    }
    // A listener with a fixed priority belongs to no node and would outlive the test, while its
    // callback refers to the local counter.
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
}

TEST_F(CircularScrollViewTest, TouchesCanBeTurnedOff) {
    view->setTouchEnable(false);
    press(onScreen(3));
    release();
    view->setTouchEnable(true);
    // Turning touches on twice is deliberate: a second listener would report the tap on item 2
    // twice.
    view->setTouchEnable(true);
    press(onScreen(2));
    release();
    EXPECT_EQ(clicks, std::vector<long>{2});
    EXPECT_EQ(engine::Director::getInstance()
                  ->getEventDispatcher()
                  ->getEventListenersForTarget(view)
                  .size(),
              1u);
}

TEST_F(CircularScrollViewTest, ItemsAreOnlyDrawnInsideTheViewAndAnyClipAroundIt) {
    // Item 5 stands at x -40 in the view, 50..110 on the screen: outside the view.
    engine::Image shot = engine::captureScene();
    // Image rows count from the top of the 960 high screen, so y 480 is row 479. The picture is
    // captured by reference, so the later shot is read through the same helper.
    auto pixel = [&shot](int x, int y) { return shot.getPixel(x, 959 - y); };
    EXPECT_EQ(pixel(160, 480).r, 255) << "item 1 inside the view";
    EXPECT_EQ(pixel(80, 480).r, 0) << "item 5, outside the view";

    // Inside a clipping panel that ends at x 300, only the overlap shows.
    auto* panel = engine::ui::Layout::create();
    panel->setClippingEnabled(true);
    // The panel starts at x 0 and the view at 120, so they share x 120..300. Item 2 at 240 is in
    // both, item 3 at 320 is not.
    panel->setContentSize(Size(300, 960));
    // Leaving the parent drops its hold on the view, which could free it before the panel takes
    // over. The extra hold bridges that moment.
    view->retain();
    view->removeFromParentAndCleanup(false);
    panel->addChild(view);
    view->release();
    strip->addChild(panel);
    step();
    shot = engine::captureScene();
    EXPECT_EQ(pixel(240, 480).r, 255) << "item 2, inside both";
    EXPECT_EQ(pixel(320, 480).r, 0) << "item 3, inside the view, outside the panel";
    EXPECT_EQ(pixel(80, 480).r, 0) << "item 5, inside the panel, outside the view";
}

TEST_F(CircularScrollViewTest, AddingAnItemTwiceIsIgnoredAndRemovingOneClosesTheStrip) {
    engine::Node* extra = picture(60, 60);
    view->addItem(extra);
    view->addItem(extra);
    EXPECT_EQ(view->getAllItems().size(), 6u);
    view->removeItem(item(2));
    view->removeItem(picture(10, 10));  // not an item: nothing happens
    view->layoutIfNeeded();
    EXPECT_EQ(view->getAllItems().size(), 5u);
    EXPECT_EQ(view->getAllItems().back(), extra);
    // Five items are left, so the new last one takes the place left of the first, 40 + 4 x 80 -
    // 400 = -40, and the former item 3 moves up to 120.
    EXPECT_FLOAT_EQ(extra->getPositionX(), -40);
    EXPECT_FLOAT_EQ(x(2), 120);
}

}  // namespace
}  // namespace headwear_test
