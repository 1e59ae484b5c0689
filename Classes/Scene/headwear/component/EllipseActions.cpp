/*
 * Moves a node along an ellipse by working out its place and rotation from the action's progress.
 * EllipseMoveBy holds the start angle and the signed sweep and does all the motion in update();
 * EllipseMoveTo only turns a pair of angles into such a sweep and remembers the end. Copies and
 * reversals go through create(), so they start as fresh, autoreleased actions.
 */
#include "Scene/headwear/component/EllipseActions.h"

#include <cmath>
#include <new>

#include "engine/core/Node.h"

namespace {

constexpr float kRadiansPerDegree = 0.017453292f;
constexpr float kDegreesPerRadian = 57.29578f;

// The caller passes in a new object because the constructors are not public. A failed init deletes
// it directly, as it has not been autoreleased yet; a null action gives null.
template <typename Action, typename... Args>
Action* makeAutoreleased(Action* action, Args... args) {
    if (action && action->initWithDuration(args...)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

}  // namespace

EllipseMoveBy* EllipseMoveBy::create(float duration, const EllipseConfig& config, float startAngle,
                                     float deltaAngle) {
    return makeAutoreleased(new (std::nothrow) EllipseMoveBy(), duration, config, startAngle,
                            deltaAngle);
}

bool EllipseMoveBy::initWithDuration(float duration, const EllipseConfig& config, float startAngle,
                                     float deltaAngle) {
    if (!ActionInterval::initWithDuration(duration)) return false;
    _config = config;
    _startAngle = startAngle;
    _deltaAngle = deltaAngle;
    return true;
}

EllipseMoveBy::~EllipseMoveBy() = default;

void EllipseMoveBy::update(float t) {
    if (!_target) return;
    // Single precision throughout, each term converted on its own, so a node's angle read
    // back from its rotation matches the angle it was placed at.
    const float theta = _deltaAngle * kRadiansPerDegree * t + _startAngle * kRadiansPerDegree;
    const float x = _config.a * std::cos(theta);
    const float y = _config.b * std::sin(theta);
    _target->setPosition(_config.centre.x + x, _config.centre.y + y);
    _target->setRotation(90.0f - theta * kDegreesPerRadian);
}

EllipseMoveBy* EllipseMoveBy::clone() const {
    return create(_duration, _config, _startAngle, _deltaAngle);
}

EllipseMoveBy* EllipseMoveBy::reverse() const {
    // A sweep of +80 from -180 becomes one of -80 from -100, ending back at -180.
    return create(_duration, _config, _startAngle + _deltaAngle, -_deltaAngle);
}

EllipseMoveTo* EllipseMoveTo::create(float duration, const EllipseConfig& config, float fromAngle,
                                     float toAngle) {
    return makeAutoreleased(new (std::nothrow) EllipseMoveTo(), duration, config, fromAngle,
                            toAngle);
}

bool EllipseMoveTo::initWithDuration(float duration, const EllipseConfig& config, float fromAngle,
                                     float toAngle) {
    if (!EllipseMoveBy::initWithDuration(duration, config, fromAngle, toAngle - fromAngle)) {
        return false;
    }
    _endAngle = toAngle;
    return true;
}

EllipseMoveTo::~EllipseMoveTo() = default;

EllipseMoveTo* EllipseMoveTo::clone() const {
    return create(_duration, _config, _startAngle, _endAngle);
}

EllipseMoveTo* EllipseMoveTo::reverse() const {
    // Swapping the stored ends makes initWithDuration derive the opposite sweep, with no end angle
    // recomputed from a sum.
    return create(_duration, _config, _endAngle, _startAngle);
}
