/*
 * Pins down the exact frame on which actions start, hand over and finish. The fixture runs actions
 * on one node in a running scene, frames() advances virtual time by 1/60 s at a time, and mark()
 * puts callbacks into sequences that log their name with the current frame. An action's first
 * frame has progress 0, so a step of n frames that starts on frame 1 ends on frame n + 1. Later
 * tests cover stopping, pausing, time scale and actions defined outside the engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "support/VirtualTime.h"

namespace {

using namespace engine;

// Frames counted from the frame the action was run before (frame 1 is its first step).
class ActionTiming : public testsupport::VirtualTimeTest {
protected:
    void SetUp() override {
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        node = Node::create();
        scene->addChild(node);
    }
    // The frame number is read when the callback runs, not when the mark is made.
    CallFunc* mark(const std::string& what) {
        return CallFunc::create(
            [this, what] { marks.push_back(what + "@" + std::to_string(frame)); });
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Counted up before the step, so that callbacks inside the first step record frame 1.
            ++frame;
            time.step();
        }
    }
    Scene* scene = nullptr;
    Node* node = nullptr;
    int frame = 0;
    std::vector<std::string> marks;
};

// 0.5 s is 30 frames, so the first delay ends on frame 31, the next 15 frames later and the move
// on 61. Marks take no time and share the frame of the step before them.
TEST_F(ActionTiming, SequenceStepsEndOnTheirFrames) {
    node->runAction(Sequence::create({mark("start"), DelayTime::create(0.5f), mark("half"),
                                      DelayTime::create(0.25f), mark("threeQuarters"),
                                      MoveBy::create(0.25f, {60, 0}), mark("end")}));
    frames(70);
    EXPECT_EQ(marks,
              (std::vector<std::string>{"start@1", "half@31", "threeQuarters@46", "end@61"}));
    EXPECT_FLOAT_EQ(node->getPositionX(), 60);
}

TEST_F(ActionTiming, StepEndingInsideAFrameHandsTheRestOn) {
    // 0.025 s ends half-way through frame 3; the move gets the other half of that frame.
    node->runAction(Sequence::create(DelayTime::create(0.025f), MoveBy::create(1, {600, 0})));
    frames(2);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);
    frames(1);
    // By frame 3, 2/60 s have passed, 1/120 s more than the delay, so the move already stands at
    // 600 / 120 = 5.
    EXPECT_NEAR(node->getPositionX(), 600 * (2.0 / 60 - 0.025), 0.01);
    frames(1);
    EXPECT_NEAR(node->getPositionX(), 600 * (3.0 / 60 - 0.025), 0.01);
}

// A delay of 0 still cannot finish in the frame it starts in, so each one in a sequence pushes
// what follows to the next frame.
TEST_F(ActionTiming, ZeroDelayWaitsOneFrame) {
    node->runAction(Sequence::create(DelayTime::create(0), mark("after")));
    frames(1);
    EXPECT_TRUE(marks.empty());
    frames(1);
    EXPECT_EQ(marks, (std::vector<std::string>{"after@2"}));

    marks.clear();
    node->runAction(Sequence::create(
        {mark("a"), DelayTime::create(0), mark("b"), DelayTime::create(0), mark("c")}));
    // The frame count runs on from the first half of the test, so this sequence starts on frame 3.
    frames(4);
    EXPECT_EQ(marks, (std::vector<std::string>{"a@3", "b@4", "c@5"}));
}

TEST_F(ActionTiming, SpawnLastsAsLongAsItsLongestPart) {
    node->runAction(
        Sequence::create(Spawn::create({Sequence::create(DelayTime::create(0.25f), mark("short")),
                                        Sequence::create(DelayTime::create(0.5f), mark("long"))}),
                         mark("after")));
    frames(40);
    EXPECT_EQ(marks, (std::vector<std::string>{"short@16", "long@31", "after@31"}));
}

// One round is 6 frames. The gaps stay at 6, so a new round must not spend a frame of its own on
// starting.
TEST_F(ActionTiming, RepeatRunsBackToBack) {
    node->runAction(Repeat::create(Sequence::create(DelayTime::create(0.1f), mark("tick")), 3));
    frames(30);
    EXPECT_EQ(marks, (std::vector<std::string>{"tick@7", "tick@13", "tick@19"}));
}

TEST_F(ActionTiming, RepeatForeverKeepsTheBeat) {
    auto* forever =
        RepeatForever::create(Sequence::create(mark("beat"), MoveBy::create(0.25f, {10, 0})));
    node->runAction(forever);
    frames(61);
    EXPECT_EQ(marks,
              (std::vector<std::string>{"beat@1", "beat@16", "beat@31", "beat@46", "beat@61"}));
    // Frame 61 completes the fourth move of 10 and begins the fifth round, which has not moved
    // yet.
    EXPECT_NEAR(node->getPositionX(), 40, 1e-3);
    EXPECT_FALSE(forever->isDone());
}

TEST_F(ActionTiming, RepeatOfInstantsHappensTogether) {
    node->runAction(Repeat::create(mark("x"), 3));
    frames(3);
    EXPECT_EQ(marks, (std::vector<std::string>{"x@1", "x@1", "x@1"}));
}

TEST_F(ActionTiming, CallFuncNGetsTheNodeAndRemoveSelfRemovesIt) {
    Node* seen = nullptr;
    node->runAction(
        Sequence::create({CallFuncN::create([&](Node* n) { seen = n; }), DelayTime::create(0.1f),
                          RemoveSelf::create(), mark("after removal")}));
    // Keeps the node alive for the checks below once RemoveSelf has taken it out of the scene.
    RefPtr<Node> watch(node);
    frames(10);
    EXPECT_EQ(seen, node);
    EXPECT_EQ(node->getParent(), nullptr);
    // Cleanup drops the sequence; what follows in the same frame still runs.
    EXPECT_EQ(marks, std::vector<std::string>{"after removal@7"});
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, ActionsByTagPauseAndStop) {
    auto* move = MoveBy::create(1, {60, 0});
    move->setTag(7);
    node->runAction(move);
    node->runAction(RotateBy::create(1, 60));
    EXPECT_EQ(node->getActionByTag(7), move);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    frames(11);
    EXPECT_NEAR(node->getPositionX(), 10, 1e-3);
    Director::getInstance()->getActionManager()->pauseTarget(node);
    frames(10);
    // Paused frames are dropped, not saved up: after resuming, one frame adds 1 and not 11.
    EXPECT_NEAR(node->getPositionX(), 10, 1e-3);
    Director::getInstance()->getActionManager()->resumeTarget(node);
    frames(1);
    EXPECT_NEAR(node->getPositionX(), 11, 1e-3);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->stopAllActions();
    frames(1);
    // The rotation made 10 frames before the pause and one after it; the frame after
    // stopAllActions adds nothing.
    EXPECT_NEAR(node->getRotation(), 11, 1e-3);
}

// The callback runs on frame 4, while the running actions are being stepped, and stops its own
// sequence as well as another node's action. Ten frames go past frame 7, where the last mark would
// have come.
TEST_F(ActionTiming, StoppingFromInsideACallbackIsSafe) {
    Node* other = Node::create();
    scene->addChild(other);
    other->runAction(MoveBy::create(1, {60, 0}));
    node->runAction(Sequence::create(DelayTime::create(0.05f), CallFunc::create([&] {
                                         other->stopAllActions();
                                         node->stopAllActions();
                                         other->removeFromParent();
                                     }),
                                     DelayTime::create(0.05f), mark("never")));
    frames(10);
    EXPECT_TRUE(marks.empty());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// Both actions write the position in the same frames, so each must add its own change. If the jump
// wrote back its start position, x would stay at 0 instead of reaching 50.
TEST_F(ActionTiming, MovesOnOneNodeAddUp) {
    node->runAction(Spawn::create({MoveBy::create(1, {100, 0}), JumpBy::create(1, {0, 0}, 30, 1)}));
    frames(31);
    EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 30, 1e-3);
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 100, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 0, 1e-3);
}

// An action of the game's own kind: a point going round an ellipse.
class EllipseBy : public ActionInterval {
public:
    // Follows the engine's create pattern: autorelease gives up the creator's reference, so the
    // caller must run or retain the action.
    static EllipseBy* create(float duration, float rx, float ry) {
        auto* action = new EllipseBy();
        action->initWithDuration(duration);
        action->_rx = rx;
        action->_ry = ry;
        action->autorelease();
        return action;
    }
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        // Puts the centre one x radius left of the node, so that angle 0 is where the node already
        // stands and it does not leap at the start.
        _center = target->getPosition() - Vec2(_rx, 0);
    }
    void update(float t) override {
        const float angle = t * 2 * 3.14159265f;
        _target->setPosition(_center + Vec2(_rx * std::cos(angle), _ry * std::sin(angle)));
    }
    // Copies the parameters only; the centre is worked out again when the copy starts.
    EllipseBy* clone() const override { return create(_duration, _rx, _ry); }

private:
    float _rx = 0, _ry = 0;
    Vec2 _center;
};

TEST_F(ActionTiming, CustomIntervalActionsGetProgress) {
    node->setPosition(100, 0);
    node->runAction(EllipseBy::create(1, 100, 50));
    // 15 frames of progress is a quarter turn round (0, 0): the top of the ellipse, (0, 50).
    frames(16);
    EXPECT_NEAR(node->getPositionX(), 0, 1e-2);
    EXPECT_NEAR(node->getPositionY(), 50, 1e-2);
    frames(45);
    EXPECT_NEAR(node->getPositionX(), 100, 1e-2);
    EXPECT_NEAR(node->getPositionY(), 0, 1e-2);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// Nudge leaves clone() alone. Running it in a sequence must still work, so the sequence has to use
// the action it was given and not a copy.
TEST_F(ActionTiming, CustomActionsNeedNoCloneToRun) {
    struct Nudge : ActionInterval {
        void update(float t) override { _target->setPositionX(t * 10); }
    };
    auto* nudge = new Nudge();
    nudge->initWithDuration(0.5f);
    nudge->autorelease();
    auto* sequence = Sequence::create(nudge, mark("done"));
    EXPECT_EQ(sequence->clone(), nullptr);  // a copy would miss a part
    node->runAction(sequence);
    frames(31);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
    EXPECT_EQ(marks, (std::vector<std::string>{"done@31"}));
}

TEST_F(ActionTiming, TimeScaleAppliesToActions) {
    Director::getInstance()->getScheduler()->setTimeScale(2);
    node->runAction(MoveBy::create(1, {60, 0}));
    // 30 steps at double speed cover the full second of the move.
    frames(31);
    EXPECT_NEAR(node->getPositionX(), 60, 1e-3);
}

}  // namespace
