#pragma once

#include <functional>
#include <set>
#include <vector>

#include "engine/events/Event.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"

namespace engine {

class Touch;
class Event;

// Touches one at a time: a listener gets moved/ended/cancelled only for the touches its
// onTouchBegan claimed (returned true for).
class EventListenerTouchOneByOne : public EventListener {
public:
    static constexpr const char* LISTENER_ID = "__touch_one_by_one";
    static EventListenerTouchOneByOne* create();

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    // A claimed touch is not offered to listeners behind this one.
    void setSwallowTouches(bool swallow) { _swallowTouches = swallow; }
    bool isSwallowTouches() const { return _swallowTouches; }
    bool hasClaimedTouch(int touchID) const { return _claimed.count(touchID) != 0; }

    bool checkAvailable() const override { return static_cast<bool>(onTouchBegan); }
    EventListenerTouchOneByOne* clone() const override;

    EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE, LISTENER_ID) {}

private:
    friend class EventDispatcher;
    bool _swallowTouches = false;
    std::set<int> _claimed;
};

// All changed touches of an event at once.
class EventListenerTouchAllAtOnce : public EventListener {
public:
    static constexpr const char* LISTENER_ID = "__touch_all_at_once";
    static EventListenerTouchAllAtOnce* create();

    using Callback = std::function<void(const std::vector<Touch*>&, Event*)>;
    Callback onTouchesBegan;
    Callback onTouchesMoved;
    Callback onTouchesEnded;
    Callback onTouchesCancelled;

    bool checkAvailable() const override {
        return onTouchesBegan || onTouchesMoved || onTouchesEnded || onTouchesCancelled;
    }
    EventListenerTouchAllAtOnce* clone() const override;

    EventListenerTouchAllAtOnce() : EventListener(Type::TOUCH_ALL_AT_ONCE, LISTENER_ID) {}
};

}  // namespace engine
