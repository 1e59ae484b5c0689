/*
 * Lets the player drag a decoration with one finger, scale and turn it with two, and drop it
 * outside the active area to have it deleted. _touches holds up to two fingers in order of
 * arrival, and its size selects the mode: one drags, two pinch. isHasDecoSelect is shared by all
 * decorations and set while one is held, so a second one cannot be picked up meanwhile. Whatever
 * ends a hold must empty _touches, clear that flag and hide the highlight together.
 */
#include "Scene/nailpreset/widget/NailDecoSprite.h"

#include <algorithm>
#include <cmath>

#include "Scene/nailpreset/core/NodeHelper.h"
#include "Scene/nailpreset/core/TouchHooks.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"

// Left set without a holder, it would make every decoration refuse its first finger.
bool NailDecoSprite::isHasDecoSelect = false;

namespace {

// Two fingers this close count as one point: no pinch can be measured from them.
constexpr float kSamePointDistance = 1e-3f;

}  // namespace

NailDecoSprite* NailDecoSprite::create(const std::string& path) {
    auto* sprite = new (std::nothrow) NailDecoSprite();
    if (sprite && sprite->initWithPath(path)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

// Turning touch off also lets go of a hold, so a decoration freed while held frees the others.
NailDecoSprite::~NailDecoSprite() {
    setTouchEnable(false);
}

bool NailDecoSprite::initWithPath(const std::string& path) {
    if (!initWithFile(path)) return false;
    initData(path);
    return true;
}

void NailDecoSprite::initData(const std::string& path) {
    filePath = path;
    _highlight = engine::Sprite::create(path);
    // The highlight is optional, which is why each later use tests it for null.
    if (!_highlight) return;
    const engine::Size size = getContentSize();
    _highlight->setPosition(size.width / 2, size.height / 2);
    _highlight->setOpacity(kHighlightOpacity);
    _highlight->setVisible(false);
    addChild(_highlight, kHighlightZOrder);
}

void NailDecoSprite::onEnter() {
    engine::Sprite::onEnter();
}

// Off the stage its listener is paused and the fingers' ends never arrive: let the hold go.
void NailDecoSprite::onExit() {
    releaseHold();
    engine::Sprite::onExit();
}

void NailDecoSprite::cleanup() {
    releaseHold();
    engine::Sprite::cleanup();
    _touchListener = nullptr;  // the engine's cleanup dropped it
}

void NailDecoSprite::releaseHold() {
    // The flag may belong to another decoration's hold, so a sprite that holds no finger must
    // leave before clearing it.
    if (_touches.empty()) return;
    _touches.clear();
    isHasDecoSelect = false;
    if (_highlight) _highlight->setVisible(false);
}

void NailDecoSprite::setTouchEnable(bool enable) {
    if (!enable) releaseHold();
    // Old listeners go first even when enabling, so enabling twice does not deliver each touch
    // twice.
    getEventDispatcher()->removeEventListenersForTarget(this);
    _touchListener = nullptr;
    if (!enable) return;
    _touchListener =
        addTouchHooks(this, this, &NailDecoSprite::touchBegan, &NailDecoSprite::touchMoved,
                      &NailDecoSprite::touchEnded, &NailDecoSprite::touchcancel);
}

engine::Rect NailDecoSprite::hitBox() const {
    engine::Rect box = getBoundingBox();
    if (engine::Node* parent = getParent()) box.origin = parent->convertToWorldSpace(box.origin);
    return box;
}

bool NailDecoSprite::isHolding(int touchID) const {
    return std::any_of(_touches.begin(), _touches.end(),
                       [touchID](const HeldTouch& held) { return held.id == touchID; });
}

void NailDecoSprite::dropTouch(int touchID) {
    _touches.erase(std::remove_if(_touches.begin(), _touches.end(),
                                  [touchID](const HeldTouch& held) { return held.id == touchID; }),
                   _touches.end());
}

bool NailDecoSprite::touchBegan(engine::Touch* touch, engine::Event* event) {
    if (!NodeHelper::getInstance()->isAncestorsVisible(getParent())) return false;
    const engine::Vec2 location = touch->getLocation();
    bool accepted = false;
    if (_touches.empty()) {
        accepted = !isHasDecoSelect && hitBox().containsPoint(location);
        if (accepted) {
            isHasDecoSelect = true;
            _touches.push_back({touch->getID(), location});
            // Same z as before: the reorder moves it behind its siblings in drawing order, so the
            // held decoration shows on top of them.
            if (engine::Node* parent = getParent()) parent->reorderChild(this, getLocalZOrder());
            if (_highlight) _highlight->setVisible(true);
            if (event) event->stopPropagation();
        }
    } else if (_touches.size() == 1) {
        // A second finger is accepted wherever it lands, so a small decoration can be pinched with
        // one finger beside it. A third finds two held and is refused.
        accepted = true;
        if (!isHolding(touch->getID())) _touches.push_back({touch->getID(), location});
    }

    if (_touches.size() == 1 && accepted) moveAnchorTo(location);
    // A refused third finger passes here too. That does no harm to the gesture, as distance,
    // angle, scale and rotation are all taken afresh at the same moment.
    if (_touches.size() == 2) takePinchBaseline();
    return accepted;
}

// Puts the anchor under the finger, so a later pinch scales and turns the decoration about the
// point where it was grabbed.
void NailDecoSprite::moveAnchorTo(const engine::Vec2& worldPoint) {
    const engine::Size size = getContentSize();
    if (size.width <= 0 || size.height <= 0) return;
    // Must be measured before the anchor changes, since the node's own space depends on it.
    const engine::Vec2 local = convertToNodeSpace(worldPoint);
    // A touch at (25, 40) on a 100 by 50 picture gives the anchor (0.25, 0.8). Setting the
    // position to the same point then keeps the picture from jumping.
    setAnchorPoint(engine::Vec2(local.x / size.width, local.y / size.height));
    engine::Node* parent = getParent();
    setPosition(parent ? parent->convertToNodeSpace(worldPoint) : worldPoint);
}

void NailDecoSprite::takePinchBaseline() {
    const engine::Vec2 span = _touches[1].location - _touches[0].location;
    _startDistance = span.length();
    _startScale = getScale();
    _startRotation = getRotation();
    _startAngle = std::atan2(span.y, span.x);
}

void NailDecoSprite::touchMoved(engine::Touch* touch, engine::Event*) {
    auto held = std::find_if(_touches.begin(), _touches.end(), [touch](const HeldTouch& entry) {
        return entry.id == touch->getID();
    });
    if (held == _touches.end()) return;
    // The last place comes from the finger's own record, so when one of two fingers lifts, the
    // other goes on dragging from where it is without a jump.
    const engine::Vec2 previous = held->location;
    held->location = touch->getLocation();
    if (_touches.size() == 1) {
        engine::Node* parent = getParent();
        // Both points are converted before subtracting, so the drag follows the finger when the
        // parent is scaled or turned.
        const engine::Vec2 delta = parent ? parent->convertToNodeSpace(held->location) -
                                                parent->convertToNodeSpace(previous)
                                          : held->location - previous;
        setPosition(getPosition() + delta);
    } else if (_touches.size() == 2) {
        pinchAndTwist();
    }
}

// Two fingers that started on one point give no ratio: the first spread takes the largest
// scale, and no spread keeps the scale as it was.
void NailDecoSprite::pinchAndTwist() {
    const engine::Vec2 span = _touches[1].location - _touches[0].location;
    const float distance = span.length();
    float scale = _startScale;
    if (_startDistance > kSamePointDistance) {
        // Fingers that start 100 apart and spread to 150 turn a start scale of 1 into 1.5, before
        // the limits apply.
        scale = _startScale * distance / _startDistance;
    } else if (distance > kSamePointDistance) {
        scale = _maxScale;
    }
    setScale(std::clamp(scale, _minScale, _maxScale));
    const float angle = std::atan2(span.y, span.x);
    // The angle grows counter-clockwise and node rotation clockwise, hence start minus current: a
    // turn from 0 to 90 degrees takes 90 off the rotation. Crossing the 180 degree seam adds a
    // full turn, which looks the same.
    setRotation(_startRotation + (_startAngle - angle) * kDegreesPerRadian);
}

void NailDecoSprite::touchEnded(engine::Touch* touch, engine::Event*) {
    if (!isHolding(touch->getID())) return;
    dropTouch(touch->getID());
    // While another finger is still down the hold goes on as a drag.
    if (!_touches.empty()) return;
    isHasDecoSelect = false;
    if (_highlight) _highlight->setVisible(false);
    // The decoration must lie wholly outside the active area to be deleted; any overlap keeps it.
    if (!hitBox().intersectsRect(_activeRect) && deleteCallback) {
        // The callback may free this sprite and deleteCallback with it, so a local copy is called,
        // and no member is touched afterwards.
        const std::function<void(engine::Ref*)> callback = deleteCallback;
        callback(this);
    }
}

// Ends the hold as touchEnded does but never deletes: a cancelled drag leaves the decoration where
// it is, even outside the active area.
void NailDecoSprite::touchcancel(engine::Touch* touch, engine::Event*) {
    if (!isHolding(touch->getID())) return;
    dropTouch(touch->getID());
    if (!_touches.empty()) return;
    isHasDecoSelect = false;
    if (_highlight) _highlight->setVisible(false);
}
