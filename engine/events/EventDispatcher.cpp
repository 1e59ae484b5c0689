/*
 * Keeps registered listeners and delivers touch, keyboard and custom events to them in priority
 * order. Delivery works on a sorted snapshot, so callbacks may add, remove or pause listeners, or
 * dispatch further events, while it runs. Changes to the main list wait for that: removal just
 * clears the registered flag, additions go to a pending list, and purgeRemoved() applies both once
 * the outermost dispatch has ended, as counted by _dispatchDepth. Touches go first to one-by-one
 * listeners, which can claim and swallow them, and what is left goes to the all-at-once listeners
 * as a group.
 */
#include "engine/events/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventKeyboard.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/EventTouch.h"

namespace engine {
namespace {

// Sort key for scene graph listeners: global z decides first, and the position in the draw walk
// breaks ties.
struct DrawRank {
    float globalZ = 0;
    size_t order = 0;
};

// Draw order of every node under `node`, as visit() walks it.
void rankNodes(Node* node, std::unordered_map<const Node*, DrawRank>& ranks, size_t& counter) {
    const auto& children = node->getChildren();
    size_t i = 0;
    // Children below zero are drawn before their parent. The loop stops at the first child that is
    // not negative, so it relies on the children being sorted by local z. With children at -1, 0
    // and 2, the order values are 0 for the -1 child, 1 for the node, then 2 and 3.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        rankNodes(children[i], ranks, counter);
    }
    ranks[node] = {node->getGlobalZOrder(), counter++};
    for (; i < children.size(); ++i)
        rankNodes(children[i], ranks, counter);
}

// Asked again right before a listener is called, because an earlier callback in the same dispatch
// may have removed, disabled or paused it.
bool isUsable(const EventListener* listener) {
    return listener->isRegistered() && listener->isEnabled() && !listener->isPaused();
}

// A listener goes in once, and only with a callback to call; says why not in the log.
bool canRegister(const EventListener& listener) {
    if (listener.isRegistered()) {
        log("EventDispatcher: listener already registered; clone() it to add it again");
        return false;
    }
    if (!listener.checkAvailable()) {
        log("EventDispatcher: listener without callbacks ignored");
        return false;
    }
    return true;
}

// A node counts as being under itself. The walk follows parent links, so a subtree that has been
// detached is no longer found from its former ancestors.
bool isUnder(const Node* node, const Node* ancestor) {
    for (; node; node = node->getParent()) {
        if (node == ancestor) return true;
    }
    return false;
}

}  // namespace

EventDispatcher::EventDispatcher() = default;

// Clearing the flag lets a listener that someone else still holds be registered again later.
EventDispatcher::~EventDispatcher() {
    for (EventListener* listener : _listeners) {
        listener->_registered = false;
        listener->release();
    }
    for (EventListener* listener : _pendingAdds) {
        listener->_registered = false;
        listener->release();
    }
}

void EventDispatcher::addListener(EventListener* listener) {
    listener->_registered = true;
    // Refreshed on re-adding too, so among listeners on the same node a re-added one counts as the
    // latest.
    listener->_orderAdded = _nextOrder++;
    // Removed and added again during one dispatch: its old slot still holds it.
    if (std::find(_listeners.begin(), _listeners.end(), listener) != _listeners.end()) return;
    // The early return above skips this retain because the old slot still owns its reference; a
    // second one would not be matched by a release.
    listener->retain();
    // Sorted snapshots are built from _listeners alone, so a listener added inside a callback gets
    // no events until the outermost dispatch has finished, not even from nested dispatches.
    if (_dispatchDepth > 0) {
        _pendingAdds.push_back(listener);
    } else {
        _listeners.push_back(listener);
    }
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node || !canRegister(*listener)) return;
    listener->_node = node;
    listener->_fixedPriority = 0;
    // On a node that is not running the listener starts paused and receives nothing until
    // resumeEventListenersForTarget() clears the flag.
    listener->_paused = !node->isRunning();
    addListener(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener,
                                                        int fixedPriority) {
    if (!listener || !canRegister(*listener)) return;
    // sortedListeners() would put a 0 in the positive group anyway; storing 1 keeps it level with
    // the other listeners at priority 1 instead of ahead of them.
    if (fixedPriority == 0) {
        log("EventDispatcher: fixed priority 0 is the scene graph's; using 1");
        fixedPriority = 1;
    }
    listener->_node = nullptr;
    listener->_fixedPriority = fixedPriority;
    listener->_paused = false;
    addListener(listener);
}

EventListener* EventDispatcher::addCustomEventListener(
    const std::string& eventName, const std::function<void(EventCustom*)>& callback) {
    EventListenerCustom* listener = EventListenerCustom::create(eventName, callback);
    // Priority 1 places the listener after the negative and scene graph groups. The call accepts
    // null, so if create() gives none, nothing is registered and null is returned.
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->isRegistered()) return;
    // The cleared flag takes effect at once, even in the middle of a dispatch, while the list
    // entry may stay until later. Outside a dispatch purgeRemoved() drops the dispatcher's
    // reference right here, so a caller without its own reference must not use the pointer
    // afterwards.
    listener->_registered = false;
    listener->_node = nullptr;
    purgeRemoved();
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    if (!node) return;
    // The recursive case depends on parent links, so it has to run while the subtree is still
    // attached. Entries already removed have a null node and are passed over.
    auto matches = [&](EventListener* listener) {
        return listener->isRegistered() && listener->_node &&
               (listener->_node == node || (recursive && isUnder(listener->_node, node)));
    };
    for (EventListener* listener : _listeners) {
        if (matches(listener)) {
            listener->_registered = false;
            listener->_node = nullptr;
        }
    }
    // Listeners added during the current dispatch are still waiting here and must be caught too,
    // or they would become active when it ends.
    for (EventListener* listener : _pendingAdds) {
        if (matches(listener)) {
            listener->_registered = false;
            listener->_node = nullptr;
        }
    }
    purgeRemoved();
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
    for (EventListener* listener : _listeners) {
        // The type check keeps touch and keyboard listeners out of this, even if the given name
        // equals their listener ID.
        if (listener->getType() == EventListener::Type::CUSTOM &&
            listener->getListenerID() == eventName) {
            listener->_registered = false;
            listener->_node = nullptr;
        }
    }
    for (EventListener* listener : _pendingAdds) {
        if (listener->getType() == EventListener::Type::CUSTOM &&
            listener->getListenerID() == eventName) {
            listener->_registered = false;
            listener->_node = nullptr;
        }
    }
    purgeRemoved();
}

void EventDispatcher::removeAllEventListeners() {
    for (EventListener* listener : _listeners) {
        listener->_registered = false;
        listener->_node = nullptr;
    }
    for (EventListener* listener : _pendingAdds) {
        listener->_registered = false;
        listener->_node = nullptr;
    }
    purgeRemoved();
}

// Affects listeners tied to a node; those with fixed priority have a null node and keep running.
// The list itself doesn't change, so this takes effect immediately, even during a dispatch.
void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
    for (auto* list : {&_listeners, &_pendingAdds}) {
        for (EventListener* listener : *list) {
            if (listener->_node &&
                (listener->_node == node || (recursive && isUnder(listener->_node, node)))) {
                listener->_paused = true;
            }
        }
    }
}

// Clears the flag however often it was set: pauses are not counted, so one resume undoes several.
void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
    for (auto* list : {&_listeners, &_pendingAdds}) {
        for (EventListener* listener : *list) {
            if (listener->_node &&
                (listener->_node == node || (recursive && isUnder(listener->_node, node)))) {
                listener->_paused = false;
            }
        }
    }
}

// Brings the list up to date: pending additions go in, unregistered entries come out. With A and a
// removed B in the list and C pending, the result is A, C. At a depth above zero it does nothing,
// and the outermost dispatch calls it again after bringing the depth back to zero.
void EventDispatcher::purgeRemoved() {
    if (_dispatchDepth > 0) return;
    // Merged before the partition, so a listener that was added and removed within the same
    // dispatch is dropped and released with the others.
    for (EventListener* listener : _pendingAdds)
        _listeners.push_back(listener);
    _pendingAdds.clear();
    std::vector<EventListener*> removed;
    // The partition keeps the removed pointers intact behind `keep`, where they are collected for
    // release, and its stability preserves the order that decides between equal priorities.
    auto keep = std::stable_partition(_listeners.begin(), _listeners.end(),
                                      [](EventListener* l) { return l->isRegistered(); });
    removed.assign(keep, _listeners.end());
    _listeners.erase(keep, _listeners.end());
    // Released last, when both lists are consistent again, because a release can destroy a
    // listener along with whatever its callbacks captured.
    for (EventListener* listener : removed)
        listener->release();
}

// Builds the calling order for one listener ID: negative fixed priorities, then the scene graph
// from front to back, then positive ones. Paused and disabled listeners are included; the callers
// filter them with isUsable().
std::vector<EventListener*> EventDispatcher::sortedListeners(const std::string& listenerID) const {
    std::vector<EventListener*> negative, sceneGraph, positive;
    for (EventListener* listener : _listeners) {
        if (!listener->isRegistered() || listener->getListenerID() != listenerID) continue;
        if (listener->_node) {
            sceneGraph.push_back(listener);
        } else if (listener->_fixedPriority < 0) {
            negative.push_back(listener);
        } else {
            positive.push_back(listener);
        }
    }
    auto byPriority = [](const EventListener* l, const EventListener* r) {
        return l->_fixedPriority < r->_fixedPriority;
    };
    // Stable, so listeners with equal priority keep their order in the list.
    std::stable_sort(negative.begin(), negative.end(), byPriority);
    std::stable_sort(positive.begin(), positive.end(), byPriority);

    // Ranking walks the whole running scene, so it is skipped when no listener with this ID hangs
    // on a node.
    if (!sceneGraph.empty()) {
        std::unordered_map<const Node*, DrawRank> ranks;
        size_t counter = 0;
        if (Scene* scene = Director::getInstance()->getRunningScene()) {
            rankNodes(scene, ranks, counter);
        }
        auto rankOf = [&](const EventListener* l) {
            auto it = ranks.find(l->_node);
            // Nodes outside the running scene are behind everything.
            return it == ranks.end() ? DrawRank{-1e30f, 0} : it->second;
        };
        // Front-most first: drawn last means higher global z, then later in draw order.
        std::stable_sort(sceneGraph.begin(), sceneGraph.end(),
                         [&](const EventListener* l, const EventListener* r) {
                             // For two nodes with global z 0 and order values 1 and 3, the one
                             // with 3 is drawn later and is asked first. A node with global z 5
                             // comes before both, whatever its order.
                             const DrawRank a = rankOf(l), b = rankOf(r);
                             if (a.globalZ != b.globalZ) return a.globalZ > b.globalZ;
                             if (a.order != b.order) return a.order > b.order;
                             // Several listeners on one node: the latest added first.
                             return l->_orderAdded > r->_orderAdded;
                         });
    }

    std::vector<EventListener*> ordered;
    ordered.reserve(negative.size() + sceneGraph.size() + positive.size());
    ordered.insert(ordered.end(), negative.begin(), negative.end());
    ordered.insert(ordered.end(), sceneGraph.begin(), sceneGraph.end());
    ordered.insert(ordered.end(), positive.begin(), positive.end());
    return ordered;
}

void EventDispatcher::dispatchEvent(Event* event) {
    // While disabled, events are dropped rather than queued, whatever their type.
    if (!event || !_enabled) return;
    if (event->getType() == Event::Type::TOUCH) {
        dispatchTouchEvent(static_cast<EventTouch*>(event));
        return;
    }
    std::string listenerID;
    if (event->getType() == Event::Type::KEYBOARD) {
        listenerID = EventListenerKeyboard::LISTENER_ID;
    } else {
        listenerID = static_cast<EventCustom*>(event)->getEventName();
    }
    // From here until the matching decrement, callbacks can't cause entries to be taken out of
    // _listeners.
    ++_dispatchDepth;
    // These references last until the function returns, so a listener removed by a callback
    // outlives the release in purgeRemoved() below.
    std::vector<RefPtr<EventListener>> listeners;
    for (EventListener* listener : sortedListeners(listenerID))
        listeners.emplace_back(listener);
    for (const auto& listener : listeners) {
        // Checked before each listener, so a stop made in a callback takes effect from the next
        // one on, and an event that arrives already stopped reaches nobody.
        if (event->isStopped()) break;
        if (!isUsable(listener.get())) continue;
        event->_currentTarget = listener->_node;
        if (event->getType() == Event::Type::KEYBOARD) {
            auto* keyboard = static_cast<EventListenerKeyboard*>(listener.get());
            auto* keyEvent = static_cast<EventKeyboard*>(event);
            const auto& callback =
                keyEvent->isPressed() ? keyboard->onKeyPressed : keyboard->onKeyReleased;
            if (callback) callback(keyEvent->getKeyCode(), event);
        } else {
            auto* custom = static_cast<EventListenerCustom*>(listener.get());
            if (custom->_callback) custom->_callback(static_cast<EventCustom*>(event));
        }
    }
    event->_currentTarget = nullptr;
    --_dispatchDepth;
    purgeRemoved();
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
    EventCustom event(eventName, userData);
    dispatchEvent(&event);
}

// Offers one touch to the one-by-one listeners in order. Returning true from onTouchBegan claims
// the touch id, and the later phases go just to listeners holding that claim. `swallowed` is set
// when a claiming listener swallows touches, which ends the loop and keeps the touch from the
// all-at-once listeners.
void EventDispatcher::dispatchOneByOne(EventTouch* event, Touch* touch,
                                       const std::vector<EventListener*>& listeners,
                                       bool& swallowed) {
    const auto code = event->getEventCode();
    const int id = touch->getID();
    for (EventListener* base : listeners) {
        if (event->isStopped()) break;
        auto* listener = static_cast<EventListenerTouchOneByOne*>(base);
        if (!isUsable(listener)) continue;
        event->_currentTarget = listener->_node;
        bool claimed = false;
        if (code == EventTouch::EventCode::BEGAN) {
            if (listener->onTouchBegan && listener->onTouchBegan(touch, event)) {
                // A listener that removed itself inside its own callback gets no stored claim, but
                // its true result still counts for swallowing this touch.
                if (listener->isRegistered()) listener->_claimed.insert(id);
                claimed = true;
            }
        } else if (listener->_claimed.count(id)) {
            claimed = true;
            if (code == EventTouch::EventCode::MOVED) {
                if (listener->onTouchMoved) listener->onTouchMoved(touch, event);
            } else {
                // The claim goes before the callback runs, and also when there is no callback for
                // this phase.
                listener->_claimed.erase(id);
                const auto& callback = code == EventTouch::EventCode::ENDED
                                           ? listener->onTouchEnded
                                           : listener->onTouchCancelled;
                if (callback) callback(touch, event);
            }
        }
        if (claimed && listener->isSwallowTouches()) {
            swallowed = true;
            break;
        }
    }
    event->_currentTarget = nullptr;
}

// Runs in two passes. If touch 1 is swallowed, touch 2 is stopped and touch 3 is neither, the
// second pass receives a list holding just touch 3.
void EventDispatcher::dispatchTouchEvent(EventTouch* event) {
    ++_dispatchDepth;
    const auto code = event->getEventCode();
    std::vector<RefPtr<EventListener>> keepOneByOne, keepAllAtOnce;
    const auto oneByOne = sortedListeners(EventListenerTouchOneByOne::LISTENER_ID);
    const auto allAtOnce = sortedListeners(EventListenerTouchAllAtOnce::LISTENER_ID);
    for (EventListener* l : oneByOne)
        keepOneByOne.emplace_back(l);
    for (EventListener* l : allAtOnce)
        keepAllAtOnce.emplace_back(l);

    std::vector<Touch*> remaining;
    for (Touch* touch : event->getTouches()) {
        RefPtr<Touch> keepTouch(touch);
        bool swallowed = false;
        // Reset for every touch, so that stopping one doesn't hide the next from the listeners.
        event->_stopped = false;
        dispatchOneByOne(event, touch, oneByOne, swallowed);
        const bool stopped = event->isStopped();
        // dispatchOneByOne() can break off before reaching a claimant, and it skips paused ones,
        // so their claims are still there. A leftover claim would match a later touch with the
        // same id that the listener never accepted.
        if (code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED) {
            // The finger is gone: no claim on its id may outlive it, whoever stopped it.
            for (EventListener* l : oneByOne) {
                static_cast<EventListenerTouchOneByOne*>(l)->_claimed.erase(touch->getID());
            }
        }
        if (!swallowed && !stopped) remaining.push_back(touch);
    }
    // The last touch may have left the flag set, which would end the second pass before its first
    // listener.
    event->_stopped = false;

    if (!remaining.empty()) {
        for (EventListener* base : allAtOnce) {
            if (event->isStopped()) break;
            auto* listener = static_cast<EventListenerTouchAllAtOnce*>(base);
            if (!isUsable(listener)) continue;
            event->_currentTarget = listener->_node;
            const EventListenerTouchAllAtOnce::Callback* callback = nullptr;
            switch (code) {
                case EventTouch::EventCode::BEGAN:
                    callback = &listener->onTouchesBegan;
                    break;
                case EventTouch::EventCode::MOVED:
                    callback = &listener->onTouchesMoved;
                    break;
                case EventTouch::EventCode::ENDED:
                    callback = &listener->onTouchesEnded;
                    break;
                case EventTouch::EventCode::CANCELLED:
                    callback = &listener->onTouchesCancelled;
                    break;
            }
            // The pointer is checked for a matching phase, the function behind it for being set; a
            // listener may handle just some of the phases.
            if (callback && *callback) (*callback)(remaining, event);
        }
        event->_currentTarget = nullptr;
    }
    --_dispatchDepth;
    purgeRemoved();
}

// Pending listeners are included and removed ones left out, so the result reflects changes made
// during a dispatch at once. The pointers are not retained for the caller.
std::vector<EventListener*> EventDispatcher::getEventListeners() const {
    std::vector<EventListener*> result;
    for (auto* list : {&_listeners, &_pendingAdds}) {
        for (EventListener* listener : *list) {
            if (listener->isRegistered()) result.push_back(listener);
        }
    }
    return result;
}

std::vector<EventListener*> EventDispatcher::getEventListenersForTarget(const Node* node) const {
    std::vector<EventListener*> result;
    for (EventListener* listener : getEventListeners()) {
        // Passing null matches the listeners with fixed priority, since their node is null.
        if (listener->_node == node) result.push_back(listener);
    }
    return result;
}

// Also true for paused or disabled listeners, and for one added during the current dispatch that
// isn't receiving events yet.
bool EventDispatcher::hasEventListener(const std::string& listenerID) const {
    for (EventListener* listener : getEventListeners()) {
        if (listener->getListenerID() == listenerID) return true;
    }
    return false;
}

}  // namespace engine
