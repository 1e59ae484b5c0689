// Interval actions on a node's geometry: move, jump, scale, rotate.
#include <cmath>

#include "engine/actions/ActionInterval.h"
#include "engine/core/Node.h"

namespace engine {

// --- MoveBy / MoveTo ---
// Moves add up: another action moving the same node shifts this one's path with it.

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return createAutoreleased<MoveBy>(duration, delta);
}

bool MoveBy::init(float duration, const Vec2& delta) {
    _delta = delta;
    return initWithDuration(duration);
}

// Both points begin equal, so the first update sees no outside movement.
void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
    _previous = _start;
}

void MoveBy::update(float t) {
    if (!_target) return;
    // Whatever moved the node since the last update is added to the start point. With a start of 0
    // and a delta of 100, t = 0.5 puts x at 50; if another action then moves it to 60, the start
    // becomes 10 and t = 0.6 gives 70.
    _start += _target->getPosition() - _previous;
    const Vec2 position = _start + _delta * t;
    _target->setPosition(position);
    _previous = position;
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return createAutoreleased<MoveTo>(duration, position);
}

bool MoveTo::init(float duration, const Vec2& position) {
    _end = position;
    // The real delta depends on where the node stands when the action starts, so zero only holds
    // the place until startWithTarget.
    return MoveBy::init(duration, Vec2::ZERO);
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Must follow the base call and is worked out on every start, so a repeated action heads for
    // _end from wherever the node is then. Movement by others during the run still shifts the
    // path, and the node then ends off _end by that amount.
    _delta = _end - target->getPosition();
}

// --- JumpBy / JumpTo ---

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return createAutoreleased<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, const Vec2& delta, float height, int jumps) {
    _delta = delta;
    _height = height;
    // At least one jump, so that update always has a parabola to follow.
    _jumps = jumps > 0 ? jumps : 1;
    return initWithDuration(duration);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
    _previous = _start;
}

void JumpBy::update(float t) {
    if (!_target) return;
    // Each jump is a parabola of the given height over its share of the time.
    const float frac = t >= 1.0f ? 0.0f : std::fmod(t * _jumps, 1.0f);
    // The factor 4 makes the peak equal _height, as frac * (1 - frac) is at most 0.25. With height
    // 50 and two jumps, t = 0.25 gives frac 0.5 and a lift of 50, and t = 0.5 gives frac 0 and a
    // landing. From t = 1 on the lift is 0, so the node ends on the ground line.
    const float lift = _height * 4 * frac * (1 - frac);
    // Takes in outside movement as MoveBy does; _previous includes the lift, so the jump itself is
    // not counted as such movement.
    _start += _target->getPosition() - _previous;
    const Vec2 position = _start + Vec2(_delta.x * t, _delta.y * t + lift);
    _target->setPosition(position);
    _previous = position;
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return createAutoreleased<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::init(float duration, const Vec2& position, float height, int jumps) {
    _end = position;
    return JumpBy::init(duration, Vec2::ZERO, height, jumps);
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Replaces the zero delta given in init, once the node's position is known.
    _delta = _end - target->getPosition();
}

// --- ScaleTo / ScaleBy ---

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
    _endX = scaleX;
    _endY = scaleY;
    return initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startX = target->getScaleX();
    _startY = target->getScaleY();
    _deltaX = _endX - _startX;
    _deltaY = _endY - _startY;
}

void ScaleTo::update(float t) {
    // Sets the scale outright from the values taken at the start, so unlike the moves it
    // overwrites scale changes made by others meanwhile.
    if (_target) _target->setScale(_startX + _deltaX * t, _startY + _deltaY * t);
}

ScaleBy* ScaleBy::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    auto* action = new (std::nothrow) ScaleBy();
    if (!action) return nullptr;
    // The inherited init stores the two factors in _endX and _endY, which here are multipliers and
    // not final scales.
    action->init(duration, scaleX, scaleY);
    action->autorelease();
    return action;
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Overwrites the deltas the base call worked out from the factors as if they were targets. A
    // node at scale 2 with factor 1.5 gets a delta of 2 * 1.5 - 2 = 1 and ends at 3.
    _deltaX = _startX * _endX - _startX;
    _deltaY = _startY * _endY - _startY;
}

ScaleBy* ScaleBy::reverse() const {
    // A factor of 0 has no inverse, so callers get null; a factor of 2 reverses to 0.5.
    if (_endX == 0 || _endY == 0) return nullptr;
    return create(_duration, 1 / _endX, 1 / _endY);
}

// --- RotateTo / RotateBy ---

RotateTo* RotateTo::create(float duration, float degrees) {
    return createAutoreleased<RotateTo>(duration, degrees);
}

bool RotateTo::init(float duration, float degrees) {
    _end = degrees;
    return initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = std::fmod(target->getRotation(), 360.0f);
    // fmod keeps the sign and leaves less than a full turn either way, so one correction of 360 is
    // enough. From 350 to 10 the difference is -340, which becomes 20, and the node ends at 370,
    // the same direction as 10. A difference of exactly 180 or -180 is left as it is.
    _delta = std::fmod(_end - _start, 360.0f);
    if (_delta > 180) _delta -= 360;
    if (_delta < -180) _delta += 360;
}

void RotateTo::update(float t) {
    if (_target) _target->setRotation(_start + _delta * t);
}

RotateBy* RotateBy::create(float duration, float degrees) {
    return createAutoreleased<RotateBy>(duration, degrees);
}

bool RotateBy::init(float duration, float degrees) {
    _delta = degrees;
    return initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The angle is not wrapped, so a delta beyond 360 makes full turns.
    _start = target->getRotation();
}

void RotateBy::update(float t) {
    if (_target) _target->setRotation(_start + _delta * t);
}

}  // namespace engine
