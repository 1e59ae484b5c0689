/*
 * Turns touches into a widget's pressed look, touch events and clicks. A touch listener feeds the
 * onTouch methods; each updates the highlight, reports to the ancestor widgets through
 * interceptTouchEvent and then calls the widget's own callbacks. An ancestor can take the touch
 * over during such a report, after which the release counts as a cancel and not as a click. The
 * listener follows _touchEnabled and is renewed on entering a scene.
 */
#include "engine/ui/Widget.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace ui {

Widget::Widget() = default;

Widget::~Widget() {
    // The listener's lambdas hold a plain this pointer, so the listener has to be taken out of the
    // dispatcher before the widget is gone.
    unregisterTouchListener();
}

Widget* Widget::create() {
    return createAutoreleased<Widget>();
}

bool Widget::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    _layoutParameter = LayoutParameter::create();
    return true;
}

void Widget::onEnter() {
    Node::onEnter();
    // Cleaning up a node drops its listeners; a widget added again keeps taking touches.
    if (_touchEnabled) registerTouchListener();
}

void Widget::setEnabled(bool enabled) {
    _enabled = enabled;
    // Enabling or disabling overwrites an earlier setBright; setBright on its own changes the look
    // but not whether touches are accepted.
    setBright(enabled);
}

void Widget::setBright(bool bright) {
    _bright = bright;
    updateLook();
}

void Widget::setHighlighted(bool highlighted) {
    // onTouchMoved calls this for every movement, so the look hooks run only on a real change.
    if (highlighted == _highlighted) return;
    _highlighted = highlighted;
    updateLook();
}

void Widget::updateLook() {
    // The disabled look wins over the pressed one. The highlight is still remembered, so a widget
    // made bright again while pressed shows its pressed look.
    if (!_bright) {
        onPressStateChangedToDisabled();
    } else if (_highlighted) {
        onPressStateChangedToPressed();
    } else {
        onPressStateChangedToNormal();
    }
}

void Widget::setTouchEnabled(bool enabled) {
    if (enabled == _touchEnabled) return;
    _touchEnabled = enabled;
    if (enabled) {
        registerTouchListener();
    } else {
        unregisterTouchListener();
    }
}

void Widget::setSwallowTouches(bool swallow) {
    _swallowTouches = swallow;
    if (_touchListener) _touchListener->setSwallowTouches(swallow);
}

void Widget::registerTouchListener() {
    EventDispatcher* dispatcher = getEventDispatcher();
    // Without a dispatcher nothing is registered, but _touchEnabled stays set and onEnter tries
    // again.
    if (!dispatcher) return;
    // A listener that the dispatcher has dropped is still held here but no longer registered; it
    // is released and replaced by a new one.
    if (_touchListener && _touchListener->isRegistered()) return;
    unregisterTouchListener();
    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(_swallowTouches);
    listener->onTouchBegan = [this](Touch* touch, Event* event) {
        return onTouchBegan(touch, event);
    };
    listener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](Touch* touch, Event* event) {
        onTouchCancelled(touch, event);
    };
    // The widget keeps its own reference so that it can still ask the listener isRegistered()
    // after the dispatcher has let go of it.
    listener->retain();
    _touchListener = listener;
    dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
}

void Widget::unregisterTouchListener() {
    if (!_touchListener) return;
    if (_touchListener->isRegistered()) {
        if (EventDispatcher* dispatcher = getEventDispatcher()) {
            dispatcher->removeEventListener(_touchListener);
        }
    }
    _touchListener->release();
    _touchListener = nullptr;
}

void Widget::setLayoutParameter(LayoutParameter* parameter) {
    _layoutParameter = parameter;
}

Widget* Widget::getWidgetParent() const {
    for (Node* node = getParent(); node; node = node->getParent()) {
        if (auto* widget = dynamic_cast<Widget*>(node)) return widget;
    }
    return nullptr;
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    const Vec2 local = convertToNodeSpace(worldPoint);
    const Size& size = getContentSize();
    return Rect(0.0f, 0.0f, size.width, size.height).containsPoint(local);
}

bool Widget::isClippingParentContainsPoint(const Vec2& worldPoint) const {
    // Each clipping layout above the widget must contain the point, so a part scrolled out of view
    // takes no press even though hitTest finds it.
    for (Node* node = getParent(); node; node = node->getParent()) {
        const auto* layout = dynamic_cast<const Layout*>(node);
        if (layout && layout->isClippingEnabled() && !layout->hitTest(worldPoint)) return false;
    }
    return true;
}

bool Widget::isAncestorsVisible() const {
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

bool Widget::isAncestorsEnabled() const {
    // The walk starts at the widget itself and passes over plain nodes, which have no enabled
    // state.
    for (const Widget* widget = this; widget; widget = widget->getWidgetParent()) {
        if (!widget->isEnabled()) return false;
    }
    return true;
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
    // The takeover flag lasts for one touch, so it is cleared before anything else.
    _touchTakenByAncestor = false;
    _touchBeganPosition = touch->getLocation();
    const bool hit = isRunning() && isAncestorsVisible() && isAncestorsEnabled() &&
                     hitTest(_touchBeganPosition) &&
                     isClippingParentContainsPoint(_touchBeganPosition);
    if (!hit) return false;
    // Ancestors and callbacks may drop the last reference to this widget; keepAlive holds it until
    // the method returns.
    RefPtr<Widget> keepAlive(this);
    setHighlighted(true);
    propagate(TouchEventType::BEGAN, touch);
    dispatchTouchEvent(TouchEventType::BEGAN);
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
    RefPtr<Widget> keepAlive(this);
    _touchMovePosition = touch->getLocation();
    // The highlight follows the finger: it goes off outside the widget and comes back on return,
    // unless an ancestor has taken the touch.
    setHighlighted(!_touchTakenByAncestor && hitTest(_touchMovePosition));
    propagate(TouchEventType::MOVED, touch);
    dispatchTouchEvent(TouchEventType::MOVED);
}

void Widget::onTouchEnded(Touch* touch, Event*) {
    RefPtr<Widget> keepAlive(this);
    _touchEndPosition = touch->getLocation();
    // Ancestors hear of the release first, so one that takes the touch now still prevents the
    // click.
    propagate(TouchEventType::ENDED, touch);
    // This must be read before the highlight is cleared. It reflects the last press or move, as
    // the release point is not tested again.
    const bool inside = _highlighted && !_touchTakenByAncestor;
    setHighlighted(false);
    if (!inside) {
        dispatchTouchEvent(TouchEventType::CANCELED);
        return;
    }
    releaseUpEvent();
}

void Widget::releaseUpEvent() {
    // ENDED reaches the touch callback before the click callback is looked up, so a click callback
    // set or cleared there already counts for this release.
    dispatchTouchEvent(TouchEventType::ENDED);
    if (_clickCallback) {
        const ClickCallback callback = _clickCallback;  // it may replace itself
        callback(this);
    }
}

void Widget::onTouchCancelled(Touch* touch, Event*) {
    RefPtr<Widget> keepAlive(this);
    _touchEndPosition = touch->getLocation();
    propagate(TouchEventType::CANCELED, touch);
    setHighlighted(false);
    dispatchTouchEvent(TouchEventType::CANCELED);
}

// Passes the event up unchanged, with the original sender, until an override handles it or no
// widget parent is left. Only the sender's _propagateTouchEvents is checked, not that of the
// widgets in between.
void Widget::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    if (Widget* parent = getWidgetParent()) parent->interceptTouchEvent(type, sender, touch);
}

// For an ancestor that takes over the touch: until the next press, moves no longer highlight this
// widget and its release is reported as CANCELED.
void Widget::releaseTouchToAncestor() {
    _touchTakenByAncestor = true;
    setHighlighted(false);
}

void Widget::propagate(TouchEventType type, Touch* touch) {
    if (!_propagateTouchEvents) return;
    if (Widget* parent = getWidgetParent()) parent->interceptTouchEvent(type, this, touch);
}

void Widget::dispatchTouchEvent(TouchEventType type) {
    if (!_touchCallback) return;
    // The copy keeps the running function object alive if the callback sets a new one on this
    // widget.
    const TouchCallback callback = _touchCallback;  // it may replace itself
    callback(this, type);
}

}  // namespace ui
}  // namespace engine
