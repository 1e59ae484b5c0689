#include "engine/ui/TimelineMath.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace layout {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

float bounceOut(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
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

float elasticOut(float t) {
    if (t <= 0.0f || t >= 1.0f) return t;
    const float shift = kElasticPeriod / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - shift) * 2.0f * kPi / kElasticPeriod) + 1.0f;
}

float backInOut(float t) {
    const float s = kBackOvershoot * 1.525f;
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * t * t * ((s + 1.0f) * t - s);
    t -= 2.0f;
    return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
}

bool holdsValue(const Timeline& timeline, const KeyFrame& from) {
    return timeline.property == TimelineProperty::Visible || from.ease == Ease::Instant;
}

}  // namespace

float applyEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::SineIn:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::SineOut:
            return std::sin(t * kPi / 2.0f);
        case Ease::SineInOut:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::QuadIn:
            return t * t;
        case Ease::QuadOut:
            return -t * (t - 2.0f);
        case Ease::QuadInOut:
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::BackIn:
            return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot);
        case Ease::BackOut: {
            const float u = t - 1.0f;
            return u * u * ((kBackOvershoot + 1.0f) * u + kBackOvershoot) + 1.0f;
        }
        case Ease::BackInOut:
            return backInOut(t);
        case Ease::ElasticOut:
            return elasticOut(t);
        case Ease::BounceOut:
            return bounceOut(t);
        case Ease::Instant:
            return t >= 1.0f ? 1.0f : 0.0f;
    }
    return t;
}

std::array<float, 3> sampleTimeline(const Timeline& timeline, float frame) {
    const std::vector<KeyFrame>& keys = timeline.frames;
    if (keys.empty()) return {};
    if (frame <= float(keys.front().frame)) return keys.front().value;
    if (frame >= float(keys.back().frame)) return keys.back().value;
    const auto next = std::upper_bound(
        keys.begin(), keys.end(), frame,
        [](float wanted, const KeyFrame& key) { return wanted < float(key.frame); });
    const KeyFrame& to = *next;
    const KeyFrame& from = *(next - 1);
    if (holdsValue(timeline, from)) return from.value;
    const float span = float(to.frame - from.frame);
    const float progress = applyEase(from.ease, (frame - float(from.frame)) / span);
    std::array<float, 3> value{};
    for (size_t i = 0; i < value.size(); ++i) {
        value[i] = from.value[i] + (to.value[i] - from.value[i]) * progress;
    }
    return value;
}

bool hasKeyInRange(const Timeline& timeline, int start, int end) {
    return std::any_of(timeline.frames.begin(), timeline.frames.end(),
                       [&](const KeyFrame& key) { return key.frame >= start && key.frame <= end; });
}

}  // namespace layout
}  // namespace engine
