/*
 * Pairs one callback with an event name, which the constructor passes on as the listener ID, so
 * listeners created for the same name share an ID.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/events/EventCustom.h"
#include "engine/events/EventListener.h"

namespace engine {

// Listens for custom events of one name.
class EventListenerCustom : public EventListener {
public:
    static EventListenerCustom* create(const std::string& eventName,
                                       const std::function<void(EventCustom*)>& callback);

    bool checkAvailable() const override { return static_cast<bool>(_callback); }
    EventListenerCustom* clone() const override;

    // Leaves the callback empty, so checkAvailable() is false; create() is what fills it in.
    explicit EventListenerCustom(const std::string& eventName)
        : EventListener(Type::CUSTOM, eventName) {}

private:
    friend class EventDispatcher;
    std::function<void(EventCustom*)> _callback;
};

}  // namespace engine
