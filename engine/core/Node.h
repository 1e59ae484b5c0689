#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/AffineTransform.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace engine {

class Renderer;
class Action;
class Touch;
class Scheduler;
class ActionManager;
class EventDispatcher;

// A node of the scene graph. Children are held with a reference and kept sorted by local
// z-order; equal z-orders keep the order in which they were added (or last reordered).
class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    static Node* create();
    // Prefer create(); public so the two-phase factory helpers can reach it.
    Node();
    ~Node() override;

    virtual bool init();

    // --- geometry ---
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return _position; }
    void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    // Position as a fraction of the parent's content size.
    void setNormalizedPosition(const Vec2& normalized);

    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorPointForPosition; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return _contentSize; }
    // Where the content rectangle starts in the node's own space: (0, 0) for most nodes; an
    // armature's displays lie around its origin. The anchor point is a fraction of this
    // rectangle, the bounding box is this rectangle in the parent's space, and an ignored
    // anchor puts the rectangle's corner at the position.
    const Vec2& getContentOrigin() const { return _contentOrigin; }
    Rect getContentRect() const { return Rect(_contentOrigin, _contentSize); }

    virtual void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    // The x scale when both are equal (as the common case).
    float getScale() const { return _scaleX; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }

    // Degrees, clockwise.
    virtual void setRotation(float degrees);
    float getRotation() const { return _rotation; }

    virtual void setVisible(bool visible);
    bool isVisible() const { return _visible; }

    // --- colour and opacity ---
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return _realOpacity; }
    uint8_t getDisplayedOpacity() const { return _displayedOpacity; }
    virtual void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return _cascadeOpacityEnabled; }
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);

    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return _realColor; }
    const Color3B& getDisplayedColor() const { return _displayedColor; }
    virtual void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return _cascadeColorEnabled; }
    virtual void updateDisplayedColor(const Color3B& parentColor);

    // --- ordering ---
    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return _localZOrder; }
    // Nodes with a higher global z-order are drawn after all others (the renderer sorts).
    virtual void setGlobalZOrder(float z);
    float getGlobalZOrder() const { return _globalZOrder; }
    // Arrival order among siblings of equal z; larger means added (or reordered) later.
    uint64_t getOrderOfArrival() const { return _orderOfArrival; }

    // --- identity and user data ---
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    void setName(const std::string& name) { _name = name; }
    const std::string& getName() const { return _name; }
    // Held with a reference until replaced or the node goes.
    void setUserObject(Ref* object);
    Ref* getUserObject() const { return _userObject; }
    void setUserData(void* data) { _userData = data; }
    void* getUserData() const { return _userData; }

    // --- hierarchy ---
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    template <typename T>
    T* getChildByName(const std::string& name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }
    // Calls `visitor` on each direct child in draw order until it returns true.
    void enumerateChildren(const std::function<bool(Node*)>& visitor) const;
    // Children sorted by local z-order and arrival.
    const std::vector<Node*>& getChildren() const;
    size_t getChildrenCount() const { return _children.size(); }
    Node* getParent() const { return _parent; }
    void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    // Sets the child's z-order and moves it in front of siblings with the same z-order.
    virtual void reorderChild(Node* child, int localZOrder);
    void sortAllChildren() const;
    bool isAncestorOf(const Node* node) const;

    // --- transforms ---
    virtual AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    // Content rectangle in the parent's space (what a node draws, for nodes whose drawing is
    // not their content rectangle).
    virtual Rect getBoundingBox() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // Relative to the anchor point instead of the bottom-left corner.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    // A touch's location (design points) in this node's space.
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;

    // --- layout ---
    // Runs the layout that this node keeps pending until its next drawing (list and page
    // views, carousels); nothing for plain nodes. Drawing calls it, and so can code that
    // reads positions without drawing (headless runs, tests, a scroll to an item).
    virtual void layoutIfNeeded() {}
    // layoutIfNeeded on this node, then on every descendant, parents first.
    void layoutTreeIfNeeded();

    // --- lifecycle ---
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and schedules and drops event listeners, for this node and its children.
    virtual void cleanup();
    bool isRunning() const { return _running; }
    // Called at the end of onEnter / the start of onExit, for code that only holds the node.
    void setOnEnterCallback(std::function<void()> callback) {
        _onEnterCallback = std::move(callback);
    }
    void setOnExitCallback(std::function<void()> callback) {
        _onExitCallback = std::move(callback);
    }
    // Pauses or resumes this node's schedules, actions and event listeners.
    void pause();
    void resume();

    // --- drawing ---
    // Children with negative z first, then draw(), then the rest; nothing when invisible.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld,
                       uint32_t parentFlags);
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint32_t flags);

    // --- actions ---
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- schedules ---
    using ScheduleCallback = std::function<void(float)>;
    // Every `interval` seconds (0 = every frame), `repeat` extra times after the first
    // (kRepeatForever by default), first after `delay`.
    void schedule(const ScheduleCallback& callback, const std::string& key);
    void schedule(const ScheduleCallback& callback, float interval, const std::string& key);
    void schedule(const ScheduleCallback& callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(const ScheduleCallback& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;
    // Calls update(dt) every frame.
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt);

    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;
    EventDispatcher* getEventDispatcher() const;

protected:
    // Subclasses that tint vertices react to displayed colour or opacity changes here.
    virtual void updateColor() {}
    // Gives every child (and grandchild...) the parent's running hooks.
    void forEachChildSnapshot(const std::function<void(Node*)>& fn);
    void setParent(Node* parent) { _parent = parent; }
    void markTransformDirty() { _transformDirty = true; }
    void setContentOrigin(const Vec2& origin);

    bool _running = false;
    // Between onEnterTransitionDidFinish and onExit.
    bool _transitionFinished = false;
    bool _visible = true;

private:
    void insertChild(Node* child, int localZOrder);
    void detachChild(Node* child, size_t index, bool cleanup);
    void updateCascadeOpacity();
    void updateCascadeColor();

    Vec2 _position;
    Vec2 _anchorPoint;
    Size _contentSize;
    Vec2 _contentOrigin;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    float _rotation = 0.0f;
    bool _ignoreAnchorPointForPosition = false;

    uint8_t _realOpacity = 255;
    uint8_t _displayedOpacity = 255;
    bool _cascadeOpacityEnabled = false;
    Color3B _realColor = Color3B::WHITE;
    Color3B _displayedColor = Color3B::WHITE;
    bool _cascadeColorEnabled = false;

    int _localZOrder = 0;
    float _globalZOrder = 0.0f;
    uint64_t _orderOfArrival = 0;

    int _tag = INVALID_TAG;
    std::string _name;
    Ref* _userObject = nullptr;
    void* _userData = nullptr;

    Node* _parent = nullptr;
    mutable std::vector<Node*> _children;
    mutable bool _childrenNeedSort = false;

    mutable bool _transformDirty = true;
    mutable AffineTransform _transform;

    std::function<void()> _onEnterCallback;
    std::function<void()> _onExitCallback;
};

}  // namespace engine
