/*
 * Carries a group of touches that share one phase: began, moved, ended or cancelled.
 */
#pragma once

#include <vector>

#include "engine/events/Event.h"
#include "engine/events/Touch.h"

namespace engine {

class EventTouch : public Event {
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

    EventTouch(EventCode code, std::vector<Touch*> touches)
        : Event(Type::TOUCH), _code(code), _touches(std::move(touches)) {}

    EventCode getEventCode() const { return _code; }
    const std::vector<Touch*>& getTouches() const { return _touches; }

private:
    EventCode _code;
    // Raw pointers that this class neither retains nor releases, so the touches must outlive the
    // event.
    std::vector<Touch*> _touches;
};

}  // namespace engine
