/*
 * Registers a touch listener once the base canvas is ready, and feeds world touch points to the
 * inherited paint overloads.
 */
#include "depends/component/scribble/ScribbleTouchNode.h"

#include <new>

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"

ScribbleTouchNode* ScribbleTouchNode::create(const engine::Size& size) {
    return startCanvas(new (std::nothrow) ScribbleTouchNode(), size);
}

bool ScribbleTouchNode::initWithSize(const engine::Size& size) {
    if (!ScribbleNode::initWithSize(size)) return false;
    _listener = engine::EventListenerTouchOneByOne::create();
    _listener->setSwallowTouches(true);
    _listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        // A refused touch sends no moves here, so enabling the canvas halfway through a touch does
        // not pick it up.
        if (!_enabled) return false;
        paint(touch->getLocation());
        return true;
    };
    _listener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) {
        // Checked again because the canvas may be disabled while a claimed touch is still moving.
        if (_enabled) paint(touch->getPreviousLocation(), touch->getLocation());
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(_listener.get(), this);
    return true;
}
