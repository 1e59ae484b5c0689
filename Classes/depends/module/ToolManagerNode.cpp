/*
 * Passes the scene's touches to the tool runtime and tells it when this node leaves the stage or
 * goes for good. The listener made in init sends later events only for a touch whose began handler
 * returned true. A detached node has no manager: it takes no touches and reports nothing.
 */
#include "depends/module/ToolManagerNode.h"

#include "depends/module/ToolManager.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"

using engine::Event;
using engine::Touch;

ToolManagerNode* ToolManagerNode::create(ToolManager* manager) {
    return engine::createAutoreleased<ToolManagerNode>(manager);
}

bool ToolManagerNode::init(ToolManager* manager) {
    if (!Node::init() || !manager) return false;
    _manager = manager;
    setName("ToolManager");
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event*) {
        // Refused counts as taken too, so a touch that hit a tool but was turned down does not
        // reach what lies behind.
        return _manager &&
               _manager->touchBegan(touch->getID(), touch->getLocation()) != ToolTouchResult::None;
    };
    listener->onTouchMoved = [this](Touch* touch, Event*) {
        if (_manager) _manager->touchMoved(touch->getID(), touch->getLocation());
    };
    listener->onTouchEnded = [this](Touch* touch, Event*) {
        if (_manager) _manager->touchEnded(touch->getID(), touch->getLocation());
    };
    listener->onTouchCancelled = [this](Touch* touch, Event*) {
        if (_manager) _manager->touchCancelled(touch->getID(), touch->getLocation());
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

ToolManagerNode::~ToolManagerNode() {
    // Covers a node freed without cleanup; after cleanup the pointer is null and nothing is
    // reported twice.
    if (_manager) _manager->onNodeGone(this);
}

void ToolManagerNode::onExit() {
    if (_manager) _manager->onNodeExit(this);
    Node::onExit();
}

void ToolManagerNode::cleanup() {
    if (_manager) {
        ToolManager* manager = _manager;
        // Cleared first, so nothing that onNodeGone sets off can come back through this node.
        _manager = nullptr;
        manager->onNodeGone(this);
    }
    Node::cleanup();
}
