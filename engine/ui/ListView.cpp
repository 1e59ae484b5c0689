/*
 * Stacks widgets in one column or row inside a scroll view and reports which of them was touched.
 * _items holds the order, and the inner container holds the same widgets as children. Changes to
 * items, gap, gravity or direction only request a layout; doLayout then sizes the container and
 * places each item. Touches are matched back to an index in _items.
 */
#include "engine/ui/ListView.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace ui {

ListView::ListView() = default;

ListView::~ListView() {
    // Balances the retain made for each item in retainItem; the container's own hold on its
    // children is separate.
    for (Widget* item : _items)
        item->release();
}

ListView* ListView::create() {
    return createAutoreleased<ListView>();
}

bool ListView::init() {
    if (!ScrollView::init()) return false;
    setDirection(Direction::VERTICAL);
    return true;
}

// Last step of both ways to add an item. The extra reference keeps the pointer in _items valid
// even if other code takes the widget out of the container.
void ListView::retainItem(Widget* item) {
    item->retain();
    getInnerContainer()->addChild(item);
    requestDoLayout();
}

void ListView::pushBackCustomItem(Widget* item) {
    if (!item) return;
    _items.push_back(item);
    retainItem(item);
}

void ListView::insertCustomItem(Widget* item, ssize_t index) {
    if (!item) return;
    // With three items, index -2 inserts at 0 and index 9 at 3, the end. The sign is tested before
    // the cast, which would turn a negative index into a huge one.
    const size_t at = index < 0 ? 0 : std::min(static_cast<size_t>(index), _items.size());
    _items.insert(_items.begin() + static_cast<std::ptrdiff_t>(at), item);
    retainItem(item);
}

// The index must be in range; callers check it. The release comes after the last use of the item,
// since it may destroy it.
void ListView::forgetItem(size_t index, bool removeFromContainer) {
    Widget* item = _items[index];
    _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(index));
    if (removeFromContainer && item->getParent() == getInnerContainer()) {
        getInnerContainer()->removeChild(item, true);
    }
    item->release();
    requestDoLayout();
}

void ListView::removeItem(ssize_t index) {
    if (index < 0 || static_cast<size_t>(index) >= _items.size()) return;
    forgetItem(static_cast<size_t>(index), true);
}

void ListView::removeLastItem() {
    // An empty list gives -1, which removeItem ignores.
    removeItem(static_cast<ssize_t>(_items.size()) - 1);
}

void ListView::removeAllItems() {
    while (!_items.empty())
        forgetItem(_items.size() - 1, true);
}

Widget* ListView::getItem(ssize_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= _items.size()) return nullptr;
    return _items[static_cast<size_t>(index)];
}

ssize_t ListView::getIndex(Widget* item) const {
    const auto found = std::find(_items.begin(), _items.end(), item);
    return found == _items.end() ? -1 : found - _items.begin();
}

void ListView::setItemsMargin(float gap) {
    _gap = gap;
    requestDoLayout();
}

void ListView::setGravity(Gravity gravity) {
    _gravity = gravity;
    requestDoLayout();
}

void ListView::setDirection(Direction direction) {
    // A list runs along one axis.
    ScrollView::setDirection(direction == Direction::HORIZONTAL ? Direction::HORIZONTAL
                                                                : Direction::VERTICAL);
    requestDoLayout();
}

// Position of the item's anchor across the list. For an item 50 wide with anchor 0.5 in a
// container 200 wide, LEFT gives 25, RIGHT 175 and centring 100. A gravity meant for the other
// axis, such as TOP in a vertical list, also centres.
float ListView::crossPosition(float itemExtent, float anchor, float containerExtent) const {
    const bool vertical = getDirection() == Direction::VERTICAL;
    const bool atStart = vertical ? _gravity == Gravity::LEFT : _gravity == Gravity::BOTTOM;
    const bool atEnd = vertical ? _gravity == Gravity::RIGHT : _gravity == Gravity::TOP;
    if (atStart) return anchor * itemExtent;
    if (atEnd) return containerExtent - (1.0f - anchor) * itemExtent;
    return containerExtent / 2.0f + (anchor - 0.5f) * itemExtent;
}

void ListView::doLayout() {
    const bool vertical = getDirection() == Direction::VERTICAL;
    float length = 0.0f;
    for (Widget* item : _items) {
        const Size& size = item->getContentSize();
        // A negative scale mirrors the item but takes up the same room, hence the absolute value.
        length += vertical ? size.height * std::fabs(item->getScaleY())
                           : size.width * std::fabs(item->getScaleX());
    }
    // Gaps lie only between items: three items 40 high with a gap of 10 need 140. The empty check
    // keeps size() - 1 from wrapping around.
    if (!_items.empty()) length += _gap * float(_items.size() - 1);
    const Size& view = getContentSize();
    setInnerContainerSize(vertical ? Size(view.width, length) : Size(length, view.height));
    const Size& inner = getInnerContainerSize();
    float cursor = vertical ? inner.height : 0.0f;  // the top of the next item, or its left
    for (Widget* item : _items) {
        const Size& size = item->getContentSize();
        const float width = size.width * std::fabs(item->getScaleX());
        const float height = size.height * std::fabs(item->getScaleY());
        const Vec2& anchor = item->getAnchorPoint();
        if (vertical) {
            // Y grows upwards, so a column is filled from the top down. In a container 140 high, a
            // first item 40 high with anchor 0.5 has its bottom at 100 and its position at 120;
            // with a gap of 10 the next top is 90.
            const float bottom = cursor - height;
            item->setPosition(crossPosition(width, anchor.x, inner.width),
                              bottom + anchor.y * height);
            cursor = bottom - _gap;
        } else {
            item->setPosition(cursor + anchor.x * width,
                              crossPosition(height, anchor.y, inner.height));
            cursor += width + _gap;
        }
    }
}

ssize_t ListView::itemIndexContaining(Widget* widget) const {
    // The touched widget may sit deep inside an item, so climb until the node is a direct child of
    // the inner container. A widget outside it gives -1.
    for (Node* node = widget; node; node = node->getParent()) {
        if (node->getParent() == getInnerContainer()) {
            return getIndex(dynamic_cast<Widget*>(node));
        }
    }
    return -1;
}

void ListView::dispatchListEvent(EventType type) {
    if (!_listCallback) return;
    const EventCallback callback = _listCallback;  // it may replace itself
    callback(this, type);
}

void ListView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    // A callback may drop the last outside reference to the list, and members are still read after
    // the base call.
    RefPtr<ListView> keepAlive(this);
    ScrollView::interceptTouchEvent(type, sender, touch);
    if (!isTouchEnabled() || sender == this) return;
    if (type == TouchEventType::BEGAN) {
        // Kept until the touch ends. A touch outside the items stores -1, which also clears the
        // earlier selection, and a touch that scrolled the list sends no end event.
        _selectedIndex = itemIndexContaining(sender);
        if (_selectedIndex >= 0) dispatchListEvent(EventType::ON_SELECTED_ITEM_START);
    } else if (type == TouchEventType::ENDED && _selectedIndex >= 0 && !isScrolled()) {
        dispatchListEvent(EventType::ON_SELECTED_ITEM_END);
    }
}

}  // namespace ui
}  // namespace engine
