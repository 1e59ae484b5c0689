#pragma once

#include <functional>
#include <string>
#include <vector>

#include "depends/module/Tool.h"
#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/math/Vec2.h"
#include "engine/render/Sprite.h"

// A paged tool bar: as wide as the visible screen and `height` high, anchored at its middle,
// pages side by side, each as wide as the bar. The n tools of a page are spread evenly in row
// order, tool i (from 0) with its bottom centre at x = (i + 0.5) * width / n, y = the bottom
// margin. Tools are addressed as (page, index), both from 1.
//
// A touch that starts on the bar goes to the tool runtime; one that takes no tool drags the
// pages (when there is more than one) once it has moved more than 10 px. A tool touch becomes
// a page swipe when the finger has moved more than 10 px (summed over moves), the tool is not
// yet in use, the bar has more than one page and the move that crossed 10 px points within
// 45 degrees of horizontal: the tool gets its after effect and lets the touch go. During such
// a swipe, once the finger is 30 px above where it went down, the pages settle back (no page
// change call) and the tool is dragged after all. Released, a swipe moved by more than a
// tenth of the width shows the next (left) or previous (right) page when there is one; the
// pages settle in 0.2 s and then the page-change callback gets the 1-based page, even when it
// is the same page.
class ToolPageControl : public engine::Node {
public:
    using PageCallback = std::function<void(int page)>;

    static constexpr float kSwipeDistance = 10.0f;    // points before a touch is a swipe
    static constexpr float kSwipeGiveUpRise = 30.0f;  // points up that give a swipe back
    static constexpr float kPageTurnFraction = 0.1f;  // of the width, to turn a page
    static constexpr float kSettleSeconds = 0.2f;
    static constexpr float kDotGap = 20.0f;  // points between page dots
    static constexpr int kDotZ = 100;

    static ToolPageControl* create(float height);
    bool init(float height);
    ~ToolPageControl() override;

    // Puts the tool onto a page: past the last page opens one new page at the end; 0 or less
    // goes onto the first page (opened when there is none). Gives the page used.
    int addTool(Tool* tool, int page);

    // Null when the page or the index is out of range.
    Tool* getTool(int page, int index) const;
    int getPageCount() const { return static_cast<int>(_pages.size()); }
    // Tools on a page (0 out of range).
    int getToolCount(int page) const;
    // The page shown, from 1 (0 when the bar is empty).
    int getCurrentPage() const { return _currentPage; }
    // The node holding a page's tools (null out of range).
    engine::Node* getPageNode(int page) const;

    // Page calls take a page from 1, kept within the bar; on an empty bar they do nothing.
    void setPage(int page);
    // Moves there over `seconds`, then calls `done` with the page (at once for 0 seconds).
    void scrollToPage(int page, float seconds, PageCallback done);
    void setPageChangeCallback(PageCallback callback) { _pageChanged = std::move(callback); }

    // While locked the bar takes the touches that start on it and does nothing with them.
    void setTouchLock(bool locked) { _touchLocked = locked; }
    bool isTouchLocked() const { return _touchLocked; }

    void setMarginBottom(float margin);
    float getMarginBottom() const { return _marginBottom; }

    // One dot per page along the bottom edge, centred, 20 px apart, the selected dot laid
    // over the current page's dot.
    void setIndicate(const std::string& dotPicture, const std::string& selectedDotPicture);
    const std::vector<engine::Sprite*>& getDots() const { return _dots; }
    engine::Sprite* getSelectedDot() const { return _selectedDot; }

    // A swipe in progress, or the pages moving to their place.
    bool isSwiping() const { return _touch.swiping; }
    bool isPageMoving() const { return _pageMoving; }

    void onExit() override;

private:
    enum class TouchKind { None, Ignored, Tool, NoTool };
    struct BarTouch {
        TouchKind kind = TouchKind::None;
        int id = 0;
        engine::Vec2 start;
        float moved = 0.0f;
        bool swiping = false;
        bool swipeFromTool = false;
        engine::RefPtr<Tool> tool;
    };

    int clampPage(int page) const;
    int openPage();
    void layoutPage(int page);
    void layoutDots();
    void updateSelectedDot();
    float pageOffset(int page) const;
    bool containsWorldPoint(const engine::Vec2& world) const;
    bool isShownOnStage() const;
    // Moves the pages to `page` over `seconds` and then runs `done`.
    void movePagesTo(int page, float seconds, std::function<void()> done);

    bool onTouchBegan(int id, const engine::Vec2& location);
    void onTouchMoved(int id, const engine::Vec2& location, const engine::Vec2& delta);
    void onTouchEnded(int id, const engine::Vec2& location);
    void onTouchCancelled(int id, const engine::Vec2& location);
    void startSwipe(bool fromTool);
    void followSwipe(const engine::Vec2& location);
    void giveSwipeBack(const engine::Vec2& location);
    // Shows the page the swipe moved to (`moved`: points right of where it began).
    void releaseSwipe(float moved);
    void resetTouch() { _touch = BarTouch(); }

    engine::Node* _strip = nullptr;     // child: holds the pages, moves for the page shown
    std::vector<engine::Node*> _pages;  // children of the strip
    std::vector<std::vector<engine::RefPtr<Tool>>> _tools;  // per page, in row order
    int _currentPage = 0;
    float _marginBottom = 0.0f;
    bool _touchLocked = false;
    bool _pageMoving = false;
    PageCallback _pageChanged;
    BarTouch _touch;

    std::string _dotPicture;
    std::string _selectedDotPicture;
    std::vector<engine::Sprite*> _dots;  // children
    engine::Sprite* _selectedDot = nullptr;
};
