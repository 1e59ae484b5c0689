#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Clock.h"
#include "engine/math/Vec2.h"

namespace engine {
class GLView;
}

namespace testsupport {

// Puts the engine on virtual time for one test: installs a VirtualClock, starts from a
// clean director, and steps frames of 1/60 s through Director::mainLoop. The destructor
// resets the director, drains the autorelease pool and puts the previous clock back.
class VirtualTime {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    VirtualTime();
    ~VirtualTime();
    VirtualTime(const VirtualTime&) = delete;
    VirtualTime& operator=(const VirtualTime&) = delete;

    engine::VirtualClock& clock() { return *_clock; }

    // Advances the clock by one frame and runs one frame, `frames` times.
    void step(int frames = 1);
    // Whole frames until at least `seconds` have passed.
    void stepSeconds(double seconds);

    // The director's view, made (640x960, design 640x960) when there is none yet.
    engine::GLView& view();
    // A finger down and up at `point` (design points), between frames.
    void tap(const engine::Vec2& point, int touchID = 0);

private:
    engine::VirtualClock* _clock = nullptr;  // owned by the engine's clock slot
    std::unique_ptr<engine::Clock> _previousClock;
};

// A fixture for engine tests that run frames.
class VirtualTimeTest : public ::testing::Test {
protected:
    VirtualTime time;
};

}  // namespace testsupport
