// Nodes carried along an ellipse, on virtual time.
#include "Scene/headwear/component/EllipseActions.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/actions/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "support/VirtualTime.h"

namespace {

using engine::Vec2;

// The necklace: a 215 x 230 ellipse around (320, 860).
constexpr EllipseConfig kNecklace{215, 230, Vec2(320, 860)};

// Puts one node on a running scene, so that its actions advance with the virtual clock and a test
// can name the exact frame it looks at.
class EllipseActionsTest : public testsupport::VirtualTimeTest {
protected:
    void SetUp() override {
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        bead = engine::Node::create();
        scene->addChild(bead);
    }

    // An angle t on the path stands for the point centre + (a * cos t, b * sin t), with t
    // counter-clockwise from the right. The rotation that belongs to it is 90 - t, so the left end
    // at -180 gives 270.
    static void expectAt(const engine::Node* node, Vec2 position, float rotation) {
        EXPECT_NEAR(node->getPositionX(), position.x, 0.01f);
        EXPECT_NEAR(node->getPositionY(), position.y, 0.01f);
        EXPECT_NEAR(node->getRotation(), rotation, 0.01f);
    }

    engine::Scene* scene = nullptr;
    engine::Node* bead = nullptr;
};

TEST_F(EllipseActionsTest, ABeadSlidesFromTheLeftEndDownToItsSlot) {
    // The sweep is 80 degrees in 0.5 s, which is 30 frames, so 15 frames after the start the node
    // is 40 degrees on, at -140.
    bead->runAction(EllipseMoveTo::create(0.5f, kNecklace, -180, -100));
    time.step();  // the first step applies the start
    expectAt(bead, Vec2(105, 860), 270);
    time.step(15);  // half way: -140 degrees
    expectAt(bead,
             Vec2(320 + 215 * std::cos(-140 * M_PI / 180), 860 + 230 * std::sin(-140 * M_PI / 180)),
             230);
    time.step(15);
    // At -100 degrees x is 320 + 215 * cos(-100) = 282.67 and y is 860 + 230 * sin(-100) = 633.49.
    expectAt(bead, Vec2(282.67f, 633.49f), 190);
    EXPECT_EQ(bead->getNumberOfRunningActions(), 0u);
    // The angle on the path reads back from the rotation.
    EXPECT_NEAR(90 - bead->getRotation(), -100, 0.01f);
}

TEST_F(EllipseActionsTest, SweepsTakeTheirSignFromTheAngles) {
    // The middle is compared and not the end, because both ways round reach the same end and the
    // middle tells them apart.
    struct Case {
        const char* name;
        float from, to;
        Vec2 middle;  // where the node is half way
    };
    const Case cases[] = {
        // -180 to -100 goes through the lower left quarter, 0 to -80 through the lower right.
        {"left side, counter-clockwise", -180, -100, Vec2(320 - 164.70f, 860 - 147.84f)},
        {"right side, clockwise", 0, -80, Vec2(320 + 164.70f, 860 - 147.84f)},
        // Angles beyond a turn behave like their remainder.
        {"a turn later", 180, 260, Vec2(320 - 164.70f, 860 - 147.84f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A node of its own for each case, so that the actions of earlier cases, still half way,
        // do not move it.
        engine::Node* node = engine::Node::create();
        scene->addChild(node);
        auto* move = EllipseMoveTo::create(0.5f, kNecklace, c.from, c.to);
        // The sweep is plainly the end less the start, never shortened to the nearer way round,
        // and the end angle is not brought back into one turn: 180 to 260 sweeps 80 and ends at
        // 260.
        EXPECT_FLOAT_EQ(move->getDeltaAngle(), c.to - c.from);
        EXPECT_FLOAT_EQ(move->getEndAngle(), c.to);
        node->runAction(move);
        // One step applies the start and 15 more are half of the 30 frames.
        time.step(16);
        EXPECT_NEAR(node->getPositionX(), c.middle.x, 0.05f);
        EXPECT_NEAR(node->getPositionY(), c.middle.y, 0.05f);
    }
}

TEST_F(EllipseActionsTest, WithEqualHalfAxesThePathIsACircle) {
    const EllipseConfig circle{100, 100, Vec2(300, 400)};
    bead->runAction(EllipseMoveBy::create(1.0f, circle, 30, 300));
    // One second is 60 frames, and the step that applies the start makes it 61 rounds.
    for (int frame = 0; frame <= 60; ++frame) {
        time.step();
        const float distance = (bead->getPosition() - circle.centre).length();
        EXPECT_NEAR(distance, 100, 0.01f) << "frame " << frame;
        // Its up direction points away from the centre.
        const float angle = 90 - bead->getRotation();
        const Vec2 outward = bead->getPosition() - circle.centre;
        EXPECT_NEAR(std::cos(angle * M_PI / 180) * 100, outward.x, 0.05f) << "frame " << frame;
    }
    // The path ends at 30 + 300 = 330 degrees. The rotation is 90 - 330 = -240 and is not wrapped
    // to 120, so angles read back from it keep their full turns.
    expectAt(bead,
             Vec2(300 + 100 * std::cos(330 * M_PI / 180), 400 + 100 * std::sin(330 * M_PI / 180)),
             -240);
}

TEST_F(EllipseActionsTest, AZeroMovePlacesTheNodeAtOnceAndKeepsItThere) {
    // A dropped bead put into the third left slot.
    bead->runAction(EllipseMoveBy::create(0, kNecklace, -124, 0));
    // A duration of 0 must not lead to a division by it: the first step already gives the final
    // place, 90 + 124 = 214 degrees of rotation, and the next one changes nothing.
    time.step();
    const Vec2 slot(320 + 215 * std::cos(-124 * M_PI / 180),
                    860 + 230 * std::sin(-124 * M_PI / 180));
    expectAt(bead, slot, 214);
    time.step();
    expectAt(bead, slot, 214);
    EXPECT_EQ(bead->getNumberOfRunningActions(), 0u);

    // A step aside from where it stands, read from its rotation.
    bead->runAction(EllipseMoveBy::create(0.1f, kNecklace, 90 - bead->getRotation(), -12));
    // A tenth of a second is 6 frames, plus the one that applies the start. From -124 a move by
    // -12 ends at -136.
    time.step(7);
    EXPECT_NEAR(90 - bead->getRotation(), -136, 0.01f);
}

TEST_F(EllipseActionsTest, TheConfigurationIsCopied) {
    EllipseConfig config = kNecklace;
    bead->runAction(EllipseMoveBy::create(0.5f, config, -90, 0));
    // The caller's configuration is changed after the action has been created. If the action kept
    // a reference to it, the bead would run around (0, 0) with half axes of 1 and not stand at 860
    // - 230 = 630.
    config.centre = Vec2(0, 0);
    config.a = config.b = 1;
    time.step(10);
    expectAt(bead, Vec2(320, 630), 180);
}

TEST_F(EllipseActionsTest, CopiesAndReversesRunTheSamePath) {
    auto* slide = EllipseMoveTo::create(0.5f, kNecklace, 0, -80);
    auto* back = slide->reverse();
    ASSERT_NE(back, nullptr);
    // The reverse of a move to an angle swaps both ends, so it needs no node to know where it
    // starts.
    EXPECT_FLOAT_EQ(back->getStartAngle(), -80);
    EXPECT_FLOAT_EQ(back->getEndAngle(), 0);
    // The sequence runs a clone, so the way out tests the copy and the way back the reversed
    // action.
    bead->runAction(engine::Sequence::create(slide->clone(), back));
    time.step(31);
    EXPECT_NEAR(90 - bead->getRotation(), -80, 0.01f);
    // Another 30 frames bring the bead back, with one to spare, to angle 0 at x = 320 + 215 = 535.
    time.step(31);
    expectAt(bead, Vec2(535, 860), 90);

    auto* step = EllipseMoveBy::create(0.1f, kNecklace, -100, -12);
    auto* undo = step->reverse();
    // The reverse begins where the step ends, at -100 - 12 = -112, and sweeps the 12 degrees back,
    // so running both leaves the node where it was.
    EXPECT_FLOAT_EQ(undo->getStartAngle(), -112);
    EXPECT_FLOAT_EQ(undo->getDeltaAngle(), 12);
    EXPECT_FLOAT_EQ(step->clone()->getConfig().b, 230);
}

}  // namespace
