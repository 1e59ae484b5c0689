/*
 * Maps between frame pixels and design points, and turns raw finger reports into touch events. Any
 * change of frame size, design size or policy recomputes the scales and the viewport, which the
 * coordinate conversions then read. Pixel touches are converted first and join the same dispatch
 * path as touches given in design points. That path keeps one Touch per finger that is down, so a
 * finger is the same object from its beginning to its end or cancellation.
 */
#include "engine/core/GLView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventTouch.h"
#include "engine/events/Touch.h"

namespace engine {

GLView* GLView::create(const std::string& name, float frameWidth, float frameHeight) {
    auto* view = new (std::nothrow) GLView();
    if (view && view->init(name, frameWidth, frameHeight)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

// Fingers still down are released without an event; a host that wants listeners told has to call
// cancelAllTouches() first.
GLView::~GLView() {
    for (auto& entry : _activeTouches)
        entry.second->release();
}

bool GLView::init(const std::string& name, float frameWidth, float frameHeight) {
    if (frameWidth <= 0 || frameHeight <= 0) {
        log("GLView: frame size %gx%g is not usable", frameWidth, frameHeight);
        return false;
    }
    _viewName = name;
    _frameSize = Size(frameWidth, frameHeight);
    // The design size starts equal to the frame, so both scales are 1 and points match pixels
    // until a design resolution is set.
    _requestedDesignSize = _frameSize;
    _designSize = _frameSize;
    _policy = ResolutionPolicy::EXACT_FIT;
    updateDesignResolution();
    return true;
}

void GLView::setFrameSize(float width, float height) {
    if (width <= 0 || height <= 0) return;
    _frameSize = Size(width, height);
    updateDesignResolution();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0 || height <= 0) {
        log("GLView: design resolution %gx%g is not usable", width, height);
        return;
    }
    _requestedDesignSize = Size(width, height);
    _policy = policy;
    updateDesignResolution();
}

void GLView::updateDesignResolution() {
    // Starts again from the requested size, since the FIXED policies overwrite _designSize and
    // repeated resizes would otherwise build on an adjusted value. The callers reject sizes of
    // zero or less, which keeps the divisors below above zero.
    _designSize = _requestedDesignSize;
    _scaleX = _frameSize.width / _designSize.width;
    _scaleY = _frameSize.height / _designSize.height;
    // With a 1280x960 frame and a 640x960 design the raw scales are 2 and 1. NO_BORDER takes 2 and
    // SHOW_ALL takes 1; FIXED_HEIGHT keeps 1 and widens the design to 1280; FIXED_WIDTH keeps 2
    // and lowers its height to 480.
    switch (_policy) {
        case ResolutionPolicy::EXACT_FIT:
            break;
        case ResolutionPolicy::NO_BORDER:
            _scaleX = _scaleY = std::max(_scaleX, _scaleY);
            break;
        case ResolutionPolicy::SHOW_ALL:
            _scaleX = _scaleY = std::min(_scaleX, _scaleY);
            break;
        case ResolutionPolicy::FIXED_HEIGHT:
            _scaleX = _scaleY;
            _designSize.width = std::ceil(_frameSize.width / _scaleX);
            break;
        case ResolutionPolicy::FIXED_WIDTH:
            _scaleY = _scaleX;
            _designSize.height = std::ceil(_frameSize.height / _scaleY);
            break;
    }
    const float viewW = _designSize.width * _scaleX;
    const float viewH = _designSize.height * _scaleY;
    // Centres the design area. In the example above SHOW_ALL starts at x = 320, leaving bars at
    // the sides, while NO_BORDER is 1920 pixels high and starts at y = -480, outside the frame.
    _viewPort = Rect((_frameSize.width - viewW) / 2, (_frameSize.height - viewH) / 2, viewW, viewH);
}

Size GLView::getVisibleSize() const {
    if (_policy == ResolutionPolicy::NO_BORDER) {
        return Size(_frameSize.width / _scaleX, _frameSize.height / _scaleY);
    }
    return _designSize;
}

Vec2 GLView::getVisibleOrigin() const {
    if (_policy == ResolutionPolicy::NO_BORDER) {
        const Size visible = getVisibleSize();
        // For that NO_BORDER case the visible size is 640x480 and the origin (0, 240): a quarter
        // of the design height is cut off at the bottom and another at the top.
        return Vec2((_designSize.width - visible.width) / 2,
                    (_designSize.height - visible.height) / 2);
    }
    return Vec2::ZERO;
}

Rect GLView::getVisibleRect() const {
    return Rect(getVisibleOrigin(), getVisibleSize());
}

// Flips y before removing the viewport offset. In the NO_BORDER example pixel (640, 0) becomes
// (320, 720), the top edge of the visible part. Points in SHOW_ALL bars are not clamped and land
// outside the design area, so pixel x = 0 gives -320.
Vec2 GLView::frameToDesign(float px, float py) const {
    const float fromBottom = _frameSize.height - py;
    return Vec2((px - _viewPort.origin.x) / _scaleX, (fromBottom - _viewPort.origin.y) / _scaleY);
}

Vec2 GLView::designToFrame(const Vec2& point) const {
    const float fromBottom = point.y * _scaleY + _viewPort.origin.y;
    return Vec2(point.x * _scaleX + _viewPort.origin.x, _frameSize.height - fromBottom);
}

void GLView::handleTouches(TouchPhase phase, int num, const int ids[], const float xs[],
                           const float ys[]) {
    if (num <= 0 || !ids || !xs || !ys) return;
    std::vector<TouchPoint> points;
    points.reserve(static_cast<size_t>(num));
    for (int i = 0; i < num; ++i)
        points.push_back({ids[i], frameToDesign(xs[i], ys[i])});
    dispatchTouches(phase, points);
}

void GLView::handleTouchesBegin(int num, const int ids[], const float xs[], const float ys[]) {
    handleTouches(TouchPhase::BEGAN, num, ids, xs, ys);
}
void GLView::handleTouchesMove(int num, const int ids[], const float xs[], const float ys[]) {
    handleTouches(TouchPhase::MOVED, num, ids, xs, ys);
}
void GLView::handleTouchesEnd(int num, const int ids[], const float xs[], const float ys[]) {
    handleTouches(TouchPhase::ENDED, num, ids, xs, ys);
}
void GLView::handleTouchesCancel(int num, const int ids[], const float xs[], const float ys[]) {
    handleTouches(TouchPhase::CANCELLED, num, ids, xs, ys);
}

void GLView::dispatchTouches(TouchPhase phase, const std::vector<TouchPoint>& points) {
    std::vector<RefPtr<Touch>> touches;
    for (const TouchPoint& point : points) {
        auto active = _activeTouches.find(point.id);
        if (phase == TouchPhase::BEGAN) {
            if (active != _activeTouches.end()) continue;
            auto* touch = new Touch(point.id, point.location);
            _activeTouches[point.id] = touch;  // keeps the reference new gave
            touches.emplace_back(touch);
            continue;
        }
        if (active == _activeTouches.end()) continue;
        Touch* touch = active->second;
        touch->moveTo(point.location);
        touches.emplace_back(touch);
        if (phase != TouchPhase::MOVED) {
            // The finger leaves the map before the event goes out, so a listener that calls
            // cancelAllTouches() does not cancel it a second time, and a new BEGAN with this id is
            // accepted.
            _activeTouches.erase(active);
            touch->release();  // `touches` still holds it for the dispatch
        }
    }
    if (touches.empty()) return;
    // These pointers are borrowed; `touches` has to stay alive until dispatchEvent returns, as it
    // may hold the last reference to an ended touch.
    std::vector<Touch*> raw;
    for (const auto& touch : touches)
        raw.push_back(touch.get());
    // Indexed by the numeric value of TouchPhase, so the order here must follow that enum.
    static constexpr EventTouch::EventCode codes[] = {
        EventTouch::EventCode::BEGAN, EventTouch::EventCode::MOVED, EventTouch::EventCode::ENDED,
        EventTouch::EventCode::CANCELLED};
    EventTouch event(codes[static_cast<int>(phase)], std::move(raw));
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

void GLView::cancelAllTouches() {
    // Collected into a separate list because dispatchTouches erases from _activeTouches as it
    // goes. With no finger down the list is empty and no event is sent.
    std::vector<TouchPoint> points;
    for (const auto& entry : _activeTouches)
        points.push_back({entry.first, entry.second->getLocation()});
    dispatchTouches(TouchPhase::CANCELLED, points);
}

}  // namespace engine
