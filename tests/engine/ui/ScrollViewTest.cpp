/*
 * Puts a ScrollView into a running scene on virtual time and checks where its inner container ends
 * up. The fixture builds the view and a listener that counts its events by type. The tests then
 * set an offset, start a timed scroll or drag with the simulated finger, step frames so that time
 * passes, and read the offset back. The offset is the container's lower left corner seen from the
 * view's, so for the 900 high container y runs from -600 (top shown) to 0 (bottom shown). Moving
 * the finger up raises it.
 */
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/Button.h"

namespace ui_test {
namespace {

using engine::Size;
using engine::Vec2;
using engine::ui::Button;
using engine::ui::ScrollView;
using Event = ScrollView::EventType;

// A 200 x 300 view at (100, 100) (x 100..300, y 100..400) over a 200 x 900 container.
class ScrollViewTest : public UiSceneTest {
protected:
    void SetUp() override {
        // The base fixture has to run first, because scene() gives null until it has created the
        // scene.
        UiSceneTest::SetUp();
        view = ScrollView::create();
        view->setContentSize(Size(200, 300));
        view->setInnerContainerSize(Size(200, 900));
        view->setPosition(100, 100);
        // operator[] starts a missing entry at 0, so a test can read the count of an event that
        // was not reported and get 0.
        view->addEventListener([this](engine::Ref*, Event type) { ++counts[type]; });
        scene()->addChild(view);
    }

    // Set by SetUp and not owned here; the scene holds the view as its child.
    ScrollView* view = nullptr;
    std::map<Event, int> counts;
};

TEST_F(ScrollViewTest, ContainerStartsTopAlignedWithinItsBounds) {
    // The lowest offset is view height less container height: 300 - 900 = -600. The widths are
    // equal, so x has no room to move.
    EXPECT_EQ(view->getMinContainerOffset(), Vec2(0, -600));
    EXPECT_EQ(view->getMaxContainerOffset(), Vec2(0, 0));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -600));
    // Growing the container keeps its top at the view's top.
    view->setInnerContainerSize(Size(200, 1000));
    // 300 - 1000 = -700: the extra 100 points go in below, so the offset drops by the same amount.
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -700));
    // It never gets smaller than the view.
    view->setInnerContainerSize(Size(50, 100));
    // Both sides of the 50 x 100 request are raised to the view's 200 x 300. The two ends then
    // coincide, and 0 is the one offset left.
    EXPECT_EQ(view->getInnerContainerSize(), Size(200, 300));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
}

TEST_F(ScrollViewTest, ChildrenGoIntoTheInnerContainer) {
    Button* button = Button::create();
    view->addChild(button);
    EXPECT_EQ(button->getParent(), view->getInnerContainer());
    // Clearing the view empties the container but leaves the container itself attached, so
    // children can still be added afterwards.
    view->removeAllChildren();
    EXPECT_EQ(view->getInnerContainer()->getChildrenCount(), 0u);
    EXPECT_EQ(view->getInnerContainer()->getParent(), view);
}

TEST_F(ScrollViewTest, SettingTheOffsetClampsOnlyWithoutBounce) {
    // 50 lies above the upper end 0 and -2000 below the lower end -600; with bounce off, which is
    // how a new view starts, both are pulled to the nearest end.
    view->setContentOffset(Vec2(0, 50));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    view->setContentOffset(Vec2(0, -2000));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -600));
    // With bounce on, the same 50 that was clamped above is stored as it is.
    view->setBounceEnabled(true);
    view->setContentOffset(Vec2(0, 50));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 50));
}

TEST_F(ScrollViewTest, JumpsAndPercentages) {
    view->jumpToBottom();
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    view->jumpToTop();
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -600));
    // Percentages count from the top: -600 + 0.25 * 600 = -450.
    view->jumpToPercentVertical(25);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -450));
    // A jump to an end reports that end once, and the jump to 25 percent adds to neither count.
    EXPECT_EQ(counts[Event::SCROLL_TO_TOP], 1);
    EXPECT_EQ(counts[Event::SCROLL_TO_BOTTOM], 1);

    view->setDirection(ScrollView::Direction::HORIZONTAL);
    // The range is now sideways: 200 - 1000 = -800 shows the right end and 0 the left. Half way is
    // -400.
    view->setInnerContainerSize(Size(1000, 300));
    view->jumpToRight();
    EXPECT_FLOAT_EQ(view->getContentOffset().x, -800);
    view->jumpToPercentHorizontal(50);
    EXPECT_FLOAT_EQ(view->getContentOffset().x, -400);
    view->jumpToLeft();
    EXPECT_FLOAT_EQ(view->getContentOffset().x, 0);
}

TEST_F(ScrollViewTest, AnimatedScrollRunsOnTheSchedulerAndEndsOnce) {
    // The second argument turns attenuation off, so the pace is even and half of the second covers
    // half of the 600 points.
    view->scrollToBottom(1.0f, false);
    EXPECT_TRUE(view->isAutoScrolling());
    seconds(0.5f);
    EXPECT_NEAR(view->getContentOffset().y, -300, 1.0f);
    seconds(0.5f);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    EXPECT_FALSE(view->isAutoScrolling());
    // Runs on past the end, so that an end reported again on a later frame would show in the
    // counts.
    seconds(0.5f);
    EXPECT_EQ(counts[Event::AUTOSCROLL_ENDED], 1);
    EXPECT_EQ(counts[Event::SCROLL_TO_BOTTOM], 1);
    // One second is 60 frames, and the offset changes on each of them.
    EXPECT_GE(counts[Event::SCROLLING], 60);
}

TEST_F(ScrollViewTest, AttenuatedScrollCoversMoreThanHalfInTheFirstHalf) {
    view->scrollToBottom(1.0f, true);
    seconds(0.5f);
    // An even pace would be at -300 by now; attenuation puts most of the distance into the early
    // frames.
    EXPECT_GT(view->getContentOffset().y, -150);  // more than 450 of the 600 points
    EXPECT_LT(view->getContentOffset().y, 0);
    seconds(0.5f);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
}

TEST_F(ScrollViewTest, NewAnimatedScrollReplacesTheRunningOne) {
    view->setDirection(ScrollView::Direction::HORIZONTAL);
    view->setInnerContainerSize(Size(2200, 300));
    // Starts at the far end, 200 - 2200 = -2000, so that the long scroll has 2000 points to cover.
    view->setContentOffset(view->getMinContainerOffset());
    view->setContentOffsetInDuration(view->getMaxContainerOffset(), 5.5f);
    seconds(5.0f);
    const float reached = view->getContentOffset().x;
    // Makes sure the first scroll is still well short of its target 0 and therefore still running
    // when the second one starts.
    EXPECT_LT(reached, -100.0f);
    view->setContentOffsetInDuration(Vec2(-250, 0), 1.0f);
    seconds(0.5f);
    // Half way through the new scroll the offset is midway between where it took over and -250. A
    // first scroll still at work would pull it towards 0.
    EXPECT_NEAR(view->getContentOffset().x, (reached - 250.0f) / 2.0f, 2.0f);
    // Long enough for the new scroll to finish and for the 0.5 s that the old one had left, so a
    // leftover would be seen here. The single AUTOSCROLL_ENDED shows that being replaced is not
    // reported as an end.
    seconds(1.0f);
    EXPECT_EQ(view->getContentOffset(), Vec2(-250, 0));
    EXPECT_EQ(counts[Event::AUTOSCROLL_ENDED], 1);
}

TEST_F(ScrollViewTest, DragMovesAlongTheDirectionOnlyAndStopsAtTheEnds) {
    // Without inertia the release starts no scroll of its own, which the last check confirms half
    // a second later.
    view->setInertiaScrollEnabled(false);
    press(200, 200);
    dragTo(260, 300, 4);  // 100 up: the content follows upwards, x ignored
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -500));
    EXPECT_TRUE(view->isScrolling());
    // The finger goes up another 700, which would take -500 to 200; with bounce off the offset
    // stops at 0.
    dragTo(260, 1000, 4);  // far beyond the bottom end
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    release();
    EXPECT_FALSE(view->isScrolling());
    // isScrolling() ends with the gesture, while isScrolled() still tells after the release that
    // there was a drag.
    EXPECT_TRUE(view->isScrolled());
    EXPECT_EQ(counts[Event::SCROLLING_BEGAN], 1);
    EXPECT_EQ(counts[Event::SCROLLING_ENDED], 1);
    seconds(0.5f);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
}

TEST_F(ScrollViewTest, BounceLetsTheContentPastTheEndAndBringsItBack) {
    view->setBounceEnabled(true);
    view->setInertiaScrollEnabled(false);
    view->jumpToBottom();
    press(200, 200);
    dragTo(200, 300, 4);  // 100 beyond the end, followed at half speed
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 50));
    release();
    EXPECT_EQ(counts[Event::BOUNCE_BOTTOM], 1);
    EXPECT_TRUE(view->isAutoScrolling());
    // The extra 0.1 s gives the way back a few frames to spare.
    seconds(ScrollView::kBounceBackSeconds + 0.1f);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
}

// True when neither component is NaN or infinite.
bool finite(const Vec2& offset) {
    return std::isfinite(offset.x) && std::isfinite(offset.y);
}

TEST_F(ScrollViewTest, HugeAndNonFiniteMovesKeepTheOffsetFinite) {
    view->setBounceEnabled(true);
    const float huge = std::numeric_limits<float>::max();
    press(200, 200);
    // Going from the largest float to its negative makes a difference that overflows to infinity,
    // so finite positions can also produce a non-finite move. The ordinary 250 at the end checks
    // that dragging goes on after the bad values.
    for (float y : {huge, -huge, huge, -huge, INFINITY, NAN, -INFINITY, 250.0f}) {
        frames(1);
        moveTo(200, y);
        ASSERT_TRUE(finite(view->getContentOffset())) << "after a move to " << y;
    }
    // However far the finger went, the content shows at most one view beyond an end.
    EXPECT_GE(view->getContentOffset().y, -600.0f - 300.0f);
    EXPECT_LE(view->getContentOffset().y, 300.0f);
    release();
    // Time for whatever scroll the release started to finish; the offset must then be back between
    // the two ends even with bounce on.
    seconds(2.0f);
    EXPECT_TRUE(finite(view->getContentOffset()));
    EXPECT_GE(view->getContentOffset().y, -600.0f);
    EXPECT_LE(view->getContentOffset().y, 0.0f);
}

TEST_F(ScrollViewTest, OffsetsThatAreNotFiniteAreIgnored) {
    // Bounce is on so that clamping to the ends cannot be what turns the bad offsets away.
    view->setBounceEnabled(true);
    view->setContentOffset(Vec2(0, -100));
    view->setContentOffset(Vec2(NAN, 0));
    view->setContentOffset(Vec2(0, INFINITY), true);
    view->setContentOffsetInDuration(Vec2(0, -INFINITY), 1.0f);
    // Longer than the 1 s scroll asked for, so one that had started would have run to its end.
    seconds(1.2f);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -100));
}

TEST_F(ScrollViewTest, QuickFlickKeepsMovingAfterRelease) {
    press(200, 200);
    dragTo(200, 260, 3);  // 60 points in 3 frames: 1200 points a second
    // Taken before the release, so the comparison below measures just the movement that follows
    // it.
    const float atRelease = view->getContentOffset().y;
    release();
    EXPECT_TRUE(view->isAutoScrolling());
    seconds(1.0f);
    EXPECT_GT(view->getContentOffset().y, atRelease + 100.0f);
}

TEST_F(ScrollViewTest, TouchDisabledViewDoesNotScroll) {
    // The same press and drag as in the tests above, but the offset must stay where SetUp left it.
    view->setTouchEnabled(false);
    press(200, 200);
    dragTo(200, 300, 4);
    release();
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -600));
}

// Adds a 100 x 100 button to the container, at container x 50..150, y 700..800. While the top is
// shown that is world x 150..250, y 200..300.
class ScrollViewButtonTest : public ScrollViewTest {
protected:
    void SetUp() override {
        ScrollViewTest::SetUp();
        // With inertia off, the offset after a release comes from the drag alone.
        view->setInertiaScrollEnabled(false);
        button = Button::create();
        button->setContentSize(Size(100, 100));
        button->setPosition(100, 750);  // container space: seen at view y 100..200 at first
        button->addTouchEventListener(
            [this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
                buttonEvents.push_back(type);
            });
        view->addChild(button);
    }
    Button* button = nullptr;
    std::vector<engine::ui::Widget::TouchEventType> buttonEvents;
};

TEST_F(ScrollViewButtonTest, TapOnAButtonClicksAndDoesNotScroll) {
    tap(200, 350);  // world y 350 = view y 250 = container y 850... inside the button? no
    EXPECT_TRUE(buttonEvents.empty());
    tap(200, 250);  // view y 150: container y 750, the button's centre
    // One press and one release give two events, with no MOVED or CANCELED between them.
    ASSERT_EQ(buttonEvents.size(), 2u);
    EXPECT_EQ(buttonEvents.back(), engine::ui::Widget::TouchEventType::ENDED);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -600));
}

TEST_F(ScrollViewButtonTest, DragStartedOnAButtonScrollsAndCancelsTheButton) {
    press(200, 250);
    // 80 points up in steps of 20. The view takes the touch over while the finger is still down,
    // so the highlight is gone before the release.
    dragTo(200, 330, 4);
    EXPECT_FALSE(button->isHighlighted());
    release();
    EXPECT_EQ(buttonEvents.back(), engine::ui::Widget::TouchEventType::CANCELED);
    // The first few points went to telling a tap from a drag.
    EXPECT_GT(view->getContentOffset().y, -600 + 50);
    EXPECT_TRUE(view->isScrolled());
}

TEST_F(ScrollViewButtonTest, ButtonScrolledOutOfTheViewIsNotHit) {
    view->jumpToPercentVertical(100);  // container y 0..300 in view: the button is above it
    // The spot that hit the button before is now container y 150, far below the button's 700..800.
    tap(200, 250);
    EXPECT_TRUE(buttonEvents.empty());
}

}  // namespace
}  // namespace ui_test
