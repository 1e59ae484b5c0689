#pragma once

#include <functional>
#include <vector>

#include "Scene/headwear/component/CircularAdapter.h"
#include "engine/base/Ref.h"
#include "engine/core/Layer.h"
#include "engine/math/Rect.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine

// A horizontal strip of items that wraps around without end: items leaving one side come
// back on the other. The player drags it; after the finger lifts it flings (speed x 0.9 a
// frame) or snaps the item nearest the adjust x onto it (3 points a frame). A press that
// travels 10 points or less is a tap on the item under it. Drawing and touches are clipped to
// the view rectangle. Items are laid out in cells (widest item + space) at the next drawing
// after a change, or at once by layoutIfNeeded() (everything that reads positions calls it).
//
// Build order: create, place, setSpace, callbacks, setEnableAdjust / setEnableThrow, then
// CircularAdapter::create(view) and its setDatas or addData.
class CircularScrollView : public engine::LayerColor {
public:
    // The view and the item's 1-based position.
    using ItemClickCallback = std::function<void(CircularScrollView*, long)>;
    using ScrollCallback = std::function<void()>;

    // Builds through the virtual initWithSize (a subclass's runs) and returns the view
    // whatever it gives; null only when memory runs out.
    static CircularScrollView* create(const engine::Size& size);
    // An invisible colour layer anchored at its centre, taking touches.
    virtual bool initWithSize(const engine::Size& size);
    ~CircularScrollView() override;

    void setViewSize(const engine::Size& size);
    const engine::Size& getViewSize() const { return _viewSize; }
    void setSpace(float space);
    float getSpace() const { return _space; }
    void setEnableThrow(bool enabled) { _throwEnabled = enabled; }
    bool isThrowEnabled() const { return _throwEnabled; }
    void setEnableAdjust(bool enabled, float adjustX);
    bool isAdjustEnabled() const { return _adjustEnabled; }
    float getAdjustX() const { return _adjustX; }
    void setItemClickBack(ItemClickCallback callback) { _itemClick = std::move(callback); }
    // Called after every movement of the items (drag, fling, snap, scroll to an item).
    void setScrollCallback(ScrollCallback callback) { _scrolled = std::move(callback); }

    void setAdapter(CircularAdapter* adapter);
    CircularAdapter* getAdapter() const { return _adapter.get(); }
    // An item already there is ignored.
    void addItem(engine::Node* item);
    void removeItem(engine::Node* item);
    std::vector<engine::Node*> getAllItems() const;

    // Moves the strip until item `index` (1-based) stands at the adjust x, over `duration`
    // seconds; a duration of 0 (or an item already there) gets there at the next frame. An
    // index out of range only logs. A new touch stops it.
    void scrollToItem(float index, float duration);
    void scrollToFirst(float duration) { scrollToItem(1, duration); }

    void setTouchEnable(bool enabled);

    // Cell size, wrap width and bounds of the last layout.
    const engine::Size& getCellSize() const { return _cellSize; }
    float getWrapWidth() const { return _wrapWidth; }
    float getLeftBound() const { return _leftBound; }
    float getRightBound() const { return _rightBound; }
    bool isFlinging() const;
    bool isSnapping() const;
    bool isScrollingToItem() const;
    // The view rectangle on the screen.
    engine::Rect getViewRect() const;

    void layoutIfNeeded() override;
    void visit(engine::Renderer& renderer, const engine::AffineTransform& parentToWorld,
               uint32_t parentFlags) override;

    // The touch listener's handlers; a cancelled touch is handled as an ended one.
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    CircularScrollView() = default;

    static constexpr float kTapTravel = 10.0f;
    static constexpr float kFlingDecay = 0.9f;
    static constexpr float kSnapStep = 3.0f;
    static constexpr const char* kOutOfRangeMessage =
        "CircularScrollView : %s : index is out of range";

protected:
    // The strip follows the finger.
    virtual void handleMoveLogic(engine::Touch* touch);
    // After the finger lifted: the fling, or else the snap.
    virtual void handleReleaseLogic(engine::Touch* touch);

    // Shifts every item, wrapping those that pass a bound, then reports the scroll.
    void moveItems(const engine::Vec2& delta);
    // The item under the finger at touch start, until the press is given up or ends.
    engine::Node* getPressedItem() const { return _pressedItem.get(); }
    // 1-based position of an item in the list, 0 when it is not an item.
    long positionOf(const engine::Node* item) const;
    // Gives up the press without a click (the adapter hears itemCancel).
    void cancelPress();
    bool isShownOnScreen() const;

    template <typename View>
    static View* createView(const engine::Size& size) {
        auto* view = new (std::nothrow) View();
        if (!view) return nullptr;
        view->initWithSize(size);
        view->autorelease();
        return view;
    }

private:
    void startFling();
    void flingFrame();
    void startSnap();
    void snapFrame();
    void scrollFrame(float dt);
    void stopScrollToItem();
    bool hasItem(const engine::Node* item) const;
    void wrap(engine::Node* item) const;

    engine::Size _viewSize;
    engine::Size _cellSize;
    float _space = 0.0f;
    float _wrapWidth = 0.0f;
    bool _layoutDirty = true;
    bool _throwEnabled = true;
    bool _adjustEnabled = false;
    float _adjustX = 0.0f;
    bool _leftTheView = false;
    engine::Vec2 _flingSpeed;
    float _pressDistance = 0.0f;
    engine::RefPtr<engine::Node> _scrollTarget;
    float _scrollSpeed = 0.0f;  // points per second, signed; 0 for a duration of 0
    engine::RefPtr<engine::Node> _pressedItem;
    engine::RefPtr<CircularAdapter> _adapter;
    float _leftBound = 0.0f;
    float _rightBound = 0.0f;
    std::vector<engine::RefPtr<engine::Node>> _items;
    engine::EventListenerTouchOneByOne* _touchListener = nullptr;  // held by the dispatcher
    ItemClickCallback _itemClick;
    ScrollCallback _scrolled;
};
