// The shared utilities: screen lock, node touches, delayed calls and random numbers.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ShellTestFixture.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "myutils/UtilSet.h"

namespace shell_test {
namespace {

engine::Director* director() {
    return engine::Director::getInstance();
}

// Every touch carries the id 1, so BEGAN, MOVED and ENDED sent in turn belong to the same finger.
void touch(engine::TouchPhase phase, float x, float y) {
    director()->getOpenGLView()->dispatchTouches(phase,
                                                 {engine::TouchPoint{1, engine::Vec2(x, y)}});
}

// Both phases go out with no frame between them; the tests read the effect right after the call.
void tap(float x, float y) {
    touch(engine::TouchPhase::BEGAN, x, y);
    touch(engine::TouchPhase::ENDED, x, y);
}

// Gives each test a bare running scene, so that whatever lockScreen adds can be found among that
// scene's direct children.
class UtilSetTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        _scene = engine::Scene::create();
        _scene->setName("UtilSetScene");
        runFirstScene(_scene);
        // One frame lets the first scene settle as the running one before a test locks it.
        advance(kFrame);
    }

    // Walks all children instead of using getChildByTag, which returns a single match and could
    // not reveal a second lock.
    size_t locksOnScene() const {
        size_t count = 0;
        for (engine::Node* child : _scene->getChildren()) {
            if (child->getTag() == UtilSet::kScreenLockTag) ++count;
        }
        return count;
    }

    // A full-screen node below everything that counts the touches reaching it.
    int* addTouchCounterBelow() {
        // The order -10 places the layer behind its siblings, so with scene-graph priority it is
        // offered a touch after them.
        engine::Layer* below = engine::Layer::create();
        _scene->addChild(below, -10);
        auto* listener = engine::EventListenerTouchOneByOne::create();
        // Accepts the touch and counts only its beginning, so a whole tap adds one. The returned
        // pointer refers to the fixture's field, and a test reads the current count through it at
        // any time.
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++_touchesBelow;
            return true;
        };
        director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, below);
        return &_touchesBelow;
    }

    // Kept alive by the director while it runs. A test that replaces the scene must not use this
    // pointer afterwards.
    engine::Scene* _scene = nullptr;
    int _touchesBelow = 0;
};

TEST_F(UtilSetTest, LockIsOneTransparentLayerOnTopOfTheRunningScene) {
    UtilSet::getInstance()->lockScreen();
    engine::Node* lock = _scene->getChildByTag(UtilSet::kScreenLockTag);
    ASSERT_NE(lock, nullptr);
    auto* layer = dynamic_cast<engine::LayerColor*>(lock);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getOpacity(), 0);
    EXPECT_EQ(layer->getLocalZOrder(), UtilSet::kScreenLockZOrder);
    EXPECT_EQ(layer->getContentSize().width, director()->getVisibleSize().width);
    EXPECT_EQ(layer->getContentSize().height, director()->getVisibleSize().height);
    EXPECT_EQ(layer->getPosition(), engine::Vec2(0, 0));
}

// Locks do not nest: the second call adds no layer and logs one message, and a single unlock frees
// the screen however many locks were asked for.
TEST_F(UtilSetTest, SecondLockIsRefusedAndOneUnlockUnlocks) {
    UtilSet::getInstance()->lockScreen();
    UtilSet::getInstance()->lockScreen();
    EXPECT_EQ(locksOnScene(), 1u);
    EXPECT_EQ(countLogLines(UtilSet::kAlreadyLockedMessage), 1);

    UtilSet::getInstance()->unlockScreen();
    EXPECT_EQ(locksOnScene(), 0u);
    UtilSet::getInstance()->unlockScreen();  // nothing to remove
    EXPECT_EQ(locksOnScene(), 0u);
}

TEST_F(UtilSetTest, LockSharesItsTagWithOtherLocks) {
    // Another lock of the game (the node helper's) is any child with the shared tag.
    engine::Layer* otherLock = engine::Layer::create();
    _scene->addChild(otherLock, UtilSet::kScreenLockZOrder, UtilSet::kScreenLockTag);

    // The tag alone decides, not who added the layer. The call is therefore refused because of the
    // other lock, and unlockScreen below removes that lock as if it were its own.
    UtilSet::getInstance()->lockScreen();
    EXPECT_EQ(locksOnScene(), 1u);
    EXPECT_EQ(_scene->getChildByTag(UtilSet::kScreenLockTag), otherLock);
    EXPECT_EQ(countLogLines(UtilSet::kAlreadyLockedMessage), 1);

    UtilSet::getInstance()->unlockScreen();
    EXPECT_EQ(locksOnScene(), 0u);
}

TEST_F(UtilSetTest, LockSwallowsEveryTouchUntilUnlocked) {
    int* below = addTouchCounterBelow();
    // This tap proves that the counter works, so a count still at 1 after the two locked taps
    // means that they were swallowed.
    tap(100, 100);
    EXPECT_EQ(*below, 1);

    UtilSet::getInstance()->lockScreen();
    tap(100, 100);
    tap(600, 900);
    EXPECT_EQ(*below, 1);

    UtilSet::getInstance()->unlockScreen();
    tap(100, 100);
    EXPECT_EQ(*below, 2);
}

TEST_F(UtilSetTest, LockGoesWithTheSceneThatWasRunning) {
    UtilSet::getInstance()->lockScreen();
    engine::Scene* next = engine::Scene::create();
    director()->replaceScene(next);
    advance(kFrame);
    EXPECT_EQ(next->getChildByTag(UtilSet::kScreenLockTag), nullptr);
    // The first lock was a child of the replaced scene and went with it. Locking looks at the
    // scene now running, so this call is accepted and no refusal is logged.
    UtilSet::getInstance()->lockScreen();
    EXPECT_NE(next->getChildByTag(UtilSet::kScreenLockTag), nullptr);
    EXPECT_EQ(countLogLines(UtilSet::kAlreadyLockedMessage), 0);
}

// Places an 80x60 node under a parent that is itself moved, so that local and world positions
// differ. The node's centre is at (100 + 50, 200 + 50) = (150, 250) in the world. Each report to
// the callback is recorded in _phases as 0 for began, 1 for moved, 2 for ended and 3 for
// cancelled.
class NodeEventTest : public UtilSetTest {
protected:
    void SetUp() override {
        UtilSetTest::SetUp();
        _parent = engine::Node::create();
        _parent->setPosition(100, 200);
        _scene->addChild(_parent);
        _node = engine::Node::create();
        _node->setContentSize(engine::Size(80, 60));
        _node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        _node->setPosition(50, 50);  // world box: (110, 220) to (190, 280)
        _parent->addChild(_node);
        UtilSet::getInstance()->addNodeEvent(_node, director()->getEventDispatcher(),
                                             [this](engine::Node* node, int phase) {
                                                 EXPECT_EQ(node, _node);
                                                 _phases.push_back(phase);
                                             });
    }

    engine::Node* _parent = nullptr;
    engine::Node* _node = nullptr;
    std::vector<int> _phases;
};

TEST_F(NodeEventTest, ReportsEachPhaseAndLeavesTheNodeWhereItIs) {
    touch(engine::TouchPhase::BEGAN, 150, 250);
    // Well outside the node's box. Only the beginning of a touch has to hit the node; once
    // accepted, its later phases are reported wherever they happen.
    touch(engine::TouchPhase::MOVED, 400, 600);
    touch(engine::TouchPhase::ENDED, 400, 600);
    touch(engine::TouchPhase::BEGAN, 120, 230);
    touch(engine::TouchPhase::CANCELLED, 120, 230);
    EXPECT_EQ(_phases, (std::vector<int>{0, 1, 2, 0, 3}));
    EXPECT_EQ(_node->getPosition(), engine::Vec2(50, 50));
}

TEST_F(NodeEventTest, TakesOnlyTouchesInsideTheBoundingBox) {
    int* below = addTouchCounterBelow();
    struct Point {
        float x, y;
        bool inside;
    };
    // The first two points lie one point inside opposite corners; the next two miss the left and
    // top edges by five. The last, (50, 50), is the node's position within its parent: it would
    // count as a hit only if the parent's offset were ignored, since the box there runs from (10,
    // 20) to (90, 80).
    const Point points[] = {
        {111, 221, true}, {189, 279, true}, {105, 250, false}, {150, 285, false}, {50, 50, false}};
    for (const Point& p : points) {
        _phases.clear();
        const int belowBefore = *below;
        tap(p.x, p.y);
        EXPECT_EQ(!_phases.empty(), p.inside) << p.x << "," << p.y;
        // A touch the node refuses goes on to the nodes below it.
        EXPECT_EQ(*below - belowBefore, p.inside ? 0 : 1) << p.x << "," << p.y;
    }
}

TEST_F(NodeEventTest, HiddenAncestorLetsTheTouchThrough) {
    int* below = addTouchCounterBelow();
    // The node's own flag stays set while its parent is hidden, so the touch test has to look at
    // the ancestors too. The second half hides only the node.
    _parent->setVisible(false);
    tap(150, 250);
    EXPECT_TRUE(_phases.empty());
    EXPECT_EQ(*below, 1);

    _parent->setVisible(true);
    _node->setVisible(false);
    tap(150, 250);
    EXPECT_TRUE(_phases.empty());
    EXPECT_EQ(*below, 2);
}

// The key the next delayed call will get: the first unscheduled "di_key<n>" after every key
// in use is still unknown, so find the call's key by what became scheduled.
std::set<std::string> scheduledDelayKeys() {
    // Asks the scheduler about each possible name, with the UtilSet instance as target. Only keys
    // numbered below 10000 are found.
    std::set<std::string> keys;
    for (long n = 0; n < 10000; ++n) {
        const std::string key = "di_key" + std::to_string(n);
        if (director()->getScheduler()->isScheduled(key, UtilSet::getInstance())) keys.insert(key);
    }
    return keys;
}

TEST_F(UtilSetTest, DelayedCallsEachRunOnceUnderTheirOwnKeys) {
    std::vector<std::string> calls;
    UtilSet::getInstance()->delayInvoked(1.0f, [&calls](float) { calls.push_back("a"); });
    UtilSet::getInstance()->delayInvoked(1.0f, [&calls](float) { calls.push_back("b"); });
    const std::set<std::string> keys = scheduledDelayKeys();
    ASSERT_EQ(keys.size(), 2u);
    // Consecutive numbers from the one counter.
    std::vector<long> numbers;
    // The prefix "di_key" is six characters long, so substr(6) leaves the number. The set orders
    // keys as text, with "di_key10" before "di_key9", hence the numeric sort that follows.
    for (const std::string& key : keys)
        numbers.push_back(std::stol(key.substr(6)));
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers[1], numbers[0] + 1);

    // 54 frames, short of the one-second delay. The next 12 bring the total to 1.1 s, past it, and
    // both calls run in the order they were made. The last three seconds show that neither
    // repeats.
    advance(0.9);
    EXPECT_TRUE(calls.empty());
    advance(0.2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    advance(3.0);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_TRUE(scheduledDelayKeys().empty());
}

TEST_F(UtilSetTest, DelayedCallOutlivesTheSceneThatAskedForIt) {
    bool ran = false;
    // The delay is scheduled on the UtilSet instance and not on a node, so replacing the scene
    // does not cancel it. A callback must therefore not count on objects of the scene it was made
    // in.
    UtilSet::getInstance()->delayInvoked(0.5f, [&ran](float) { ran = true; });
    director()->replaceScene(engine::Scene::create());
    advance(1.0);
    EXPECT_TRUE(ran);
}

TEST_F(UtilSetTest, DelayedCallMadeWhilePausedRunsAfterTheResumeAndLaterOnesToo) {
    std::vector<std::string> calls;
    // A call made during the pause is neither run nor lost, although a second passes. The "later"
    // call then shows that the pause leaves no lasting effect on delays made after the resume.
    director()->pause();
    UtilSet::getInstance()->delayInvoked(0.5f, [&calls](float) { calls.push_back("paused"); });
    advance(1.0);
    EXPECT_TRUE(calls.empty());
    director()->resume();
    advance(0.6);
    UtilSet::getInstance()->delayInvoked(0.5f, [&calls](float) { calls.push_back("later"); });
    advance(0.6);
    EXPECT_EQ(calls, (std::vector<std::string>{"paused", "later"}));
}

struct RandomCase {
    int min;
    int max;
};

// Needs no director, view or clock, so it does without the ShellTest set-up.
class RandomTest : public ::testing::TestWithParam<RandomCase> {};

TEST_P(RandomTest, GivesEveryValueOfTheRangeAndNothingElse) {
    const RandomCase c = GetParam();
    std::set<int> seen;
    // The widest range, -5 to 5, has 11 values, so each is expected about 180 times in 2000 draws;
    // a value that is missing is one that cannot be reached.
    for (int i = 0; i < 2000; ++i) {
        const int value = UtilSet::getInstance()->random(c.min, c.max);
        ASSERT_GE(value, c.min);
        ASSERT_LE(value, c.max);
        seen.insert(value);
    }
    // Both ends belong to the range: -5 to 5 needs 5 + 5 + 1 = 11 distinct values, and 3 to 3
    // needs one.
    EXPECT_EQ(seen.size(), static_cast<size_t>(c.max - c.min + 1));
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomTest,
                         ::testing::Values(RandomCase{3, 3}, RandomCase{1, 6}, RandomCase{0, 1},
                                           RandomCase{-5, 5}, RandomCase{10, 14}));

TEST(RandomSequenceTest, FollowsLrand48) {
    // Seeding twice with the same number replays the sequence, so random has to use the very value
    // drawn here. The range 0 to 99 has 100 values: a draw of 1234 would give 34.
    srand48(12345);
    const long expected = lrand48();
    srand48(12345);
    EXPECT_EQ(UtilSet::getInstance()->random(0, 99), static_cast<int>(expected % 100));
}

TEST(RandomSequenceTest, ReversedRangeIsLogged) {
    std::vector<std::string> lines;
    engine::setLogSink([&lines](const std::string& line) { lines.push_back(line); });
    UtilSet::getInstance()->random(6, 1);
    // The sink captures the local list, so it is removed before the assertions, the first of which
    // can leave the test early.
    engine::setLogSink(nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(UtilSet::kBadRangeMessage), std::string::npos);
}

TEST(PlatformFlagsTest, ThePlatformIsAndroid) {
    EXPECT_FALSE(UtilSet::getInstance()->isiPhoneSystem());
    EXPECT_TRUE(UtilSet::getInstance()->isAndroidSystem());
}

}  // namespace
}  // namespace shell_test
