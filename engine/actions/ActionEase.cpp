#include "engine/actions/ActionEase.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/math/MathUtil.h"

namespace engine {

ActionEase::~ActionEase() {
    if (_inner) _inner->release();
}

bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action) {
        log("ActionEase: no action to ease");
        return false;
    }
    _inner = action;
    _inner->retain();
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void ActionEase::stop() {
    _inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    _inner->update(ease(t));
}

namespace easing {
namespace {
constexpr float kBackOvershoot = 1.70158f;
}

float sineIn(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float sineOut(float t) {
    return std::sin(t * kPi / 2);
}
float sineInOut(float t) {
    return -0.5f * (std::cos(kPi * t) - 1);
}

float exponentialIn(float t) {
    return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
}
float exponentialOut(float t) {
    return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
}
float exponentialInOut(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    t *= 2;
    if (t < 1) return 0.5f * std::pow(2.0f, 10 * (t - 1));
    return 0.5f * (2 - std::pow(2.0f, -10 * (t - 1)));
}

float backIn(float t) {
    return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}
float backOut(float t) {
    t -= 1;
    return t * t * ((kBackOvershoot + 1) * t + kBackOvershoot) + 1;
}
float backInOut(float t) {
    const float s = kBackOvershoot * 1.525f;
    t *= 2;
    if (t < 1) return 0.5f * (t * t * ((s + 1) * t - s));
    t -= 2;
    return 0.5f * (t * t * ((s + 1) * t + s) + 2);
}

float bounceOut(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
float bounceIn(float t) {
    return 1 - bounceOut(1 - t);
}
float bounceInOut(float t) {
    if (t < 0.5f) return 0.5f * bounceIn(t * 2);
    return 0.5f * bounceOut(t * 2 - 1) + 0.5f;
}

float elasticIn(float t, float period) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    const float s = period / 4;
    t -= 1;
    return -std::pow(2.0f, 10 * t) * std::sin((t - s) * 2 * kPi / period);
}
float elasticOut(float t, float period) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    const float s = period / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / period) + 1;
}
float elasticInOut(float t, float period) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    const float s = period / 4;
    t = t * 2 - 1;
    if (t < 0) return -0.5f * std::pow(2.0f, 10 * t) * std::sin((t - s) * 2 * kPi / period);
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / period) * 0.5f + 1;
}

float rateIn(float t, float rate) {
    return std::pow(t, rate);
}
float rateOut(float t, float rate) {
    return std::pow(t, 1 / rate);
}
float rateInOut(float t, float rate) {
    t *= 2;
    if (t < 1) return 0.5f * std::pow(t, rate);
    return 1.0f - 0.5f * std::pow(2 - t, rate);
}
}  // namespace easing

namespace {
template <typename T>
T* makeEase(ActionInterval* action) {
    auto* ease = new (std::nothrow) T();
    if (ease && ease->initWithAction(action)) {
        ease->autorelease();
        return ease;
    }
    delete ease;
    return nullptr;
}

ActionInterval* reversedInner(const ActionInterval* inner) {
    return inner->reverse();
}
}  // namespace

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
