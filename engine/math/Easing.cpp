/*
 * Computes the easing curves and maps ease names to them. The curve functions use t as given,
 * while applyEase() clamps it first and then picks the curve for a kind. A name read from a file
 * goes through easeKindFromName() once, and the resulting kind is what applyEase() takes. Out
 * curves mostly mirror their In curves, and InOut curves join two half-size pieces at t = 0.5.
 */
#include "engine/math/Easing.h"

#include <algorithm>
#include <cmath>

#include "engine/math/MathUtil.h"

namespace engine {

namespace easing {
namespace {
// Sets how far the back curves overshoot: backIn dips to about -0.1 near t = 0.42.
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

float quadIn(float t) {
    return t * t;
}
float quadOut(float t) {
    return -t * (t - 2);
}
float quadInOut(float t) {
    return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
}

float exponentialIn(float t) {
    // The power alone would give 2^-10, about 0.001, at t = 0, so the start is pinned to exactly
    // 0.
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
    // Shifting t to the range -1 to 0 makes this backIn turned around: 1 - backIn(1 - t).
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
    // 7.5625 is 2.75 squared, so the first arc reaches exactly 1 at t = 1 / 2.75. The later arcs
    // are the same parabola, recentered and raised so that each one meets 1 at its ends. At t =
    // 0.5 the second arc gives 7.5625 * 0.002066 + 0.75, about 0.766.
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
    // The ends are returned directly because the decaying sine does not land on them exactly.
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    // A quarter-period shift puts the sine at -1 when the shifted t is 0, which makes the curve
    // meet 1 there. The period is a divisor and must not be zero.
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
    // Maps t to -1 to 1, so the growing half runs below 0 and the decaying half above it; both
    // give 0.5 in the middle.
    t = t * 2 - 1;
    if (t < 0) return -0.5f * std::pow(2.0f, 10 * t) * std::sin((t - s) * 2 * kPi / period);
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / period) * 0.5f + 1;
}

float rateIn(float t, float rate) {
    return std::pow(t, rate);
}
float rateOut(float t, float rate) {
    // The inverse of rateIn for the same rate, which must not be zero: with rate 2, rateIn(0.5) is
    // 0.25 and rateOut(0.25) is 0.5.
    return std::pow(t, 1 / rate);
}
float rateInOut(float t, float rate) {
    t *= 2;
    if (t < 1) return 0.5f * std::pow(t, rate);
    return 1.0f - 0.5f * std::pow(2 - t, rate);
}
}  // namespace easing

namespace {
// The period keyed eases use for elasticOut; files cannot choose one.
constexpr float kKeyElasticPeriod = 0.3f;

struct EaseName {
    EaseKind kind;
    const char* name;
};

// A kind needs an entry here before files can name it. Matching is exact, including case.
constexpr EaseName kEaseNames[] = {
    {EaseKind::Linear, "linear"},         {EaseKind::SineIn, "sineIn"},
    {EaseKind::SineOut, "sineOut"},       {EaseKind::SineInOut, "sineInOut"},
    {EaseKind::QuadIn, "quadIn"},         {EaseKind::QuadOut, "quadOut"},
    {EaseKind::QuadInOut, "quadInOut"},   {EaseKind::BackIn, "backIn"},
    {EaseKind::BackOut, "backOut"},       {EaseKind::BackInOut, "backInOut"},
    {EaseKind::ElasticOut, "elasticOut"}, {EaseKind::BounceOut, "bounceOut"},
    {EaseKind::Instant, "instant"},
};
}  // namespace

std::optional<EaseKind> easeKindFromName(const std::string& name) {
    for (const EaseName& entry : kEaseNames) {
        if (name == entry.name) return entry.kind;
    }
    return std::nullopt;
}

float applyEase(EaseKind kind, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (kind) {
        case EaseKind::Linear:
            return t;
        case EaseKind::SineIn:
            return easing::sineIn(t);
        case EaseKind::SineOut:
            return easing::sineOut(t);
        case EaseKind::SineInOut:
            return easing::sineInOut(t);
        case EaseKind::QuadIn:
            return easing::quadIn(t);
        case EaseKind::QuadOut:
            return easing::quadOut(t);
        case EaseKind::QuadInOut:
            return easing::quadInOut(t);
        case EaseKind::BackIn:
            return easing::backIn(t);
        case EaseKind::BackOut:
            return easing::backOut(t);
        case EaseKind::BackInOut:
            return easing::backInOut(t);
        case EaseKind::ElasticOut:
            return easing::elasticOut(t, kKeyElasticPeriod);
        case EaseKind::BounceOut:
            return easing::bounceOut(t);
        case EaseKind::Instant:
            return t >= 1 ? 1.0f : 0.0f;
    }
    // Reached only for a value outside the enumerators, which then behaves as linear.
    return t;
}

}  // namespace engine
