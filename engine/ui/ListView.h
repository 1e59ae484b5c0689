#pragma once

#include <functional>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine {
namespace ui {

// A scroll view of items in one column (vertical) or one row (horizontal), a gap apart,
// starting at the top (or left) end. Items are placed by doLayout, which runs before the next
// drawing after a change, or at once with forceDoLayout (or layoutIfNeeded).
class ListView : public ScrollView {
public:
    // Where items sit across the list: LEFT, RIGHT, CENTER_HORIZONTAL for a column; TOP,
    // BOTTOM, CENTER_VERTICAL for a row (any other value centres them).
    enum class Gravity { LEFT, RIGHT, CENTER_HORIZONTAL, TOP, BOTTOM, CENTER_VERTICAL };
    enum class EventType { ON_SELECTED_ITEM_START, ON_SELECTED_ITEM_END };
    using EventCallback = std::function<void(Ref*, EventType)>;

    ListView();
    static ListView* create();
    bool init() override;

    void pushBackCustomItem(Widget* item);
    // An index past the end appends.
    void insertCustomItem(Widget* item, ssize_t index);
    void removeItem(ssize_t index);
    void removeLastItem();
    void removeAllItems();
    Widget* getItem(ssize_t index) const;
    const std::vector<Widget*>& getItems() const { return _items; }
    // -1 when the widget is not an item.
    ssize_t getIndex(Widget* item) const;

    void setItemsMargin(float gap);
    float getItemsMargin() const { return _gap; }
    void setGravity(Gravity gravity);
    Gravity getGravity() const { return _gravity; }
    void setDirection(Direction direction) override;

    void doLayout() override;
    void forceDoLayout() {
        requestDoLayout();
        layoutIfNeeded();
    }

    // Reports a press on an item (START) and its release without scrolling (END).
    void addEventListener(EventCallback callback) { _listCallback = std::move(callback); }
    ssize_t getCurSelectedIndex() const { return _selectedIndex; }

    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;
    ~ListView() override;

private:
    void retainItem(Widget* item);
    void forgetItem(size_t index, bool removeFromContainer);
    float crossPosition(float itemExtent, float anchor, float containerExtent) const;
    ssize_t itemIndexContaining(Widget* widget) const;
    void dispatchListEvent(EventType type);

    std::vector<Widget*> _items;  // each retained while it is an item
    float _gap = 0.0f;
    Gravity _gravity = Gravity::CENTER_VERTICAL;
    ssize_t _selectedIndex = -1;
    EventCallback _listCallback;
};

}  // namespace ui
}  // namespace engine
