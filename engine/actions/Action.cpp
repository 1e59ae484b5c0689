/*
 * Holds the defaults of the action base, which do nothing and report done at once, and a wrapper
 * that scales the time passed to another action. The wrapper keeps no clock of its own: start,
 * stop and the done check go on to the inner action it retains.
 */
#include "engine/actions/Action.h"

#include "engine/core/Node.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    _target = target;
    _originalTarget = target;
}

void Action::stop() {
    _target = nullptr;
}

void Action::step(float) {}

void Action::update(float) {}

bool Action::isDone() const {
    return true;
}

Speed* Speed::create(Action* action, float speed) {
    return createAutoreleased<Speed>(action, speed);
}

bool Speed::init(Action* action, float speed) {
    if (!action) return false;
    action->retain();
    _inner = action;
    _speed = speed;
    return true;
}

Speed::~Speed() {
    if (_inner) _inner->release();
}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _inner->startWithTarget(target);
}

void Speed::stop() {
    _inner->stop();
    Action::stop();
}

// At speed 2 a frame of 0.1 s moves the inner action on by 0.2 s; at speed 0 it stands still.
void Speed::step(float dt) {
    _inner->step(dt * _speed);
}

bool Speed::isDone() const {
    return _inner->isDone();
}

Speed* Speed::clone() const {
    Action* inner = _inner->clone();
    return inner ? create(inner, _speed) : nullptr;
}

Speed* Speed::reverse() const {
    Action* inner = _inner->reverse();
    return inner ? create(inner, _speed) : nullptr;
}

}  // namespace engine
