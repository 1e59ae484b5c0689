// How the tool bar shares a finger with the tool runtime: tool touches go to the runtime
// until the finger shows it means to turn the page.
#include <cmath>

#include "depends/module/ToolManager.h"
#include "depends/module/ToolPageControl.h"

using engine::Vec2;

// Returning true claims the finger, and the kind chosen here decides what the later handlers do
// with it until resetTouch(). That holds even if the lock is lifted or the pages settle while the
// finger is down.
bool ToolPageControl::onTouchBegan(int id, const Vec2& location) {
    if (!isShownOnStage() || !containsWorldPoint(location)) return false;
    // The id of the first finger stays in place, so the moves and the end of a held finger fail
    // the id check in the other handlers.
    if (_touch.kind != TouchKind::None) return true;  // one finger at a time; others are held
    _touch.id = id;
    _touch.start = location;
    if (_touchLocked || _pageMoving) {
        _touch.kind = TouchKind::Ignored;
        return true;
    }
    ToolManager* manager = ToolManager::getInstance();
    if (manager->touchBegan(id, location) == ToolTouchResult::Taken) {
        _touch.kind = TouchKind::Tool;
        // Kept for the whole touch: the tool must still be at hand after releaseTouch(), for
        // giveSwipeBack().
        _touch.tool = manager->getCurrentTool();
    } else {
        _touch.kind = TouchKind::NoTool;
    }
    return true;
}

void ToolPageControl::onTouchMoved(int id, const Vec2& location, const Vec2& delta) {
    if (id != _touch.id || _touch.kind == TouchKind::None || _touch.kind == TouchKind::Ignored) {
        return;
    }
    // The sum only grows, so `crossed` is true for a single move of a touch. With moves of 6 and 7
    // the sum goes 6, 13 and the second one crosses; a crossing that points upward therefore
    // leaves the finger with the tool for good.
    const bool crossing = _touch.moved <= kSwipeDistance;
    _touch.moved += delta.length();
    const bool crossed = crossing && _touch.moved > kSwipeDistance;
    if (_touch.swiping) {
        followSwipe(location);
        if (_touch.swipeFromTool && location.y - _touch.start.y >= kSwipeGiveUpRise) {
            giveSwipeBack(location);
        }
        return;
    }
    if (_touch.kind == TouchKind::NoTool) {
        if (crossed && getPageCount() > 1) {
            startSwipe(false);
            followSwipe(location);
        }
        return;
    }
    ToolManager* manager = ToolManager::getInstance();
    const bool inUse = _touch.tool && _touch.tool->isInUse();
    const bool sideways = std::fabs(delta.y) <= std::fabs(delta.x);
    if (crossed && !inUse && getPageCount() > 1 && sideways) {
        // The runtime lets go before the swipe starts. The kind stays Tool, so after a give-back
        // later moves reach touchMoved() again.
        manager->releaseTouch(id);
        startSwipe(true);
        followSwipe(location);
        return;
    }
    manager->touchMoved(id, location);
}

void ToolPageControl::onTouchEnded(int id, const Vec2& location) {
    if (id != _touch.id || _touch.kind == TouchKind::None) return;
    // The touch is over before anything is called, so a callback may do what it likes.
    const BarTouch touch = _touch;
    resetTouch();
    if (touch.swiping) {
        releaseSwipe(location.x - touch.start.x);
    } else if (touch.kind == TouchKind::Tool) {
        ToolManager::getInstance()->touchEnded(id, location);
    }
}

void ToolPageControl::onTouchCancelled(int id, const Vec2& location) {
    if (id != _touch.id || _touch.kind == TouchKind::None) return;
    const BarTouch touch = _touch;
    resetTouch();
    if (touch.swiping) {
        // A cancelled swipe returns to the page it began on, whatever the distance, and runs no
        // page callback.
        movePagesTo(_currentPage, kSettleSeconds, nullptr);
    } else if (touch.kind == TouchKind::Tool) {
        ToolManager::getInstance()->touchCancelled(id, location);
    }
}

void ToolPageControl::startSwipe(bool fromTool) {
    _touch.swiping = true;
    _touch.swipeFromTool = fromTool;
}

void ToolPageControl::followSwipe(const Vec2& location) {
    // Measured from where the finger went down, so the strip also makes up the distance travelled
    // before the swipe began.
    _strip->setPosition(pageOffset(_currentPage) + location.x - _touch.start.x, 0.0f);
}

void ToolPageControl::giveSwipeBack(const Vec2& location) {
    _touch.swiping = false;
    _touch.swipeFromTool = false;
    movePagesTo(_currentPage, kSettleSeconds, nullptr);
    if (_touch.tool)
        ToolManager::getInstance()->retakeTouch(_touch.tool.get(), _touch.id, location);
}

// At a width of 640 the limit is 64: -70 on page 1 of 3 shows page 2, -60 settles back on page 1.
// On the first or last page a pull outward settles back too.
void ToolPageControl::releaseSwipe(float moved) {
    const float turn = getContentSize().width * kPageTurnFraction;
    int page = _currentPage;
    if (moved < -turn && page < getPageCount()) {
        ++page;
    } else if (moved > turn && page > 1) {
        --page;
    }
    // Set before the strip moves, so getCurrentPage() already gives the new page while the pages
    // settle.
    _currentPage = page;
    updateSelectedDot();
    movePagesTo(page, kSettleSeconds, [this, page] {
        if (_pageChanged) _pageChanged(page);
    });
}
