#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace engine {

class Event;
class Node;

// Base of every listener. A listener belongs to at most one dispatcher registration; to
// listen with several nodes, clone() it.
class EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE, TOUCH_ALL_AT_ONCE, KEYBOARD, CUSTOM };

    Type getType() const { return _type; }
    // Listeners with the same id receive the same events ("__touch_one_by_one", an event
    // name for custom listeners...).
    const std::string& getListenerID() const { return _listenerID; }

    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    // Paused while the node it was registered with is off stage.
    bool isPaused() const { return _paused; }
    bool isRegistered() const { return _registered; }
    Node* getAssociatedNode() const { return _node; }
    int getFixedPriority() const { return _fixedPriority; }

    virtual bool checkAvailable() const = 0;
    virtual EventListener* clone() const = 0;

protected:
    EventListener(Type type, std::string listenerID)
        : _type(type), _listenerID(std::move(listenerID)) {}

private:
    friend class EventDispatcher;
    Type _type;
    std::string _listenerID;
    bool _enabled = true;
    bool _paused = false;
    bool _registered = false;
    Node* _node = nullptr;
    int _fixedPriority = 0;
    unsigned long long _orderAdded = 0;
};

}  // namespace engine
