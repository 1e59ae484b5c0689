#pragma once

#include "engine/core/Node.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"

// A one-by-one touch listener that hands the four phases of a touch to an object's member
// functions (virtual ones dispatch as usual) and swallows the touches it claims. It is
// registered with the scene-graph priority of `priorityNode` and goes with that node.
template <typename T>
engine::EventListenerTouchOneByOne* addTouchHooks(T* target, engine::Node* priorityNode,
                                                  bool (T::*began)(engine::Touch*, engine::Event*),
                                                  void (T::*moved)(engine::Touch*, engine::Event*),
                                                  void (T::*ended)(engine::Touch*, engine::Event*),
                                                  void (T::*cancelled)(engine::Touch*,
                                                                       engine::Event*)) {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [target, began](engine::Touch* touch, engine::Event* event) {
        return (target->*began)(touch, event);
    };
    listener->onTouchMoved = [target, moved](engine::Touch* touch, engine::Event* event) {
        (target->*moved)(touch, event);
    };
    listener->onTouchEnded = [target, ended](engine::Touch* touch, engine::Event* event) {
        (target->*ended)(touch, event);
    };
    listener->onTouchCancelled = [target, cancelled](engine::Touch* touch, engine::Event* event) {
        (target->*cancelled)(touch, event);
    };
    priorityNode->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                               priorityNode);
    return listener;
}
