/*
 * Shows a clipped window onto an inner container and scrolls by moving that container. Its
 * position is the content offset: y runs from a minimum at or below 0, where the top shows, up to
 * 0 at the bottom, and x from 0 at the left down to its minimum at the right. Touches on the view,
 * or passed on by a child, go through the press, move and release logic; a release may start a
 * bounce back or inertia, which run as auto scrolls. Drags and auto scrolls both end in
 * moveContentTo, which reports the movement. init creates the container that nearly everything
 * else relies on.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/events/Touch.h"
#include "engine/render/Renderer.h"
#include "engine/ui/PictureDraw.h"

namespace engine {
namespace ui {
namespace {

constexpr const char* kAutoScrollKey = "ScrollView.autoScroll";
// Moves older than this do not count towards the speed at release, so a finger that rests before
// lifting starts no inertia.
constexpr double kVelocityWindowSeconds = 0.1;
constexpr float kAnimatedOffsetSeconds = 0.15f;
constexpr float kDueTolerance = 1e-4f;
constexpr float kScrollBarWidth = 4.0f;
constexpr float kScrollBarMargin = 2.0f;
const Color4B kScrollBarColor(80, 80, 80, 150);

bool isFinite(const Vec2& point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

// Fast at first and slowing to a stop: half the time covers 0.875 of the way. The slope at the
// start is 3, which startInertia relies on.
float easeOutCubic(float t) {
    const float u = 1.0f - t;
    return 1.0f - u * u * u;
}

}  // namespace

ScrollView::ScrollView() = default;

ScrollView* ScrollView::create() {
    return createAutoreleased<ScrollView>();
}

bool ScrollView::init() {
    if (!Layout::init()) return false;
    _innerContainer = Layout::create();
    if (!_innerContainer) return false;
    // Called on Layout by name, because this class's own addChild would put the container into
    // itself.
    Layout::addChild(_innerContainer, 1);
    setClippingEnabled(true);
    setTouchEnabled(true);
    return true;
}

void ScrollView::setDirection(Direction direction) {
    _direction = direction;
}

const Size& ScrollView::getInnerContainerSize() const {
    return _innerContainer->getContentSize();
}

// The container is at least as large as the view on both axes. With a view 100 high, a container
// 300 high at y -200 shows its top; grown to 500 it moves to -400 and still does. The position is
// set directly, so no scroll events are sent.
void ScrollView::setInnerContainerSize(const Size& size) {
    const Size& view = getContentSize();
    const Size old = _innerContainer->getContentSize();
    const Vec2 position = _innerContainer->getPosition();
    const Size grown(std::max(size.width, view.width), std::max(size.height, view.height));
    // Keep the gap between the container's top and the view's top.
    const float topGap = view.height - (position.y + old.height);
    _innerContainer->setContentSize(grown);
    const Vec2 kept(position.x, view.height - grown.height - topGap);
    // Clamped after the new size is set, as the limits depend on it.
    _innerContainer->setPosition(clampOffset(kept));
}

void ScrollView::setContentSize(const Size& size) {
    // Read before the base class changes it, for the height difference below.
    const Size oldView = getContentSize();
    Layout::setContentSize(size);
    // The size may be set before init has created the container.
    if (!_innerContainer) return;
    const Size inner = _innerContainer->getContentSize();
    // The container's top follows the view's top.
    const Vec2 position = _innerContainer->getPosition();
    _innerContainer->setPosition(position.x, position.y + (size.height - oldView.height));
    // Applies the same size again, so that the container grows to a larger view and its position
    // fits the new limits.
    setInnerContainerSize(inner);
}

// Neither clamps nor stops a running auto scroll, whose next step would move the content again.
// Callers that want the position to hold stop the scroll first.
void ScrollView::setInnerContainerPosition(const Vec2& position) {
    moveContentTo(position);
}

Vec2 ScrollView::getInnerContainerPosition() const {
    return _innerContainer->getPosition();
}

// For a view 100 high and content 300 high this gives y -200. Content that fits in the view gives
// 0, which leaves no room to scroll. The result is at most 0, so it can serve as the lower bound
// of std::clamp.
Vec2 ScrollView::getMinContainerOffset() const {
    const Size& view = getContentSize();
    const Size& inner = _innerContainer->getContentSize();
    return Vec2(std::min(0.0f, view.width - inner.width * _innerContainer->getScaleX()),
                std::min(0.0f, view.height - inner.height * _innerContainer->getScaleY()));
}

Vec2 ScrollView::getMaxContainerOffset() const {
    return Vec2::ZERO;
}

// A bounce shows at most one view size beyond either end, however far the finger goes.
Vec2 ScrollView::limitOvershoot(const Vec2& offset) const {
    // With a view 100 high and content 300 high, y may go from -300 to 100.
    const Vec2 room(getContentSize().width, getContentSize().height);
    const Vec2 low = getMinContainerOffset() - room;
    const Vec2 high = getMaxContainerOffset() + room;
    return Vec2(std::clamp(offset.x, low.x, high.x), std::clamp(offset.y, low.y, high.y));
}

Vec2 ScrollView::clampOffset(const Vec2& offset) const {
    const Vec2 low = getMinContainerOffset();
    const Vec2 high = getMaxContainerOffset();
    return Vec2(std::clamp(offset.x, low.x, high.x), std::clamp(offset.y, low.y, high.y));
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    // With bouncing on, an offset beyond the ends is taken as given.
    const Vec2 target = _bounceEnabled ? offset : clampOffset(offset);
    if (animated) {
        startAutoScroll(target, kAnimatedOffsetSeconds, false);
    } else {
        stopAutoScroll();
        moveContentTo(target);
    }
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float seconds) {
    startAutoScroll(_bounceEnabled ? offset : clampOffset(offset), seconds, false);
}

// Vertical percent counts from the top, where the offset is lowest, so it is inverted. With a
// minimum y of -200, 25 percent gives -150. Horizontal percent counts from the left, where the
// offset is 0. Values outside 0 to 100 are clamped.
Vec2 ScrollView::percentOffset(float verticalPercent, float horizontalPercent) const {
    const Vec2 low = getMinContainerOffset();
    const float vertical = std::clamp(verticalPercent, 0.0f, 100.0f) / 100.0f;
    const float horizontal = std::clamp(horizontalPercent, 0.0f, 100.0f) / 100.0f;
    return Vec2(low.x * horizontal, low.y * (1.0f - vertical));
}

void ScrollView::scrollToTop(float seconds, bool attenuated) {
    startAutoScroll(Vec2(getContentOffset().x, getMinContainerOffset().y), seconds, attenuated);
}

void ScrollView::scrollToBottom(float seconds, bool attenuated) {
    startAutoScroll(Vec2(getContentOffset().x, 0.0f), seconds, attenuated);
}

void ScrollView::scrollToLeft(float seconds, bool attenuated) {
    startAutoScroll(Vec2(0.0f, getContentOffset().y), seconds, attenuated);
}

void ScrollView::scrollToRight(float seconds, bool attenuated) {
    startAutoScroll(Vec2(getMinContainerOffset().x, getContentOffset().y), seconds, attenuated);
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated) {
    // The current x is kept, so the other axis does not move.
    const Vec2 target(getContentOffset().x, percentOffset(percent, 0.0f).y);
    startAutoScroll(target, seconds, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated) {
    const Vec2 target(percentOffset(0.0f, percent).x, getContentOffset().y);
    startAutoScroll(target, seconds, attenuated);
}

// The jumps are scrolls of zero seconds: the content moves within the call, and AUTOSCROLL_ENDED
// is not sent.
void ScrollView::jumpToTop() {
    scrollToTop(0.0f, false);
}
void ScrollView::jumpToBottom() {
    scrollToBottom(0.0f, false);
}
void ScrollView::jumpToLeft() {
    scrollToLeft(0.0f, false);
}
void ScrollView::jumpToRight() {
    scrollToRight(0.0f, false);
}
void ScrollView::jumpToPercentVertical(float percent) {
    scrollToPercentVertical(percent, 0.0f, false);
}
void ScrollView::jumpToPercentHorizontal(float percent) {
    scrollToPercentHorizontal(percent, 0.0f, false);
}

// Replaces a running auto scroll. A target that is not finite is ignored before that, so the
// running one goes on. The target is not clamped here; callers do that where they need it.
void ScrollView::startAutoScroll(const Vec2& target, float seconds, bool attenuated) {
    if (!isFinite(target)) return;
    stopAutoScroll();
    if (seconds <= 0.0f) {
        moveContentTo(target);
        return;
    }
    _autoScroll.active = true;
    _autoScroll.start = getContentOffset();
    _autoScroll.target = target;
    _autoScroll.seconds = seconds;
    _autoScroll.elapsed = 0.0f;
    _autoScroll.attenuated = attenuated;
    schedule([this](float dt) { stepAutoScroll(dt); }, kAutoScrollKey);
}

// Sends no event, so a scroll that is interrupted does not report AUTOSCROLL_ENDED.
void ScrollView::stopAutoScroll() {
    if (!_autoScroll.active) return;
    _autoScroll.active = false;
    unschedule(kAutoScrollKey);
}

void ScrollView::stepAutoScroll(float dt) {
    if (!_autoScroll.active) return;
    // Event handlers called from here may release the view, which must outlive this step.
    RefPtr<ScrollView> keepAlive(this);
    _autoScroll.elapsed += dt;
    // Frame times add up in floats: a scroll due within a rounding error ends now.
    const bool due = _autoScroll.elapsed + kDueTolerance >= _autoScroll.seconds;
    // Exactly 1 when due, so that the last step goes all the way to the target however the frame
    // times fell.
    const float t = due ? 1.0f : _autoScroll.elapsed / _autoScroll.seconds;
    const float progress = _autoScroll.attenuated ? easeOutCubic(t) : t;
    moveContentTo(_autoScroll.start.lerp(_autoScroll.target, progress));
    // A handler called by moveContentTo may have stopped the scroll, and then no end is reported.
    if (t < 1.0f || !_autoScroll.active) return;
    // Stopped before the reports, so that a handler can start the next scroll without this step
    // cancelling it.
    stopAutoScroll();
    dispatchEvent(EventType::AUTOSCROLL_ENDED);
    onAutoScrollEnded();
}

void ScrollView::moveContentTo(const Vec2& offset) {
    // An offset of infinity (or NaN, what infinity turns into next) would lose the content.
    if (!isFinite(offset)) return;
    const Vec2 before = getContentOffset();
    // An unchanged offset reports nothing, so handlers can set the same position again without
    // causing a loop of events.
    if (offset == before) return;
    // Moved before the events, so that handlers read the new offset.
    _innerContainer->setPosition(offset);
    dispatchEvent(EventType::CONTAINER_MOVED);
    dispatchEvent(EventType::SCROLLING);
    reportEdgesReached(before, offset);
    if (_delegate) _delegate->scrollViewDidScroll(this);
}

// Reports an end when the content arrives there, not while it stays at or beyond it. With a
// minimum y of -200, going from -190 to -200 reports the top, and going on to -210 does not.
void ScrollView::reportEdgesReached(const Vec2& before, const Vec2& after) {
    const Vec2 low = getMinContainerOffset();
    const Vec2 high = getMaxContainerOffset();
    if (after.y <= low.y && before.y > low.y) dispatchEvent(EventType::SCROLL_TO_TOP);
    if (after.y >= high.y && before.y < high.y) dispatchEvent(EventType::SCROLL_TO_BOTTOM);
    if (after.x >= high.x && before.x < high.x) dispatchEvent(EventType::SCROLL_TO_LEFT);
    if (after.x <= low.x && before.x > low.x) dispatchEvent(EventType::SCROLL_TO_RIGHT);
}

void ScrollView::dispatchEvent(EventType type) {
    if (!_eventCallback) return;
    const EventCallback callback = _eventCallback;  // it may replace itself
    callback(this, type);
}

Vec2 ScrollView::restrictToDirection(const Vec2& delta) const {
    switch (_direction) {
        case Direction::NONE:
            return Vec2::ZERO;
        case Direction::VERTICAL:
            return Vec2(0.0f, delta.y);
        case Direction::HORIZONTAL:
            return Vec2(delta.x, 0.0f);
        case Direction::BOTH:
            break;
    }
    return delta;
}

// A press halts moving content. The samples are cleared so that the previous gesture adds nothing
// to this one's speed.
void ScrollView::handlePressLogic(Touch* touch) {
    stopAutoScroll();
    _dragging = false;
    _scrolledByTouch = false;
    _pressLocation = touch->getLocation();
    _samples.clear();
}

void ScrollView::handleMoveLogic(Touch* touch) {
    Vec2 delta = restrictToDirection(touch->getDelta());
    // Movement across the scroll direction is zero by now, so a sideways move on a vertical view
    // does not begin a drag.
    if (delta == Vec2::ZERO || !isFinite(delta)) return;
    if (!_dragging) {
        _dragging = true;
        // Unlike _dragging, this stays set after the release, until the next press.
        _scrolledByTouch = true;
        dispatchEvent(EventType::SCROLLING_BEGAN);
    }
    const Vec2 offset = getContentOffset();
    const Vec2 clamped = clampOffset(offset);
    Vec2 next = offset + delta;
    if (_bounceEnabled) {
        // Beyond an end the content follows the finger at half speed.
        if ((offset.x != clamped.x) || clampOffset(next).x != next.x) delta.x *= 0.5f;
        // Each axis is halved by itself. At an offset of 10 past the bottom end, a finger move of
        // 6 moves the content by 3.
        if ((offset.y != clamped.y) || clampOffset(next).y != next.y) delta.y *= 0.5f;
        next = limitOvershoot(offset + delta);
    } else {
        next = clampOffset(next);
    }
    // The halved movement is recorded, so the release speed beyond an end is that of the content,
    // not of the finger.
    _samples.push_back({delta, Clock::monotonic()});
    while (_samples.size() > 32)
        _samples.pop_front();
    moveContentTo(next);
}

// Divides the distance of the recent moves by the time since the earliest of them. Three moves of
// 10 points, the first 0.05 seconds ago, give 600 points per second. Without recent moves the
// result is zero.
Vec2 ScrollView::releaseVelocity() const {
    const double now = Clock::monotonic();
    Vec2 distance;
    double earliest = now;
    for (const MoveSample& sample : _samples) {
        if (now - sample.time > kVelocityWindowSeconds) continue;
        distance += sample.delta;
        earliest = std::min(earliest, sample.time);
    }
    // At least one frame at 60 per second, so that a single move just before the release does not
    // divide by almost nothing.
    const double span = std::max(now - earliest, 1.0 / 60.0);
    return distance / static_cast<float>(span);
}

// Tells whether this gesture scrolled. The flag is cleared before the event, so handlers see the
// drag as over.
bool ScrollView::finishDrag() {
    const bool dragged = _dragging;
    _dragging = false;
    if (dragged) dispatchEvent(EventType::SCROLLING_ENDED);
    return dragged;
}

void ScrollView::handleReleaseLogic(Touch*) {
    const bool dragged = finishDrag();
    // Runs without a drag too, since a press may have stopped a bounce midway and left the content
    // outside. Inertia starts when the content is within its ends.
    if (bounceBackIfOutside()) return;
    if (dragged && _inertiaEnabled) startInertia();
}

bool ScrollView::bounceBackIfOutside() {
    const Vec2 offset = getContentOffset();
    const Vec2 clamped = clampOffset(offset);
    if (offset == clamped) return false;
    if (offset.y < clamped.y) dispatchEvent(EventType::BOUNCE_TOP);
    if (offset.y > clamped.y) dispatchEvent(EventType::BOUNCE_BOTTOM);
    if (offset.x > clamped.x) dispatchEvent(EventType::BOUNCE_LEFT);
    if (offset.x < clamped.x) dispatchEvent(EventType::BOUNCE_RIGHT);
    // Started after the events, so it replaces a scroll that one of their handlers began.
    startAutoScroll(clamped, kBounceBackSeconds, true);
    return true;
}

void ScrollView::startInertia() {
    const Vec2 velocity = restrictToDirection(releaseVelocity());
    if (velocity.length() < kInertiaMinSpeed) return;
    // An ease-out cubic starts at three times its mean speed: this keeps the finger's speed.
    const Vec2 travel = velocity * (kInertiaSeconds / 3.0f);
    // Inertia stops at an end even when bouncing is on.
    const Vec2 target = clampOffset(getContentOffset() + travel);
    if (target == getContentOffset()) return;
    startAutoScroll(target, kInertiaSeconds, true);
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    // A press a child already passed on is handled through interceptTouchEvent.
    if (_childTouchActive && touch->getID() == _childTouchId) return false;
    const bool taken = Layout::onTouchBegan(touch, event);
    if (taken) handlePressLogic(touch);
    return taken;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    Layout::onTouchMoved(touch, event);
    handleMoveLogic(touch);
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
    Layout::onTouchEnded(touch, event);
    handleReleaseLogic(touch);
}

// A cancelled touch settles the content like a release, so it is not left beyond an end.
void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    Layout::onTouchCancelled(touch, event);
    handleReleaseLogic(touch);
}

// Takes over touches that began on a child widget. The child keeps the touch while the finger
// stays close to where it began, so a slightly shaky tap still reaches it. Once the finger has
// gone further, the child gives the touch up and the moves scroll the content. When this view is
// not enabled for touch, or is itself the sender, the base class handles the call instead.
void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    if (!isTouchEnabled() || !isEnabled() || sender == this) {
        Layout::interceptTouchEvent(type, sender, touch);
        return;
    }
    RefPtr<ScrollView> keepAlive(this);
    switch (type) {
        case TouchEventType::BEGAN:
            // Makes onTouchBegan refuse the same touch, which would otherwise be handled twice.
            _childTouchActive = true;
            _childTouchId = touch->getID();
            _childReleased = false;
            handlePressLogic(touch);
            break;
        case TouchEventType::MOVED:
            if (!_childReleased && touch->getLocation().distance(sender->getTouchBeganPosition()) >
                                       kChildReleaseDistance) {
                _childReleased = true;
                sender->releaseTouchToAncestor();
            }
            if (_childReleased) handleMoveLogic(touch);
            break;
        case TouchEventType::ENDED:
        case TouchEventType::CANCELED:
            _childTouchActive = false;
            // If the child kept the touch, no drag began, and at most a bounce back starts.
            handleReleaseLogic(touch);
            break;
    }
}

// Children go into the container so that they scroll with it; the other overloads do the same.
void ScrollView::addChild(Node* child) {
    _innerContainer->addChild(child);
}

void ScrollView::addChild(Node* child, int localZOrder) {
    _innerContainer->addChild(child, localZOrder);
}

void ScrollView::addChild(Node* child, int localZOrder, int tag) {
    _innerContainer->addChild(child, localZOrder, tag);
}

void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
    _innerContainer->addChild(child, localZOrder, name);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    if (child == _innerContainer) return;  // the view cannot work without it
    if (child && child->getParent() == _innerContainer) {
        _innerContainer->removeChild(child, cleanup);
    } else {
        // Children that are not in the container, and null, are left to the base class.
        Layout::removeChild(child, cleanup);
    }
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup) {
    // Empties the container but keeps it, as the view needs it for later children.
    _innerContainer->removeAllChildrenWithCleanup(cleanup);
}

// The bar takes the share of the view that the view takes of the content. For a view 100 high and
// content 400 high it is 25 long and travels 75: the offset -300 puts it at y 75, the top, and 0
// at the bottom. The rectangle is empty when the content fits, which also keeps the minimum
// offset, used as a divisor, from being zero.
Rect ScrollView::getScrollBarRect(bool vertical) const {
    const Size& view = getContentSize();
    const Size inner(_innerContainer->getContentSize().width * _innerContainer->getScaleX(),
                     _innerContainer->getContentSize().height * _innerContainer->getScaleY());
    const Vec2 low = getMinContainerOffset();
    const Vec2 offset = getContentOffset();
    if (vertical) {
        if (inner.height <= view.height || low.y >= 0.0f) return Rect::ZERO;
        const float length = view.height * view.height / inner.height;
        // At the top end (offset == low.y) the bar is at the top.
        const float fraction = std::clamp(offset.y / low.y, 0.0f, 1.0f);
        const float y = (view.height - length) * fraction;
        return Rect(view.width - kScrollBarWidth - kScrollBarMargin, y, kScrollBarWidth, length);
    }
    if (inner.width <= view.width || low.x >= 0.0f) return Rect::ZERO;
    const float length = view.width * view.width / inner.width;
    const float fraction = std::clamp(offset.x / low.x, 0.0f, 1.0f);
    const float x = (view.width - length) * fraction;
    return Rect(x, kScrollBarMargin, length, kScrollBarWidth);
}

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentToWorld,
                       uint32_t parentFlags) {
    // The content is visited first, and the bars are added after it. They use the view's own
    // transform rather than the container's, so they stay in place while the content moves.
    Layout::visit(renderer, parentToWorld, parentFlags);
    if (!isVisible() || !_scrollBarEnabled || (!_dragging && !_autoScroll.active)) return;
    const AffineTransform toWorld =
        AffineTransform::concat(getNodeToParentTransform(), parentToWorld);
    for (bool vertical : {true, false}) {
        const Rect bar = getScrollBarRect(vertical);
        if (bar.size.width > 0.0f) {
            drawSolidRect(renderer, toWorld, bar, kScrollBarColor, getGlobalZOrder());
        }
    }
}

}  // namespace ui
}  // namespace engine
