#pragma once

#include <deque>
#include <functional>

#include "engine/ui/Layout.h"

namespace engine {

class Touch;

namespace ui {

class ScrollView;

// Hears every movement of a scroll view's content.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView*) {}
    virtual void scrollViewDidZoom(ScrollView*) {}
};

// A clipping view onto a larger inner container that the finger drags. The content offset
// is the inner container's position: at most (0, 0) (left and bottom ends in view), at least
// view size - container size (right and top ends in view). Children added to the view go
// into the inner container. Animated scrolls run on the scheduler, one at a time: a new one
// (or a press) replaces the one running.
class ScrollView : public Layout {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };
    enum class EventType {
        SCROLL_TO_TOP,
        SCROLL_TO_BOTTOM,
        SCROLL_TO_LEFT,
        SCROLL_TO_RIGHT,
        SCROLLING,
        BOUNCE_TOP,
        BOUNCE_BOTTOM,
        BOUNCE_LEFT,
        BOUNCE_RIGHT,
        CONTAINER_MOVED,
        SCROLLING_BEGAN,
        SCROLLING_ENDED,
        AUTOSCROLL_ENDED,
    };
    using EventCallback = std::function<void(Ref*, EventType)>;

    ScrollView();

    // How far a press on a child may move before the view takes the touch over.
    static constexpr float kChildReleaseDistance = 8.0f;
    static constexpr float kBounceBackSeconds = 0.3f;
    static constexpr float kInertiaSeconds = 0.8f;
    static constexpr float kInertiaMinSpeed = 100.0f;  // points per second

    static ScrollView* create();
    bool init() override;

    virtual void setDirection(Direction direction);
    Direction getDirection() const { return _direction; }

    Layout* getInnerContainer() const { return _innerContainer; }
    // Never smaller than the view; the top edge keeps its distance to the view's top.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    void setInnerContainerPosition(const Vec2& position);
    Vec2 getInnerContainerPosition() const;

    // Sets the offset at once (clamped to the bounds when bounce is off), or over a short
    // time when animated.
    void setContentOffset(const Vec2& offset, bool animated = false);
    void setContentOffsetInDuration(const Vec2& offset, float seconds);
    Vec2 getContentOffset() const { return getInnerContainerPosition(); }
    Vec2 getMinContainerOffset() const;
    Vec2 getMaxContainerOffset() const;

    void setBounceEnabled(bool enabled) { _bounceEnabled = enabled; }
    bool isBounceEnabled() const { return _bounceEnabled; }
    void setInertiaScrollEnabled(bool enabled) { _inertiaEnabled = enabled; }
    bool isInertiaScrollEnabled() const { return _inertiaEnabled; }
    void setScrollBarEnabled(bool enabled) { _scrollBarEnabled = enabled; }
    bool isScrollBarEnabled() const { return _scrollBarEnabled; }

    // Animated scrolls; `attenuated` slows down towards the end, otherwise the speed is even.
    void scrollToTop(float seconds, bool attenuated);
    void scrollToBottom(float seconds, bool attenuated);
    void scrollToLeft(float seconds, bool attenuated);
    void scrollToRight(float seconds, bool attenuated);
    // 0 is the top (or left) end, 100 the bottom (or right) end.
    void scrollToPercentVertical(float percent, float seconds, bool attenuated);
    void scrollToPercentHorizontal(float percent, float seconds, bool attenuated);
    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);

    void stopAutoScroll();
    bool isAutoScrolling() const { return _autoScroll.active; }
    // Whether a finger is dragging the content now.
    bool isScrolling() const { return _dragging; }
    // Whether the current (or last) touch moved the content: a release then is no tap.
    bool isScrolled() const { return _scrolledByTouch; }

    void addEventListener(EventCallback callback) { _eventCallback = std::move(callback); }
    void setDelegate(ScrollViewDelegate* delegate) { _delegate = delegate; }
    ScrollViewDelegate* getDelegate() const { return _delegate; }

    // The view's own size.
    void setContentSize(const Size& size) override;

    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;

    void visit(Renderer& renderer, const AffineTransform& parentToWorld,
               uint32_t parentFlags) override;

    // Where the scroll bar is drawn in the view's space, or an empty rectangle when there is
    // none along that axis.
    Rect getScrollBarRect(bool vertical) const;

protected:
    virtual void handlePressLogic(Touch* touch);
    virtual void handleMoveLogic(Touch* touch);
    virtual void handleReleaseLogic(Touch* touch);
    virtual void onAutoScrollEnded() {}

    void startAutoScroll(const Vec2& target, float seconds, bool attenuated);
    // Moves the content to an offset and reports the move.
    void moveContentTo(const Vec2& offset);
    Vec2 clampOffset(const Vec2& offset) const;
    Vec2 limitOvershoot(const Vec2& offset) const;
    Vec2 restrictToDirection(const Vec2& delta) const;
    // Points per second of the last moves of the finger.
    Vec2 releaseVelocity() const;
    void dispatchEvent(EventType type);
    bool wasDragged() const { return _scrolledByTouch; }
    // Ends a drag of the finger (reporting SCROLLING_ENDED); whether there was one.
    bool finishDrag();

private:
    struct AutoScroll {
        bool active = false;
        Vec2 start;
        Vec2 target;
        float seconds = 0.0f;
        float elapsed = 0.0f;
        bool attenuated = false;
    };
    struct MoveSample {
        Vec2 delta;
        double time = 0.0;
    };

    void stepAutoScroll(float dt);
    void reportEdgesReached(const Vec2& before, const Vec2& after);
    bool bounceBackIfOutside();
    void startInertia();
    Vec2 percentOffset(float verticalPercent, float horizontalPercent) const;

    Layout* _innerContainer = nullptr;
    Direction _direction = Direction::VERTICAL;
    bool _bounceEnabled = false;
    bool _inertiaEnabled = true;
    bool _scrollBarEnabled = true;
    AutoScroll _autoScroll;
    bool _dragging = false;
    bool _scrolledByTouch = false;
    Vec2 _pressLocation;
    std::deque<MoveSample> _samples;
    bool _childTouchActive = false;
    int _childTouchId = -1;
    bool _childReleased = false;
    EventCallback _eventCallback;
    ScrollViewDelegate* _delegate = nullptr;
};

}  // namespace ui
}  // namespace engine
