/*
 * Places cells in equal slots on the scroll view's inner container and turns touches into item
 * numbers. The layout setters store their value and go through refresh to layoutCells, which
 * measures the largest cell, sizes the container and only then places the cells, because y grows
 * upwards and rows are counted down from the container's top. A tap spans two calls that share
 * _pressedNumber: onTouchBegan stores the number under the finger, and onTouchEnded reports it if
 * the release finds the same one. Number 0 stands for no cell throughout.
 */
#include "depends/component/GridView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Log.h"
#include "engine/events/Touch.h"

using engine::Node;
using engine::Size;
using engine::Vec2;

namespace {

Size scaledSize(const Node* node) {
    const Size& size = node->getContentSize();
    // fabs keeps the size positive for a cell mirrored by a negative scale.
    return Size(size.width * std::fabs(node->getScaleX()),
                size.height * std::fabs(node->getScaleY()));
}

// The number of lines along the scrolling direction, rounded up: 7 cells in 3 columns give (7 + 2)
// / 3 = 3 rows.
size_t lineLength(size_t cellCount, int lineCount) {
    const size_t lines = static_cast<size_t>(std::max(lineCount, 1));
    return (cellCount + lines - 1) / lines;
}

// The extent of `count` slots of `slot` points with `space` between them.
float span(size_t count, float slot, float space) {
    // count is unsigned, so count - 1 would wrap for an empty grid. Three slots of 100 with gaps
    // of 10 span 300 + 20 = 320.
    if (count == 0) return 0.0f;
    return static_cast<float>(count) * slot + static_cast<float>(count - 1) * space;
}

}  // namespace

GridView* GridView::create(const Size& size) {
    return engine::createAutoreleased<GridView>(size);
}

bool GridView::init(const Size& size) {
    if (!ScrollView::init()) return false;
    setContentSize(size);
    ScrollView::setDirection(Direction::VERTICAL);
    return true;
}

void GridView::setDirection(int direction, int lineCount) {
    if (direction != kHorizontal && direction != kVertical) {
        engine::log("GridView: unknown direction %d, kept vertical", direction);
        direction = kVertical;
    }
    _gridDirection = direction;
    _lineCount = std::max(lineCount, 1);
    // The base form is called by name: the override of setDirection(Direction) leads back into
    // this method and would recurse without end.
    ScrollView::setDirection(direction == kHorizontal ? Direction::HORIZONTAL
                                                      : Direction::VERTICAL);
    refresh();
}

void GridView::setDirection(Direction direction) {
    // A direction other than HORIZONTAL is taken as vertical.
    setDirection(direction == Direction::HORIZONTAL ? kHorizontal : kVertical, _lineCount);
}

void GridView::setHSpace(float space) {
    _hSpace = space;
    refresh();
}

void GridView::setVSpace(float space) {
    _vSpace = space;
    refresh();
}

void GridView::setMarginTop(float margin) {
    _marginTop = margin;
    refresh();
}

void GridView::setMarginBottom(float margin) {
    _marginBottom = margin;
    refresh();
}

void GridView::setMarginLeft(float margin) {
    _marginLeft = margin;
    refresh();
}

void GridView::setMarginRight(float margin) {
    _marginRight = margin;
    refresh();
}

void GridView::setCells(GridCells cells) {
    detachCells();
    _cells.clear();
    for (GridCell& cell : cells) {
        // Null nodes are dropped here, which lets the other methods use cell.node unchecked.
        // Position numbers count the cells that are kept.
        if (!cell.node) continue;
        // A cell kept in a caller's cache may still hang in another grid.
        if (cell.node->getParent()) cell.node->removeFromParentAndCleanup(false);
        // Added before the move below, after which `cell` no longer holds the node.
        getInnerContainer()->addChild(cell.node.get());
        _cells.push_back(std::move(cell));
    }
    // A press begun on the old cells must not count as a tap on a new cell with the same number.
    _pressedNumber = 0;
    layoutCells();
    scrollToLeftAndTop(0.0f, false);
}

void GridView::detachCells() {
    for (const GridCell& cell : _cells) {
        // A node that has since moved to another parent is left there.
        if (cell.node->getParent() == getInnerContainer()) cell.node->removeFromParent();
    }
}

long GridView::getItemNumber(size_t position) const {
    if (position >= _cells.size()) return 0;
    const long number = _cells[position].number;
    // The result is above 0 for a valid position: the third cell with number 0 reports 3.
    return number > 0 ? number : static_cast<long>(position) + 1;
}

Node* GridView::findCell(long number) const {
    for (size_t i = 0; i < _cells.size(); ++i) {
        // Position numbers take part too: for cells numbered 0 and 1 both report 1, and the first
        // is returned.
        if (getItemNumber(i) == number) return _cells[i].node.get();
    }
    return nullptr;
}

long GridView::itemNumberAt(const Vec2& worldPoint) const {
    // Cells scrolled out of view still have boxes, so the point must first lie in the grid and in
    // what its clipping parents show.
    if (!hitTest(worldPoint) || !isClippingParentContainsPoint(worldPoint)) return 0;
    for (size_t i = 0; i < _cells.size(); ++i) {
        const Node* cell = _cells[i].node.get();
        const Node* parent = cell->getParent();
        if (!parent || !cell->isVisible()) continue;
        // A bounding box is given in the parent's space, so the point is converted there. Where
        // cells overlap, the earlier one in the list wins.
        if (cell->getBoundingBox().containsPoint(parent->convertToNodeSpace(worldPoint))) {
            return getItemNumber(i);
        }
    }
    return 0;
}

void GridView::refresh() {
    layoutCells();
}

// Width and height are maximised separately: cells of 100 x 40 and 60 x 80 give a slot of 100 x
// 80.
Size GridView::slotSize() const {
    Size slot;
    for (const GridCell& cell : _cells) {
        const Size size = scaledSize(cell.node.get());
        slot.width = std::max(slot.width, size.width);
        slot.height = std::max(slot.height, size.height);
    }
    return slot;
}

// The size the cells and margins need.
Size GridView::contentExtent(const Size& slot) const {
    const size_t lines = lineLength(_cells.size(), _lineCount);
    if (_gridDirection == kVertical) {
        return Size(getContentSize().width,
                    _marginTop + span(lines, slot.height, _vSpace) + _marginBottom);
    }
    return Size(_marginLeft + span(lines, slot.width, _hSpace) + _marginRight,
                getContentSize().height);
}

Vec2 GridView::slotCentre(size_t position, const Size& slot, const Size& inner) const {
    const size_t across = static_cast<size_t>(_lineCount);
    const size_t line = position / across;   // along the scrolling direction
    const size_t place = position % across;  // across it
    if (_gridDirection == kVertical) {
        const float room = inner.width - _marginLeft - _marginRight;
        // The maximum with 0 keeps a block wider than the room starting at the left margin instead
        // of before it.
        const float left =
            _marginLeft + std::max(0.0f, room - span(across, slot.width, _hSpace)) / 2;
        return Vec2(left + place * (slot.width + _hSpace) + slot.width / 2,
                    inner.height - _marginTop - line * (slot.height + _vSpace) - slot.height / 2);
    }
    const float room = inner.height - _marginTop - _marginBottom;
    const float top =
        inner.height - _marginTop - std::max(0.0f, room - span(across, slot.height, _vSpace)) / 2;
    return Vec2(_marginLeft + line * (slot.width + _hSpace) + slot.width / 2,
                top - place * (slot.height + _vSpace) - slot.height / 2);
}

void GridView::layoutCells() {
    const Size slot = slotSize();
    setInnerContainerSize(contentExtent(slot));
    // Read back after setting, so that the cells are placed by the size the container really has.
    const Size& inner = getInnerContainerSize();
    for (size_t i = 0; i < _cells.size(); ++i) {
        Node* cell = _cells[i].node.get();
        const Size size = scaledSize(cell);
        const Vec2 anchor =
            cell->isIgnoreAnchorPointForPosition() ? Vec2::ZERO : cell->getAnchorPoint();
        // The cell's box is centred on its slot, whatever its anchor.
        const Vec2 centre = slotCentre(i, slot, inner);
        // Shifts from the slot's centre to the anchor: with anchor x 0, a width of 80 and a centre
        // at 200, x becomes 200 - 40 = 160. An anchor of 0.5 needs no shift.
        cell->setPosition(centre.x - (0.5f - anchor.x) * size.width,
                          centre.y - (0.5f - anchor.y) * size.height);
    }
}

Vec2 GridView::getMaxOffset() const {
    return Vec2(getMinContainerOffset().x, 0.0f);
}

void GridView::scrollToLeftAndTop(float seconds, bool attenuated) {
    startAutoScroll(Vec2(0.0f, getMinContainerOffset().y), seconds, attenuated);
}

void GridView::scrollToRightAndBottom(float seconds, bool attenuated) {
    startAutoScroll(getMaxOffset(), seconds, attenuated);
}

bool GridView::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    const bool taken = ScrollView::onTouchBegan(touch, event);
    _pressedNumber = taken ? itemNumberAt(touch->getLocation()) : 0;
    return taken;
}

void GridView::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    // The click callback may drop the last outside reference to this grid; this one keeps it alive
    // until the method returns.
    engine::RefPtr<GridView> keepAlive(this);
    // Read before the base class finishes the gesture, which may change the scrolled state.
    const bool tapped = !isScrolled();
    const long pressed = std::exchange(_pressedNumber, 0);
    ScrollView::onTouchEnded(touch, event);
    // The cell is looked up again at the release point, so sliding onto another cell is no tap.
    if (!tapped || pressed == 0 || itemNumberAt(touch->getLocation()) != pressed) return;
    if (_onItemClick) {
        const ItemClickCallback callback = _onItemClick;  // it may replace itself
        callback(this, pressed);
    }
}

void GridView::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    _pressedNumber = 0;
    ScrollView::onTouchCancelled(touch, event);
}
