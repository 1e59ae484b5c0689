#pragma once

#include <functional>
#include <string>

#include "engine/core/Node.h"
#include "engine/ui/LayoutParameter.h"

namespace engine {

class Event;
class EventListenerTouchOneByOne;
class Touch;

namespace ui {

// A node that takes touches through its own rectangle. Its one-by-one touch listener is
// registered with scene-graph priority, so widgets and plain nodes' listeners share one
// front-to-back order. A press that leaves the widget and is released outside ends as
// CANCELED; released inside it ends as ENDED (and then clicks).
class Widget : public Node {
public:
    Widget();
    enum class TouchEventType { BEGAN = 0, MOVED = 1, ENDED = 2, CANCELED = 3 };
    using TouchCallback = std::function<void(Ref*, TouchEventType)>;
    using ClickCallback = std::function<void(Ref*)>;

    static Widget* create();
    ~Widget() override;
    bool init() override;
    void onEnter() override;

    // A disabled widget takes no touch and shows its disabled look.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    // The normal look (true) or the disabled look (false).
    virtual void setBright(bool bright);
    bool isBright() const { return _bright; }
    // The pressed look; true while a press is held inside the widget.
    virtual void setHighlighted(bool highlighted);
    bool isHighlighted() const { return _highlighted; }

    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchEnabled; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return _swallowTouches; }
    // Whether touches are also offered to the enclosing widgets (a scroll view takes over a
    // drag that started on one of its buttons).
    void setPropagateTouchEvents(bool propagate) { _propagateTouchEvents = propagate; }
    bool isPropagateTouchEvents() const { return _propagateTouchEvents; }

    // Whether a world point is inside the widget's own rectangle.
    virtual bool hitTest(const Vec2& worldPoint) const;
    // Whether every clipping ancestor (a clipping Layout or ScrollView) contains the point.
    bool isClippingParentContainsPoint(const Vec2& worldPoint) const;

    void addTouchEventListener(TouchCallback callback) { _touchCallback = std::move(callback); }
    void addClickEventListener(ClickCallback callback) { _clickCallback = std::move(callback); }

    const Vec2& getTouchBeganPosition() const { return _touchBeganPosition; }
    const Vec2& getTouchMovePosition() const { return _touchMovePosition; }
    const Vec2& getTouchEndPosition() const { return _touchEndPosition; }

    // Every widget has one; the layout reader fills it from the file.
    void setLayoutParameter(LayoutParameter* parameter);
    LayoutParameter* getLayoutParameter() const { return _layoutParameter.get(); }

    // The timeline key of the node in its layout file (-1 when it has none).
    void setActionTag(int tag) { _actionTag = tag; }
    int getActionTag() const { return _actionTag; }
    // A free word of data for the game (the layout file's "userData").
    void setUserDataWord(const std::string& word) { _userDataWord = word; }
    const std::string& getUserDataWord() const { return _userDataWord; }

    // The nearest ancestor that is a widget (plain nodes in between are skipped).
    Widget* getWidgetParent() const;

    // Touch handling; subclasses extend these.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    // A descendant's touch, offered to its enclosing widgets; plain widgets pass it on.
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);

    // An enclosing widget took over the current touch: the widget stops looking pressed
    // and the touch ends as CANCELED.
    void releaseTouchToAncestor();

protected:
    virtual void onPressStateChangedToNormal() {}
    virtual void onPressStateChangedToPressed() {}
    virtual void onPressStateChangedToDisabled() {}
    // A press released inside: the ENDED event, then the click callback.
    virtual void releaseUpEvent();

    bool isAncestorsVisible() const;
    bool isAncestorsEnabled() const;
    void propagate(TouchEventType type, Touch* touch);
    void dispatchTouchEvent(TouchEventType type);
    void updateLook();

private:
    void registerTouchListener();
    void unregisterTouchListener();

    bool _enabled = true;
    bool _bright = true;
    bool _highlighted = false;
    bool _touchEnabled = false;
    bool _swallowTouches = true;
    bool _propagateTouchEvents = true;
    bool _touchTakenByAncestor = false;
    EventListenerTouchOneByOne* _touchListener = nullptr;
    TouchCallback _touchCallback;
    ClickCallback _clickCallback;
    Vec2 _touchBeganPosition;
    Vec2 _touchMovePosition;
    Vec2 _touchEndPosition;
    RefPtr<LayoutParameter> _layoutParameter;
    int _actionTag = -1;
    std::string _userDataWord;
};

}  // namespace ui
}  // namespace engine
