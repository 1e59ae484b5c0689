/*
 * Turns frame times into progress from 0 to 1 and builds the composite actions on top of it.
 * ActionInterval::step keeps the clock and calls update(t); Sequence, Spawn and Repeat convert t
 * back to seconds and drive their children through update, not step. RepeatForever differs: it
 * passes the frame time straight to its inner action's step. Composites retain their children, and
 * a child's effect may stop the whole composite, which shows as a null _target and ends the loops.
 */
#include "engine/actions/ActionInterval.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Node.h"

namespace engine {

// --- ActionInterval ---

bool ActionInterval::initWithDuration(float duration) {
    _duration = std::max(0.0f, duration);
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0;
    _firstTick = true;
    _done = false;
}

void ActionInterval::step(float dt) {
    // The first step ignores dt and shows t = 0, so a long frame at the start skips nothing. With
    // duration 1 and dt 0.25, the steps give 0, 0.25, 0.5, 0.75 and 1.
    const bool first = _firstTick;
    if (_firstTick) {
        _firstTick = false;
        _elapsed = 0;
    } else {
        _elapsed += dt;
    }
    float t;
    if (_duration <= 0) {
        // Zero length still takes a frame: t = 0 now, 1 at the next step.
        t = first ? 0.0f : 1.0f;
    } else if (_elapsed + kTimeTolerance >= _duration) {
        // The tolerance lets a sum of frame times that falls a rounding error short of the
        // duration still count as the end.
        t = 1.0f;
    } else {
        t = static_cast<float>(std::max(0.0, _elapsed / _duration));
    }
    _done = t >= 1.0f;
    update(t);
}

bool ActionInterval::isDone() const {
    return _done;
}

namespace {
std::vector<FiniteTimeAction*> withoutNulls(const std::vector<FiniteTimeAction*>& actions,
                                            const char* what) {
    std::vector<FiniteTimeAction*> kept;
    for (FiniteTimeAction* action : actions) {
        if (action) {
            kept.push_back(action);
        } else {
            log("%s: a null action was left out", what);
        }
    }
    return kept;
}

// Copies of every action, or nothing when one of them cannot be copied.
std::vector<FiniteTimeAction*> clones(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* action : actions) {
        FiniteTimeAction* copy = action->clone();
        // The empty list makes the create call in clone fail, so a composite is copied whole or
        // not at all.
        if (!copy) return {};
        copies.push_back(copy);
    }
    return copies;
}
}  // namespace

// --- Sequence ---

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Sequence>(actions);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    _actions = withoutNulls(actions, "Sequence");
    if (_actions.empty()) {
        log("Sequence: no actions");
        return false;
    }
    double total = 0;
    for (FiniteTimeAction* action : _actions) {
        action->retain();
        // Start time of each action in seconds: durations 1, 0 and 2 give 0, 1 and 1, with a total
        // of 3.
        _starts.push_back(total);
        total += action->getDuration();
    }
    return initWithDuration(static_cast<float>(total));
}

Sequence::~Sequence() {
    for (FiniteTimeAction* action : _actions)
        action->release();
}

// No child is started here. Each one starts when its turn comes, so it reads the state the
// previous one left on the node.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _current = 0;
    _currentStarted = false;
    _updates = 0;
    _currentStartedAt = 0;
}

void Sequence::stop() {
    // Only the current action can be running: earlier ones were stopped in update and later ones
    // have not started.
    if (_currentStarted && _current < _actions.size()) _actions[_current]->stop();
    _currentStarted = false;
    ActionInterval::stop();
}

void Sequence::step(float dt) {
    // Tells reachedEnd whether update comes from this sequence's own step or directly from a
    // parent.
    _inStep = true;
    ActionInterval::step(dt);
    _inStep = false;
}

// Time alone is not enough: a zero-length interval at the end may need one more step after t has
// reached 1.
bool Sequence::isDone() const {
    return ActionInterval::isDone() && _current >= _actions.size();
}

// Instant actions end at once. An interval of zero length waits for a later update than the one
// that started it, unless a parent is finishing the sequence. Others end by time: a start of 1 and
// a duration of 2 end at 3.
bool Sequence::reachedEnd(size_t index, double time, float t) const {
    const FiniteTimeAction* action = _actions[index];
    if (action->isInstant()) return true;
    const double duration = action->getDuration();
    if (duration <= 0) {
        // A parent that ends this sequence gets every step run now.
        if (t >= 1.0f && !_inStep) return true;
        return _updates > _currentStartedAt &&
               (t >= 1.0f || time - _starts[index] > kTimeTolerance);
    }
    return t >= 1.0f || time - _starts[index] + kTimeTolerance >= duration;
}

void Sequence::update(float t) {
    ++_updates;
    const double time = static_cast<double>(t) * _duration;
    // One update can finish several actions. With durations 0.1, 0.1 and 1, a jump to 0.5 s ends
    // the first two and gives the third (0.5 - 0.2) / 1 = 0.3. _current only grows, so a smaller t
    // later does not replay finished actions.
    while (_current < _actions.size()) {
        FiniteTimeAction* action = _actions[_current];
        if (!_currentStarted) {
            action->startWithTarget(_target);
            _currentStarted = true;
            _currentStartedAt = _updates;
        }
        if (reachedEnd(_current, time, t)) {
            // Gives the exact end state even when the frame went past it.
            action->update(1.0f);
            action->stop();
            _currentStarted = false;
            ++_current;
            // The action may have stopped this sequence, for instance through a callback; the
            // remaining ones must then not start.
            if (!_target) return;
            continue;
        }
        const double duration = action->getDuration();
        const double local = time - _starts[_current];
        action->update(duration > 0 ? static_cast<float>(local / duration) : 0.0f);
        break;
    }
}

Sequence* Sequence::clone() const {
    return create(clones(_actions));
}

// Reverses both the order and each action: Show then FadeIn becomes FadeOut then Hide. One action
// without a reverse makes the result null.
Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (auto it = _actions.rbegin(); it != _actions.rend(); ++it) {
        FiniteTimeAction* back = (*it)->reverse();
        if (!back) return nullptr;
        reversed.push_back(back);
    }
    return create(reversed);
}

// --- Spawn ---

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Spawn>(actions);
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    _actions = withoutNulls(actions, "Spawn");
    if (_actions.empty()) {
        log("Spawn: no actions");
        return false;
    }
    float longest = 0;
    for (FiniteTimeAction* action : _actions) {
        action->retain();
        // The longest child sets the length: 1, 3 and 2 give 3.
        longest = std::max(longest, action->getDuration());
    }
    return initWithDuration(longest);
}

Spawn::~Spawn() {
    for (FiniteTimeAction* action : _actions)
        action->release();
}

// All children start together, so none sees another's changes in its starting values.
void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _finished.assign(_actions.size(), false);
    for (FiniteTimeAction* action : _actions)
        action->startWithTarget(target);
}

void Spawn::stop() {
    for (size_t i = 0; i < _actions.size(); ++i) {
        // Children that finished early were already stopped in update.
        if (!_finished[i]) _actions[i]->stop();
        _finished[i] = true;
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const double time = static_cast<double>(t) * _duration;
    for (size_t i = 0; i < _actions.size() && _target; ++i) {
        if (_finished[i]) continue;
        FiniteTimeAction* action = _actions[i];
        const double duration = action->getDuration();
        // With a total of 3, a child of length 1 is half done at t = 1/6 and ends at t = 1/3.
        // Zero-length children end in the first update.
        if (t >= 1.0f || duration <= 0 || time + kTimeTolerance >= duration) {
            // Marked before the effect runs, so a stop() called from inside it does not stop this
            // child again.
            _finished[i] = true;
            action->update(1.0f);
            action->stop();
        } else {
            action->update(static_cast<float>(time / duration));
        }
    }
}

Spawn* Spawn::clone() const {
    return create(clones(_actions));
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (FiniteTimeAction* action : _actions) {
        FiniteTimeAction* back = action->reverse();
        if (!back) return nullptr;
        reversed.push_back(back);
    }
    return create(reversed);
}

// --- Repeat ---

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return createAutoreleased<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (!action || times == 0) {
        log("Repeat: needs an action and at least one time");
        return false;
    }
    _inner = action;
    _inner->retain();
    _times = times;
    return initWithDuration(action->getDuration() * static_cast<float>(times));
}

Repeat::~Repeat() {
    if (_inner) _inner->release();
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _completed = 0;
    _inner->startWithTarget(target);
    _innerRunning = true;
}

void Repeat::stop() {
    if (_innerRunning) _inner->stop();
    _innerRunning = false;
    ActionInterval::stop();
}

void Repeat::update(float t) {
    const double innerDuration = _inner->getDuration();
    const double time = static_cast<double>(t) * _duration;
    // An instant inner action takes no time: all repetitions happen together.
    const bool allNow = _inner->isInstant() || (innerDuration <= 0 && t >= 1.0f);
    // True once the given number of rounds fits in the time so far. A zero-length interval gets
    // there only at t = 1.
    auto reached = [&](unsigned count) {
        return allNow || t >= 1.0f ||
               (innerDuration > 0 && time + kTimeTolerance >= innerDuration * count);
    };
    // Every round is played to its end, so callbacks inside run once per round even if a frame
    // skips several. With an inner length of 0.5, 1.2 s completes two rounds and leaves 1.2 / 0.5
    // - 2 = 0.4 for the third.
    while (_completed < _times && reached(_completed + 1)) {
        if (!_innerRunning) _inner->startWithTarget(_target);
        _inner->update(1.0f);
        _inner->stop();
        _innerRunning = false;
        ++_completed;
        if (!_target) return;
    }
    // Without this the inner action would be started once more after the last round.
    if (_completed >= _times) return;
    if (!_innerRunning) {
        _inner->startWithTarget(_target);
        _innerRunning = true;
    }
    const double local = innerDuration > 0 ? time / innerDuration - _completed : 0.0;
    _inner->update(static_cast<float>(local));
}

Repeat* Repeat::clone() const {
    FiniteTimeAction* inner = _inner->clone();
    return inner ? create(inner, _times) : nullptr;
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* inner = _inner->reverse();
    return inner ? create(inner, _times) : nullptr;
}

// --- RepeatForever ---

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return createAutoreleased<RepeatForever>(action);
}

bool RepeatForever::init(ActionInterval* action) {
    if (!action) {
        log("RepeatForever: no action");
        return false;
    }
    _inner = action;
    _inner->retain();
    return initWithDuration(action->getDuration());
}

RepeatForever::~RepeatForever() {
    if (_inner) _inner->release();
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void RepeatForever::stop() {
    _inner->stop();
    ActionInterval::stop();
}

// ActionInterval::step is bypassed, so this action's own _done stays false and the rounds go on
// until it is stopped.
void RepeatForever::step(float dt) {
    _inner->step(dt);
    if (!_target || !_inner->isDone()) return;
    // Start over at once and spend the rest of the frame on the new round.
    const double overflow = _inner->getOverflow();
    _inner->stop();
    _inner->startWithTarget(_target);
    // The first step after a start ignores its dt, so it is spent on 0 and the overflow goes into
    // a second one. A round of 1 s that ran to 1.01 continues at 0.01 in the next.
    _inner->step(0.0f);
    if (overflow > 0 && _target) _inner->step(static_cast<float>(overflow));
}

RepeatForever* RepeatForever::clone() const {
    ActionInterval* inner = _inner->clone();
    return inner ? create(inner) : nullptr;
}

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* inner = _inner->reverse();
    return inner ? create(inner) : nullptr;
}

// --- DelayTime ---

DelayTime* DelayTime::create(float duration) {
    auto* delay = new (std::nothrow) DelayTime();
    if (!delay) return nullptr;
    // The result needs no check, as initWithDuration always succeeds; a negative duration becomes
    // 0.
    delay->initWithDuration(duration);
    delay->autorelease();
    return delay;
}

}  // namespace engine
