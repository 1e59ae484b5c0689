// Items pulled out of the necklace's list upwards as floating copies, and everything else the
// list does as a carousel.
#include "Scene/headwear/component/DecorationListView.h"

#include <gtest/gtest.h>

#include <cmath>

#include "CarouselStage.h"
#include "engine/render/SpriteFrame.h"

namespace headwear_test {
namespace {

// One report of the list, with the item's index and the finger's place on the screen. Reports made
// during a drag use it as well as the one at its end.
struct Drop {
    long index;
    Vec2 position;
};

// Records what the list reports, and watches the holder, because a floating copy is added there
// and not inside the list.
class DecorationListViewTest : public CarouselStage<DecorationListView> {
protected:
    void SetUp() override {
        CarouselStage::SetUp();
        if (IsSkipped()) return;
        view->setItemMoveCallback([this](long index, const Vec2& at) {
            moves.push_back({index, at});
        });
        view->setItemEndCallback([this](long index, const Vec2& at) {
            drops.push_back({index, at});
        });
        // Counted once the strip is in place, so any difference from this number later on is a
        // floating copy.
        holderChildren = holder->getChildrenCount();
    }

    // A first move of 20 points at `degrees` from where item 3 was pressed.
    void pressItem3AndMoveAt(float degrees) {
        // Angles run counter-clockwise from the right with y upwards: 90 degrees moves by (0, 20),
        // and 61 degrees by about (9.7, 17.5).
        press(onScreen(3));
        const float radians = degrees * static_cast<float>(M_PI) / 180;
        moveBy(Vec2(20 * std::cos(radians), 20 * std::sin(radians)));
    }
    bool copyLeftBehind() const { return holder->getChildrenCount() != holderChildren; }

    std::vector<Drop> moves;
    std::vector<Drop> drops;
    size_t holderChildren = 0;
};

TEST_F(DecorationListViewTest, OnlyAFirstMoveWithinThirtyDegreesOfUpDrags) {
    // Up is 90 degrees, so 59 and 121 lie 31 degrees off and scroll, while 61 and 119 lie 29
    // degrees off and drag. Straight down is as upright as straight up but does not drag.
    struct Case {
        float degrees;
        bool drags;
    };
    const Case cases[] = {{59, false},  {61, true},   {90, true}, {119, true},
                          {121, false}, {-90, false}, {0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        // Fills the list anew, so that the scrolling of one case does not shift where item 3 is
        // pressed in the next.
        adapter->setDatas(makeItems(kItems));
        step();
        moves.clear();
        drops.clear();
        const float before = x(1);
        pressItem3AndMoveAt(c.degrees);
        EXPECT_EQ(view->isDragging(), c.drags);
        // A drag holds the strip still; any other first move scrolls it along.
        EXPECT_NEAR(x(1) - before, c.drags ? 0 : 20 * std::cos(c.degrees * M_PI / 180), 1e-3);
        EXPECT_EQ(view->getFloatingCopy() != nullptr, c.drags);
        // The first move has settled what the touch does. This one goes straight up and still must
        // not turn a scroll into a drag.
        moveBy(Vec2(0, 30));
        release();
        step();
        EXPECT_EQ(drops.size(), c.drags ? 1u : 0u);
        EXPECT_FALSE(copyLeftBehind());
        EXPECT_EQ(view->getFloatingCopy(), nullptr);
    }
}

// The first move decides for the drag and creates the copy, but leaves it hidden and unreported;
// the moves after it show, place and report it. Otherwise the copy would flash up before it has a
// place under the finger.
TEST_F(DecorationListViewTest, TheCopyShowsFromTheSecondMoveAndFollowsTheFinger) {
    pressItem3AndMoveAt(90);
    engine::Sprite* copy = view->getFloatingCopy();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getParent(), holder) << "above the view's parent, in the view's grandparent";
    EXPECT_EQ(copy->getLocalZOrder(), 1000);
    EXPECT_FALSE(copy->isVisible());
    EXPECT_TRUE(moves.empty()) << "no move report before the drag has started";
    EXPECT_EQ(copy->getSpriteFrame()->getTexture(),
              static_cast<engine::Sprite*>(item(3))->getSpriteFrame()->getTexture());

    moveTo(Vec2(300, 700));
    EXPECT_TRUE(copy->isVisible());
    EXPECT_EQ(copy->getPosition(), Vec2(300, 700));
    moveTo(Vec2(250, 720));
    // Two reports for three moves, since the deciding one does not count.
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[1].index, 3);
    EXPECT_EQ(moves[1].position, Vec2(250, 720));

    const float before = x(1);
    release();
    // A few frames pass so that a fling, if the release had started one, would have moved the
    // strip by now.
    step(5);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].index, 3);
    EXPECT_EQ(drops[0].position, Vec2(250, 720));
    EXPECT_FALSE(copyLeftBehind());
    EXPECT_TRUE(clicks.empty()) << "a drag is no tap";
    EXPECT_FLOAT_EQ(x(1), before) << "and no fling follows it";
    // The item's touch ends as cancelled, which is why no click was counted above.
    EXPECT_TRUE(adapter->hooks.size() >= 2 && adapter->hooks.back() == "cancel 3");
}

TEST_F(DecorationListViewTest, UnderAMovedHolderTheCopyStillSitsUnderTheFinger) {
    // Layout files put their top nodes in a holder moved by the design offset.
    holder->setPosition(0, 64);
    step();
    pressItem3AndMoveAt(90);
    moveTo(Vec2(300, 700));
    engine::Sprite* copy = view->getFloatingCopy();
    ASSERT_NE(copy, nullptr);
    // The copy is placed in its holder's coordinates: 700 on the screen less the holder's 64 gives
    // 636. The callbacks keep the screen position, so the two must not be mixed up.
    EXPECT_EQ(copy->getPosition(), Vec2(300, 636));
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].position, Vec2(300, 700)) << "reported on the screen";
    release();
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].position, Vec2(300, 700));
}

TEST_F(DecorationListViewTest, ATapClicksAndATouchBetweenItemsDragsNothing) {
    press(onScreen(2));
    release();
    EXPECT_EQ(clicks, std::vector<long>{2});
    EXPECT_FALSE(copyLeftBehind());

    // Between items 1 and 2 (x 190..210 on the screen) and straight up.
    press(Vec2(200, 480));
    // The press itself found no item, so nothing can be pulled out, however steeply the finger
    // then moves.
    EXPECT_EQ(view->getFloatingCopy(), nullptr);
    moveBy(Vec2(0, 20));
    // A second move is needed, as a wrongly started drag would show its copy and report from here
    // on.
    moveBy(Vec2(0, 20));
    release();
    step();
    EXPECT_FALSE(view->isDragging());
    EXPECT_TRUE(moves.empty());
    EXPECT_TRUE(drops.empty());
    EXPECT_EQ(clicks, std::vector<long>{2});
}

TEST_F(DecorationListViewTest, ACancelledDragDropsAsIfTheFingerLifted) {
    pressItem3AndMoveAt(95);
    moveTo(Vec2(330, 650));
    // There is no finger position to go by after a cancel, so the drop is reported where the last
    // move left the copy.
    cancelTouch();
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].index, 3);
    EXPECT_EQ(drops[0].position, Vec2(330, 650));
    EXPECT_FALSE(copyLeftBehind());
}

TEST_F(DecorationListViewTest, TheDropCallbackStillSeesTheCopyThatGoesRightAfter) {
    bool copyShown = false;
    // Takes the place of the fixture's callback, so drops stays empty here. The order matters: the
    // copy is removed after the callback returns, which lets a receiver still look at it.
    view->setItemEndCallback([&](long, const Vec2&) {
        copyShown = view->getFloatingCopy() && view->getFloatingCopy()->isVisible();
    });
    pressItem3AndMoveAt(90);
    moveBy(Vec2(0, 50));
    release();
    EXPECT_TRUE(copyShown);
    EXPECT_FALSE(copyLeftBehind());
}

TEST_F(DecorationListViewTest, AListLeavingTheStageMidDragTakesItsCopyAlong) {
    pressItem3AndMoveAt(90);
    moveBy(Vec2(0, 50));
    // The drag really has a copy in the holder at this point; without that the count of 0 below
    // would say little.
    ASSERT_TRUE(copyLeftBehind());
    // Keeps the strip, and with it the list inside, alive after the removal, so the list can still
    // be asked for its copy. The copy is a child of the holder, so it does not go with the strip
    // by itself; the list has to remove it when it leaves.
    const engine::RefPtr<engine::Node> keep(strip);
    strip->removeFromParent();
    EXPECT_EQ(holder->getChildrenCount(), 0u) << "neither the strip nor the copy";
    EXPECT_EQ(view->getFloatingCopy(), nullptr);
    // One more frame with the touch never lifted, to show that nothing is left running that still
    // needs the copy.
    step();
}

}  // namespace
}  // namespace headwear_test
