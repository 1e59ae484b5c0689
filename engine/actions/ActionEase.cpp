/*
 * Reshapes the progress of an inner interval action. The ease runs on its own ActionInterval
 * clock, which turns frame times into an even t; update bends that t with the curve and passes it
 * to the inner action's update. The inner action's step is not called, so its own clock and done
 * flag play no part. Two macros generate the concrete classes, and those with a parameter carry it
 * into their clones and reverses.
 */
#include "engine/actions/ActionEase.h"

#include <new>

#include "engine/base/Log.h"

namespace engine {

ActionEase::~ActionEase() {
    // Null when initWithAction refused its argument, as makeEase then deletes the half-built ease.
    if (_inner) _inner->release();
}

bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action) {
        log("ActionEase: no action to ease");
        return false;
    }
    _inner = action;
    _inner->retain();
    // The duration is copied once, so a later setDuration on the inner action does not change how
    // long the ease runs.
    return initWithDuration(action->getDuration());
}

// The inner action needs its own start: its update writes to its own target, and many actions save
// their starting values here.
void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void ActionEase::stop() {
    _inner->stop();
    ActionInterval::stop();
}

// The result is not clamped, so a curve that leaves the range 0 to 1 hands such a value to the
// inner action. The end is still decided by the even t, not by the curve.
void ActionEase::update(float t) {
    _inner->update(ease(t));
}

namespace {
template <typename T>
T* makeEase(ActionInterval* action) {
    auto* ease = new (std::nothrow) T();
    if (ease && ease->initWithAction(action)) {
        ease->autorelease();
        return ease;
    }
    // Reached with a null pointer when the allocation failed, which delete accepts.
    delete ease;
    return nullptr;
}

ActionInterval* reversedInner(const ActionInterval* inner) {
    return inner->reverse();
}
}  // namespace

// reverse pairs the reversed inner action with the opposite curve, because a slow start seen
// backwards is a slow finish. When the inner action has no copy or no reverse, the result is null.
#define ENGINE_DEFINE_EASE(Name, Curve, Opposite)         \
    Name* Name::create(ActionInterval* action) {          \
        return makeEase<Name>(action);                    \
    }                                                     \
    float Name::ease(float t) const {                     \
        return easing::Curve(t);                          \
    }                                                     \
    Name* Name::clone() const {                           \
        ActionInterval* inner = _inner->clone();          \
        return inner ? create(inner) : nullptr;           \
    }                                                     \
    ActionEase* Name::reverse() const {                   \
        ActionInterval* inner = reversedInner(_inner);    \
        return inner ? Opposite::create(inner) : nullptr; \
    }

// The arguments are the class, its curve and the class its reverse creates. The header declares
// them all, so a line may name a class defined further down.
ENGINE_DEFINE_EASE(EaseSineIn, sineIn, EaseSineOut)
ENGINE_DEFINE_EASE(EaseSineOut, sineOut, EaseSineIn)
ENGINE_DEFINE_EASE(EaseSineInOut, sineInOut, EaseSineInOut)
ENGINE_DEFINE_EASE(EaseExponentialIn, exponentialIn, EaseExponentialOut)
ENGINE_DEFINE_EASE(EaseExponentialOut, exponentialOut, EaseExponentialIn)
ENGINE_DEFINE_EASE(EaseExponentialInOut, exponentialInOut, EaseExponentialInOut)
ENGINE_DEFINE_EASE(EaseBackIn, backIn, EaseBackOut)
ENGINE_DEFINE_EASE(EaseBackOut, backOut, EaseBackIn)
ENGINE_DEFINE_EASE(EaseBackInOut, backInOut, EaseBackInOut)
ENGINE_DEFINE_EASE(EaseBounceIn, bounceIn, EaseBounceOut)
ENGINE_DEFINE_EASE(EaseBounceOut, bounceOut, EaseBounceIn)
ENGINE_DEFINE_EASE(EaseBounceInOut, bounceInOut, EaseBounceInOut)

#undef ENGINE_DEFINE_EASE

#define ENGINE_DEFINE_PARAM_EASE(Name, Curve, Opposite, OppositeParam)   \
    Name* Name::create(ActionInterval* action, float param) {            \
        Name* ease = makeEase<Name>(action);                             \
        if (ease) ease->_param = param;                                  \
        return ease;                                                     \
    }                                                                    \
    float Name::ease(float t) const {                                    \
        return easing::Curve(t, _param);                                 \
    }                                                                    \
    Name* Name::clone() const {                                          \
        ActionInterval* inner = _inner->clone();                         \
        return inner ? create(inner, _param) : nullptr;                  \
    }                                                                    \
    ActionEase* Name::reverse() const {                                  \
        ActionInterval* inner = reversedInner(_inner);                   \
        return inner ? Opposite::create(inner, OppositeParam) : nullptr; \
    }

ENGINE_DEFINE_PARAM_EASE(EaseIn, rateIn, EaseOut, _param)
ENGINE_DEFINE_PARAM_EASE(EaseOut, rateOut, EaseIn, _param)
ENGINE_DEFINE_PARAM_EASE(EaseInOut, rateInOut, EaseInOut, _param)
ENGINE_DEFINE_PARAM_EASE(EaseElasticIn, elasticIn, EaseElasticOut, _param)
ENGINE_DEFINE_PARAM_EASE(EaseElasticOut, elasticOut, EaseElasticIn, _param)
ENGINE_DEFINE_PARAM_EASE(EaseElasticInOut, elasticInOut, EaseElasticInOut, _param)

#undef ENGINE_DEFINE_PARAM_EASE

}  // namespace engine
