/*
 * Keeps a tree of reference-counted nodes and walks it to draw, to enter and leave the stage, and
 * to pass colour and opacity down. Geometry setters store a value and mark the matrix stale, order
 * changes mark the child list, and the getters do the work later, on demand. addChild() and
 * detachChild() tie a child's lifecycle hooks to whether the parent is running, so a child of a
 * running node enters at once. The director's managers hold actions, schedules and event listeners
 * by node, so the destructor and cleanup() must remove them there.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/math/MathUtil.h"

namespace engine {
namespace {
uint64_t nextOrderOfArrival() {
    static uint64_t counter = 0;
    return ++counter;
}

// Strict order for sorting siblings: lower z first, then lower arrival. With (z, arrival) of (1,
// 4), (0, 9) and (1, 2) the result is (0, 9), (1, 2), (1, 4).
bool drawsBefore(const Node* a, const Node* b) {
    if (a->getLocalZOrder() != b->getLocalZOrder())
        return a->getLocalZOrder() < b->getLocalZOrder();
    return a->getOrderOfArrival() < b->getOrderOfArrival();
}
}  // namespace

Node* Node::create() {
    return createAutoreleased<Node>();
}

Node::Node() = default;

// Children that others still hold outlive this node, so their back pointer is cleared before the
// reference goes. No exit hooks run here.
Node::~Node() {
    for (Node* child : _children) {
        child->_parent = nullptr;
        child->release();
    }
    _children.clear();
    if (_userObject) _userObject->release();
    Director* director = Director::getInstance();
    director->getActionManager()->removeAllActionsFromTarget(this);
    director->getScheduler()->unscheduleAllForTarget(this);
    director->getEventDispatcher()->removeEventListenersForTarget(this);
}

bool Node::init() {
    return true;
}

Scheduler* Node::getScheduler() const {
    return Director::getInstance()->getScheduler();
}
ActionManager* Node::getActionManager() const {
    return Director::getInstance()->getActionManager();
}
EventDispatcher* Node::getEventDispatcher() const {
    return Director::getInstance()->getEventDispatcher();
}

// --- geometry ---

void Node::setPosition(const Vec2& position) {
    _position = position;
    // Children keep their own matrices relative to this node, so they need no mark; world matrices
    // are composed on request.
    _transformDirty = true;
}

void Node::setNormalizedPosition(const Vec2& normalized) {
    // Worked out once from the parent's size at this moment: (0.5, 0.25) in a 400 x 200 parent
    // gives (200, 50). A later change of parent or size does not move the node, and without a
    // parent it goes to (0, 0).
    const Size parentSize = _parent ? _parent->getContentSize() : Size::ZERO;
    setPosition(Vec2(normalized.x * parentSize.width, normalized.y * parentSize.height));
}

void Node::setAnchorPoint(const Vec2& anchor) {
    _anchorPoint = anchor;
    _transformDirty = true;
}

Vec2 Node::getAnchorPointInPoints() const {
    return Vec2(_contentOrigin.x + _anchorPoint.x * _contentSize.width,
                _contentOrigin.y + _anchorPoint.y * _contentSize.height);
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    _ignoreAnchorPointForPosition = ignore;
    _transformDirty = true;
}

void Node::setContentSize(const Size& size) {
    _contentSize = size;
    _transformDirty = true;
}

void Node::setContentOrigin(const Vec2& origin) {
    _contentOrigin = origin;
    _transformDirty = true;
}

void Node::layoutTreeIfNeeded() {
    layoutIfNeeded();
    // A layout may add or drop children; walk the ones there are now.
    const std::vector<Node*> children = getChildren();
    for (Node* child : children)
        child->layoutTreeIfNeeded();
}

void Node::setScale(float scale) {
    _scaleX = _scaleY = scale;
    _transformDirty = true;
}

void Node::setScale(float scaleX, float scaleY) {
    _scaleX = scaleX;
    _scaleY = scaleY;
    _transformDirty = true;
}

void Node::setScaleX(float scaleX) {
    _scaleX = scaleX;
    _transformDirty = true;
}

void Node::setScaleY(float scaleY) {
    _scaleY = scaleY;
    _transformDirty = true;
}

void Node::setRotation(float degrees) {
    _rotation = degrees;
    _transformDirty = true;
}

void Node::setVisible(bool visible) {
    _visible = visible;
}

// --- colour and opacity ---

void Node::setOpacity(uint8_t opacity) {
    _realOpacity = opacity;
    updateCascadeOpacity();
}

void Node::updateCascadeOpacity() {
    const uint8_t parentOpacity =
        _parent && _parent->isCascadeOpacityEnabled() ? _parent->getDisplayedOpacity() : 255;
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // The product is an int, so 255 * 255 fits, and the division rounds down: 128 under a parent
    // at 128 shows as 64.
    _displayedOpacity = static_cast<uint8_t>(_realOpacity * parentOpacity / 255);
    updateColor();
    if (_cascadeOpacityEnabled) {
        for (Node* child : _children)
            child->updateDisplayedOpacity(_displayedOpacity);
    }
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (_cascadeOpacityEnabled == enabled) return;
    _cascadeOpacityEnabled = enabled;
    // Switching off hands 255 down, which takes this node's share out of the children again.
    const uint8_t passed = enabled ? _displayedOpacity : 255;
    for (Node* child : _children)
        child->updateDisplayedOpacity(passed);
}

void Node::setColor(const Color3B& color) {
    _realColor = color;
    updateCascadeColor();
}

void Node::updateCascadeColor() {
    const Color3B parentColor =
        _parent && _parent->isCascadeColorEnabled() ? _parent->getDisplayedColor() : Color3B::WHITE;
    updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    _displayedColor = Color3B(static_cast<uint8_t>(_realColor.r * parentColor.r / 255),
                              static_cast<uint8_t>(_realColor.g * parentColor.g / 255),
                              static_cast<uint8_t>(_realColor.b * parentColor.b / 255));
    updateColor();
    if (_cascadeColorEnabled) {
        for (Node* child : _children)
            child->updateDisplayedColor(_displayedColor);
    }
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (_cascadeColorEnabled == enabled) return;
    _cascadeColorEnabled = enabled;
    const Color3B passed = enabled ? _displayedColor : Color3B::WHITE;
    for (Node* child : _children)
        child->updateDisplayedColor(passed);
}

// --- ordering ---

void Node::setLocalZOrder(int z) {
    if (_localZOrder == z) return;
    // The arrival number stays, unlike in reorderChild(), so among siblings of the new z the node
    // keeps its place by age.
    _localZOrder = z;
    if (_parent) _parent->_childrenNeedSort = true;
}

void Node::setGlobalZOrder(float z) {
    _globalZOrder = z;
}

void Node::setUserObject(Ref* object) {
    if (object == _userObject) return;
    // Retained before the old one is released, since the old object may hold the last reference to
    // the new one.
    if (object) object->retain();
    if (_userObject) _userObject->release();
    _userObject = object;
}

// --- hierarchy ---

void Node::addChild(Node* child) {
    addChild(child, child ? child->_localZOrder : 0);
}

void Node::addChild(Node* child, int localZOrder) {
    if (!child) {
        log("Node::addChild: no child");
        return;
    }
    if (child->_parent) {
        log("Node::addChild: the child has a parent already");
        return;
    }
    // A parentless child can still be the root of the tree this node is in; adding it would close
    // a loop, and the walks up through _parent would not end.
    if (child == this || child->isAncestorOf(this)) {
        log("Node::addChild: a node cannot contain itself");
        return;
    }
    insertChild(child, localZOrder);
    // The child is linked before its hooks run, so they can already use getParent(). It catches up
    // with the stage this node has reached: onEnter, and the end of the transition too if that has
    // passed.
    if (_running) {
        child->onEnter();
        if (_transitionFinished) child->onEnterTransitionDidFinish();
    }
    if (_cascadeOpacityEnabled) child->updateDisplayedOpacity(_displayedOpacity);
    if (_cascadeColorEnabled) child->updateDisplayedColor(_displayedColor);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    // Set before the insertion so that the enter hooks see the tag. It stays set even when the
    // child is refused.
    if (child) child->setTag(tag);
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child) child->setName(name);
    addChild(child, localZOrder);
}

void Node::insertChild(Node* child, int localZOrder) {
    // This reference belongs to the parent and is given back in detachChild() or the destructor.
    child->retain();
    child->_parent = this;
    child->_localZOrder = localZOrder;
    child->_orderOfArrival = nextOrderOfArrival();
    child->_transformDirty = true;
    _children.push_back(child);
    _childrenNeedSort = true;
}

void Node::sortAllChildren() const {
    if (!_childrenNeedSort) return;
    std::stable_sort(_children.begin(), _children.end(), drawsBefore);
    _childrenNeedSort = false;
}

const std::vector<Node*>& Node::getChildren() const {
    sortAllChildren();
    return _children;
}

Node* Node::getChildByTag(int tag) const {
    // With duplicate tags the first in draw order wins. INVALID_TAG is the default, so searching
    // for it finds the first untagged child.
    for (Node* child : getChildren()) {
        if (child->_tag == tag) return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    if (name.empty()) return nullptr;
    for (Node* child : getChildren()) {
        if (child->_name == name) return child;
    }
    return nullptr;
}

void Node::enumerateChildren(const std::function<bool(Node*)>& visitor) const {
    // References keep the children alive and the walk steady while the visitor edits the tree; a
    // child removed meanwhile is still visited.
    std::vector<RefPtr<Node>> snapshot(getChildren().begin(), getChildren().end());
    for (const auto& child : snapshot) {
        if (visitor(child.get())) return;
    }
}

bool Node::isAncestorOf(const Node* node) const {
    for (const Node* p = node ? node->_parent : nullptr; p; p = p->_parent) {
        if (p == this) return true;
    }
    return false;
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (_parent) _parent->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it == _children.end()) return;
    detachChild(child, static_cast<size_t>(it - _children.begin()), cleanup);
}

void Node::detachChild(Node* child, size_t index, bool cleanup) {
    // The child may be freed below; its hooks run while it is still ours.
    if (_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup the child's actions and schedules stay registered, paused by onExit if it
    // ran, and go on when the child enters again.
    if (cleanup) child->cleanup();
    // Hooks may have reordered or removed siblings; find the child again.
    auto it = std::find(_children.begin(), _children.end(), child);
    // A hook that removed the child itself has already given back the reference; a second release
    // would be one too many.
    if (it == _children.end()) return;
    (void)index;
    _children.erase(it);
    child->_parent = nullptr;
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!_children.empty())
        detachChild(_children.back(), _children.size() - 1, cleanup);
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->_parent != this) return;
    child->_localZOrder = localZOrder;
    child->_orderOfArrival = nextOrderOfArrival();
    _childrenNeedSort = true;
}

// --- transforms ---

AffineTransform Node::getNodeToParentTransform() const {
    if (!_transformDirty) return _transform;
    const Vec2 anchor = getAnchorPointInPoints();
    float x = _position.x;
    float y = _position.y;
    // A 200 x 100 node with anchor (0.5, 0.5) and content origin (0, 0), positioned at (0, 0),
    // gets its anchor placed at (100, 50), which leaves the corner at (0, 0).
    if (_ignoreAnchorPointForPosition) {
        // The position is the content rectangle's corner.
        x += anchor.x - _contentOrigin.x;
        y += anchor.y - _contentOrigin.y;
    }
    // Scale, then rotate clockwise, around the anchor point placed at the position.
    const float radians = -degreesToRadians(_rotation);
    const float cs = _rotation == 0.0f ? 1.0f : std::cos(radians);
    const float sn = _rotation == 0.0f ? 0.0f : std::sin(radians);
    const float a = cs * _scaleX;
    const float b = sn * _scaleX;
    const float c = -sn * _scaleY;
    const float d = cs * _scaleY;
    // The translation makes the anchor land on (x, y): scale 2, anchor (10, 5) and position (100,
    // 50) give 100 - 20 = 80 and 50 - 10 = 40, and 2 * 10 + 80 is 100 again.
    _transform = AffineTransform(a, b, c, d, x - (a * anchor.x + c * anchor.y),
                                 y - (b * anchor.x + d * anchor.y));
    _transformDirty = false;
    return _transform;
}

AffineTransform Node::getParentToNodeTransform() const {
    return getNodeToParentTransform().invert();
}

AffineTransform Node::getNodeToWorldTransform() const {
    // Own matrix first, then each ancestor's up to the root. The product is not cached, so a moved
    // ancestor shows at once, at the cost of a walk per call.
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = _parent; p; p = p->_parent) {
        t = AffineTransform::concat(t, p->getNodeToParentTransform());
    }
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().invert();
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(getContentRect());
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2::ZERO;
}

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    return touch ? convertToNodeSpaceAR(touch->getLocation()) : Vec2::ZERO;
}

// --- lifecycle ---

void Node::forEachChildSnapshot(const std::function<void(Node*)>& fn) {
    std::vector<RefPtr<Node>> snapshot(getChildren().begin(), getChildren().end());
    for (const auto& child : snapshot) {
        // A hook may have removed a later child; the reference keeps it alive, but it must not get
        // hooks from a parent it has left.
        if (child->_parent == this) fn(child.get());
    }
}

void Node::onEnter() {
    // Set before the children enter, so a child added by a hook enters through addChild().
    _running = true;
    _transitionFinished = false;
    resume();
    forEachChildSnapshot([](Node* child) {
        // Skips a child that a hook took out and put back, as addChild() has entered it already.
        if (!child->_running) child->onEnter();
    });
    if (_onEnterCallback) _onEnterCallback();
}

void Node::onEnterTransitionDidFinish() {
    _transitionFinished = true;
    forEachChildSnapshot([](Node* child) {
        if (child->_running) child->onEnterTransitionDidFinish();
    });
}

void Node::onExitTransitionDidStart() {
    forEachChildSnapshot([](Node* child) { child->onExitTransitionDidStart(); });
}

void Node::onExit() {
    // The callback and the children come before the pause and the cleared flag, so their exit code
    // still finds this node running.
    if (_onExitCallback) _onExitCallback();
    forEachChildSnapshot([](Node* child) {
        if (child->_running) child->onExit();
    });
    pause();
    _running = false;
    _transitionFinished = false;
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    getEventDispatcher()->removeEventListenersForTarget(this);
    forEachChildSnapshot([](Node* child) { child->cleanup(); });
}

void Node::pause() {
    // Covers this node alone, not its children. The scheduler keeps a mark and no count, so one
    // resume() undoes several pauses.
    getScheduler()->pauseTarget(this);
    getActionManager()->pauseTarget(this);
    getEventDispatcher()->pauseEventListenersForTarget(this);
}

void Node::resume() {
    getScheduler()->resumeTarget(this);
    getActionManager()->resumeTarget(this);
    getEventDispatcher()->resumeEventListenersForTarget(this);
}

// --- drawing ---

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld, uint32_t parentFlags) {
    if (!_visible) return;
    const AffineTransform nodeToWorld =
        AffineTransform::concat(getNodeToParentTransform(), parentToWorld);
    const auto& children = getChildren();
    size_t i = 0;
    // Relies on the order of getChildren(): with z -2, -1, 0 and 3, two children go below this
    // node's own drawing and two above. The live list is walked, so it must not change during
    // drawing.
    for (; i < children.size() && children[i]->_localZOrder < 0; ++i) {
        children[i]->visit(renderer, nodeToWorld, parentFlags);
    }
    draw(renderer, nodeToWorld, parentFlags);
    for (; i < children.size(); ++i)
        children[i]->visit(renderer, nodeToWorld, parentFlags);
}

void Node::draw(Renderer&, const AffineTransform&, uint32_t) {}

// --- actions ---

Action* Node::runAction(Action* action) {
    if (!action) {
        log("Node::runAction: no action");
        return nullptr;
    }
    // Before the node enters, the action is added paused; resume() in onEnter starts it.
    getActionManager()->addAction(action, this, !_running);
    return action;
}

void Node::stopAllActions() {
    getActionManager()->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    getActionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    getActionManager()->removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag) {
    getActionManager()->removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return getActionManager()->getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return getActionManager()->getNumberOfRunningActionsInTarget(this);
}

// --- schedules ---

void Node::schedule(const ScheduleCallback& callback, const std::string& key) {
    schedule(callback, 0.0f, kRepeatForever, 0.0f, key);
}

void Node::schedule(const ScheduleCallback& callback, float interval, const std::string& key) {
    schedule(callback, interval, kRepeatForever, 0.0f, key);
}

void Node::schedule(const ScheduleCallback& callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    // A node that is not running schedules paused and gets going in onEnter. The key identifies
    // the timer within this node: a live timer with the same key only gets the new interval.
    getScheduler()->schedule(callback, this, interval, repeat, delay, !_running, key);
}

void Node::scheduleOnce(const ScheduleCallback& callback, float delay, const std::string& key) {
    schedule(callback, 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    getScheduler()->unschedule(key, this);
}

void Node::unscheduleAllCallbacks() {
    getScheduler()->unscheduleAllForTarget(this);
}

bool Node::isScheduled(const std::string& key) const {
    return getScheduler()->isScheduled(key, this);
}

void Node::scheduleUpdate() {
    scheduleUpdateWithPriority(0);
}

void Node::scheduleUpdateWithPriority(int priority) {
    // Lower priorities run first. The lambda holds a bare pointer, so the entry has to be gone
    // before the node is, which the destructor sees to.
    getScheduler()->scheduleUpdate([this](float dt) { update(dt); }, this, priority, !_running);
}

void Node::unscheduleUpdate() {
    getScheduler()->unscheduleUpdate(this);
}

void Node::update(float) {}

}  // namespace engine
