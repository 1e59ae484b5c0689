/*
 * Checks the hand-driven clock, the process-wide clock that Clock::now() reads, and the frame
 * deltas the Director derives from it. Wall time and monotonic time advance together but can be
 * set apart.
 */
#include "engine/core/Clock.h"

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "support/VirtualTime.h"

namespace {

using namespace engine;

TEST(VirtualClock, WallTimeRollsOverWholeSeconds) {
    VirtualClock clock(WallTime{1000, 999000});
    EXPECT_EQ(clock.wallTime(), (WallTime{1000, 999000}));
    clock.advance(0.0005);
    EXPECT_EQ(clock.wallTime(), (WallTime{1000, 999500}));
    clock.advance(0.0005);
    EXPECT_EQ(clock.wallTime(), (WallTime{1001, 0}));
    // A sixtieth of a second is not a whole number of microseconds. Dropping the fraction at each
    // step would lose 40 of them over 60 steps, so the clock has to carry it.
    for (int i = 0; i < 60; ++i)
        clock.advance(1.0 / 60);
    EXPECT_EQ(clock.wallTime(), (WallTime{1002, 0}));
    EXPECT_NEAR(clock.monotonicSeconds(), 1.001, 1e-9);
}

TEST(VirtualClock, SettingTheWallLeavesMonotonicAlone) {
    VirtualClock clock;
    clock.advance(2);
    clock.setWallTime(WallTime{50, 250000});
    EXPECT_EQ(clock.wallTime(), (WallTime{50, 250000}));
    EXPECT_DOUBLE_EQ(clock.monotonicSeconds(), 2);
}

TEST(Clock, InstalledClockIsWhatNowReads) {
    // install() returns the clock it replaces, which must go back or later tests would read the
    // virtual one.
    auto previous = Clock::install(std::make_unique<VirtualClock>(WallTime{7, 0}));
    EXPECT_EQ(Clock::now(), (WallTime{7, 0}));
    Clock::install(std::move(previous));
    EXPECT_GT(Clock::now().seconds, 1600000000);
}

using FrameClock = testsupport::VirtualTimeTest;

TEST_F(FrameClock, FrameDeltasComeFromTheClock) {
    Director* director = Director::getInstance();
    director->runWithScene(Scene::create());
    time.step();
    EXPECT_NEAR(director->getDeltaTime(), 1.0 / 60, 1e-6);
    time.clock().advance(0.1);
    director->mainLoop();
    EXPECT_NEAR(director->getDeltaTime(), 0.1, 1e-6);
    // Placing the wall clock (just before a second rolls over) does not disturb frames.
    time.clock().setWallTime(WallTime{2000, 980000});
    time.step();
    EXPECT_NEAR(director->getDeltaTime(), 1.0 / 60, 1e-6);
    EXPECT_EQ(Clock::now(), (WallTime{2000, 996666}));
    time.step();
    // 980000 plus two steps of 16666.67 is 1013333 microseconds, which rolls into the next second
    // with 13333 left.
    EXPECT_EQ(Clock::now(), (WallTime{2001, 13333}));
}

}  // namespace
