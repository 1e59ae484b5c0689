#pragma once

#include <climits>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// repeat value for timers that never stop by themselves.
constexpr unsigned kRepeatForever = UINT_MAX - 1;

// Timers per target and key, and per-frame updates ordered by priority (lower first).
// Scheduling and unscheduling from inside a callback is safe: what is added starts counting
// in the next frame, what is removed is never called again.
class Scheduler {
public:
    using Callback = std::function<void(float)>;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // One timer per target and key: scheduling an existing key again only sets its interval.
    // `repeat` counts the runs after the first; `paused` applies when the target is new.
    void schedule(const Callback& callback, void* target, float interval, unsigned repeat,
                  float delay, bool paused, const std::string& key);
    void schedule(const Callback& callback, void* target, float interval, bool paused,
                  const std::string& key);
    void unschedule(const std::string& key, void* target);
    bool isScheduled(const std::string& key, const void* target) const;

    // update(dt) every frame, lower priorities first; one per target.
    void scheduleUpdate(const Callback& update, void* target, int priority, bool paused);
    void unscheduleUpdate(void* target);
    bool hasUpdate(const void* target) const;

    void unscheduleAllForTarget(void* target);
    void unscheduleAll();

    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(const void* target) const;

    // Runs `function` at the start of the next tick; the one call that is safe from any
    // thread (work finished elsewhere hands its result to the game this way).
    void performFunctionInMainThread(std::function<void()> function);

    void setTimeScale(float scale) { _timeScale = scale; }
    float getTimeScale() const { return _timeScale; }

    // One tick: timers, then updates. dt is in seconds before the time scale.
    void update(float dt);

private:
    struct Timer;
    struct TimerTarget;
    struct UpdateEntry;

    TimerTarget* findTimerTarget(const void* target) const;
    void runTimer(Timer& timer, double dt);
    void purgeRemoved();

    float _timeScale = 1.0f;
    // Targets with timers, in the order they were first scheduled.
    std::vector<std::shared_ptr<TimerTarget>> _timerTargets;
    std::vector<std::shared_ptr<UpdateEntry>> _updates;
    // Targets paused while they had nothing scheduled stay paused for what comes next.
    std::unordered_map<const void*, bool> _pausedTargets;
    std::mutex _queuedMutex;
    std::vector<std::function<void()>> _queuedFunctions;
};

}  // namespace engine
