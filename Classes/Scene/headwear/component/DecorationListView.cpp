/*
 * Adds a pick-up gesture to the carousel by deciding, for each press, whether the touch belongs to
 * the strip or to a floating copy of the pressed item. The press goes through the base class
 * first, which finds the item; a hidden copy is then made. The first move either turns the touch
 * into a drag, which the base class no longer hears of, or discards the copy and passes this and
 * later moves on. Release follows the same split, and discardCopy() returns all drag state to
 * rest.
 */
#include "Scene/headwear/component/DecorationListView.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/render/Sprite.h"

namespace {

constexpr float kDegreesPerRadian = 57.29578f;

}  // namespace

DecorationListView* DecorationListView::create(const engine::Size& size) {
    return createView<DecorationListView>(size);
}

// A copy still shown was taken down at onExit; the holder may be going away now too.
DecorationListView::~DecorationListView() = default;

bool DecorationListView::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    _startLocation = touch->getLocation();
    const bool claimed = CircularScrollView::onTouchBegan(touch, event);
    discardCopy();
    if (claimed && getPressedItem()) makeCopy(getPressedItem(), _startLocation);
    return claimed;
}

void DecorationListView::makeCopy(engine::Node* item, const engine::Vec2& location) {
    auto* sprite = dynamic_cast<engine::Sprite*>(item);
    // The view clips its drawing to its own rectangle, so the copy has to hang outside it to be
    // seen beyond the strip.
    engine::Node* holder = getParent() ? getParent()->getParent() : nullptr;
    if (!sprite || !holder) {
        engine::log("DecorationListView: item %ld cannot be picked up (%s)", positionOf(item),
                    sprite ? "the view has no grandparent" : "not a sprite");
        return;
    }
    engine::Sprite* copy = engine::Sprite::createWithSpriteFrame(sprite->getSpriteFrame());
    if (!copy) return;
    _pickedIndex = positionOf(item);
    _copy = copy;
    holder->addChild(copy, kCopyZOrder);
    // Hidden until the drag is under way, so that a tap or a scroll never flashes a second
    // picture.
    copy->setVisible(false);
    placeCopy(location);
}

void DecorationListView::placeCopy(const engine::Vec2& location) {
    engine::Node* holder = _copy->getParent();
    _copy->setPosition(holder ? holder->convertToNodeSpace(location) : location);
}

engine::Vec2 DecorationListView::copyWorldPosition() const {
    engine::Node* holder = _copy->getParent();
    return holder ? holder->convertToWorldSpace(_copy->getPosition()) : _copy->getPosition();
}

void DecorationListView::discardCopy() {
    if (_copy) _copy->removeFromParent();
    _copy = nullptr;
    _pickedIndex = 0;
    _dragging = false;
}

void DecorationListView::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    if (_dragging && _copy) {
        placeCopy(touch->getLocation());
        _copy->setVisible(true);
        if (_itemMoved) _itemMoved(_pickedIndex, copyWorldPosition());
        return;
    }
    if (_copy) {
        // The first move after pressing an item decides: up drags, anything else scrolls.
        const engine::Vec2 way = touch->getLocation() - _startLocation;
        // A first move of (3, 10) gives about 73 degrees and drags; (10, 3) gives about 17 and
        // scrolls, and straight down gives -90 and scrolls too.
        const float angle = std::atan2(way.y, way.x) * kDegreesPerRadian;
        if (angle >= kDragMinAngle && angle <= kDragMaxAngle) {
            _dragging = true;
            return;
        }
        // Without a copy later moves skip this test, so a touch that began as a scroll cannot turn
        // into a drag.
        discardCopy();
    }
    CircularScrollView::onTouchMoved(touch, event);
}

void DecorationListView::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    _startLocation = engine::Vec2::ZERO;
    if (_copy && _dragging) {
        // Read before any callback runs, because discardCopy() clears both. The end callback comes
        // before the discard, so it can still use the floating copy.
        const long index = _pickedIndex;
        const engine::Vec2 position = copyWorldPosition();
        // The drag is no press: no click and no fling after it.
        cancelPress();
        if (_itemEnded) _itemEnded(index, position);
        discardCopy();
        return;
    }
    discardCopy();
    CircularScrollView::onTouchEnded(touch, event);
}

void DecorationListView::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    onTouchEnded(touch, event);
}

void DecorationListView::onExit() {
    // A copy left on the grandparent would outlive the drag.
    discardCopy();
    CircularScrollView::onExit();
}
