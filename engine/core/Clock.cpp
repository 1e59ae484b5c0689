/*
 * Answers the static time queries from the installed clock, or from a built-in real clock while
 * none is installed. Both kinds of clock count wall time in whole microseconds and split it
 * through one shared helper. The virtual clock keeps its wall offset apart from its monotonic
 * total, so placing the wall clock leaves frame deltas alone.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>

namespace engine {
namespace {
std::unique_ptr<Clock>& installed() {
    static std::unique_ptr<Clock> clock;
    return clock;
}

RealClock& realClock() {
    static RealClock clock;
    return clock;
}

// Rounds seconds down, not toward zero, so microseconds stay within 0..999999 before the epoch
// too: -1 first splits into 0 and -1, then becomes second -1 with 999999.
WallTime fromMicros(int64_t micros) {
    int64_t seconds = micros / 1000000;
    int64_t rest = micros % 1000000;
    if (rest < 0) {
        rest += 1000000;
        --seconds;
    }
    return {seconds, static_cast<int32_t>(rest)};
}
}  // namespace

WallTime Clock::now() {
    return current().wallTime();
}

double Clock::monotonic() {
    return current().monotonicSeconds();
}

Clock& Clock::current() {
    auto& clock = installed();
    return clock ? *clock : static_cast<Clock&>(realClock());
}

std::unique_ptr<Clock> Clock::install(std::unique_ptr<Clock> clock) {
    auto previous = std::move(installed());
    installed() = std::move(clock);
    return previous;
}

WallTime RealClock::wallTime() const {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return fromMicros(std::chrono::duration_cast<std::chrono::microseconds>(since).count());
}

double RealClock::monotonicSeconds() const {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double>(since).count();
}

VirtualClock::VirtualClock(WallTime start) {
    setWallTime(start);
}

WallTime VirtualClock::wallTime() const {
    // The extra thousandth of a microsecond absorbs rounding error in the summed steps: 16666.9999
    // floors to 16667, not 16666.
    return fromMicros(_wallBaseMicros +
                      static_cast<int64_t>(std::floor(_sinceWallBase * 1e6 + 1e-3)));
}

void VirtualClock::advance(double seconds) {
    if (seconds <= 0) return;
    _monotonic += seconds;
    _sinceWallBase += seconds;
}

void VirtualClock::setWallTime(WallTime time) {
    _wallBaseMicros = time.seconds * 1000000 + time.microseconds;
    _sinceWallBase = 0;
}

}  // namespace engine
