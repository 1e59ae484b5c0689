/*
 * Turns a ring of sprites by rotating one container node, so icons keep their own positions and a
 * single rotation value drives everything. Touch handlers turn the container directly and, on
 * release, only store a starting speed; update does the rest each frame. Its order matters: spin
 * changes the rotation first, then updateWindow places icons for it, then updateSelection reads
 * those angles. An icon's angle lives in its user data and its index in its tag. initWithItems
 * must succeed before update is scheduled, and onEnter and onExit pair the touch listener.
 */
#include "Scene/headwear/component/UIRotateScrollPan.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <new>

#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/render/Sprite.h"

namespace {

constexpr float kRadiansPerDegree = 0.017453292f;

// `format` with its one integer conversion (%d, %i or %u, with flags, width and a length
// such as %ld) filled with `number`; "%%" is a percent sign. Empty for any other pattern, so
// a stray %s can never read what is not there.
std::string formatNumbered(const std::string& format, int number) {
    // With "icon_%02d.png" and 7 the literal text is copied, spec grows to "%02", and the result
    // is "icon_07.png".
    std::string out;
    bool filled = false;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        size_t end = i + 1;
        std::string spec = "%";
        while (end < format.size() &&
               std::string("-+ #0123456789").find(format[end]) != std::string::npos) {
            spec += format[end++];
        }
        // The length letters are skipped, not copied into spec, because the argument passed to
        // snprintf is a plain int: "%ld" is printed as "%d".
        while (end < format.size() && (format[end] == 'l' || format[end] == 'h'))
            ++end;
        // A second conversion, a pattern that ends inside one, or any other conversion letter
        // rejects the whole pattern.
        if (filled || end >= format.size() ||
            std::string("diu").find(format[end]) == std::string::npos) {
            return "";
        }
        char digits[64];
        std::snprintf(digits, sizeof digits, (spec + "d").c_str(), number);
        out += digits;
        filled = true;
        i = end;
    }
    return filled ? out : "";
}

}  // namespace

UIRotateScrollPan* UIRotateScrollPan::create(const std::string& format, float radius, float step,
                                             int first, int last) {
    auto* wheel = new (std::nothrow) UIRotateScrollPan();
    if (!wheel) return nullptr;
    wheel->autorelease();
    std::vector<engine::Sprite*> icons;
    for (int i = first; i <= last; ++i) {
        const std::string path = formatNumbered(format, i);
        // A bad pattern fails for every number alike, so the first failure ends the loop and the
        // wheel is built without icons.
        if (path.empty()) {
            engine::log("UIRotateScrollPan: '%s' is not a pattern with one number", format.c_str());
            break;
        }
        if (engine::Sprite* icon = engine::Sprite::create(path)) icons.push_back(icon);
    }
    wheel->initWithItems(icons, radius, step);
    return wheel;
}

bool UIRotateScrollPan::initWithItems(const std::vector<engine::Sprite*>& icons, float radius,
                                      float step) {
    if (!Node::init()) return false;
    _radius = radius;
    _step = step;
    _container = engine::Node::create();
    // The container is added before the arguments are checked, so even a refused wheel has one and
    // getItemContainer is not null.
    addChild(_container, 100);
    if (radius <= 0 || step <= 0) {
        engine::log("UIRotateScrollPan: radius %f and step %f must be positive", radius, step);
        return false;
    }
    int tag = 0;
    // Tags rise only for icons really added, so they run 0, 1, 2 without gaps past null entries.
    // getIcon and the modulo steps of updateWindow depend on that.
    for (engine::Sprite* icon : icons) {
        if (!icon) continue;
        const int angle = static_cast<int>(static_cast<float>(tag) * step);
        _container->addChild(icon, 0, tag++);
        placeIcon(icon, angle);
        icon->setVisible(angle >= 0 && angle <= 360);
    }
    _itemCount = static_cast<int>(_container->getChildrenCount());
    // Truncated to whole icons: a step of 30 gives 12, a step of 50 gives 7.
    _windowSize = static_cast<int>(360.0f / step);
    scheduleUpdate();
    return true;
}

engine::Node* UIRotateScrollPan::getIcon(int index) const {
    return _container ? _container->getChildByTag(index) : nullptr;
}

// The user data pointer holds the number itself, not an address, so it must never be dereferenced
// or freed, and no other code may use that slot on an icon.
int UIRotateScrollPan::angleOf(const engine::Node* icon) {
    return static_cast<int>(reinterpret_cast<intptr_t>(icon->getUserData()));
}

// Stores the angle and the position together so that they cannot drift apart. With radius 100,
// angle 90 puts the icon at about (0, 100).
void UIRotateScrollPan::placeIcon(engine::Node* icon, int angle) const {
    icon->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(angle)));
    const float radians = static_cast<float>(angle) * kRadiansPerDegree;
    icon->setPosition(_radius * std::cos(radians), _radius * std::sin(radians));
}

void UIRotateScrollPan::onEnter() {
    Node::onEnter();
    // The lambdas below capture this, so the listener may live only while the wheel is on stage;
    // the check keeps a second one from being added before onExit clears the pointer.
    if (_touchListener || !_container) return;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event*) { return onTouchBegan(t); };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event*) { onTouchMoved(t); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event*) { onTouchEnded(t); };
    listener->onTouchCancelled = [this](engine::Touch*, engine::Event*) { onTouchCancelled(); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, _container);
    _touchListener = listener;
}

void UIRotateScrollPan::onExit() {
    if (_touchListener) {
        getEventDispatcher()->removeEventListener(_touchListener);
        _touchListener = nullptr;
    }
    // A finger down when the wheel leaves never comes back to it.
    _holding = false;
    _holdTime = 0;
    Node::onExit();
}

// A node's own flag stays true when a parent is hidden, so the whole chain of parents is walked.
bool UIRotateScrollPan::isShownOnScreen() const {
    for (const engine::Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

bool UIRotateScrollPan::onTouchBegan(engine::Touch* touch) {
    if (!isShownOnScreen()) return false;
    const engine::Vec2 local = _container->convertToNodeSpace(touch->getLocation());
    // Measured from the wheel's centre: with radius 100, touches up to 120 away are claimed, the
    // middle of the wheel included.
    if (local.length() > kClaimRadiusFactor * _radius) return false;
    _holding = true;
    _holdTime = 0;
    _lastTouchLocation = touch->getLocation();
    // Catching the wheel stops a running spin where it is, without a snap; the snap comes after
    // the release.
    _spinning = false;
    _spinTime = 0;
    _spinStartSpeed = 0;
    return true;
}

void UIRotateScrollPan::onTouchMoved(engine::Touch* touch) {
    const engine::Vec2 location = touch->getLocation();
    const float travel = _lastTouchLocation.distance(location);
    // Small moves add up until they reach kMinMove from the last one that turned the wheel.
    if (travel < kMinMove) return;
    const engine::Vec2 previous = _container->convertToNodeSpace(_lastTouchLocation);
    const engine::Vec2 current = _container->convertToNodeSpace(location);
    // The turn's sense from the cross product: a finger crossing the wheel's left side (where
    // polar angles jump from 180 to -180) still turns it the way it goes.
    _clockwise = previous.x * current.y - previous.y * current.x < 0;
    // Only the length of the move sets the amount, whatever its angle to the rim: 10 points turn
    // the wheel by 1 degree.
    const float degrees = travel * 0.5f / kPointsPerDegree;
    _container->setRotation(_container->getRotation() + (_clockwise ? degrees : -degrees));
    _lastTouchLocation = location;
}

void UIRotateScrollPan::onTouchEnded(engine::Touch* touch) {
    _holding = false;
    _spinning = true;
    _spinTime = 0;
    const float travel = touch->getStartLocation().distance(touch->getLocation());
    // A touch that began and ended between two frames was held no time: no fling.
    _spinStartSpeed = _holdTime > 0 ? std::min(travel / _holdTime, kMaxSpeed) : 0.0f;
    engine::log("%s : %s", "operator()", std::to_string(_spinStartSpeed).c_str());
    _holdTime = 0;
}

// No spin is started here, so a cancelled touch does not lead to a snap either.
void UIRotateScrollPan::onTouchCancelled() {
    _holding = false;
    _holdTime = 0;
}

void UIRotateScrollPan::update(float dt) {
    if (!_container) return;
    if (_spinning) spin(dt);
    if (_holding) _holdTime += dt;
    if (_itemCount > _windowSize) updateWindow();
    updateSelection();
}

// Works from the time since release rather than from a stored current speed. A start at 500 runs
// out after 0.625 seconds, and the frame in which the speed reaches 0 snaps instead of moving on.
void UIRotateScrollPan::spin(float dt) {
    const float before = _spinTime;
    _spinTime = before + dt;
    const float speed = _spinStartSpeed + kDeceleration * _spinTime;
    if (speed <= 0) {
        _spinning = false;
        snapToMarker();
        return;
    }
    // The distance covered in this frame under constant deceleration.
    const float points = (_spinStartSpeed + kDeceleration * (2 * before + dt) * 0.5f) * dt;
    const float degrees = points / kPointsPerDegree;
    _container->setRotation(_container->getRotation() + (_clockwise ? degrees : -degrees));
}

void UIRotateScrollPan::snapToMarker() {
    const float rotation = _container->getRotation();
    // fmod keeps the sign of its first argument, hence the two-way correction to the shorter turn.
    // With step 30, rotation 50 gives -20, which becomes 10, and the wheel rests at 60.
    float rest = std::fmod(-rotation - kMarkerAngle, _step);
    if (std::fabs(rest) > _step / 2) rest += rest > 0 ? -_step : _step;
    _container->setRotation(rotation + rest);
}

// Reuses a limited set of angles for a longer list. The centre icon keeps the angle an earlier
// window gave it and the others are laid out from it, so the rotation must not jump by half a
// window or more between two frames.
void UIRotateScrollPan::updateWindow() {
    const float rotation = _container->getRotation();
    const int count = _itemCount;
    const int turned = static_cast<int>(-rotation / _step) % count;
    // A positive rotation brings higher indices to the marker: with 20 icons and step 30, rotation
    // 90 gives turned -3 and centre 3, while -90 gives centre 17.
    const int centre = (count - turned) % count;
    const int first = centre - _windowSize / 2;
    for (engine::Node* icon : _container->getChildren())
        icon->setVisible(false);
    engine::Node* centreIcon = getIcon(centre);
    if (!centreIcon) return;
    const int centreAngle = angleOf(centreIcon);
    for (int k = 0; k < _windowSize; ++k) {
        int index = (first + k) % count;
        // The remainder of a negative number is negative in C++, so -1 of 20 icons becomes 19.
        while (index < 0)
            index += count;
        engine::Node* icon = getIcon(index);
        if (!icon) continue;
        icon->setVisible(true);
        if (index == centre) continue;
        // Uses the unwrapped offset first + k - centre, so icon 19 sits one step before icon 0 and
        // not 19 steps after it.
        const int angle = static_cast<int>(static_cast<float>(centreAngle) +
                                           static_cast<float>(first + k - centre) * _step) %
                          360;
        placeIcon(icon, angle);
    }
}

void UIRotateScrollPan::updateSelection() {
    const float rotation = _container->getRotation();
    const auto& icons = _container->getChildren();
    for (size_t i = 0; i < icons.size(); ++i) {
        if (!icons[i]->isVisible()) continue;
        // The container turns clockwise for positive rotation while icon angles count the other
        // way, hence the subtraction. The result is brought into 0 to 359.
        int relative = static_cast<int>(static_cast<float>(angleOf(icons[i])) - rotation) % 360;
        if (relative < 0) relative += 360;
        if (std::fabs(static_cast<float>(relative) - kMarkerAngle) > _step / 2) continue;
        const int index = static_cast<int>(i);
        // Only a change is reported, so icon 0 at the marker on the first frame causes no
        // callback. The index is stored first, so getSelectedIndex already agrees inside the
        // callback.
        if (index != _selectedIndex) {
            _selectedIndex = index;
            engine::log("%s : %s", "_updateMakerSelected",
                        (std::to_string(index) + " selected").c_str());
            if (_selected) _selected(this, index);
        }
        return;
    }
}
