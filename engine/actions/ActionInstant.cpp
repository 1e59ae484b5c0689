/*
 * Carries out the actions that take no time. Run alone, an action gets one step, which marks it
 * done and calls update, where the effect lives; a parent such as Sequence calls update directly
 * instead. The value of t is ignored, so every update call applies the effect again.
 */
#include "engine/actions/ActionInstant.h"

#include "engine/core/Node.h"

namespace engine {
namespace {
template <typename T>
T* autoreleased(T* action) {
    if (action) action->autorelease();
    return action;
}
}  // namespace

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    // Cleared so that the same object can be run again.
    _done = false;
}

void ActionInstant::step(float) {
    // Set before update, so nothing in this object is touched after an effect that may remove the
    // node or end the action.
    _done = true;
    update(1.0f);
}

Show* Show::create() {
    return autoreleased(new (std::nothrow) Show());
}

void Show::update(float) {
    if (_target) _target->setVisible(true);
}

ActionInstant* Show::reverse() const {
    return Hide::create();
}

Hide* Hide::create() {
    return autoreleased(new (std::nothrow) Hide());
}

void Hide::update(float) {
    if (_target) _target->setVisible(false);
}

ActionInstant* Hide::reverse() const {
    return Show::create();
}

ToggleVisibility* ToggleVisibility::create() {
    return autoreleased(new (std::nothrow) ToggleVisibility());
}

void ToggleVisibility::update(float) {
    if (_target) _target->setVisible(!_target->isVisible());
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* action = new (std::nothrow) RemoveSelf();
    if (action) action->_cleanup = cleanup;
    return autoreleased(action);
}

void RemoveSelf::update(float) {
    if (_target) _target->removeFromParentAndCleanup(_cleanup);
}

Place* Place::create(const Vec2& position) {
    auto* action = new (std::nothrow) Place();
    if (action) action->_position = position;
    return autoreleased(action);
}

void Place::update(float) {
    if (_target) _target->setPosition(_position);
}

CallFunc* CallFunc::create(const std::function<void()>& function) {
    auto* action = new (std::nothrow) CallFunc();
    if (action) action->_function = function;
    return autoreleased(action);
}

void CallFunc::update(float) {
    // An empty function is skipped, as calling an empty std::function throws.
    if (_function) _function();
}

CallFuncN* CallFuncN::create(const std::function<void(Node*)>& function) {
    auto* action = new (std::nothrow) CallFuncN();
    if (action) action->_function = function;
    return autoreleased(action);
}

void CallFuncN::update(float) {
    // The node is null when the action has no target at that moment.
    if (_function) _function(_target);
}

}  // namespace engine
