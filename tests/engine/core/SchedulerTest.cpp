/*
 * Checks when timers, per-frame updates and queued functions run, first on a bare Scheduler and
 * then through nodes on a stage. SchedulerAlone owns its scheduler and calls update() by hand with
 * a fixed tick, so expected firings can be counted in frames. NodeSchedules goes through the
 * Director under virtual time and checks how being on stage, leaving it, cleanup and destruction
 * affect a node's schedules. Callbacks write into locals of the test by reference, so those locals
 * have to outlive every update that can still fire them.
 */
#include "engine/core/Scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "support/VirtualTime.h"

namespace {

using engine::Director;
using engine::Node;
using engine::Scheduler;

constexpr float kFrame = 1.0f / 60;

// The scheduler on its own, stepped by hand.
class SchedulerAlone : public ::testing::Test {
protected:
    // Returns the frames in which one timer fired. The callback reads the loop counter by
    // reference, so it records the frame being updated. The timer is left scheduled with
    // references to locals that end here, so the caller must unschedule it before another update.
    std::vector<int> fireFrames(float interval, unsigned repeat, float delay, int frames) {
        std::vector<int> fired;
        int frame = 0;
        scheduler.schedule([&](float) { fired.push_back(frame); }, &target, interval, repeat, delay,
                           false, "timer");
        for (frame = 1; frame <= frames; ++frame)
            scheduler.update(kFrame);
        return fired;
    }
    Scheduler scheduler;
    // Serves only as an identity: the scheduler is given its address, and the value is never used.
    int target = 0;
};

// An interval of 0 fires on every tick. The repeat count covers the firings after the first, so 0
// means one firing and 2 means three.
struct TimerCase {
    const char* name;
    float interval;
    unsigned repeat;
    float delay;
    std::vector<int> expected;
};

TEST_F(SchedulerAlone, IntervalRepeatAndDelay) {
    // With ticks of 1/60 s, 0.05 s is three ticks, hence frames 3 and 6. In the delay case the
    // first firing comes at 0.05 s, frame 3, and the next one 1/30 s later, frame 5. The interval
    // 0.0333334 is slightly longer than two ticks and must still fire on frame 2.
    const TimerCase cases[] = {
        {"every frame", 0, engine::kRepeatForever, 0, {1, 2, 3, 4, 5, 6}},
        {"every 0.05 s", 0.05f, engine::kRepeatForever, 0, {3, 6}},
        {"once after 0.05 s", 0, 0, 0.05f, {3}},
        {"twice more after the first", 0.0333334f, 2, 0, {2, 4, 6}},
        {"delay then interval", 1.0f / 30, engine::kRepeatForever, 0.05f, {3, 5}},
        {"once without delay", 0, 0, 0, {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fireFrames(c.interval, c.repeat, c.delay, 6), c.expected);
        // Besides dropping the references to finished locals, this frees the key "timer".
        // Otherwise the next case would only change the interval of the old timer and record
        // nothing itself.
        scheduler.unscheduleAll();
    }
}

TEST_F(SchedulerAlone, WholeSecondTimerFiresOnTheSixtiethFrame) {
    // Sixty float ticks need not add up to exactly 1, yet the timer has to fire on frame 60 and
    // not slip to 61, and the second firing must not drift either.
    EXPECT_EQ(fireFrames(1.0f, engine::kRepeatForever, 0, 121), (std::vector<int>{60, 120}));
}

TEST_F(SchedulerAlone, OneTimerPerKeySchedulingAgainOnlySetsTheInterval) {
    int first = 0, second = 0;
    scheduler.schedule([&](float) { ++first; }, &target, 0, false, "k");
    scheduler.schedule([&](float) { ++second; }, &target, 0.05f, false, "k");
    for (int i = 0; i < 6; ++i)
        scheduler.update(kFrame);
    // The second call's interval takes effect but its callback is dropped: the first callback
    // fires at 0.05 s steps, on frames 3 and 6.
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(scheduler.isScheduled("k", &target));
    scheduler.unschedule("k", &target);
    EXPECT_FALSE(scheduler.isScheduled("k", &target));
}

TEST_F(SchedulerAlone, KeysAndTargetsAreIndependent) {
    int other = 0;
    std::vector<std::string> fired;
    scheduler.schedule([&](float) { fired.push_back("a"); }, &target, 0, false, "a");
    scheduler.schedule([&](float) { fired.push_back("b"); }, &target, 0, false, "b");
    scheduler.schedule([&](float) { fired.push_back("other"); }, &other, 0, false, "a");
    scheduler.update(kFrame);
    // Timers of one target fire in the order they were scheduled. The key "a" on the other target
    // is a separate timer, so unscheduling "a" for the first target leaves it alone.
    EXPECT_EQ(fired, (std::vector<std::string>{"a", "b", "other"}));
    scheduler.unschedule("a", &target);
    fired.clear();
    scheduler.update(kFrame);
    EXPECT_EQ(fired, (std::vector<std::string>{"b", "other"}));
    scheduler.unscheduleAllForTarget(&target);
    fired.clear();
    scheduler.update(kFrame);
    EXPECT_EQ(fired, (std::vector<std::string>{"other"}));
}

TEST_F(SchedulerAlone, PausedTargetsKeepTheirTime) {
    std::vector<int> fired;
    int frame = 0;
    scheduler.schedule([&](float) { fired.push_back(frame); }, &target, 0.05f, false, "t");
    for (frame = 1; frame <= 2; ++frame)
        scheduler.update(kFrame);
    scheduler.pauseTarget(&target);
    EXPECT_TRUE(scheduler.isTargetPaused(&target));
    // The counter goes on from 3, so frames 3 to 10 pass while the target is paused.
    for (; frame <= 10; ++frame)
        scheduler.update(kFrame);
    scheduler.resumeTarget(&target);
    for (; frame <= 12; ++frame)
        scheduler.update(kFrame);
    // Two ticks were collected before the pause and are kept, so the first tick after it, frame
    // 11, completes the 0.05 s. Had the time been lost, the timer would need three ticks and stay
    // silent through frame 12.
    EXPECT_EQ(fired, (std::vector<int>{11}));
}

TEST_F(SchedulerAlone, ScheduledPausedWaitsForResume) {
    int fired = 0;
    scheduler.schedule([&](float) { ++fired; }, &target, 0, true, "t");
    scheduler.update(kFrame);
    EXPECT_EQ(fired, 0);
    scheduler.resumeTarget(&target);
    scheduler.update(kFrame);
    EXPECT_EQ(fired, 1);
}

TEST_F(SchedulerAlone, ChangesFromInsideCallbacksAreSafe) {
    int other = 0;
    std::vector<std::string> fired;
    // During one tick the callback removes itself, removes a timer whose turn has not come yet and
    // adds a new one. The victim must not fire any more in that tick, and the new timer has to
    // wait for the next.
    scheduler.schedule(
        [&](float) {
            fired.push_back("self");
            scheduler.unschedule("self", &target);
            scheduler.unschedule("victim", &other);
            scheduler.schedule([&](float) { fired.push_back("new"); }, &target, 0, false, "new");
        },
        &target, 0, false, "self");
    scheduler.schedule([&](float) { fired.push_back("victim"); }, &other, 0, false, "victim");
    scheduler.update(kFrame);
    EXPECT_EQ(fired, (std::vector<std::string>{"self"}));
    scheduler.update(kFrame);
    EXPECT_EQ(fired, (std::vector<std::string>{"self", "new"}));
}

TEST_F(SchedulerAlone, RescheduleOwnKeyFromItsCallbackStartsAfresh) {
    int fired = 0;
    // The function refers to itself by reference in order to schedule itself again, so it has to
    // stay alive as long as the scheduler is updated.
    std::function<void(float)> once = [&](float) {
        ++fired;
        // Scheduling under a key in use would only set the interval, so the key is given up first.
        // The new timer then starts with its own delay of three ticks, which leads from frame 1 to
        // 4 and then 7.
        scheduler.unschedule("once", &target);
        scheduler.schedule(once, &target, 0, 0, 0.05f, false, "once");
    };
    scheduler.schedule(once, &target, 0, 0, 0, false, "once");
    for (int i = 0; i < 7; ++i)
        scheduler.update(kFrame);
    EXPECT_EQ(fired, 3);  // frames 1, 4, 7
}

TEST_F(SchedulerAlone, UpdatesRunByPriorityAfterTimers) {
    int a = 0, b = 0, c = 0;
    std::vector<std::string> order;
    scheduler.scheduleUpdate([&](float) { order.push_back("b5"); }, &b, 5, false);
    scheduler.scheduleUpdate([&](float) { order.push_back("a-1"); }, &a, -1, false);
    scheduler.scheduleUpdate([&](float) { order.push_back("c5"); }, &c, 5, false);
    scheduler.schedule([&](float) { order.push_back("timer"); }, &a, 0, false, "t");
    scheduler.update(kFrame);
    // Timers go before updates even when scheduled last. Updates run from the lowest priority
    // number up, and b comes before c because equal priorities keep their scheduling order.
    EXPECT_EQ(order, (std::vector<std::string>{"timer", "a-1", "b5", "c5"}));
    scheduler.unscheduleUpdate(&b);
    EXPECT_FALSE(scheduler.hasUpdate(&b));
}

TEST_F(SchedulerAlone, TimeScaleStretchesTime) {
    float seen = 0;
    scheduler.scheduleUpdate([&](float dt) { seen = dt; }, &target, 0, false);
    scheduler.setTimeScale(0.5f);
    int fired = 0;
    scheduler.schedule([&](float) { ++fired; }, &target, 0.05f, false, "t");
    for (int i = 0; i < 6; ++i)
        scheduler.update(kFrame);
    EXPECT_NEAR(seen, kFrame / 2, 1e-7);
    // Six ticks at half speed make 0.05 s, just enough for one firing.
    EXPECT_EQ(fired, 1);
}

using NodeSchedules = testsupport::VirtualTimeTest;

TEST_F(NodeSchedules, PauseOffStageAndDropOnCleanup) {
    auto* scene = engine::Scene::create();
    Director::getInstance()->runWithScene(scene);
    engine::RefPtr<Node> node(Node::create());
    int ticks = 0, updates = 0;
    struct Counting : Node {
        int* updates = nullptr;
        void update(float) override { ++*updates; }
    };
    // Scheduled before the node has a parent, so the timer exists but stays paused until the node
    // is on a running stage.
    node->schedule([&](float) { ++ticks; }, "tick");
    time.step(3);
    EXPECT_EQ(ticks, 0);  // never on stage yet
    scene->addChild(node.get());
    time.step(3);
    EXPECT_EQ(ticks, 3);
    // Without cleanup the timer is only paused, so adding the node back makes it tick again with
    // nothing scheduled anew.
    node->removeFromParentAndCleanup(false);
    time.step(3);
    EXPECT_EQ(ticks, 3);
    scene->addChild(node.get());
    time.step(1);
    EXPECT_EQ(ticks, 4);

    engine::RefPtr<Counting> counting(new Counting());
    // The RefPtr has taken its own reference, so the one from new is given back here and the
    // RefPtr is left as the holder.
    counting->release();
    counting->updates = &updates;
    scene->addChild(counting.get());
    counting->scheduleUpdate();
    time.step(2);
    EXPECT_EQ(updates, 2);

    const int ticksBeforeCleanup = ticks;
    // This form of removal includes cleanup, which drops the timer for good: adding the node back
    // does not revive it.
    node->removeFromParent();
    scene->addChild(node.get());
    time.step(2);
    EXPECT_EQ(ticks, ticksBeforeCleanup);
    EXPECT_FALSE(node->isScheduled("tick"));
}

TEST_F(NodeSchedules, DestroyedNodeIsNeverCalled) {
    auto* scene = engine::Scene::create();
    Director::getInstance()->runWithScene(scene);
    int ticks = 0;
    {
        engine::RefPtr<Node> node(Node::create());
        scene->addChild(node.get());
        node->schedule([&](float) { ++ticks; }, "tick");
        // Leaving without cleanup keeps the timer registered, so the node's destruction has to
        // take it out. The node was never on stage during a step, so any tick at all would be
        // wrong.
        node->removeFromParentAndCleanup(false);
    }
    time.step(5);
    EXPECT_EQ(ticks, 0);
}

TEST_F(NodeSchedules, ScheduleOnceRunsOnceAfterItsDelay) {
    auto* scene = engine::Scene::create();
    Director::getInstance()->runWithScene(scene);
    std::vector<unsigned> frames;
    scene->scheduleOnce([&](float) { frames.push_back(Director::getInstance()->getTotalFrames()); },
                        0.5f, "later");
    // Runs for twice the delay, so a timer that repeated would show up as a second entry.
    time.step(60);
    // Frame counts are taken before the frame finishes: the 30th frame reports 29.
    EXPECT_EQ(frames, (std::vector<unsigned>{29}));
    EXPECT_FALSE(scene->isScheduled("later"));
}

}  // namespace

namespace {

TEST_F(SchedulerAlone, FunctionsFromOtherThreadsRunAtTheNextTick) {
    std::vector<int> ran;
    std::thread worker([&] {
        // The worker only queues the functions; they run inside update() on the calling thread, in
        // the order they were queued. The index is captured by value because the loop is over by
        // then.
        for (int i = 0; i < 3; ++i)
            scheduler.performFunctionInMainThread([&ran, i] { ran.push_back(i); });
    });
    worker.join();
    EXPECT_TRUE(ran.empty());
    scheduler.update(kFrame);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    scheduler.performFunctionInMainThread([&] { ran.push_back(9); });
    // Also empties the queue of functions, so the 9 is never added.
    scheduler.unscheduleAll();
    scheduler.update(kFrame);
    EXPECT_EQ(ran.size(), 3u);
}

TEST_F(NodeSchedules, EnterAndExitCallbacks) {
    auto* scene = engine::Scene::create();
    Director::getInstance()->runWithScene(scene);
    std::vector<std::string> calls;
    engine::RefPtr<Node> node(Node::create());
    node->setOnEnterCallback(
        [&] { calls.push_back(node->isRunning() ? "enter running" : "enter"); });
    node->setOnExitCallback([&] { calls.push_back(node->isRunning() ? "exit running" : "exit"); });
    scene->addChild(node.get());
    node->removeFromParent();
    // Both callbacks see a running node: the enter callback comes after the running state is set,
    // the exit callback before it is taken away.
    EXPECT_EQ(calls, (std::vector<std::string>{"enter running", "exit running"}));
}

}  // namespace
