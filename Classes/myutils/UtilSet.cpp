/*
 * Shared helpers around the running scene: a touch lock, touch callbacks for nodes, drawing nodes
 * into a texture, delayed calls, random numbers, armature loading and search by name. The screen
 * lock keeps no flag of its own; its state is the presence of a tagged child in the running scene.
 * A capture changes the nodes it draws and puts them back before it returns. Delayed calls are
 * scheduled on the single instance, told apart by a running number.
 */
#include "myutils/UtilSet.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/render/RenderTexture.h"
#include "myutils/NodePlacements.h"

namespace {

// A node counts as visible only if it and all its ancestors are, since a hidden parent hides its
// children while their own flags stay set.
bool isVisibleUpToRoot(const engine::Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

}  // namespace

UtilSet* UtilSet::_instance = nullptr;

UtilSet* UtilSet::getInstance() {
    if (!_instance) _instance = new UtilSet();
    return _instance;
}

void UtilSet::lockScreen() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    // Locks do not nest: a second call only logs, and one unlockScreen() undoes them both. The
    // lock belongs to the scene running at this moment, so another scene that runs later is not
    // locked by it.
    if (scene->getChildByTag(kScreenLockTag)) {
        engine::log("%s", kAlreadyLockedMessage);
        return;
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Alpha 0 keeps the layer unseen; it is there to carry the touch listener.
    engine::LayerColor* lock =
        engine::LayerColor::create(engine::Color4B(255, 0, 0, 0), visible.width, visible.height);
    if (!lock) return;
    lock->setContentSize(visible);
    lock->setAnchorPoint(engine::Vec2(0, 0));
    lock->setPosition(0, 0);
    lock->setLocalZOrder(std::numeric_limits<int>::max());
    lock->setTag(kScreenLockTag);
    scene->addChild(lock, kScreenLockZOrder);

    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Claiming every touch, together with swallowing, is what keeps them from listeners that come
    // after the lock.
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, lock);
}

void UtilSet::unlockScreen() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    if (engine::Node* lock = scene->getChildByTag(kScreenLockTag)) {
        lock->removeFromParentAndCleanup(true);
    }
}

bool UtilSet::isScreenLocked() const {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    return scene && scene->getChildByTag(kScreenLockTag) != nullptr;
}

void UtilSet::addNodeEvent(engine::Node* node, engine::EventDispatcher* dispatcher,
                           const NodeTouchCallback& callback) {
    if (!node || !dispatcher) {
        engine::log("UtilSet::addNodeEvent: no node or no dispatcher");
        return;
    }
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // The callback is copied into each handler, so the caller's own may go away; the node is held
    // as a bare pointer.
    listener->onTouchBegan = [node, callback](engine::Touch* touch, engine::Event*) {
        if (!isVisibleUpToRoot(node)) return false;
        engine::Vec2 point = touch->getLocation();
        // The bounding box is in the parent's coordinates, so the touch point is brought there
        // first. A node without a parent is tested with the point as it came.
        if (engine::Node* parent = node->getParent()) point = parent->convertToNodeSpace(point);
        if (!node->getBoundingBox().containsPoint(point)) return false;
        if (callback) callback(node, kNodeTouchBegan);
        return true;
    };
    listener->onTouchMoved = [node, callback](engine::Touch*, engine::Event*) {
        // There is no second hit test: once a touch began on the node, its moves and its end are
        // reported even when the finger has left the box.
        if (callback) callback(node, kNodeTouchMoved);
    };
    listener->onTouchEnded = [node, callback](engine::Touch*, engine::Event*) {
        if (callback) callback(node, kNodeTouchEnded);
    };
    listener->onTouchCancelled = [node, callback](engine::Touch*, engine::Event*) {
        if (callback) callback(node, kNodeTouchCancelled);
    };
    dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
}

engine::RenderTexture* UtilSet::captureScreen(const std::vector<engine::Node*>& nodes,
                                              const engine::Size& size) {
    return capture(nodes, size, engine::Vec2(0, 0), false);
}

engine::RenderTexture* UtilSet::captureScreenHZ(const std::vector<engine::Node*>& nodes,
                                                const engine::Size& size,
                                                const engine::Vec2& offset) {
    return capture(nodes, size, offset, true);
}

engine::RenderTexture* UtilSet::capture(const std::vector<engine::Node*>& nodes,
                                        const engine::Size& size, const engine::Vec2& offset,
                                        bool withDepthStencil) {
    engine::Director* director = engine::Director::getInstance();
    if (!director->getRenderer()) {
        engine::log("UtilSet: no renderer, nothing can be captured");
        return nullptr;
    }
    const engine::Size visible = director->getVisibleSize();
    // The larger ratio makes a screen-sized node cover the whole texture, cropping what sticks
    // out. For a visible size of 960 by 640 and a texture of 480 by 480 the ratios are 0.5 and
    // 0.75; 0.75 makes it 720 by 480.
    const float scale = std::max(size.width / visible.width, size.height / visible.height);
    // Must be taken before the loop below, which overwrites the values it remembers.
    const NodePlacements saved(nodes);
    for (engine::Node* node : nodes) {
        node->setIgnoreAnchorPointForPosition(false);
        node->setScale(scale);
        node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        node->setPosition(size.width / 2 + offset.x, size.height / 2 + offset.y);
    }

    const int width = static_cast<int>(size.width);
    const int height = static_cast<int>(size.height);
    // end() draws at once, so the texture is complete before the nodes are put back.
    engine::RenderTexture* texture = engine::RenderTexture::create(
        width, height, engine::PixelFormat::RGBA8888, withDepthStencil);
    if (texture) {
        texture->begin();
        // Drawn in list order, so later nodes lie over earlier ones.
        for (engine::Node* node : nodes)
            texture->visitNode(node);
        texture->end();
    }
    // Runs also when no texture could be made, as the nodes have been moved by then.
    saved.restore();
    return texture;
}

void UtilSet::delayInvoked(float delay, const std::function<void(float)>& function) {
    char key[32];
    // Each call takes a new number, so several pending delays have keys of their own under the one
    // target.
    std::snprintf(key, sizeof key, "di_key%ld", _delayedCallCount++);
    // Never scheduled paused: the scheduler pauses a whole target for that flag and nothing
    // would resume it, freezing this and every later delayed call. A paused director does not
    // tick, so the delay still waits out the pause.
    engine::Director::getInstance()->getScheduler()->schedule(function, this, 0, 0, delay, false,
                                                              key);
}

// Both ends are included: for 1 to 6 the span is 6, the remainder 0 to 5 and the result 1 to 6.
// Equal ends give that value.
int UtilSet::random(int min, int max) {
    if (max < min) {
        engine::log("Assert failed: %s", kBadRangeMessage);
        return min;
    }
    const long span = static_cast<long>(max) - min + 1;
    return static_cast<int>(lrand48() % span + min);
}

engine::Armature* UtilSet::createArmature(const std::string& file, const std::string& name) {
    engine::ArmatureDataManager* armatures = engine::ArmatureDataManager::getInstance();
    // Read afresh: a file read before may have been replaced since.
    armatures->forgetArmatureFile(file);
    armatures->addArmatureFileInfo(file);
    // Has to stand between loading the file's data and removing it, because the armature is built
    // by name from that data.
    engine::Armature* armature = engine::Armature::create(name);
    // The armature keeps what it uses; the shared data goes.
    armatures->removeArmatureFileInfo(file);
    return armature;
}

// Looks at a node before its children and finishes one child's branch before the next, so with
// duplicate names the first in that order wins. The root itself can be the match.
engine::Node* findNodeByName(engine::Node* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->getName() == name) return root;
    for (engine::Node* child : root->getChildren()) {
        if (engine::Node* found = findNodeByName(child, name)) return found;
    }
    return nullptr;
}

engine::ui::Widget* UtilSet::findViewByName(engine::Node* root, const std::string& name,
                                            const WidgetTouchCallback& callback) {
    return findViewByName<engine::ui::Widget>(root, name, callback);
}
