#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"

namespace engine {
class Scene;
class VirtualClock;
}  // namespace engine

namespace shell_test {

// A director on virtual time with the headless renderer, the asset pack's search paths, a
// recording sound system and the engine log captured. Every test starts from an idle loading
// controller and an empty makeover record.
class ShellTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override;
    void TearDown() override;

    engine::VirtualClock& clock() { return *_clock; }
    // Places the wall clock (the monotonic clock the frames run on is not moved).
    void setWallTime(int64_t seconds, int32_t microseconds);
    // Wall-clock time as a double, for readable assertions.
    double wallSeconds() const;

    // One frame of 1/60 s of virtual time.
    void frame();
    // Runs frames of 1/60 s of virtual time for about `seconds`.
    void advance(double seconds);
    // Runs frames until `done` holds or `limit` seconds have passed; true when it held.
    bool advanceUntil(const std::function<bool()>& done, double limit);

    // The running scene's name; for a transition, "->" and the incoming scene's name.
    std::string runningSceneName() const;

    const std::vector<std::string>& logLines() const { return _log; }
    int countLogLines(const std::string& text) const;

private:
    engine::VirtualClock* _clock = nullptr;  // owned by the engine's clock slot
    std::vector<std::string> _log;
};

// Runs the director's first scene.
void runFirstScene(engine::Scene* scene);

}  // namespace shell_test
