// The carousel under the finger: press, drag, tap, and the fling or snap after release.
#include <cmath>

#include "Scene/headwear/component/CircularAdapter.h"
#include "Scene/headwear/component/CircularScrollView.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"

namespace {

// Both are per-frame schedules on this node; the names let a new touch stop the fling and leave
// the snap running.
constexpr const char* kFlingKey = "circular_fling";
constexpr const char* kSnapKey = "circular_snap";

}  // namespace

void CircularScrollView::setTouchEnable(bool enabled) {
    engine::EventDispatcher* dispatcher = getEventDispatcher();
    // Enabling twice replaces the listener rather than adding a second one. The stored pointer is
    // only compared until the dispatcher's own list confirms it is still registered.
    if (_touchListener) {
        // Gone already when the view was cleaned up.
        for (engine::EventListener* listener : dispatcher->getEventListenersForTarget(this)) {
            if (listener == _touchListener) dispatcher->removeEventListener(_touchListener);
        }
        _touchListener = nullptr;
    }
    if (!enabled) return;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) {
        return onTouchBegan(t, e);
    };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) {
        onTouchCancelled(t, e);
    };
    dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
    _touchListener = listener;
}

// A node's own flag says nothing about its ancestors, so one hidden parent anywhere up the tree is
// enough to refuse the touch.
bool CircularScrollView::isShownOnScreen() const {
    for (const engine::Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

bool CircularScrollView::onTouchBegan(engine::Touch* touch, engine::Event*) {
    // The hit tests below read item positions, so a pending layout has to be done first.
    layoutIfNeeded();
    const engine::Vec2 location = touch->getLocation();
    if (!isShownOnScreen() || !getViewRect().containsPoint(location)) return false;
    _leftTheView = false;
    _flingSpeed = engine::Vec2::ZERO;
    // A fling or a scroll to an item ends here; a snap finishes its few frames.
    unschedule(kFlingKey);
    stopScrollToItem();
    _pressedItem = nullptr;
    // The first item in list order whose box holds the finger wins; a press on the space between
    // items leaves no pressed item, but the strip still claims the touch and can be dragged.
    for (const auto& item : _items) {
        const engine::Rect box(item->convertToWorldSpace(engine::Vec2::ZERO),
                               item->getContentSize());
        if (box.containsPoint(location)) {
            _pressedItem = item;
            break;
        }
    }
    _pressDistance = 0;
    if (_adapter && _pressedItem) _adapter->itemDown(_pressedItem.get());
    return true;
}

void CircularScrollView::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (!_leftTheView && getViewRect().containsPoint(touch->getLocation())) {
        handleMoveLogic(touch);
    } else {
        // The strip lets go of a finger that has left it once.
        _leftTheView = true;
    }
    // This adds up the path, not the distance from the start: 6 points right and 6 back make 12
    // and give up the press. Adding stops once the limit is passed, so the adapter hears one
    // cancel.
    if (_pressDistance <= kTapTravel) {
        _pressDistance += touch->getDelta().length();
        if (_pressDistance > kTapTravel) cancelPress();
    }
}

void CircularScrollView::handleMoveLogic(engine::Touch* touch) {
    // Each move overwrites the speed, so the fling starts from the last drag step alone.
    _flingSpeed = engine::Vec2(touch->getDelta().x, 0);
    moveItems(_flingSpeed);
}

void CircularScrollView::cancelPress() {
    if (_adapter && _pressedItem) _adapter->itemCancel(_pressedItem.get());
    _pressedItem = nullptr;
}

void CircularScrollView::onTouchEnded(engine::Touch* touch, engine::Event*) {
    _pressDistance = 0;
    if (_pressedItem) {
        // The local reference keeps the item alive through the callbacks, and the member is
        // cleared first so that they see no press. If itemUp takes the item out of the list, its
        // position is 0 and no click is reported.
        const engine::RefPtr<engine::Node> item = _pressedItem;
        _pressedItem = nullptr;
        if (_adapter) _adapter->itemUp(item.get());
        const long position = positionOf(item.get());
        if (_itemClick && position != 0) _itemClick(this, position);
    }
    handleReleaseLogic(touch);
}

void CircularScrollView::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    onTouchEnded(touch, event);
}

// A finger that left the strip never flings, it goes straight to the snap. After a tap without
// movement the speed is zero, so the fling ends on its first frame and hands over to the snap.
void CircularScrollView::handleReleaseLogic(engine::Touch*) {
    if (_throwEnabled && !_leftTheView) {
        startFling();
    } else if (_adjustEnabled) {
        startSnap();
    }
}

void CircularScrollView::startFling() {
    // A snap may still be running from the previous release, and both would move the items in the
    // same frame.
    unschedule(kSnapKey);
    schedule([this](float) { flingFrame(); }, kFlingKey);
}

// A last drag step of 20 points gives frames of 18, 16.2, 14.58 and so on; the 29th is the first
// at 1 point or less and ends the fling, about 171 points on.
void CircularScrollView::flingFrame() {
    // Per frame, not per second: the strip slows the same at any frame rate.
    _flingSpeed = _flingSpeed * kFlingDecay;
    moveItems(_flingSpeed);
    if (std::fabs(_flingSpeed.x) <= 1 && std::fabs(_flingSpeed.y) <= 1) {
        unschedule(kFlingKey);
        if (_adjustEnabled) startSnap();
    }
}

bool CircularScrollView::isFlinging() const {
    return isScheduled(kFlingKey);
}

void CircularScrollView::startSnap() {
    schedule([this](float) { snapFrame(); }, kSnapKey);
}

// The target is looked up afresh each frame, not stored. An item 10 points away leaves 7, 4 and 1,
// then lands exactly on the fourth frame. With two items exactly half a cell away the later in the
// list wins; with none in range the delta stays zero and the snap ends.
void CircularScrollView::snapFrame() {
    engine::Vec2 delta;
    for (const auto& item : _items) {
        const float offset = _adjustX - item->getPositionX();
        if (std::fabs(offset) <= getCellSize().width / 2) delta = engine::Vec2(offset, 0);
    }
    if (std::fabs(delta.x) <= kSnapStep) {
        unschedule(kSnapKey);
        moveItems(delta);
        return;
    }
    moveItems(delta.getNormalized() * kSnapStep);
}

bool CircularScrollView::isSnapping() const {
    return isScheduled(kSnapKey);
}
