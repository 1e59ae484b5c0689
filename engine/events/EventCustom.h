/*
 * Pairs an event name, which the dispatcher matches against listener IDs, with an untyped pointer
 * that is handed on as is and not freed here.
 */
#pragma once

#include <string>

#include "engine/events/Event.h"

namespace engine {

class EventCustom : public Event {
public:
    explicit EventCustom(std::string name, void* userData = nullptr)
        : Event(Type::CUSTOM), _name(std::move(name)), _userData(userData) {}

    const std::string& getEventName() const { return _name; }
    void setUserData(void* data) { _userData = data; }
    void* getUserData() const { return _userData; }

private:
    std::string _name;
    void* _userData;
};

}  // namespace engine
