#pragma once

#include <string>

namespace engine {

class Node;

class Event {
public:
    enum class Type { TOUCH, KEYBOARD, CUSTOM };

    explicit Event(Type type) : _type(type) {}
    virtual ~Event() = default;

    Type getType() const { return _type; }
    // Listeners after the current one don't get this event (for touches: this touch).
    void stopPropagation() { _stopped = true; }
    bool isStopped() const { return _stopped; }
    // The node the current listener was registered with (null for fixed priority).
    Node* getCurrentTarget() const { return _currentTarget; }

private:
    friend class EventDispatcher;
    Type _type;
    bool _stopped = false;
    Node* _currentTarget = nullptr;
};

}  // namespace engine
