/*
 * Lays out pages of view size inside the inner container of a ScrollView and settles the content
 * on one page after a drag or a programmed scroll. Adding or removing a page ends in doLayout,
 * which sizes the container, places the pages and rests on the current one. Releases and
 * scrollToPage go through turnTo, which sets _currentPage at once, while _reportedPage lags behind
 * until the movement ends; the difference between the two is what makes a turn reportable.
 * ScrollView::init must have run first, as the container comes from there.
 */
#include "engine/ui/PageView.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace ui {

PageView::PageView() = default;

PageView::~PageView() {
    for (Widget* page : _pages)
        page->release();
}

PageView* PageView::create() {
    return createAutoreleased<PageView>();
}

bool PageView::init() {
    if (!ScrollView::init()) return false;
    setDirection(Direction::HORIZONTAL);
    setInertiaScrollEnabled(false);
    setScrollBarEnabled(false);
    setBounceEnabled(true);
    return true;
}

// NONE and BOTH become HORIZONTAL, since pages run along a single axis.
void PageView::setDirection(Direction direction) {
    ScrollView::setDirection(direction == Direction::VERTICAL ? Direction::VERTICAL
                                                              : Direction::HORIZONTAL);
    requestDoLayout();
}

void PageView::setContentSize(const Size& size) {
    ScrollView::setContentSize(size);
    requestDoLayout();
}

void PageView::addPage(Widget* page) {
    insertPage(page, static_cast<ssize_t>(_pages.size()));
}

// A negative index inserts at the front and one past the end appends. The retain here is paired
// with the release in forgetPage or the destructor.
void PageView::insertPage(Widget* page, ssize_t index) {
    if (!page) return;
    const size_t at = index < 0 ? 0 : std::min(static_cast<size_t>(index), _pages.size());
    _pages.insert(_pages.begin() + static_cast<std::ptrdiff_t>(at), page);
    page->retain();
    getInnerContainer()->addChild(page);
    doLayout();
}

void PageView::forgetPage(size_t index) {
    Widget* page = _pages[index];
    _pages.erase(_pages.begin() + static_cast<std::ptrdiff_t>(index));
    // The page may have been moved to another parent meanwhile, and is then left there. Our own
    // reference keeps it alive until the release below.
    if (page->getParent() == getInnerContainer()) getInnerContainer()->removeChild(page, true);
    page->release();
    // Removing the last of three pages while it is current moves the index from 2 to 1. Both
    // indices are set together so that a removal is not reported as a turn.
    _currentPage = clampIndex(_currentPage);
    _reportedPage = _currentPage;
    doLayout();
}

void PageView::removePage(Widget* page) {
    const auto found = std::find(_pages.begin(), _pages.end(), page);
    if (found != _pages.end()) forgetPage(static_cast<size_t>(found - _pages.begin()));
}

void PageView::removePageAtIndex(ssize_t index) {
    if (index >= 0 && static_cast<size_t>(index) < _pages.size()) {
        forgetPage(static_cast<size_t>(index));
    }
}

void PageView::removeAllPages() {
    while (!_pages.empty())
        forgetPage(_pages.size() - 1);
}

Widget* PageView::getItem(ssize_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= _pages.size()) return nullptr;
    return _pages[static_cast<size_t>(index)];
}

ssize_t PageView::clampIndex(ssize_t index) const {
    // Without pages the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    if (_pages.empty()) return 0;
    return std::clamp<ssize_t>(index, 0, static_cast<ssize_t>(_pages.size()) - 1);
}

float PageView::pageExtent() const {
    const Size& view = getContentSize();
    return isVertical() ? view.height : view.width;
}

// With three pages 100 high the container is 300 high and its lowest offset is -200, so page 1
// rests at -100.
Vec2 PageView::offsetOfPage(ssize_t index) const {
    // Vertical pages run downwards from the top: page 0 is at the top end.
    if (isVertical()) return Vec2(0.0f, getMinContainerOffset().y + pageExtent() * index);
    return Vec2(-pageExtent() * index, 0.0f);
}

void PageView::doLayout() {
    const Size& view = getContentSize();
    const float count = float(_pages.size());
    setInnerContainerSize(isVertical() ? Size(view.width, view.height * count)
                                       : Size(view.width * count, view.height));
    const Size& inner = getInnerContainerSize();
    for (size_t i = 0; i < _pages.size(); ++i) {
        Widget* page = _pages[i];
        page->setContentSize(view);
        const Vec2 corner = isVertical() ? Vec2(0.0f, inner.height - view.height * float(i + 1))
                                         : Vec2(view.width * float(i), 0.0f);
        const Vec2& anchor = page->getAnchorPoint();
        page->setPosition(corner.x + anchor.x * view.width, corner.y + anchor.y * view.height);
    }
    // Moving the container during a drag or an auto scroll would pull it away from the finger or
    // the animation.
    if (!isAutoScrolling() && !isScrolling()) setInnerContainerPosition(offsetOfPage(_currentPage));
}

void PageView::setCurrentPageIndex(ssize_t index) {
    stopAutoScroll();
    _currentPage = clampIndex(index);
    _reportedPage = _currentPage;
    setInnerContainerPosition(offsetOfPage(_currentPage));
}

void PageView::scrollToPage(ssize_t index, float seconds) {
    if (index < 0 || static_cast<size_t>(index) >= _pages.size()) return;
    turnTo(index, seconds);
}

void PageView::turnTo(ssize_t index, float seconds) {
    _currentPage = clampIndex(index);
    const Vec2 target = offsetOfPage(_currentPage);
    // startAutoScroll does not call onAutoScrollEnded when no time is given, so the turn is
    // reported here.
    if (seconds <= 0.0f || target == getContentOffset()) {
        stopAutoScroll();
        setInnerContainerPosition(target);
        reportTurnIfChanged();
        return;
    }
    startAutoScroll(target, seconds, true);
}

// A press without a drag may have stopped a snap midway, so the snap to the current page is
// started again. A target before the first or after the last page is clamped by turnTo, which
// brings the view back.
void PageView::handleReleaseLogic(Touch*) {
    const bool dragged = finishDrag();
    if (!dragged || _pages.empty()) {
        turnTo(_currentPage, kSnapSeconds);
        return;
    }
    // Progress along the pages: positive towards the next page.
    const Vec2 moved = getContentOffset() - offsetOfPage(_currentPage);
    // Going forward lowers x but raises y. With pages 320 wide and page 1 current, an offset of
    // -500 is 180 past its rest at -320, more than half a page, so page 2 follows.
    const float along = isVertical() ? moved.y : -moved.x;
    const Vec2 velocity = releaseVelocity();
    const float speed = isVertical() ? velocity.y : -velocity.x;
    ssize_t target = _currentPage;
    if (along > pageExtent() * _turnThreshold || speed > kTurnSpeed) {
        target = _currentPage + 1;
    } else if (along < -pageExtent() * _turnThreshold || speed < -kTurnSpeed) {
        target = _currentPage - 1;
    }
    turnTo(target, kSnapSeconds);
}

void PageView::onAutoScrollEnded() {
    reportTurnIfChanged();
}

void PageView::reportTurnIfChanged() {
    if (_currentPage == _reportedPage) return;
    // Updated before the callback, so a scroll or jump made inside it does not report this turn
    // again.
    _reportedPage = _currentPage;
    if (!_pageCallback) return;
    const EventCallback callback = _pageCallback;  // it may replace itself
    callback(this, EventType::TURNING);
}

}  // namespace ui
}  // namespace engine
