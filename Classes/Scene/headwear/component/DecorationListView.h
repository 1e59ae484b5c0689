#pragma once

#include <functional>

#include "Scene/headwear/component/CircularScrollView.h"
#include "engine/base/Ref.h"
#include "engine/math/Vec2.h"
#include "engine/render/Sprite.h"

// A carousel whose items can be pulled out of the strip: a press on an item whose first move
// points up (60 to 120 degrees) drags a floating copy of the item's picture instead of
// scrolling; any other first move scrolls, and a tap stays a tap. The copy shows from the
// second move on, above the view's grandparent (z 1000), and goes when the finger lifts.
// Items must be sprites.
class DecorationListView : public CircularScrollView {
public:
    // The picked item's 1-based position and where the copy is, in world coordinates.
    using ItemDragCallback = std::function<void(long, const engine::Vec2&)>;

    static DecorationListView* create(const engine::Size& size);
    ~DecorationListView() override;

    // At every move of a drag, after it started.
    void setItemMoveCallback(ItemDragCallback callback) { _itemMoved = std::move(callback); }
    // Once when a drag ends (lifted or cancelled), just before the copy goes.
    void setItemEndCallback(ItemDragCallback callback) { _itemEnded = std::move(callback); }

    bool isDragging() const { return _dragging; }
    // The copy under the finger (made at the press on an item), null when there is none.
    engine::Sprite* getFloatingCopy() const { return _copy.get(); }
    long getPickedIndex() const { return _pickedIndex; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void onExit() override;

    DecorationListView() = default;

    // The directions, in degrees from +x counter-clockwise, of a first move that drags.
    static constexpr float kDragMinAngle = 60.0f;
    static constexpr float kDragMaxAngle = 120.0f;
    static constexpr int kCopyZOrder = 1000;

private:
    void makeCopy(engine::Node* item, const engine::Vec2& location);
    void placeCopy(const engine::Vec2& location);
    engine::Vec2 copyWorldPosition() const;
    void discardCopy();

    engine::Vec2 _startLocation;
    bool _dragging = false;
    engine::RefPtr<engine::Sprite> _copy;  // also held by the node it was added to
    long _pickedIndex = 0;
    ItemDragCallback _itemMoved;
    ItemDragCallback _itemEnded;
};
