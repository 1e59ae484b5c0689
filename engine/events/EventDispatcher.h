#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Event;
class EventListener;
class EventTouch;
class Node;
class Touch;

// Delivers events to listeners. Order for each kind of listener: fixed priorities below 0
// (ascending), then scene-graph listeners front-most node first (global z-order, then
// z-order and tree order as drawn), then fixed priorities above 0 (ascending). Listeners
// added or removed while an event is being delivered take effect after it.
class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // `node` decides the order and the lifetime: the listener is paused while the node is
    // off stage and removed when the node is cleaned up or destroyed.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Not tied to a node; 0 is reserved for the scene graph.
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    // Convenience: a fixed-priority (1) custom listener, returned for later removal.
    EventListener* addCustomEventListener(const std::string& eventName,
                                          const std::function<void(class EventCustom*)>& callback);

    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeCustomEventListeners(const std::string& eventName);
    void removeAllEventListeners();

    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    void resumeEventListenersForTarget(Node* node, bool recursive = false);

    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

    // While disabled nothing is delivered (the director disables it during transitions).
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    // For tests and tools: registered listeners in the order they were added.
    std::vector<EventListener*> getEventListeners() const;
    std::vector<EventListener*> getEventListenersForTarget(const Node* node) const;
    bool hasEventListener(const std::string& listenerID) const;

private:
    void addListener(EventListener* listener);
    std::vector<EventListener*> sortedListeners(const std::string& listenerID) const;
    void dispatchTouchEvent(EventTouch* event);
    void dispatchOneByOne(EventTouch* event, Touch* touch,
                          const std::vector<EventListener*>& listeners, bool& swallowed);
    void purgeRemoved();

    std::vector<EventListener*> _listeners;    // each retained
    std::vector<EventListener*> _pendingAdds;  // each retained, added while dispatching
    int _dispatchDepth = 0;
    bool _enabled = true;
    unsigned long long _nextOrder = 1;
};

}  // namespace engine
