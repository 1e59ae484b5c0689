/*
 * Steps timers and per-frame callbacks for targets identified by address. update() first runs the
 * functions queued by performFunctionInMainThread(), then the timers target by target, then the
 * per-frame callbacks in order of priority. Those callbacks may schedule, unschedule or pause, so
 * update() walks copies of the lists and unscheduling sets a removed flag, which is tested before
 * a timer or callback is run; purgeRemoved() erases what is left at the end. Pausing is a mark per
 * target, shared by its timers and its per-frame callback.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

namespace engine {
namespace {
// Frame deltas are floats summed over many frames; a timer due within this much fires now,
// so a 1 s timer stepped by 1/60 s fires on the 60th frame and not the 61st.
constexpr double kDueTolerance = 1e-5;
}  // namespace

// A key is unique among a target's live timers. elapsed counts towards the delay first and then
// since the last call; repeat is the number of calls after the first, so 2 means three calls.
struct Scheduler::Timer {
    Callback callback;
    std::string key;
    double interval = 0;
    double delay = 0;
    double elapsed = 0;
    unsigned repeat = 0;
    unsigned timesExecuted = 0;
    bool waitingForDelay = false;
    bool removed = false;
};

struct Scheduler::TimerTarget {
    void* target = nullptr;
    std::vector<std::shared_ptr<Timer>> timers;
    bool removed = false;
};

struct Scheduler::UpdateEntry {
    Callback callback;
    void* target = nullptr;
    int priority = 0;
    bool removed = false;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler::TimerTarget* Scheduler::findTimerTarget(const void* target) const {
    for (const auto& entry : _timerTargets) {
        // A removed entry stays until the purge, and a new object may already live at the same
        // address.
        if (!entry->removed && entry->target == target) return entry.get();
    }
    return nullptr;
}

void Scheduler::schedule(const Callback& callback, void* target, float interval, bool paused,
                         const std::string& key) {
    schedule(callback, target, interval, kRepeatForever, 0.0f, paused, key);
}

void Scheduler::schedule(const Callback& callback, void* target, float interval, unsigned repeat,
                         float delay, bool paused, const std::string& key) {
    if (!target || !callback) return;
    // A true argument pauses the target with its other timers too; false does not resume a paused
    // one.
    if (_pausedTargets.find(target) == _pausedTargets.end() && paused) {
        _pausedTargets[target] = true;
    }
    TimerTarget* entry = findTimerTarget(target);
    if (!entry) {
        auto created = std::make_shared<TimerTarget>();
        created->target = target;
        _timerTargets.push_back(created);
        entry = created.get();
    }
    for (const auto& timer : entry->timers) {
        if (!timer->removed && timer->key == key) {
            // Callback, repeat, delay and the time already elapsed stay as they were.
            timer->interval = std::max(0.0f, interval);
            return;
        }
    }
    auto timer = std::make_shared<Timer>();
    timer->callback = callback;
    timer->key = key;
    timer->interval = std::max(0.0f, interval);
    timer->delay = std::max(0.0f, delay);
    timer->waitingForDelay = delay > 0.0f;
    timer->repeat = repeat;
    entry->timers.push_back(std::move(timer));
}

void Scheduler::unschedule(const std::string& key, void* target) {
    TimerTarget* entry = findTimerTarget(target);
    if (!entry) return;
    auto& timers = entry->timers;
    for (auto it = timers.begin(); it != timers.end(); ++it) {
        // The flag matters although the timer is erased, because update() may still hold it in its
        // copy.
        if ((*it)->key == key && !(*it)->removed) {
            (*it)->removed = true;
            timers.erase(it);
            break;
        }
    }
    if (timers.empty()) entry->removed = true;
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    const TimerTarget* entry = findTimerTarget(target);
    if (!entry) return false;
    return std::any_of(entry->timers.begin(), entry->timers.end(),
                       [&](const auto& timer) { return !timer->removed && timer->key == key; });
}

void Scheduler::scheduleUpdate(const Callback& update, void* target, int priority, bool paused) {
    if (!target || !update) return;
    if (paused && _pausedTargets.find(target) == _pausedTargets.end()) {
        _pausedTargets[target] = true;
    }
    for (const auto& entry : _updates) {
        if (!entry->removed && entry->target == target) {
            // A new priority means a new place in the list, so the old entry is retired and
            // another inserted; the same priority keeps the old callback.
            if (entry->priority == priority) return;
            entry->removed = true;
            break;
        }
    }
    auto entry = std::make_shared<UpdateEntry>();
    entry->callback = update;
    entry->target = target;
    entry->priority = priority;
    // Stable among equal priorities: a later schedule runs after earlier ones.
    auto position = std::upper_bound(
        _updates.begin(), _updates.end(), priority,
        [](int value, const std::shared_ptr<UpdateEntry>& e) { return value < e->priority; });
    // Among priorities -1, 0, 0, 5 a new 0 goes just before the 5.
    _updates.insert(position, std::move(entry));
}

void Scheduler::unscheduleUpdate(void* target) {
    for (const auto& entry : _updates) {
        if (entry->target == target) entry->removed = true;
    }
}

bool Scheduler::hasUpdate(const void* target) const {
    return std::any_of(_updates.begin(), _updates.end(),
                       [&](const auto& e) { return !e->removed && e->target == target; });
}

void Scheduler::unscheduleAllForTarget(void* target) {
    if (TimerTarget* entry = findTimerTarget(target)) {
        for (const auto& timer : entry->timers)
            timer->removed = true;
        entry->timers.clear();
        entry->removed = true;
    }
    unscheduleUpdate(target);
    // Otherwise a later object at this address would start out paused.
    _pausedTargets.erase(target);
}

void Scheduler::unscheduleAll() {
    for (const auto& entry : _timerTargets) {
        for (const auto& timer : entry->timers)
            timer->removed = true;
        entry->timers.clear();
        entry->removed = true;
    }
    for (const auto& entry : _updates)
        entry->removed = true;
    _pausedTargets.clear();
    std::lock_guard<std::mutex> lock(_queuedMutex);
    // Functions that update() has already swapped out still run.
    _queuedFunctions.clear();
}

void Scheduler::pauseTarget(void* target) {
    if (target) _pausedTargets[target] = true;
}

void Scheduler::resumeTarget(void* target) {
    _pausedTargets.erase(target);
}

bool Scheduler::isTargetPaused(const void* target) const {
    return _pausedTargets.find(target) != _pausedTargets.end();
}

void Scheduler::runTimer(Timer& timer, double dt) {
    timer.elapsed += dt;
    if (timer.waitingForDelay) {
        if (timer.elapsed + kDueTolerance < timer.delay) return;
        // Delay 0.5 and a step of 0.6 leave 0.1, which counts towards the first interval.
        timer.elapsed = std::max(0.0, timer.elapsed - timer.delay);
        timer.waitingForDelay = false;
        ++timer.timesExecuted;
        timer.callback(static_cast<float>(timer.delay));
        // The callback may have unscheduled its own timer; the copy in update() keeps it alive
        // until this returns.
        if (timer.removed) return;
        if (timer.repeat != kRepeatForever && timer.timesExecuted > timer.repeat) {
            timer.removed = true;
            return;
        }
        if (timer.interval > 0) return;
        // A per-frame timer does not fire twice in the frame its delay ended.
        timer.elapsed = 0;
        return;
    }
    if (timer.interval <= 0) {
        ++timer.timesExecuted;
        // Receives the time since its last call; time spent paused is not counted.
        timer.callback(static_cast<float>(timer.elapsed));
        timer.elapsed = 0;
    } else {
        // A long frame fires an interval timer once per whole interval it covered.
        while (!timer.removed && timer.elapsed + kDueTolerance >= timer.interval) {
            // Interval 0.5 and a step of 1.2 give two calls and leave 0.2. The clamp absorbs a
            // call made slightly early by the tolerance.
            timer.elapsed = std::max(0.0, timer.elapsed - timer.interval);
            ++timer.timesExecuted;
            timer.callback(static_cast<float>(timer.interval));
            if (timer.repeat != kRepeatForever && timer.timesExecuted > timer.repeat) break;
        }
    }
    if (timer.repeat != kRepeatForever && timer.timesExecuted > timer.repeat) timer.removed = true;
}

void Scheduler::performFunctionInMainThread(std::function<void()> function) {
    if (!function) return;
    std::lock_guard<std::mutex> lock(_queuedMutex);
    _queuedFunctions.push_back(std::move(function));
}

void Scheduler::update(float dt) {
    // At a scale of 0 per-frame callbacks still run, with 0.
    const double scaled = static_cast<double>(dt) * _timeScale;

    std::vector<std::function<void()>> queued;
    {
        std::lock_guard<std::mutex> lock(_queuedMutex);
        // Swapped out so the functions run without the lock: one that queues another does not
        // block, and the new one waits for the next update.
        queued.swap(_queuedFunctions);
    }
    for (const auto& function : queued)
        function();

    const auto targets = _timerTargets;
    for (const auto& entry : targets) {
        if (entry->removed || isTargetPaused(entry->target)) continue;
        const auto timers = entry->timers;
        for (const auto& timer : timers) {
            // Tested again per timer, as an earlier callback may have paused or removed the
            // target.
            if (timer->removed || entry->removed || isTargetPaused(entry->target)) continue;
            runTimer(*timer, scaled);
        }
    }

    // Copied after the timers have run, so an update they schedule is called in this same pass.
    const auto updates = _updates;
    for (const auto& entry : updates) {
        if (entry->removed || isTargetPaused(entry->target)) continue;
        entry->callback(static_cast<float>(scaled));
    }

    purgeRemoved();
}

void Scheduler::purgeRemoved() {
    // Runs after the loops; a target left without timers goes too, but its pause mark stays.
    for (const auto& entry : _timerTargets) {
        auto& timers = entry->timers;
        timers.erase(std::remove_if(timers.begin(), timers.end(),
                                    [](const auto& timer) { return timer->removed; }),
                     timers.end());
        if (timers.empty()) entry->removed = true;
    }
    _timerTargets.erase(std::remove_if(_timerTargets.begin(), _timerTargets.end(),
                                       [](const auto& entry) { return entry->removed; }),
                        _timerTargets.end());
    _updates.erase(std::remove_if(_updates.begin(), _updates.end(),
                                  [](const auto& entry) { return entry->removed; }),
                   _updates.end());
}

}  // namespace engine
