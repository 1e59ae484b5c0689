#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Node.h"

namespace engine {
class EventListenerTouchOneByOne;
class Sprite;
class Touch;
}  // namespace engine

// A wheel of icons on a circle around its origin. The finger turns it (a tenth of a degree
// per point of travel); lifted, it spins on at the finger's speed (at most 1000 points a
// second, slowing by 800 points a second every second), then snaps so that an icon sits
// exactly at the marker (angle 0, the +x axis). A new icon at the marker is reported to the
// selection callback. With more icons than fit around the circle (360 / step), a window of
// them around the marker is shown, so the wheel turns through all of them without end.
// Touches are not swallowed: what lies below still gets them.
class UIRotateScrollPan : public engine::Node {
public:
    // The wheel and the index of the icon now at the marker (its place among the icons).
    using SelectionCallback = std::function<void(UIRotateScrollPan*, int)>;

    // The pictures `format` names with first..last (a printf pattern with one integer);
    // pictures that do not load are left out. Returns the wheel whatever its initialiser
    // gives; null only when memory runs out.
    static UIRotateScrollPan* create(const std::string& format, float radius, float step, int first,
                                     int last);
    // False (logged, no icons) for a radius or step that is not positive.
    bool initWithItems(const std::vector<engine::Sprite*>& icons, float radius, float step);

    void setRotateEventCallBack(SelectionCallback callback) { _selected = std::move(callback); }

    engine::Node* getItemContainer() const { return _container; }
    int getSelectedIndex() const { return _selectedIndex; }
    int getItemCount() const { return _itemCount; }
    int getWindowSize() const { return _windowSize; }
    float getRadius() const { return _radius; }
    float getStep() const { return _step; }
    bool isSpinning() const { return _spinning; }
    bool isHolding() const { return _holding; }
    float getHoldTime() const { return _holdTime; }
    float getSpinStartSpeed() const { return _spinStartSpeed; }
    // The icon with that tag (its index), null when there is none.
    engine::Node* getIcon(int index) const;
    // An icon's angle on the wheel, whole degrees counter-clockwise from the container's +x.
    static int angleOf(const engine::Node* icon);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    UIRotateScrollPan() = default;

    static constexpr float kClaimRadiusFactor = 1.2f;
    static constexpr float kMinMove = 3.0f;
    static constexpr float kPointsPerDegree = 5.0f;
    static constexpr float kMaxSpeed = 1000.0f;
    static constexpr float kDeceleration = -800.0f;
    static constexpr float kMarkerAngle = 0.0f;

private:
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);
    void onTouchCancelled();
    bool isShownOnScreen() const;

    void spin(float dt);
    void snapToMarker();
    void updateWindow();
    void updateSelection();
    void placeIcon(engine::Node* icon, int angle) const;

    engine::Node* _container = nullptr;  // child of the wheel
    engine::EventListenerTouchOneByOne* _touchListener = nullptr;
    SelectionCallback _selected;
    float _radius = 0.0f;
    float _step = 0.0f;
    int _itemCount = 0;
    int _windowSize = 0;
    int _selectedIndex = 0;
    engine::Vec2 _lastTouchLocation;
    bool _clockwise = false;
    bool _spinning = false;
    bool _holding = false;
    float _holdTime = 0.0f;
    float _spinTime = 0.0f;
    float _spinStartSpeed = 0.0f;
};
