/*
 * Builds and copies the touch, keyboard and custom listeners. Each create() allocates without
 * throwing and hands the object to the autorelease pool, so a caller that keeps the listener must
 * retain it. Each clone() starts from a fresh create() and copies the callbacks and the enabled
 * flag, but no registration state: node, priority and pause flag keep their defaults, ready for a
 * registration of its own.
 */
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouch.h"

namespace engine {
namespace {
template <typename T>
T* autoreleased(T* listener) {
    // The null check lets a failed nothrow allocation pass through as a null result.
    if (listener) listener->autorelease();
    return listener;
}
}  // namespace

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return autoreleased(new (std::nothrow) EventListenerTouchOneByOne());
}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::clone() const {
    auto* copy = create();
    if (!copy) return nullptr;
    copy->onTouchBegan = onTouchBegan;
    copy->onTouchMoved = onTouchMoved;
    copy->onTouchEnded = onTouchEnded;
    copy->onTouchCancelled = onTouchCancelled;
    // The claimed touch IDs are left out: the copy has claimed nothing, even if the source is in
    // the middle of a touch.
    copy->_swallowTouches = _swallowTouches;
    copy->setEnabled(isEnabled());
    return copy;
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
    return autoreleased(new (std::nothrow) EventListenerTouchAllAtOnce());
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::clone() const {
    auto* copy = create();
    if (!copy) return nullptr;
    copy->onTouchesBegan = onTouchesBegan;
    copy->onTouchesMoved = onTouchesMoved;
    copy->onTouchesEnded = onTouchesEnded;
    copy->onTouchesCancelled = onTouchesCancelled;
    copy->setEnabled(isEnabled());
    return copy;
}

EventListenerKeyboard* EventListenerKeyboard::create() {
    return autoreleased(new (std::nothrow) EventListenerKeyboard());
}

EventListenerKeyboard* EventListenerKeyboard::clone() const {
    auto* copy = create();
    if (!copy) return nullptr;
    copy->onKeyPressed = onKeyPressed;
    copy->onKeyReleased = onKeyReleased;
    copy->setEnabled(isEnabled());
    return copy;
}

EventListenerCustom* EventListenerCustom::create(
    const std::string& eventName, const std::function<void(EventCustom*)>& callback) {
    auto* listener = new (std::nothrow) EventListenerCustom(eventName);
    if (!listener) return nullptr;
    listener->_callback = callback;
    return autoreleased(listener);
}

EventListenerCustom* EventListenerCustom::clone() const {
    // The name and callback go in through create(), since the listener ID can only be set by the
    // constructor.
    auto* copy = create(getListenerID(), _callback);
    if (copy) copy->setEnabled(isEnabled());
    return copy;
}

}  // namespace engine
