/*
 * Shows a row of items that scrolls sideways without end, each item that passes one edge coming
 * back at the other. Changes to the items, size or spacing only mark the layout dirty; it is
 * redone before the next drawing, move or scroll to an item. Every shift goes through moveItems,
 * which wraps the items and then reports the scroll, and scrollToItem drives it frame by frame
 * from a scheduled callback.
 */
#include "Scene/headwear/component/CircularScrollView.h"

#include <algorithm>
#include <cmath>

#include "Scene/headwear/component/CircularAdapter.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/render/Renderer.h"

namespace {

constexpr const char* kScrollKey = "circular_scroll_to_item";

}  // namespace

CircularScrollView* CircularScrollView::create(const engine::Size& size) {
    return createView<CircularScrollView>(size);
}

bool CircularScrollView::initWithSize(const engine::Size& size) {
    if (!initWithColor(engine::Color4B(150, 0, 0, 0))) return false;
    // Placed by its centre, unlike other layers.
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setViewSize(size);
    setTouchEnable(true);
    return true;
}

CircularScrollView::~CircularScrollView() {
    // The adapter may outlive the view if someone else holds it, and its uncounted pointer would
    // then dangle.
    if (_adapter && _adapter->_view == this) _adapter->_view = nullptr;
}

void CircularScrollView::setViewSize(const engine::Size& size) {
    _viewSize = size;
    // The content grows to the cells at the next layout; until then the view has its size.
    setContentSize(size);
    _layoutDirty = true;
}

void CircularScrollView::setSpace(float space) {
    _space = space;
    _layoutDirty = true;
}

// adjustX is also the x where scrollToItem brings its target, whether or not adjusting is enabled.
void CircularScrollView::setEnableAdjust(bool enabled, float adjustX) {
    _adjustEnabled = enabled;
    _adjustX = adjustX;
}

void CircularScrollView::setAdapter(CircularAdapter* adapter) {
    // The old adapter is cut off before the assignment below, which may drop its last reference.
    // Setting the same adapter again leaves its pointer alone.
    if (_adapter && _adapter.get() != adapter && _adapter->_view == this) {
        _adapter->_view = nullptr;
    }
    _adapter = adapter;
}

bool CircularScrollView::hasItem(const engine::Node* item) const {
    return positionOf(item) != 0;
}

// Counts from 1, so that 0 can mean the item is not in the list.
long CircularScrollView::positionOf(const engine::Node* item) const {
    for (size_t i = 0; i < _items.size(); ++i) {
        if (_items[i].get() == item) return static_cast<long>(i) + 1;
    }
    return 0;
}

void CircularScrollView::addItem(engine::Node* item) {
    if (!item || hasItem(item)) return;
    // Without cleanup, the item's running actions survive the change of parent.
    if (item->getParent()) item->removeFromParentAndCleanup(false);
    addChild(item);
    _items.emplace_back(item);
    _layoutDirty = true;
}

void CircularScrollView::removeItem(engine::Node* item) {
    const long position = positionOf(item);
    if (position == 0) return;
    // The next two lines drop the view's references, perhaps the last ones, while the item is
    // still needed for the comparisons after them.
    const engine::RefPtr<engine::Node> keep(item);
    item->removeFromParent();
    _items.erase(_items.begin() + (position - 1));
    if (_pressedItem == item) _pressedItem = nullptr;
    if (_scrollTarget == item) stopScrollToItem();
    _layoutDirty = true;
}

std::vector<engine::Node*> CircularScrollView::getAllItems() const {
    return engine::rawPointers(_items);
}

// Gives each item a cell as wide as the widest item plus the space, and puts the row back at its
// start position. Three items 90 wide with a space of 10 make cells of 100 and a wrap width of
// 300: they stand at 50, 150 and -50, with bounds at -150 and 250. The bounds lie one cell further
// apart than the wrap width, so an item that just wrapped does not wrap straight back.
void CircularScrollView::layoutIfNeeded() {
    if (!_layoutDirty) return;
    _layoutDirty = false;
    _cellSize = engine::Size();
    for (const auto& item : _items) {
        _cellSize.width = std::max(_cellSize.width, item->getContentSize().width);
        _cellSize.height = std::max(_cellSize.height, item->getContentSize().height);
    }
    _cellSize.width += _space;
    const float cell = _cellSize.width;
    _wrapWidth = cell * static_cast<float>(_items.size());
    const engine::Size size(std::max(_viewSize.width, _cellSize.width),
                            std::max(_viewSize.height, _cellSize.height));
    // Stored back, so the view grows to fit a large item but does not shrink again when that item
    // leaves.
    _viewSize = size;
    setContentSize(size);
    if (_items.empty()) return;

    const size_t count = _items.size();
    for (size_t i = 0; i < count; ++i) {
        _items[i]->setPosition(cell * (0.5f + static_cast<float>(i)), size.height / 2);
    }
    if (count == 1) {
        // A lone item keeps the first cell and wraps within a cell on either side.
        _leftBound = -0.5f * cell;
        _rightBound = 1.5f * cell;
        return;
    }
    // The last item waits one cell to the left of the first.
    _items.back()->setPositionX(-0.5f * cell);
    _leftBound = _items.back()->getPositionX() - cell;
    _rightBound = _items[count - 2]->getPositionX() + cell;
}

void CircularScrollView::wrap(engine::Node* item) const {
    // Without items, or with cells of no width, the loops below would never end.
    if (_wrapWidth <= 0) return;
    float x = item->getPositionX();
    if (x > _rightBound) {
        // A loop, since one large move can cross several widths. With the bounds -150 and 250 and
        // a width of 300, x = 260 becomes -40, and x = 900 comes down to 0.
        while (x > _rightBound)
            x -= _wrapWidth;
    } else {
        while (x < _leftBound)
            x += _wrapWidth;
    }
    item->setPositionX(x);
}

void CircularScrollView::moveItems(const engine::Vec2& delta) {
    // The wrap bounds must match the present items before anything is shifted.
    layoutIfNeeded();
    for (const auto& item : _items) {
        item->setPosition(item->getPosition() + delta);
        wrap(item.get());
    }
    if (_scrolled) _scrolled();
}

// The index counts from 1 and its fraction is cut off, so 2.7 means the second item. Speed is
// fixed at the start from the distance: 200 to cover in 0.5 seconds gives 400 a second, or 8 in a
// frame of 0.02 seconds. Even with a duration of 0 the move waits for the scheduled callback.
void CircularScrollView::scrollToItem(float index, float duration) {
    if (index <= 0 || index > static_cast<float>(_items.size())) {
        engine::log(kOutOfRangeMessage, "scrollToItem");
        return;
    }
    layoutIfNeeded();
    _scrollTarget = _items[static_cast<size_t>(index - 1)];
    const float remaining = _adjustX - _scrollTarget->getPositionX();
    _scrollSpeed = duration > 0 ? remaining / duration : 0.0f;
    schedule([this](float dt) { scrollFrame(dt); }, kScrollKey);
}

void CircularScrollView::scrollFrame(float dt) {
    // The target can leave the list while the scroll is running.
    if (!_scrollTarget || !hasItem(_scrollTarget.get())) {
        stopScrollToItem();
        return;
    }
    const float remaining = _adjustX - _scrollTarget->getPositionX();
    const float step = std::fabs(_scrollSpeed * dt);
    // No speed (a duration of 0) or less than a frame's step left: the rest, exactly.
    if (_scrollSpeed == 0.0f || std::fabs(remaining) <= step) {
        // Stopped before the last move, so the scroll callback already finds the scroll over, and
        // a new one it starts is not cancelled. `remaining` was worked out earlier because this
        // clears the target.
        stopScrollToItem();
        moveItems(engine::Vec2(remaining, 0));
        return;
    }
    // Always towards the target, even if it wrapped to the other side meanwhile.
    moveItems(engine::Vec2(std::copysign(step, remaining), 0));
}

void CircularScrollView::stopScrollToItem() {
    _scrollTarget = nullptr;
    unschedule(kScrollKey);
}

bool CircularScrollView::isScrollingToItem() const {
    return isScheduled(kScrollKey);
}

engine::Rect CircularScrollView::getViewRect() const {
    return getNodeToWorldTransform().applyToRect(
        engine::Rect(engine::Vec2::ZERO, getContentSize()));
}

void CircularScrollView::visit(engine::Renderer& renderer,
                               const engine::AffineTransform& parentToWorld, uint32_t parentFlags) {
    // Comes before the transforms because a layout can change the content size, which the centred
    // anchor and the clip both depend on. A hidden view is laid out too.
    layoutIfNeeded();
    if (!isVisible()) return;
    const engine::AffineTransform toWorld =
        engine::AffineTransform::concat(getNodeToParentTransform(), parentToWorld);
    const engine::Rect clip =
        toWorld.applyToRect(engine::Rect(engine::Vec2::ZERO, getContentSize()));
    // Nested in another clip, the renderer uses the overlap and restores the outer one.
    renderer.pushScissor(clip.origin.x, clip.origin.y, clip.size.width, clip.size.height,
                         getGlobalZOrder());
    LayerColor::visit(renderer, parentToWorld, parentFlags);
    // Each push needs its pop, or whatever is drawn after this view would be clipped to it as
    // well.
    renderer.popScissor(getGlobalZOrder());
}
