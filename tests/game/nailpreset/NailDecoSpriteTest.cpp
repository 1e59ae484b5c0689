// Gems and decorations on a nail: dragged by one finger, pinched and twisted by two, one held in
// the whole game, dropped off the nail to be deleted, and the hold let go however a held one
// goes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "NailStage.h"
#include "engine/core/Layer.h"
#include "engine/events/Touch.h"

namespace nail_test {
namespace {

// The nail's area on the screen.
const engine::Rect kNail(220, 400, 200, 320);

// Puts decorations straight on a plain layer, without a finger canvas, and records deletion
// requests instead of acting on them. The hold flag isHasDecoSelect is static and shared by all
// decorations, so a test that takes one also has to let it go.
class NailDecoSpriteTest : public NailStage {
protected:
    void SetUp() override {
        NailStage::SetUp();
        // The layer is shown before decorations are added, so they join a running scene and can
        // receive touches. The tests use layer positions and touch points as the same coordinates.
        holder = engine::Layer::create();
        runWith(holder);
    }

    // A decoration as the finger canvas makes one, with its middle at `at`.
    NailDecoSprite* place(const Vec2& at, const char* picture = kGemPicture) {
        // A picture that cannot be loaded gives null, which is passed on, so callers assert on the
        // result before using it.
        NailDecoSprite* deco = NailDecoSprite::create(picture);
        if (!deco) return nullptr;
        deco->setactiveRect(kNail);
        deco->setMaxScale(2.0f);
        deco->setMinScale(0.5f);
        // The callback only notes who asked. The decoration stays on the layer, which lets a test
        // check that it does not remove itself.
        deco->deleteCallback = [this](engine::Ref* sender) { deleted.push_back(sender); };
        deco->setTouchEnable(true);
        deco->setPosition(at);
        holder->addChild(deco);
        return deco;
    }

    // Where the decoration's picture lies on the screen.
    static engine::Rect onScreen(NailDecoSprite* deco) {
        // The bounding box is in the parent's space. Only its corner is converted and the size is
        // kept, which is right as long as the layer is neither scaled nor turned.
        engine::Rect box = deco->getBoundingBox();
        box.origin = deco->getParent()->convertToWorldSpace(box.origin);
        return box;
    }

    engine::Layer* holder = nullptr;
    // Bare pointers, kept for counting and comparing. They hold no reference, so they should not
    // be followed once a decoration may be gone.
    std::vector<engine::Ref*> deleted;
};

TEST_F(NailDecoSpriteTest, AMissingPictureMakesNoDecoration) {
    EXPECT_EQ(NailDecoSprite::create("content/naildesign/gem/none.png"), nullptr);
}

TEST_F(NailDecoSpriteTest, OneFingerMovesTheAnchorUnderItselfAndDrags) {
    NailDecoSprite* gem = place(Vec2(300, 500));
    ASSERT_NE(gem, nullptr);
    EXPECT_FLOAT_EQ(gem->getMinScale(), 0.5f);
    EXPECT_FLOAT_EQ(gem->getMaxScale(), 2.0f);
    const engine::Rect before = onScreen(gem);
    // The grip is 10 right of and 10 below the middle, so an anchor left at the middle would be
    // noticed.
    const Vec2 grip(310, 490);

    touchDown(grip);
    EXPECT_TRUE(gem->isHeld());
    EXPECT_TRUE(NailDecoSprite::isHasDecoSelect);
    EXPECT_TRUE(gem->getHighlight()->isVisible());
    // The picture stays where it was; the anchor is now under the finger.
    EXPECT_EQ(gem->getPosition(), grip);
    EXPECT_NEAR(onScreen(gem).origin.x, before.origin.x, 1e-3f);
    EXPECT_NEAR(onScreen(gem).origin.y, before.origin.y, 1e-3f);
    // The anchor is the grip's share of the picture's width. With a gem 56 wide centred on 300,
    // the left edge is 272, which gives (310 - 272) / 56, about 0.68.
    EXPECT_NEAR(gem->getAnchorPoint().x, (grip.x - before.origin.x) / before.size.width, 1e-4f);

    touchMove(grip + Vec2(30, 20));
    touchMove(grip + Vec2(50, 40));
    // The offset counts from the grip, not from the previous move. The gem ends 50 right and 40
    // up, not at the sum of both moves.
    EXPECT_EQ(gem->getPosition(), grip + Vec2(50, 40));
    touchUp(grip + Vec2(50, 40));
    EXPECT_FALSE(gem->isHeld());
    EXPECT_FALSE(NailDecoSprite::isHasDecoSelect);
    EXPECT_FALSE(gem->getHighlight()->isVisible());
    EXPECT_TRUE(deleted.empty());
}

TEST_F(NailDecoSpriteTest, ThePinchScalesFromTheSecondFingerAnywhereWithinTheLimits) {
    // The expected scale is the new finger distance over the first one, held within the limits.
    // 150 / 100 gives 1.5, 300 / 100 gives 3 and is cut to 2, and 40 / 200 gives 0.2 and is raised
    // to 0.5. The last two rows repeat this with other limits.
    const struct {
        float from, to;
        float minScale, maxScale;
        float expected;
    } cases[] = {
        {100, 150, 0.5f, 2.0f, 1.5f}, {100, 300, 0.5f, 2.0f, 2.0f}, {200, 40, 0.5f, 2.0f, 0.5f},
        {100, 300, 0.3f, 1.2f, 1.2f}, {200, 40, 0.3f, 1.2f, 0.3f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        NailDecoSprite* gem = place(Vec2(300, 500));
        ASSERT_NE(gem, nullptr);
        // These replace the limits set by place, and must be in force before the pinch starts.
        gem->setMinScale(c.minScale);
        gem->setMaxScale(c.maxScale);
        testsupport::TwoFingers fingers = twoFingers();
        // The first finger on the gem, the second far from it.
        fingers.down(0, Vec2(300, 500));
        // This finger lands at least 100 units away, far outside the gem. It is accepted because
        // the gem is already held by the first finger, so the order of the two touches matters.
        fingers.down(1, Vec2(300 + c.from, 500));
        fingers.moveTo(Vec2(300, 500), Vec2(300 + c.to, 500));
        EXPECT_NEAR(gem->getScale(), c.expected, 1e-4f);
        EXPECT_EQ(gem->getPosition(), Vec2(300, 500)) << "a pinch does not move it";
        fingers.lift();
        EXPECT_FALSE(NailDecoSprite::isHasDecoSelect);
        // Each case begins with a new gem at scale 1. The old one has to go, or it would lie under
        // the next touch as well.
        gem->removeFromParent();
    }
}

TEST_F(NailDecoSpriteTest, AQuarterTurnCounterClockwiseTurnsItByMinusNinety) {
    // The twist is counted counterclockwise while a node's rotation grows clockwise, so the sign
    // flips: 90 gives -90 and -45 gives 45.
    const struct {
        float degrees;
        float rotation;
    } cases[] = {{90, -90}, {-45, 45}};
    for (const auto& c : cases) {
        NailDecoSprite* deco = place(Vec2(320, 560), kDecorationPicture);
        ASSERT_NE(deco, nullptr);
        testsupport::TwoFingers fingers = twoFingers();
        fingers.twist(Vec2(320, 560), 30, c.degrees);
        EXPECT_NEAR(deco->getRotation(), c.rotation, 0.01f) << c.degrees;
        EXPECT_NEAR(deco->getScale(), 1.0f, 1e-3f) << "the fingers kept their distance";
        fingers.lift();
        deco->removeFromParent();
    }
}

TEST_F(NailDecoSpriteTest, FingersThatStartOnOnePointGiveNoEndlessScale) {
    NailDecoSprite* gem = place(Vec2(300, 500));
    ASSERT_NE(gem, nullptr);
    testsupport::TwoFingers fingers = twoFingers();
    // The starting distance is zero, so a plain ratio would divide by zero and the starting angle
    // has no direction.
    fingers.press(Vec2(300, 500), Vec2(300, 500));
    // Still together: nothing to measure, the scale stays.
    fingers.moveTo(Vec2(301, 501), Vec2(301, 501), 1);
    EXPECT_FLOAT_EQ(gem->getScale(), 1.0f);
    EXPECT_FALSE(std::isnan(gem->getRotation()));
    // The first spread takes the largest scale.
    fingers.moveTo(Vec2(290, 500), Vec2(330, 500), 1);
    // The fingers are now 40 apart, but any distance over a start of zero has no finite ratio. The
    // result must be the upper limit of 2, not infinity.
    EXPECT_FLOAT_EQ(gem->getScale(), 2.0f);
    EXPECT_TRUE(std::isfinite(gem->getRotation()));
    fingers.lift();
}

TEST_F(NailDecoSpriteTest, AfterTheFirstFingerLiftsTheSecondDragsOn) {
    NailDecoSprite* gem = place(Vec2(300, 500));
    ASSERT_NE(gem, nullptr);
    testsupport::TwoFingers fingers = twoFingers();
    fingers.down(0, Vec2(300, 500));
    fingers.down(1, Vec2(450, 500));
    // Noted while both fingers are down, to show later that the remaining finger does not pull the
    // anchor to itself.
    const Vec2 anchor = gem->getAnchorPoint();
    fingers.up(0);
    EXPECT_TRUE(gem->isHeld());
    fingers.move(1, Vec2(470, 510));
    // The second finger moved by (20, 10), from (450, 500) to (470, 510), and the gem follows by
    // the same amount from (300, 500). It must not jump to the finger, which is 150 units away.
    EXPECT_EQ(gem->getPosition(), Vec2(320, 510));
    EXPECT_EQ(gem->getAnchorPoint(), anchor);
    fingers.up(1);
    // The hold ends with the last finger, not with the one that began it.
    EXPECT_FALSE(gem->isHeld());
    EXPECT_FALSE(NailDecoSprite::isHasDecoSelect);
}

TEST_F(NailDecoSpriteTest, ReleasedWhollyOffTheNailItAsksToBeDeletedOnce) {
    // The nail spans x 220 to 420 and y 400 to 720, and the gem reaches 28 to each side. Dropped
    // at x = 192 its right edge is at 220, and touching still counts as on the nail. At x = 180
    // the edge is at 208, so it asks to be deleted.
    const struct {
        Vec2 dropAt;
        bool deletes;
    } cases[] = {
        {Vec2(320, 560), false},                   // on the nail
        {Vec2(kNail.getMinX() - 28, 560), false},  // its right edge on the nail's left edge
        {Vec2(kNail.getMinX() - 40, 560), true},   // a little further left
        {Vec2(320, 200), true},                    // far below
    };
    for (const auto& c : cases) {
        deleted.clear();
        NailDecoSprite* gem = place(Vec2(320, 560));
        ASSERT_NE(gem, nullptr);
        touchDown(Vec2(320, 560));
        touchMove(c.dropAt);
        touchUp(c.dropAt);
        if (c.deletes) {
            // Exactly one request is expected, since an owner that removes the decoration on each
            // call must not be called twice.
            ASSERT_EQ(deleted.size(), 1u) << c.dropAt.x << ", " << c.dropAt.y;
            EXPECT_EQ(deleted[0], gem);
        } else {
            EXPECT_TRUE(deleted.empty()) << c.dropAt.x << ", " << c.dropAt.y;
        }
        EXPECT_EQ(gem->getParent(), holder) << "removing it is the owner's work";
        gem->removeFromParent();
    }
}

TEST_F(NailDecoSpriteTest, ACancelledTouchLetsGoHidesTheHighlightAndDeletesNothing) {
    NailDecoSprite* gem = place(Vec2(320, 560));
    ASSERT_NE(gem, nullptr);
    touchDown(Vec2(320, 560));
    // At this spot a normal release would ask for deletion, as the gem is far below the nail. That
    // makes the empty list after the cancel meaningful.
    touchMove(Vec2(320, 100));
    touchCancel(Vec2(320, 100));
    EXPECT_FALSE(NailDecoSprite::isHasDecoSelect);
    EXPECT_FALSE(gem->getHighlight()->isVisible());
    EXPECT_TRUE(deleted.empty());
}

TEST_F(NailDecoSpriteTest, ASecondDecorationIsRefusedWhileOneIsHeld) {
    NailDecoSprite* first = place(Vec2(260, 500));
    NailDecoSprite* second = place(Vec2(380, 600));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    testsupport::TwoFingers fingers = twoFingers();
    fingers.down(0, Vec2(260, 500));
    // The touch lands on the second gem, but the shared flag already marks a hold, so that gem
    // refuses it.
    fingers.down(1, Vec2(380, 600));
    EXPECT_TRUE(first->isHeld());
    EXPECT_FALSE(second->isHeld()) << "the second finger pinches the first instead";
    EXPECT_EQ(second->getPosition(), Vec2(380, 600));
    fingers.lift();

    // After both fingers have lifted, the same spot takes the second gem, so the earlier refusal
    // came from the hold alone.
    touchDown(Vec2(380, 600));
    EXPECT_TRUE(second->isHeld());
    touchUp(Vec2(380, 600));
}

TEST_F(NailDecoSpriteTest, TheHoldIsLetGoHoweverAHeldDecorationGoes) {
    enum class Way { RemovedWithCleanup, Detached, TouchTurnedOff };
    // Each way ends the hold without the finger lifting. A flag left set would block every other
    // decoration, so each round also takes a second one afterwards.
    for (Way way : {Way::RemovedWithCleanup, Way::Detached, Way::TouchTurnedOff}) {
        SCOPED_TRACE(static_cast<int>(way));
        NailDecoSprite* held = place(Vec2(260, 500));
        NailDecoSprite* other = place(Vec2(380, 600));
        ASSERT_NE(held, nullptr);
        ASSERT_NE(other, nullptr);
        // A finger with an id of its own holds the first.
        testsupport::TwoFingers fingers(
            *_view, [this] { step(); }, 5, 6);
        fingers.down(0, Vec2(260, 500));
        ASSERT_TRUE(held->isHeld());
        switch (way) {
            case Way::RemovedWithCleanup:
                held->removeFromParent();
                break;
            case Way::Detached:
                // The layer may have the last reference, so this one keeps the decoration alive
                // while it is detached without cleanup. After the release, held may point to freed
                // memory, and the checks below read only the static flag.
                held->retain();
                held->removeFromParentAndCleanup(false);
                held->release();
                break;
            case Way::TouchTurnedOff:
                held->setTouchEnable(false);
                break;
        }
        EXPECT_FALSE(NailDecoSprite::isHasDecoSelect);
        // The finger lifts only now, when its decoration is gone or no longer listening. This late
        // release must not disturb the hold on the other one.
        fingers.up(0);

        touchDown(Vec2(380, 600));
        EXPECT_TRUE(other->isHeld());
        touchUp(Vec2(380, 600));
        // Clears away the other decoration, and also the held one when only its touch was turned
        // off, so the next round starts with an empty layer.
        holder->removeAllChildren();
    }
}

TEST_F(NailDecoSpriteTest, ADecorationFreedWhileHeldLetsTheHoldGo) {
    NailDecoSprite* gem = NailDecoSprite::create(kGemPicture);
    ASSERT_NE(gem, nullptr);
    // A created decoration belongs to the autorelease pool. This reference, and the pool's being
    // cleared below, make the test the sole owner, so that its release is what frees the
    // decoration.
    gem->retain();
    gem->setPosition(300, 500);
    engine::RefPtr<engine::Touch> finger(engine::Touch::create(3, Vec2(300, 500)));
    // The decoration is on no layer, so the touch is handed to it directly. Leaving a scene
    // therefore cannot clear the flag, and only the destruction is left to do it.
    ASSERT_TRUE(gem->touchBegan(finger.get(), nullptr));
    ASSERT_TRUE(NailDecoSprite::isHasDecoSelect);
    engine::AutoreleasePool::current().clear();
    gem->release();
    EXPECT_FALSE(NailDecoSprite::isHasDecoSelect);
}

TEST_F(NailDecoSpriteTest, AHiddenParentOrTouchOffRefusesEveryTouch) {
    NailDecoSprite* gem = place(Vec2(320, 560));
    ASSERT_NE(gem, nullptr);
    // The gem itself stays visible, so the refusal has to come from looking at its parent.
    holder->setVisible(false);
    touchDown(Vec2(320, 560));
    EXPECT_FALSE(gem->isHeld());
    touchUp(Vec2(320, 560));

    // The layer is shown again first, so that touch being off is the only reason left for the
    // second refusal.
    holder->setVisible(true);
    gem->setTouchEnable(false);
    EXPECT_FALSE(gem->isTouchEnabled());
    touchDown(Vec2(320, 560));
    EXPECT_FALSE(gem->isHeld());
    touchUp(Vec2(320, 560));
}

TEST_F(NailDecoSpriteTest, TheHighlightIsAFaintCopyDrawnWithItsDecoration) {
    NailDecoSprite* deco = place(Vec2(320, 560), kDecorationPicture);
    ASSERT_NE(deco, nullptr);
    engine::Sprite* highlight = deco->getHighlight();
    ASSERT_NE(highlight, nullptr);
    EXPECT_EQ(highlight->getParent(), deco);
    EXPECT_EQ(highlight->getLocalZOrder(), NailDecoSprite::kHighlightZOrder);
    EXPECT_FLOAT_EQ(highlight->getGlobalZOrder(), 0) << "not above the whole screen";
    EXPECT_EQ(highlight->getOpacity(), NailDecoSprite::kHighlightOpacity);
    EXPECT_EQ(highlight->getContentSize(), deco->getContentSize());
    // A child's position counts from the lower left corner of its parent's content, so half the
    // size puts the copy exactly over the picture.
    EXPECT_EQ(highlight->getPosition(),
              Vec2(deco->getContentSize().width / 2, deco->getContentSize().height / 2));
    EXPECT_FALSE(highlight->isVisible());
    EXPECT_EQ(deco->filePath, kDecorationPicture);
}

TEST_F(NailDecoSpriteTest, TakingADecorationBringsItInFrontOfItsEquals) {
    NailDecoSprite* below = place(Vec2(320, 560));
    NailDecoSprite* above = place(Vec2(330, 570));
    ASSERT_NE(below, nullptr);
    ASSERT_NE(above, nullptr);
    // A spot only the lower one covers.
    touchDown(Vec2(296, 536));
    ASSERT_TRUE(below->isHeld());
    // Among children of equal z order the last in the list is drawn on top, so being at the back
    // of the vector means being in front on the screen.
    EXPECT_EQ(holder->getChildren().back(), below);
    touchUp(Vec2(296, 536));
}

}  // namespace
}  // namespace nail_test
