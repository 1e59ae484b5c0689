#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// Seconds and microseconds since the Unix epoch, as the game's wall clock.
struct WallTime {
    int64_t seconds = 0;
    int32_t microseconds = 0;

    bool operator==(const WallTime& o) const {
        return seconds == o.seconds && microseconds == o.microseconds;
    }
    bool operator!=(const WallTime& o) const { return !(*this == o); }
};

// The engine's source of time: the wall clock the game reads and the monotonic time frame
// deltas come from. Real time by default; tests and headless runs install a VirtualClock.
class Clock {
public:
    virtual ~Clock() = default;

    virtual WallTime wallTime() const = 0;
    // Seconds from an arbitrary start, never going back.
    virtual double monotonicSeconds() const = 0;

    // The installed clock's wall time.
    static WallTime now();
    static double monotonic();
    static Clock& current();
    // Installs `clock` (null puts real time back) and returns the previous one.
    static std::unique_ptr<Clock> install(std::unique_ptr<Clock> clock);
};

class RealClock : public Clock {
public:
    WallTime wallTime() const override;
    double monotonicSeconds() const override;
};

// Time that moves only when told to.
class VirtualClock : public Clock {
public:
    // Starts at `start` on the wall clock and 0 on the monotonic one.
    explicit VirtualClock(WallTime start = WallTime{1767225600, 0});

    WallTime wallTime() const override;
    double monotonicSeconds() const override { return _monotonic; }

    void advance(double seconds);
    // Places the wall clock at an absolute time; monotonic time is unaffected.
    void setWallTime(WallTime time);

private:
    int64_t _wallBaseMicros = 0;
    double _sinceWallBase = 0;
    double _monotonic = 0;
};

}  // namespace engine
