// Beads on the necklace: taps fill the slots of both sides, a dragged bead opens a gap where it
// would land and the drop fills it, a bead picked off the necklace is dropped back, elsewhere
// or off it.
#include <gtest/gtest.h>

#include <cmath>

#include "NecklaceStage.h"
#include "depends/CMVisibleRect.h"

namespace headwear_test {
namespace {

constexpr float kRadiansPerDegree = 0.017453292f;
constexpr const char* kPopping = "sound/ui/popping.mp3";

class NecklaceBeadsTest : public NecklaceStage {
protected:
    void SetUp() override {
        NecklaceStage::SetUp();
        if (IsSkipped()) return;
        goToStep(3);
    }

    // Where a bead at `angle` stands, in the content layer (world points here).
    Vec2 onNecklace(float angle) const {
        const EllipseConfig& e = necklace->getEllipse();
        const float radians = angle * kRadiansPerDegree;
        return e.centre + Vec2(e.a * std::cos(radians), e.b * std::sin(radians));
    }
    static float leftSlot(int i) { return NecklaceScene::slotAngle(NecklaceScene::kLeft, i); }
    static float rightSlot(int i) { return NecklaceScene::slotAngle(NecklaceScene::kRight, i); }

    // Taps list beads 1 to 6 (the ones on the screen), again and again, and lets each slide in.
    void tapBeads(int count) {
        for (int i = 0; i < count; ++i) {
            tapItem(i % 6 + 1);
            wait(0.6f);
        }
    }
    static std::vector<int> tagsOf(const std::vector<engine::Sprite*>& beads) {
        std::vector<int> tags;
        for (engine::Sprite* bead : beads)
            tags.push_back(bead->getTag());
        return tags;
    }
    static std::vector<std::string> namesOf(const std::vector<engine::Sprite*>& beads) {
        std::vector<std::string> names;
        for (engine::Sprite* bead : beads)
            names.push_back(bead->getName());
        return names;
    }
    void expectInSlots(const std::vector<engine::Sprite*>& beads, NecklaceScene::Side side) {
        for (size_t i = 0; i < beads.size(); ++i) {
            const float angle = NecklaceScene::slotAngle(side, int(i));
            EXPECT_NEAR(beads[i]->getPositionX(), onNecklace(angle).x, 0.05f) << "slot " << i;
            EXPECT_NEAR(beads[i]->getPositionY(), onNecklace(angle).y, 0.05f) << "slot " << i;
            EXPECT_NEAR(NecklaceScene::beadAngle(beads[i]), angle, 0.01f) << "slot " << i;
            EXPECT_EQ(beads[i]->getName(), NecklaceScene::kInSlot) << "slot " << i;
        }
    }
    // A placed bead's middle, picked up by the finger.
    void pickBead(engine::Sprite* bead) { press(bead->getPosition()); }
};

TEST_F(NecklaceBeadsTest, TapsFillTheLeftSideToFiveThenTheRightThenNothing) {
    tapBeads(5);
    EXPECT_EQ(necklace->getLeftBeads().size(), 5u);
    EXPECT_TRUE(necklace->getRightBeads().empty());
    tapBeads(5);
    EXPECT_EQ(necklace->getRightBeads().size(), 5u);
    EXPECT_EQ(timesPlayed(kPopping), 10);
    EXPECT_EQ(tagsOf(necklace->getLeftBeads()), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(tagsOf(necklace->getRightBeads()), (std::vector<int>{1, 2, 3, 4, 5}));

    tapItem(1);
    wait(0.6f);
    EXPECT_EQ(necklace->getLeftBeads().size() + necklace->getRightBeads().size(), 10u);
    EXPECT_EQ(timesPlayed(kPopping), 10) << "the eleventh tap plays nothing";
}

TEST_F(NecklaceBeadsTest, TheTenSlotsLieOnTheEllipseTurnedAwayFromItsCentre) {
    tapBeads(10);
    const float left[] = {-100, -112, -124, -136, -148};
    const float right[] = {-80, -68, -56, -44, -32};
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(leftSlot(i), left[i]);
        EXPECT_FLOAT_EQ(rightSlot(i), right[i]);
    }
    expectInSlots(necklace->getLeftBeads(), NecklaceScene::kLeft);
    expectInSlots(necklace->getRightBeads(), NecklaceScene::kRight);
    // Down at the bottom a bead hangs upside down: rotation 90 - angle.
    EXPECT_NEAR(necklace->getLeftBeads()[0]->getRotation(), 190.0f, 0.01f);
    EXPECT_NEAR(necklace->getRightBeads()[4]->getRotation(), 122.0f, 0.01f);
}

TEST_F(NecklaceBeadsTest, ANewBeadSlidesInFromTheSideOfTheNecklace) {
    tapItem(3);
    engine::Sprite* bead = necklace->getLeftBeads().at(0);
    step();
    EXPECT_NEAR(NecklaceScene::beadAngle(bead), -180, 3.0f) << "from the left end";
    wait(0.25f);
    const float halfway = NecklaceScene::beadAngle(bead);
    EXPECT_GT(halfway, -180.0f);
    EXPECT_LT(halfway, -100.0f);
    wait(0.3f);
    EXPECT_NEAR(NecklaceScene::beadAngle(bead), -100.0f, 0.01f);
}

TEST_F(NecklaceBeadsTest, WhereTheFingerIsOnTheNecklace) {
    struct Case {
        Vec2 designPoint;
        NecklaceScene::Side side;
    };
    const Case cases[] = {{{310, 630}, NecklaceScene::kLeft},
                          {{320, 700}, NecklaceScene::kOff},
                          {{330, 630}, NecklaceScene::kRight},
                          {{320, 200}, NecklaceScene::kOff},
                          // Above the 690 line, at the highest slot: still on the necklace.
                          {{140, 740}, NecklaceScene::kLeft},
                          {{500, 740}, NecklaceScene::kRight},
                          {{320, 780}, NecklaceScene::kOff}};
    for (const Case& c : cases) {
        necklace->itemMoveCallback(1, CMVisibleRect::getPosition(c.designPoint.x, c.designPoint.y));
        step();
        EXPECT_EQ(necklace->getSide(), c.side) << c.designPoint.x << ", " << c.designPoint.y;
    }
}

TEST_F(NecklaceBeadsTest, ADraggedBeadOpensAGapBeyondTheFingerAndTheDropFillsIt) {
    tapBeads(4);
    // Between the second (-112) and third (-124) bead.
    dragItemTo(6, onNecklace(-118));
    EXPECT_EQ(necklace->getSide(), NecklaceScene::kLeft);
    EXPECT_EQ(namesOf(necklace->getLeftBeads()),
              (std::vector<std::string>{"origin", "origin", "changed", "changed"}));
    wait(0.2f);
    const auto left = necklace->getLeftBeads();
    EXPECT_NEAR(NecklaceScene::beadAngle(left[1]), -112, 0.01f);
    EXPECT_NEAR(NecklaceScene::beadAngle(left[2]), -136, 0.01f) << "one slot further out";
    EXPECT_NEAR(NecklaceScene::beadAngle(left[3]), -148, 0.01f);

    dropHere();
    EXPECT_EQ(tagsOf(necklace->getLeftBeads()), (std::vector<int>{1, 2, 6, 3, 4}));
    wait(0.2f);
    expectInSlots(necklace->getLeftBeads(), NecklaceScene::kLeft);
}

TEST_F(NecklaceBeadsTest, TheGapFollowsTheFingerAndClosesWhenItLeaves) {
    tapBeads(7);  // five on the left, two on the right
    dragItemTo(3, onNecklace(-74));
    EXPECT_EQ(necklace->getSide(), NecklaceScene::kRight);
    EXPECT_EQ(namesOf(necklace->getRightBeads()), (std::vector<std::string>{"origin", "changed"}));
    moveTo(onNecklace(-118));
    step(2);
    // The left side is full: it opens no gap, and the right side closes its own.
    EXPECT_EQ(necklace->getSide(), NecklaceScene::kLeft);
    for (const std::string& name : namesOf(necklace->getLeftBeads()))
        EXPECT_EQ(name, "origin");
    wait(0.2f);
    expectInSlots(necklace->getRightBeads(), NecklaceScene::kRight);

    dropHere();
    wait(0.6f);
    EXPECT_EQ(necklace->getLeftBeads().size(), 5u) << "a full side takes no more";
    EXPECT_EQ(necklace->getRightBeads().size(), 2u);
}

TEST_F(NecklaceBeadsTest, ABeadDroppedBeyondTheLastGoesToTheEndOfTheSide) {
    tapBeads(2);
    dragItemTo(5, onNecklace(-150));
    EXPECT_EQ(namesOf(necklace->getLeftBeads()), (std::vector<std::string>{"origin", "origin"}));
    dropHere();
    wait(0.6f);
    EXPECT_EQ(tagsOf(necklace->getLeftBeads()), (std::vector<int>{1, 2, 5}));
    expectInSlots(necklace->getLeftBeads(), NecklaceScene::kLeft);
}

TEST_F(NecklaceBeadsTest, ABeadDraggedOffTheNecklaceIsDiscarded) {
    tapBeads(3);
    const engine::RefPtr<engine::Sprite> middle(necklace->getLeftBeads().at(1));
    pickBead(middle.get());
    step();
    EXPECT_EQ(necklace->getPickedBead(), middle.get());
    EXPECT_EQ(necklace->getLeftBeads().size(), 2u);
    EXPECT_EQ(necklace->getLeftBeads()[1]->getName(), "changed") << "it stands a slot out now";
    moveTo(CMVisibleRect::getPosition(320, 300));
    step(2);
    release();
    step();
    EXPECT_EQ(necklace->getPickedBead(), nullptr);
    EXPECT_EQ(middle->getParent(), nullptr) << "the picked sprite goes";
    wait(0.2f);
    EXPECT_EQ(tagsOf(necklace->getLeftBeads()), (std::vector<int>{1, 3}));
    expectInSlots(necklace->getLeftBeads(), NecklaceScene::kLeft);
}

TEST_F(NecklaceBeadsTest, ABeadPickedAndDroppedWhereItStoodComesBackAsANewBead) {
    tapBeads(3);
    const engine::RefPtr<engine::Sprite> middle(necklace->getLeftBeads().at(1));
    pickBead(middle.get());
    step(2);
    release();
    step();
    const auto left = necklace->getLeftBeads();
    EXPECT_EQ(tagsOf(left), (std::vector<int>{1, 2, 3}));
    EXPECT_NE(left[1], middle.get()) << "a new sprite of the same bead";
    expectInSlots(left, NecklaceScene::kLeft);
}

TEST_F(NecklaceBeadsTest, ABeadPickedFromATopSlotAndDroppedInPlaceStays) {
    tapBeads(10);
    for (NecklaceScene::Side side : {NecklaceScene::kLeft, NecklaceScene::kRight}) {
        SCOPED_TRACE(side);
        auto beads =
            side == NecklaceScene::kLeft ? necklace->getLeftBeads() : necklace->getRightBeads();
        engine::Sprite* top = beads.back();
        const int tag = top->getTag();
        // The top slots stand above the 690 line of the design area.
        EXPECT_GT(top->getPositionY(), CMVisibleRect::getPosition(0, 690).y);
        pickBead(top);
        step(2);
        EXPECT_EQ(necklace->getSide(), side);
        release();
        wait(0.6f);
        beads = side == NecklaceScene::kLeft ? necklace->getLeftBeads() : necklace->getRightBeads();
        ASSERT_EQ(beads.size(), 5u);
        EXPECT_EQ(beads.back()->getTag(), tag);
        expectInSlots(beads, side);
    }
}

TEST_F(NecklaceBeadsTest, ASlidingBeadIsNotSteppedAside) {
    tapBeads(1);
    tapItem(2);  // slides in to -112 over half a second
    engine::Sprite* sliding = necklace->getLeftBeads().at(1);
    const engine::Action* slide = sliding->getActionByTag(NecklaceScene::kBeadActionTag);
    ASSERT_NE(slide, nullptr) << "the slide carries the step-aside's tag";
    // A finger near the bottom of the necklace, nearer the pendant than the sliding bead.
    necklace->itemMoveCallback(4, onNecklace(-104));
    step(3);
    EXPECT_EQ(sliding->getName(), "origin");
    necklace->itemMoveCallback(4, Vec2());
    wait(0.6f);
    expectInSlots(necklace->getLeftBeads(), NecklaceScene::kLeft);
}

// On a screen taller than the design area the necklace sits higher by the design offset;
// the finger's angle must be taken from the necklace's own centre.
class TallScreenBeadsTest : public NecklaceBeadsTest {
protected:
    void SetUp() override {
        HeadwearStage::SetUp();
        if (IsSkipped()) return;
        useScreen(640, 1136);
        openScene();
        goToStep(3);
    }
};

TEST_F(TallScreenBeadsTest, TheGapOpensAtTheFinger) {
    ASSERT_GT(CMVisibleRect::getDesignOffset().y, 50.0f);
    tapBeads(4);
    expectInSlots(necklace->getLeftBeads(), NecklaceScene::kLeft);
    dragItemTo(6, onNecklace(-130));
    EXPECT_EQ(namesOf(necklace->getLeftBeads()),
              (std::vector<std::string>{"origin", "origin", "origin", "changed"}));
    dropHere();
    EXPECT_EQ(tagsOf(necklace->getLeftBeads()), (std::vector<int>{1, 2, 3, 6, 4}));
}

}  // namespace
}  // namespace headwear_test
