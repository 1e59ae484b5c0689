#pragma once

#include <functional>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine {
namespace ui {

// Pages the size of the view, side by side (or stacked, when vertical). After a drag the view
// snaps to the next or previous page when the drag went past the turn threshold (a fraction
// of the page) or was a flick faster than the turn speed, otherwise back to its page. A page
// turn is reported (TURNING) when the scroll that changed the current page ends.
class PageView : public ScrollView {
public:
    enum class EventType { TURNING };
    using EventCallback = std::function<void(Ref*, EventType)>;

    static constexpr float kSnapSeconds = 0.3f;
    static constexpr float kDefaultTurnThreshold = 0.5f;
    static constexpr float kTurnSpeed = 300.0f;  // points per second
    static constexpr float kDefaultScrollSeconds = 0.3f;

    PageView();
    static PageView* create();
    bool init() override;
    ~PageView() override;

    void addPage(Widget* page);
    void insertPage(Widget* page, ssize_t index);
    void removePage(Widget* page);
    void removePageAtIndex(ssize_t index);
    void removeAllPages();
    const std::vector<Widget*>& getPages() const { return _pages; }
    Widget* getItem(ssize_t index) const;
    size_t getPageCount() const { return _pages.size(); }

    ssize_t getCurrentPageIndex() const { return _currentPage; }
    // Jumps to the page at once; reports nothing.
    void setCurrentPageIndex(ssize_t index);
    // Scrolls to the page over `seconds` (at once for 0) and reports the turn.
    void scrollToPage(ssize_t index, float seconds = kDefaultScrollSeconds);
    void scrollToItem(ssize_t index, float seconds = kDefaultScrollSeconds) {
        scrollToPage(index, seconds);
    }

    // The fraction of a page a drag must cover to turn it.
    void setTurnThreshold(float fraction) { _turnThreshold = fraction; }
    float getTurnThreshold() const { return _turnThreshold; }

    void addEventListener(EventCallback callback) { _pageCallback = std::move(callback); }

    void setDirection(Direction direction) override;
    void setContentSize(const Size& size) override;
    void doLayout() override;

protected:
    void handleReleaseLogic(Touch* touch) override;
    void onAutoScrollEnded() override;

private:
    bool isVertical() const { return getDirection() == Direction::VERTICAL; }
    float pageExtent() const;
    Vec2 offsetOfPage(ssize_t index) const;
    ssize_t clampIndex(ssize_t index) const;
    void turnTo(ssize_t index, float seconds);
    void reportTurnIfChanged();
    void forgetPage(size_t index);

    std::vector<Widget*> _pages;  // each retained while it is a page
    ssize_t _currentPage = 0;
    ssize_t _reportedPage = 0;
    float _turnThreshold = kDefaultTurnThreshold;
    EventCallback _pageCallback;
};

}  // namespace ui
}  // namespace engine
