/*
 * Checks actions and easing curves against worked values in virtual time. Each row of cases()
 * pairs a node set-up and an action factory with the property to read and its values at progress
 * 0, one half and 1. StartMiddleEnd steps to those three points, and ClonesRunLikeTheOriginal
 * walks the same rows with a copy beside the original. Since a factory builds a new action on each
 * call, the tests share no action state. The remaining tests call the curves directly and undo a
 * combined action with its reverse.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "support/VirtualTime.h"

namespace {

using namespace engine;

using Property = std::function<float(const Node*)>;

float posX(const Node* n) {
    return n->getPositionX();
}
float posY(const Node* n) {
    return n->getPositionY();
}
float scale(const Node* n) {
    return n->getScaleX();
}
float rotation(const Node* n) {
    return n->getRotation();
}
// Opacity comes back as a whole number, which is why a fade half-way between 0 and 255 is expected
// at 128 and not 127.5.
float opacity(const Node* n) {
    return n->getOpacity();
}
float red(const Node* n) {
    return n->getColor().r;
}
float visible(const Node* n) {
    return n->isVisible() ? 1.0f : 0.0f;
}

// The expected values assume an action that is over within one second; a shorter one must hold its
// final value until the end is read.
struct ActionCase {
    const char* name;
    std::function<void(Node*)> setUp;
    std::function<Action*()> make;
    Property property;
    // After the first frame (progress 0), half-way (30 frames later) and at the end.
    float start, middle, end;
};

// Stands in where a row needs no preparation. The tests call setUp unconditionally, and an empty
// std::function would throw.
void none(Node*) {}

// Both sin(45 degrees) and 0.5 to the power 1/2, so it serves the sine curves and the rate 2
// ease-out at half time.
const float kSqrtHalf = std::sqrt(0.5f);

// Middle values are worked out by hand from each curve at t = 0.5. Rotations are not wrapped: from
// 350 to 10 the short way is +20, so that row passes 360 and ends at 370. Blink with two blinks
// starts its second one at half time, hence hidden there, and gives back the original visibility
// at the end.
std::vector<ActionCase> cases() {
    return {
        {"MoveTo", none,
         [] {
             return MoveTo::create(1, {100, 0});
         },
         posX, 0, 50, 100},
        {"MoveBy", [](Node* n) { n->setPosition(10, 0); },
         [] {
             return MoveBy::create(1, {40, 0});
         },
         posX, 10, 30, 50},
        {"JumpBy height", none,
         [] {
             return JumpBy::create(1, {100, 0}, 50, 1);
         },
         posY, 0, 50, 0},
        {"JumpTo two jumps", none,
         [] {
             // Half-way the node is on the ground between the two jumps, so only half of the 20
             // rise remains: 10.
             return JumpTo::create(1, {100, 20}, 50, 2);
         },
         posY, 0, 10, 20},
        {"ScaleTo", none, [] { return ScaleTo::create(1, 3); }, scale, 1, 2, 3},
        {"ScaleBy", [](Node* n) { n->setScale(1.5f); }, [] { return ScaleBy::create(1, 2); }, scale,
         1.5f, 2.25f, 3},
        {"RotateTo", none, [] { return RotateTo::create(1, 90); }, rotation, 0, 45, 90},
        {"RotateTo the short way", [](Node* n) { n->setRotation(350); },
         [] { return RotateTo::create(1, 10); }, rotation, 350, 360, 370},
        {"RotateBy", [](Node* n) { n->setRotation(10); }, [] { return RotateBy::create(1, -90); },
         rotation, 10, -35, -80},
        {"FadeIn", [](Node* n) { n->setOpacity(0); }, [] { return FadeIn::create(1); }, opacity, 0,
         128, 255},
        {"FadeOut", none, [] { return FadeOut::create(1); }, opacity, 255, 128, 0},
        {"FadeTo", none, [] { return FadeTo::create(1, 55); }, opacity, 255, 155, 55},
        {"TintTo", none, [] { return TintTo::create(1, Color3B::BLACK); }, red, 255, 128, 0},
        {"TintBy", [](Node* n) { n->setColor(Color3B(200, 0, 0)); },
         [] { return TintBy::create(1, -100, 0, 0); }, red, 200, 150, 100},
        {"Blink ends as it began", none, [] { return Blink::create(1, 2); }, visible, 0, 0, 1},
        {"EaseIn rate 2", none,
         [] {
             // The rate is an exponent: 0.5 squared is 0.25, so 25 of the 100.
             return EaseIn::create(MoveBy::create(1, {100, 0}), 2);
         },
         posX, 0, 25, 100},
        {"EaseOut rate 2", none,
         [] {
             return EaseOut::create(MoveBy::create(1, {100, 0}), 2);
         },
         posX, 0, 100 * kSqrtHalf, 100},
        {"EaseSineIn", none,
         [] {
             return EaseSineIn::create(MoveBy::create(1, {100, 0}));
         },
         posX, 0, 100 * (1 - kSqrtHalf), 100},
        {"EaseSineOut", none,
         [] {
             return EaseSineOut::create(MoveBy::create(1, {100, 0}));
         },
         posX, 0, 100 * kSqrtHalf, 100},
        {"EaseSineInOut", none,
         [] {
             return EaseSineInOut::create(MoveBy::create(1, {100, 0}));
         },
         posX, 0, 50, 100},
        {"EaseExponentialIn", none,
         [] {
             // 2^(10 * (0.5 - 1)) = 2^-5 = 0.03125. At t = 0 the same formula would give about 0.1
             // of the 100, outside the test's tolerance, so the start has to be exactly 0.
             return EaseExponentialIn::create(MoveBy::create(1, {100, 0}));
         },
         posX, 0, 3.125f, 100},
        {"EaseExponentialOut", none,
         [] {
             return EaseExponentialOut::create(MoveBy::create(1, {100, 0}));
         },
         posX, 0, 96.875f, 100},
        {"EaseExponentialInOut", none,
         [] {
             return EaseExponentialInOut::create(MoveBy::create(1, {100, 0}));
         },
         posX, 0, 50, 100},
        {"EaseBackIn dips below the start", none,
         [] {
             // t * t * ((s + 1) * t - s) with s = 1.70158 gives 0.25 * (1.35079 - 1.70158) =
             // -0.0877 at half time.
             return EaseBackIn::create(MoveBy::create(1, {100, 0}));
         },
         posX, 0, -8.7698f, 100},
        {"EaseBackOut overshoots", none,
         [] {
             return EaseBackOut::create(MoveBy::create(1, {100, 0}));
         },
         posX, 0, 108.7698f, 100},
        {"EaseBackInOut", none,
         [] {
             return EaseBackInOut::create(MoveBy::create(1, {100, 0}));
         },
         posX, 0, 50, 100},
        {"EaseBounceOut", none,
         [] {
             // At half time the second parabola applies: 7.5625 * (0.5 - 1.5 / 2.75)^2 + 0.75 =
             // 0.765625. The ease-in row is its mirror, 1 - 0.765625.
             return EaseBounceOut::create(MoveBy::create(1, {100, 0}));
         },
         posX, 0, 76.5625f, 100},
        {"EaseBounceIn", none,
         [] {
             return EaseBounceIn::create(MoveBy::create(1, {100, 0}));
         },
         posX, 0, 23.4375f, 100},
        {"EaseBounceInOut", none,
         [] {
             return EaseBounceInOut::create(MoveBy::create(1, {100, 0}));
         },
         posX, 0, 50, 100},
        {"EaseElasticOut", none,
         [] {
             // With the default period of 0.3 the swing at half time is 2^-5 * 0.5 = 0.015625 past
             // the target; the ease-in row falls short of its start by the same amount.
             return EaseElasticOut::create(MoveBy::create(1, {100, 0}));
         },
         posX, 0, 101.5625f, 100},
        {"EaseElasticIn", none,
         [] {
             return EaseElasticIn::create(MoveBy::create(1, {100, 0}));
         },
         posX, 0, -1.5625f, 100},
        {"Speed doubles", none,
         [] {
             // The inner move lasts two seconds, so at double speed it fits the table's one
             // second.
             return Speed::create(MoveBy::create(2, {100, 0}), 2);
         },
         posX, 0, 50, 100},
        {"Sequence second step", none,
         [] {
             // Reads y, which must stay 0 until the first step has used up its half second.
             return Sequence::create(MoveBy::create(0.5f, {100, 0}),
                                     MoveBy::create(0.5f, {0, 100}));
         },
         posY, 0, 0, 100},
        {"Spawn shorter part", none,
         [] {
             // The rotation is over at half time and must stay at 90 while the longer move carries
             // on.
             return Spawn::create({MoveBy::create(1, {100, 0}), RotateBy::create(0.5f, 90)});
         },
         rotation, 0, 90, 90},
        {"Repeat", none,
         [] {
             // Every round starts from where the last one ended: two rounds by half time make 20,
             // four make 40.
             return Repeat::create(MoveBy::create(0.25f, {10, 0}), 4);
         },
         posX, 0, 20, 40},
        {"Delay then Place", none,
         [] {
             // The delay runs out exactly at half time, and Place must take effect in that same
             // frame.
             return Sequence::create(DelayTime::create(0.5f), Place::create({7, 7}));
         },
         posX, 0, 7, 7},
        {"Hide at once", none, [] { return Hide::create(); }, visible, 0, 0, 0},
    };
}

// The end points are held to 1e-5 because an action's first and last positions depend on them. An
// uncorrected 2^(10 * (t - 1)) would fail here with about 0.001 at t = 0.
TEST(Easing, CurvesStartAtZeroAndEndAtOne) {
    const std::vector<std::pair<const char*, std::function<float(float)>>> curves = {
        {"sineIn", easing::sineIn},
        {"sineOut", easing::sineOut},
        {"sineInOut", easing::sineInOut},
        {"exponentialIn", easing::exponentialIn},
        {"exponentialOut", easing::exponentialOut},
        {"exponentialInOut", easing::exponentialInOut},
        {"backIn", easing::backIn},
        {"backOut", easing::backOut},
        {"backInOut", easing::backInOut},
        {"bounceIn", easing::bounceIn},
        {"bounceOut", easing::bounceOut},
        {"bounceInOut", easing::bounceInOut},
        {"elasticIn", [](float t) { return easing::elasticIn(t, 0.3f); }},
        {"elasticOut", [](float t) { return easing::elasticOut(t, 0.3f); }},
        {"elasticInOut", [](float t) { return easing::elasticInOut(t, 0.45f); }},
        {"rateIn", [](float t) { return easing::rateIn(t, 3); }},
        {"rateOut", [](float t) { return easing::rateOut(t, 3); }},
        {"rateInOut", [](float t) { return easing::rateInOut(t, 3); }},
    };
    for (const auto& [name, curve] : curves) {
        EXPECT_NEAR(curve(0), 0, 1e-5) << name;
        EXPECT_NEAR(curve(1), 1, 1e-5) << name;
    }
    // Each half is a scaled copy of the plain rate curve: 0.5 * (2 * 0.25)^2 = 0.125, and the
    // second half mirrors it as 1 - 0.125.
    EXPECT_NEAR(easing::rateInOut(0.25f, 2), 0.125f, 1e-6);
    EXPECT_NEAR(easing::rateInOut(0.75f, 2), 0.875f, 1e-6);
    EXPECT_NEAR(easing::backInOut(0.25f), -0.0997f, 1e-3);
}

using ActionTable = testsupport::VirtualTimeTest;

TEST_F(ActionTable, StartMiddleEnd) {
    auto* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    for (const auto& c : cases()) {
        SCOPED_TRACE(c.name);
        Node* node = Node::create();
        scene->addChild(node);
        // The set-up comes before runAction because relative actions build on the values it
        // leaves, such as ScaleBy doubling 1.5 to 3.
        c.setUp(node);
        node->runAction(c.make());
        // The first frame only starts the action at progress 0, so a one-second action takes 1 +
        // 60 frames.
        time.step(1);
        EXPECT_NEAR(c.property(node), c.start, 0.02f) << "start";
        time.step(30);
        EXPECT_NEAR(c.property(node), c.middle, 0.02f) << "middle";
        time.step(30);
        EXPECT_NEAR(c.property(node), c.end, 0.02f) << "end";
        // A finished action must be gone in the very frame that reaches the end, not one later.
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << "still running";
        node->removeFromParent();
    }
}

TEST_F(ActionTable, ClonesRunLikeTheOriginal) {
    auto* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    for (const auto& c : cases()) {
        SCOPED_TRACE(c.name);
        Action* original = c.make();
        // Cloned before either action has run, so the copy can carry parameters only and must pick
        // up its start from its own node.
        Action* copy = original->clone();
        ASSERT_NE(copy, nullptr);
        Node* a = Node::create();
        Node* b = Node::create();
        scene->addChild(a);
        scene->addChild(b);
        c.setUp(a);
        c.setUp(b);
        a->runAction(original);
        b->runAction(copy);
        // 20 frames of progress, a third of a second, is a point the table does not list; the two
        // nodes only have to agree with each other.
        time.step(21);
        EXPECT_FLOAT_EQ(c.property(a), c.property(b));
        a->removeFromParent();
        b->removeFromParent();
    }
}

// Goes out to (35, -5), 45 degrees and scale 2, then back. The reverse is made before the forward
// action has started, so it has to follow from the relative amounts alone.
TEST_F(ActionTable, ReversesUndo) {
    auto* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    Node* node = Node::create();
    scene->addChild(node);
    node->setPosition(5, 5);
    auto* there = Spawn::create(
        {MoveBy::create(0.5f, {30, -10}), RotateBy::create(0.5f, 45), ScaleBy::create(0.5f, 2)});
    node->runAction(Sequence::create(there, there->reverse()));
    // Two half seconds end on frame 61; the last frame is a spare.
    time.step(62);
    EXPECT_NEAR(node->getPositionX(), 5, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 5, 1e-3);
    EXPECT_NEAR(node->getRotation(), 0, 1e-3);
    EXPECT_NEAR(node->getScale(), 1, 1e-5);
}

}  // namespace
