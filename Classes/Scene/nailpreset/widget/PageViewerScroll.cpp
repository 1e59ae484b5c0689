// Touches, drags, snaps and programmatic scrolls of the pager.
#include <algorithm>
#include <cmath>

#include "Scene/nailpreset/widget/PageViewer.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/events/Touch.h"

void PageViewer::scrollToPage(int page, float duration, const ScrollCallback& callback) {
    if (page < 1 || page > static_cast<int>(_pages.size()) || duration < 0) return;
    // Zero is handled apart because the scroll speed is a division by the seconds. Here the
    // callback runs before the method returns.
    if (duration == 0) {
        setPage(page);
        if (callback) callback(page);
        return;
    }
    // The distance is read from the page's position, which is out of date while a layout is
    // pending.
    layoutIfNeeded();
    scrollToPageIndex(page - 1, duration);
    if (!callback) return;
    runAction(engine::Sequence::create(engine::DelayTime::create(duration),
                                       engine::CallFunc::create([callback, page] {
                                           // The copy on the stack keeps the function alive even
                                           // if the call destroys the action that holds this
                                           // lambda.
                                           const ScrollCallback call = callback;
                                           call(page);
                                       })));
}

void PageViewer::scrollToPageIndex(int index, float seconds) {
    if (index < 0 || index >= static_cast<int>(_pages.size())) return;
    // The index changes at once, while the pages still have to travel; update switches the dots
    // when the scroll ends.
    _currentPage = index;
    // The signed way to x = 0. A page at 600 gives -600, so the strip moves left, at 3000 points a
    // second for a 0.2 second snap.
    _remainingDistance = -_pages[index]->getPositionX();
    _scrollSpeed = std::fabs(_remainingDistance) / seconds;
    _movingRight = _remainingDistance > 0;
    _autoScrolling = true;
}

void PageViewer::update(float dt) {
    layoutIfNeeded();
    if (!_autoScrolling) return;
    const float step = _scrollSpeed * dt;
    if (_movingRight) {
        // The last step covers just what is left, so the page lands exactly on 0: with 30 to go
        // and a step of 50, the strip moves 30.
        if (_remainingDistance - step <= 0) {
            scrollPages(_remainingDistance);
            _autoScrolling = false;
        } else {
            scrollPages(step);
            _remainingDistance -= step;
        }
    } else {
        // The mirror case with a negative distance. A distance of 0 also comes here and ends the
        // scroll on the first update.
        if (_remainingDistance + step >= 0) {
            scrollPages(_remainingDistance);
            _autoScrolling = false;
        } else {
            scrollPages(-step);
            _remainingDistance += step;
        }
    }
    if (!_autoScrolling) selectDots();
}

// The strip can be pulled at most half a page beyond either end.
void PageViewer::scrollPages(float dx) {
    if (_pages.empty() || !_firstPage || !_lastPage) return;
    const float halfWidth = getContentSize().width / 2;
    float move = dx;
    // The end that is checked follows the last drag direction. At width 600, with the last page at
    // -280 and dx -50, the move is cut to -20, so the page stops at -300.
    if (_dragDirection == 0 && _lastPage->getPositionX() + dx <= -halfWidth) {
        move = -halfWidth - _lastPage->getPositionX();
    } else if (_dragDirection == 1 && _firstPage->getPositionX() + dx >= halfWidth) {
        move = halfWidth - _firstPage->getPositionX();
    }
    for (engine::Layer* page : _pages)
        page->setPositionX(page->getPositionX() + move);
}

void PageViewer::handleMoveLogic(engine::Touch* touch) {
    const float dx = touch->getLocation().x - touch->getPreviousLocation().x;
    // A move with no horizontal part keeps the earlier direction.
    if (dx < 0) _dragDirection = 0;
    if (dx > 0) _dragDirection = 1;
    scrollPages(dx);
}

// At width 600 the threshold is 60: a page let go at -75 turns to the next, one at -40 slides
// back. At either end the target stays the current page, and the snap brings the strip back from
// its overpull.
void PageViewer::handleReleaseLogic(engine::Touch*, bool allowTurn) {
    if (_pages.empty()) return;
    const float x = _pages[_currentPage]->getPositionX();
    const float threshold = getContentSize().width * kTurnFraction;
    const int last = static_cast<int>(_pages.size()) - 1;
    int target = _currentPage;
    if (allowTurn && x <= -threshold && _currentPage < last) target = _currentPage + 1;
    if (allowTurn && x >= threshold && _currentPage > 0) target = _currentPage - 1;
    scrollToPageIndex(target, kSnapSeconds);
}

// A node's own flag says nothing of its parents, so the whole chain up to the root is checked.
bool PageViewer::hasHiddenAncestor() const {
    for (const engine::Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return true;
    }
    return false;
}

bool PageViewer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (hasHiddenAncestor()) return false;
    const engine::Vec2 local = convertToNodeSpace(touch->getLocation());
    const engine::Size size = getContentSize();
    if (!engine::Rect(0, 0, size.width, size.height).containsPoint(local)) return false;
    // Hit testing needs the pages in place and _currentPage within range.
    layoutIfNeeded();
    _pressedItem = nullptr;
    if (_pages.empty()) return true;
    engine::Layer* page = _pages[_currentPage];
    // Item boxes are in the page's coordinates, so the touch is converted to the page and not to
    // the viewer. Where items overlap, the one added first wins.
    const engine::Vec2 onPage = page->convertToNodeSpace(touch->getLocation());
    for (engine::Node* item : _itemsPerPage[_currentPage]) {
        if (item->getBoundingBox().containsPoint(onPage)) {
            _pressedItem = item;
            item->setOpacity(kPressedOpacity);
            break;
        }
    }
    return true;
}

void PageViewer::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (_pressedItem) {
        const float dx = touch->getLocation().x - touch->getPreviousLocation().x;
        // While an item is pressed the strip stays still. The move that ends the press, 11 points
        // for example, already scrolls.
        if (std::fabs(dx) <= kPressSlop) return;
        releasePressedItem();
    }
    if (_multiPage) handleMoveLogic(touch);
}

void PageViewer::onTouchEnded(engine::Touch* touch, engine::Event*) {
    release(touch, false);
}

void PageViewer::onTouchCancelled(engine::Touch* touch, engine::Event*) {
    release(touch, true);
}

// A cancelled touch never clicks; either way the pressed item gets its look back.
void PageViewer::release(engine::Touch* touch, bool cancelled) {
    // Kept here because releasePressedItem clears the member.
    engine::Node* item = _pressedItem;
    releasePressedItem();
    if (item && !cancelled && _itemClickDelegate) {
        // The item's own page: a scroll from code may have moved the current page meanwhile.
        for (size_t page = 0; page < _itemsPerPage.size(); ++page) {
            const std::vector<engine::Node*>& onPage = _itemsPerPage[page];
            const auto found = std::find(onPage.begin(), onPage.end(), item);
            if (found == onPage.end()) continue;
            // A local copy, so the delegate may be replaced during its own call. The return after
            // it touches no member, and no snap is needed, as this touch has not dragged the
            // strip.
            const ItemClickDelegate delegate = _itemClickDelegate;
            delegate(item, static_cast<int>(page), static_cast<int>(found - onPage.begin()));
            return;
        }
    }
    // A cancelled drag snaps too, so the strip does not stay between two pages.
    handleReleaseLogic(touch, true);
}

void PageViewer::releasePressedItem() {
    if (_pressedItem) _pressedItem->setOpacity(255);
    _pressedItem = nullptr;
}
