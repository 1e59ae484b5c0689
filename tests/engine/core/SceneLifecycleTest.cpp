/*
 * Runs the Director frame by frame under virtual time and compares which scene hooks ran, in which
 * frame and mostly in which order, when scenes are run, replaced, pushed, popped, faded, ended or
 * paused. HookScene writes its hooks into the fixture's HookLog, and frames() raises the log's
 * frame number before stepping the clock, so "1 A exit" means the exit ran inside frame 1. Changes
 * asked for between frames take effect in the next step, which is why many tests make the request,
 * clear the log, step and then compare. Scenes hold the log by raw pointer, so they have to be
 * gone before it is.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/core/TransitionScene.h"
#include "engine/events/EventDispatcher.h"
#include "support/VirtualTime.h"

namespace {

using engine::Director;
using engine::RefPtr;

// Frame 0 stands for whatever happens before the first step. The number leads the line, so sorting
// the lines groups them by frame as long as the numbers have equally many digits.
struct HookLog {
    int frame = 0;
    std::vector<std::string> lines;
    void add(const std::string& who, const std::string& what) {
        lines.push_back(std::to_string(frame) + " " + who + " " + what);
    }
};

// A scene that writes its hooks (and its destruction) into a log.
class HookScene : public engine::Scene {
public:
    // The log is attached after construction and the other hooks use it unchecked, so a scene has
    // to come from here before it enters a stage.
    static HookScene* create(HookLog* log, const std::string& name) {
        auto* scene = engine::createAutoreleased<HookScene>();
        if (scene) {
            scene->_log = log;
            scene->setName(name);
        }
        return scene;
    }
    // The name is still readable here because the base classes are destroyed after this body. The
    // null check covers a scene destroyed before create() attached its log.
    ~HookScene() override {
        if (_log) _log->add(getName(), "destroyed");
    }
    // This hook, like the others, logs before calling the base, so whatever the base call sets off
    // is logged after this scene's own line.
    void onEnter() override {
        _log->add(getName(), "enter");
        Scene::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        _log->add(getName(), "enterFinished");
        Scene::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        _log->add(getName(), "exitStarted");
        Scene::onExitTransitionDidStart();
    }
    void onExit() override {
        _log->add(getName(), "exit");
        Scene::onExit();
    }
    void cleanup() override {
        _log->add(getName(), "cleanup");
        Scene::cleanup();
    }

private:
    HookLog* _log = nullptr;
};

class SceneLifecycle : public testsupport::VirtualTimeTest {
protected:
    // Scenes still alive log their end before the log goes.
    void TearDown() override { director->reset(); }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Raised before the step, so hooks that run during the first step are logged with 1
            // and not 0.
            ++log.frame;
            time.step();
        }
    }
    // Members of this fixture are destroyed before those of its base, so a scene that lived on
    // past TearDown() would log into a dead object.
    HookLog log;
    Director* director = Director::getInstance();
};

TEST_F(SceneLifecycle, RunWithSceneEntersAtOnce) {
    director->runWithScene(HookScene::create(&log, "A"));
    // Both entry hooks carry frame 0: the first scene needs no step to get on stage.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"0 A enter", "0 A enterFinished"}));
    EXPECT_TRUE(director->getRunningScene()->isRunning());
}

TEST_F(SceneLifecycle, ReplaceSceneSwapsInTheNextFrame) {
    director->runWithScene(HookScene::create(&log, "A"));
    director->replaceScene(HookScene::create(&log, "B"));
    EXPECT_EQ(director->getRunningScene()->getName(), "A");
    log.lines.clear();
    frames(1);
    // The old scene goes through its whole exit, cleanup included, before the new one enters. Its
    // destruction comes last, so A is still held while the swap runs.
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"1 A exitStarted", "1 A exit", "1 A cleanup", "1 B enter",
                                        "1 B enterFinished", "1 A destroyed"}));
    EXPECT_EQ(director->getRunningScene()->getName(), "B");
}

TEST_F(SceneLifecycle, PushKeepsTheSceneAndPopComesBack) {
    director->runWithScene(HookScene::create(&log, "A"));
    director->pushScene(HookScene::create(&log, "B"));
    log.lines.clear();
    frames(1);
    // There is no cleanup line for A: a covered scene leaves the stage but keeps its state for the
    // way back. B, once popped, is cleaned up and destroyed.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"1 A exitStarted", "1 A exit", "1 B enter",
                                                   "1 B enterFinished"}));
    EXPECT_EQ(director->getSceneStackSize(), 2u);
    log.lines.clear();
    director->popScene();
    frames(1);
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"2 B exitStarted", "2 B exit", "2 B cleanup", "2 A enter",
                                        "2 A enterFinished", "2 B destroyed"}));
}

TEST_F(SceneLifecycle, PoppingTheLastSceneEndsTheLoop) {
    director->runWithScene(HookScene::create(&log, "A"));
    frames(1);
    EXPECT_FALSE(director->hasEnded());
    engine::Node* node = engine::Node::create();
    director->getRunningScene()->addChild(node);
    int ticks = 0;
    node->schedule(
        [&](float) {
            if (++ticks == 3) director->popScene();
        },
        "pop");
    // Covers frames 2 to 6. The timer ticks in frames 2, 3 and 4, and the pop asked for in the
    // third tick is carried out within frame 4. Frames 5 and 6 then find the loop ended, so ticks
    // stays at 3.
    frames(5);
    EXPECT_TRUE(director->hasEnded());
    EXPECT_EQ(director->getRunningScene(), nullptr);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(log.lines.back(), "4 A destroyed");
}

TEST_F(SceneLifecycle, EndBetweenFramesWaitsForTheNextFrame) {
    director->runWithScene(HookScene::create(&log, "A"));
    director->end();
    // The ended flag is raised at once, while the scene stays until the next step tears it down.
    EXPECT_TRUE(director->hasEnded());
    EXPECT_EQ(director->getRunningScene()->getName(), "A");  // torn down in the next frame
    frames(1);
    EXPECT_TRUE(director->hasEnded());
    EXPECT_EQ(log.lines.back(), "1 A destroyed");
    // Taken after the teardown frame: further steps must not add to the count once the loop has
    // ended.
    const unsigned framesRun = director->getTotalFrames();
    frames(2);
    EXPECT_EQ(director->getTotalFrames(), framesRun);
}

// Both halves of the one-second fade last 30 frames. Frame 1 puts the transition on stage and
// frame 2 is the fade's step at 0, so frame n is (n - 2) / 60 s into it: frame 17 is a quarter,
// frame 32 the middle and frame 62 the end.
TEST_F(SceneLifecycle, FadeChangesScenesAtTheMiddleAndFinishesAtTheEnd) {
    director->runWithScene(HookScene::create(&log, "A"));
    engine::Node* outChild = engine::Node::create();
    director->getRunningScene()->addChild(outChild);
    int outTicks = 0;
    outChild->schedule([&](float) { ++outTicks; }, "tick");

    HookScene* incoming = HookScene::create(&log, "B");
    // Held here so that the fade can still be compared after it has left the stage. It also keeps
    // A alive until reset(), which puts A's destruction at a known point.
    RefPtr<engine::TransitionFade> fade(engine::TransitionFade::create(1.0f, incoming));
    director->replaceScene(fade.get());
    log.lines.clear();

    frames(1);  // the transition becomes the running scene; its fade starts next frame
    EXPECT_TRUE(director->isRunningTransition());
    // The transition takes over the running scene without sending it through an exit, so A logs
    // nothing and its timer goes on ticking.
    EXPECT_TRUE(log.lines.empty());
    EXPECT_FALSE(director->getEventDispatcher()->isEnabled());

    engine::LayerColor* black = fade->getFadeLayer();
    EXPECT_EQ(black->getDisplayedColor(), engine::Color3B::BLACK);
    frames(16);  // 15 frames of fading: a quarter of the way
    EXPECT_NEAR(black->getOpacity(), 127, 1);
    EXPECT_TRUE(log.lines.empty());
    frames(14);  // frame 31: the first half is one frame short of its end
    EXPECT_TRUE(log.lines.empty());
    frames(1);
    // At the middle A only exits and B only enters. B's enterFinished and A's cleanup wait for the
    // end of the fade.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"32 A exitStarted", "32 A exit", "32 B enter"}));
    EXPECT_EQ(black->getOpacity(), 255);
    const int ticksAtMiddle = outTicks;
    // Timers tick before actions: the outgoing scene still ticked in the frame it left.
    EXPECT_EQ(ticksAtMiddle, 32);

    log.lines.clear();
    // Frame 47 is 0.75 s into the fade, halfway through the second half, so the black is back at
    // about half opacity.
    frames(15);
    EXPECT_NEAR(black->getOpacity(), 127, 1);
    frames(14);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(director->getRunningScene(), fade.get());
    frames(1);  // frame 62: the fade ends and the incoming scene takes over
    EXPECT_EQ(log.lines, (std::vector<std::string>{"62 B enterFinished", "62 A cleanup"}));
    EXPECT_EQ(director->getRunningScene(), incoming);
    EXPECT_FALSE(director->isRunningTransition());
    EXPECT_TRUE(director->getEventDispatcher()->isEnabled());
    EXPECT_EQ(outTicks, ticksAtMiddle);

    fade.reset();  // the transition let go of the outgoing scene
    EXPECT_EQ(log.lines.back(), "62 A destroyed");
    frames(3);
    // The three lines are B's enterFinished, A's cleanup and A's destruction; the further frames
    // must add nothing.
    EXPECT_EQ(log.lines.size(), 3u);
}

TEST_F(SceneLifecycle, EndDuringAFadeLeavesNothingOnStage) {
    director->runWithScene(HookScene::create(&log, "A"));
    director->replaceScene(engine::TransitionFade::create(1.0f, HookScene::create(&log, "B")));
    frames(40);  // past the middle: B is on stage, A is off
    director->end();
    frames(1);
    EXPECT_TRUE(director->hasEnded());
    EXPECT_TRUE(director->getEventDispatcher()->isEnabled());
    // The subtraction needs five lines in the log. The entries, exits and swap before end()
    // already supply them: two for A's entry, two for its exit and one for B's entry.
    std::vector<std::string> afterEnd(log.lines.end() - 5, log.lines.end());
    // Sorting drops the order, so the test fixes what happens in frame 41 and not in which
    // sequence. A had already exited at the middle and has only its cleanup and destruction left,
    // while B still has to exit.
    std::sort(afterEnd.begin(), afterEnd.end());
    EXPECT_EQ(afterEnd,
              (std::vector<std::string>{"41 A cleanup", "41 A destroyed", "41 B destroyed",
                                        "41 B exit", "41 B exitStarted"}));
}

TEST_F(SceneLifecycle, ReplacingAFadeBeforeItsMiddle) {
    director->runWithScene(HookScene::create(&log, "A"));
    director->replaceScene(engine::TransitionFade::create(1.0f, HookScene::create(&log, "B")));
    frames(10);
    director->replaceScene(HookScene::create(&log, "C"));
    log.lines.clear();
    frames(1);
    EXPECT_EQ(director->getRunningScene()->getName(), "C");
    std::sort(log.lines.begin(), log.lines.end());
    // Frame 11 is well before the middle at frame 32, so B never entered and logs nothing but its
    // destruction. A was still on stage and goes through the full exit.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"11 A cleanup", "11 A destroyed", "11 A exit",
                                                   "11 A exitStarted", "11 B destroyed",
                                                   "11 C enter", "11 C enterFinished"}));
    EXPECT_TRUE(director->getEventDispatcher()->isEnabled());
}

TEST_F(SceneLifecycle, HooksReachChildrenAddedToARunningScene) {
    director->runWithScene(HookScene::create(&log, "A"));
    HookScene* child = HookScene::create(&log, "child");
    director->getRunningScene()->addChild(child);
    // Adding to a running parent runs both entry hooks inside addChild(), without waiting for a
    // frame.
    EXPECT_EQ(log.lines.back(), "0 child enterFinished");
    child->removeFromParent();
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"0 A enter", "0 A enterFinished", "0 child enter",
                                        "0 child enterFinished", "0 child exitStarted",
                                        "0 child exit", "0 child cleanup"}));
    // The parent has let go of the child, but the pool still holds its creation reference;
    // clearing the pool drops the last one.
    engine::AutoreleasePool::current().clear();
    EXPECT_EQ(log.lines.back(), "0 child destroyed");
}

TEST_F(SceneLifecycle, PauseStopsTheTickButNotTheFrame) {
    director->runWithScene(HookScene::create(&log, "A"));
    int ticks = 0;
    director->getRunningScene()->schedule([&](float) { ++ticks; }, "tick");
    frames(2);
    director->pause();
    frames(5);
    EXPECT_EQ(ticks, 2);
    director->resume();
    frames(1);
    EXPECT_EQ(ticks, 3);
    // 2 + 5 + 1 frames: the paused ones count although no timer ticked in them.
    EXPECT_EQ(director->getTotalFrames(), 8u);
}

TEST_F(SceneLifecycle, StoppedAnimationRunsNoFramesAndDoesNotReplayTheGap) {
    director->runWithScene(HookScene::create(&log, "A"));
    std::vector<float> deltas;
    director->getRunningScene()->schedule([&](float dt) { deltas.push_back(dt); }, "dt");
    frames(1);
    director->stopAnimation();
    // The clock jumps 5 s while the animation is stopped. None of it may show up in the first
    // delta after the restart.
    time.clock().advance(5.0);
    frames(3);
    director->startAnimation();
    frames(2);
    // One delta from before the stop and two from after the restart; the three steps in between
    // deliver none.
    ASSERT_EQ(deltas.size(), 3u);
    for (float dt : deltas)
        EXPECT_NEAR(dt, 1.0 / 60, 1e-6);
}

}  // namespace

// Scenes put screen locks on the running scene when their entry ends: by then the scene
// that arrived is the running one, not the transition that is about to go.
class ArrivalScene : public engine::Scene {
public:
    void onEnterTransitionDidFinish() override {
        // The base call comes first, so the Director is asked only after the scene's own entry
        // work is done.
        Scene::onEnterTransitionDidFinish();
        runningAtArrival = Director::getInstance()->getRunningScene();
        wasTransition = Director::getInstance()->isRunningTransition();
    }
    engine::Scene* runningAtArrival = nullptr;
    // Starts as true, and the pointer above as null, so the checks fail if the hook never runs.
    bool wasTransition = true;
};

TEST(SceneArrival, TheArrivedSceneIsRunningWhenItsEntryEnds) {
    testsupport::VirtualTime time;
    Director* director = Director::getInstance();
    director->runWithScene(engine::Scene::create());
    auto* arriving = engine::createAutoreleased<ArrivalScene>();
    director->replaceScene(engine::TransitionFade::create(1.0f, arriving));
    // The fade needs a frame to get on stage before its full second, so the step has to be longer
    // than 1 s.
    time.stepSeconds(1.2);
    EXPECT_EQ(arriving->runningAtArrival, arriving);
    EXPECT_FALSE(arriving->wasTransition);
    // The arrived scene is read through a raw pointer, so the reset has to come after the checks.
    director->reset();
}
