// Touch wrappers on plain nodes, bone tap areas and the screen lock.
#include "Scene/nailpreset/core/NodeHelper.h"

#include "engine/armature/Armature.h"
#include "engine/armature/Bone.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"

namespace {

// The touch in the space the node's bounding box is given in. A node without a parent is a
// root, whose bounding box is already in world space.
engine::Vec2 touchInParentSpace(const engine::Node* node, const engine::Touch* touch) {
    const engine::Node* parent = node->getParent();
    // With an unscaled parent at (100, 50), a touch at (130, 70) becomes (30, 20), which can be
    // compared with the box of a child placed in that parent.
    return parent ? parent->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
}

}  // namespace

NodeHelper* NodeHelper::_pHelper = nullptr;

// Created on the first call and not deleted here, so the listeners that capture the helper can go
// on using it.
NodeHelper* NodeHelper::getInstance() {
    if (!_pHelper) _pHelper = new NodeHelper();
    return _pHelper;
}

// Shared base of the add functions. The listener is tied to the node in the scene graph, so its
// closures may hold the bare node pointer. The callback gets phase 0 for began, 1 for moved, 2 for
// ended and 3 for cancelled.
void NodeHelper::setNodeEvent(engine::Node* node, bool move, const NodeEventCallback& callback,
                              bool swallow) {
    if (!node) {
        engine::log("NodeHelper::setNodeEvent: no node to listen on");
        return;
    }
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallow);
    // The callbacks are copied out before they run: a callback may remove the node, and the
    // listener (holding these closures) with it.
    listener->onTouchBegan = [this, node, callback](engine::Touch* touch, engine::Event* event) {
        // Hiding a parent leaves the child's own flag set, so the whole chain is checked before a
        // touch is claimed.
        if (!isAncestorsVisible(node)) return false;
        if (!node->getBoundingBox().containsPoint(touchInParentSpace(node, touch))) return false;
        const NodeEventCallback report = callback;
        // An empty callback is allowed: the touch is still claimed by the return below, which the
        // screen lock relies on. Nothing after the report uses the node, as the callback may have
        // removed it.
        if (report) report({node, 0, touch, event});
        return true;
    };
    listener->onTouchMoved = [node, move, callback](engine::Touch* touch, engine::Event* event) {
        // The node moves before the report, so the callback reads the new position. There is no
        // hit test here: once claimed, a touch is followed even when it leaves the node's box.
        if (move) node->setPosition(node->getPosition() + touch->getDelta());
        const NodeEventCallback report = callback;
        if (report) report({node, 1, touch, event});
    };
    listener->onTouchEnded = [node, callback](engine::Touch* touch, engine::Event* event) {
        const NodeEventCallback report = callback;
        if (report) report({node, 2, touch, event});
    };
    listener->onTouchCancelled = [node, callback](engine::Touch* touch, engine::Event* event) {
        const NodeEventCallback report = callback;
        if (report) report({node, 3, touch, event});
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, node);
}

void NodeHelper::addNodeEvent(engine::Node* node, const NodeEventCallback& callback, bool swallow) {
    setNodeEvent(node, false, callback, swallow);
}

void NodeHelper::addNodeMoveEvent(engine::Node* node, const NodeEventCallback& callback) {
    setNodeEvent(node, true, callback, true);
}

void NodeHelper::addBoneEvent(engine::Node* parent, engine::Armature* armature,
                              const std::string& boneName, const NodeEventCallback& callback) {
    if (!armature) {
        engine::log("%s", kNoArmatureMessage);
        return;
    }
    // The armature has to be checked before this lookup, and the bone before its display is asked
    // for.
    engine::Bone* bone = armature->getBone(boneName);
    if (!bone) {
        engine::log("%s", kNoBoneMessage);
        return;
    }
    engine::Node* display = bone->getDisplayRenderNode();
    if (!display || !parent) {
        engine::log("NodeHelper::addBoneEvent: bone %s has no display or no parent to tap on",
                    boneName.c_str());
        return;
    }
    const engine::Size size = display->getContentSize();
    engine::Node* area = engine::Node::create();
    area->setName(boneName);
    area->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The position is taken once, from the middle of the display as it stands now; the area does
    // not follow the bone's later movement.
    area->setPosition(display->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    area->setContentSize(size);
    // The hit test uses the bounding box, which includes scale: a display 100 wide on a bone with
    // scaleX 0.5 gives a tap area 50 wide, still centred because of the middle anchor.
    area->setScaleX(bone->getBoneData()->scaleX);
    area->setScaleY(bone->getBoneData()->scaleY);
    parent->addChild(area);
    setNodeEvent(area, false, callback, true);
}

// The node itself counts as well as its ancestors. A null node passes, since the loop has nothing
// to check.
bool NodeHelper::isAncestorsVisible(engine::Node* node) const {
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

void NodeHelper::lockScreen() {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    // The tag keeps it to one lock per scene. Locks are not counted: after two calls here a single
    // unlockScreen frees the screen.
    if (!scene || scene->getChildByTag(kScreenLockTag)) return;
    const engine::Size visible = director->getVisibleSize();
    engine::LayerColor* lock = createLayerColor(engine::Rect(0, 0, visible.width, visible.height),
                                                engine::Color4B(255, 0, 0, 0));
    if (!lock) return;
    // createLayerColor anchors at the middle. At position (0, 0) a 640 wide lock would then span
    // -320 to 320; the corner anchor makes it span 0 to 640.
    lock->setAnchorPoint(engine::Vec2(0, 0));
    lock->setGlobalZOrder(kScreenLockGlobalZOrder);
    lock->setLocalZOrder(kScreenLockLocalZOrder);
    lock->setTag(kScreenLockTag);
    scene->addChild(lock);
    // No callback is needed: claiming and swallowing the touch is the whole effect. The layer's
    // colour has alpha 0 but the node still counts as visible, so the hit test accepts it.
    addNodeEvent(lock, nullptr, true);
}

void NodeHelper::unlockScreen() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    // Looks only in the scene running now, and does nothing when that scene holds no lock.
    if (engine::Node* lock = scene->getChildByTag(kScreenLockTag)) {
        lock->removeFromParentAndCleanup(true);
    }
}
