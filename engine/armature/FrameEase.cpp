/*
 * Turns a list of keyframes and a frame position into one pose, shaping the way between two keys
 * with an easing curve. sampleFrames finds the pair of keys around the frame, passes the elapsed
 * fraction through applyFrameEase with the earlier key's ease, and mixes the numeric fields by the
 * result. frameEaseFromName supplies eases from their text names.
 */
#include <cmath>

#include "engine/armature/ArmatureData.h"

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979323846f;

// Four parabolas that meet at 1, because 7.5625 is 2.75 squared; the later ones bottom out at
// 0.75, 0.9375 and 0.984375. For t = 0.5 the second gives about 0.766.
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

// Runs from 0 to 1 but dips below zero first: t = 0.5 gives 0.25 * (1.351 - 1.702), about -0.088.
float backIn(float t) {
    const float overshoot = 1.70158f;
    return t * t * ((overshoot + 1) * t - overshoot);
}
}  // namespace

// The match is exact and case-sensitive; an unknown name falls back to Linear.
FrameEase frameEaseFromName(const std::string& name) {
    static const std::pair<const char*, FrameEase> names[] = {
        {"linear", FrameEase::Linear},         {"sineIn", FrameEase::SineIn},
        {"sineOut", FrameEase::SineOut},       {"sineInOut", FrameEase::SineInOut},
        {"quadIn", FrameEase::QuadIn},         {"quadOut", FrameEase::QuadOut},
        {"quadInOut", FrameEase::QuadInOut},   {"backIn", FrameEase::BackIn},
        {"backOut", FrameEase::BackOut},       {"backInOut", FrameEase::BackInOut},
        {"elasticOut", FrameEase::ElasticOut}, {"bounceOut", FrameEase::BounceOut},
        {"instant", FrameEase::Instant}};
    for (const auto& [text, ease] : names) {
        if (name == text) return ease;
    }
    return FrameEase::Linear;
}

float applyFrameEase(FrameEase ease, float t) {
    switch (ease) {
        case FrameEase::Linear:
            return t;
        case FrameEase::SineIn:
            return 1 - std::cos(t * kPi / 2);
        case FrameEase::SineOut:
            return std::sin(t * kPi / 2);
        case FrameEase::SineInOut:
            return -0.5f * (std::cos(kPi * t) - 1);
        case FrameEase::QuadIn:
            return t * t;
        case FrameEase::QuadOut:
            return -t * (t - 2);
        case FrameEase::QuadInOut:
            return t < 0.5f ? 2 * t * t : -2 * t * t + 4 * t - 1;
        case FrameEase::BackIn:
            return backIn(t);
        case FrameEase::BackOut:
            return 1 - backIn(1 - t);
        case FrameEase::BackInOut:
            // Each half is backIn at double speed and half height, so the two meet at 0.5.
            return t < 0.5f ? backIn(t * 2) / 2 : 1 - backIn((1 - t) * 2) / 2;
        case FrameEase::ElasticOut:
            // The ends are returned as they are because the formula misses 1 slightly: at t = 1 it
            // gives about 1.0005.
            if (t <= 0 || t >= 1) return t;
            return std::pow(2.0f, -10 * t) * std::sin((t - 0.075f) * (2 * kPi) / 0.3f) + 1;
        case FrameEase::BounceOut:
            return bounceOut(t);
        case FrameEase::Instant:
            return t >= 1 ? 1.0f : 0.0f;
    }
    return t;
}

}  // namespace engine

namespace engine {

namespace {
FramePose poseOf(const FrameData& f) {
    FramePose pose;
    pose.x = f.x;
    pose.y = f.y;
    pose.rotation = f.rotation;
    pose.scaleX = f.scaleX;
    pose.scaleY = f.scaleY;
    pose.hasDisplayIndex = f.hasDisplayIndex;
    pose.displayIndex = f.displayIndex;
    pose.opacity = static_cast<float>(f.opacity);
    return pose;
}
}  // namespace

// Needs the keys in ascending frame order. With no keys it returns false and leaves pose
// untouched; before the first key it holds that key's pose.
bool sampleFrames(const std::vector<FrameData>& frames, float frame, FramePose& pose) {
    if (frames.empty()) return false;
    if (frame <= frames.front().frame) {
        pose = poseOf(frames.front());
        return true;
    }
    for (size_t i = 0; i + 1 < frames.size(); ++i) {
        const FrameData& from = frames[i];
        const FrameData& to = frames[i + 1];
        if (frame >= to.frame) continue;
        const float span = static_cast<float>(to.frame - from.frame);
        // With keys at 10 and 20, frame 15 gives 0.5; QuadIn turns that into 0.25, so x going from
        // 0 to 100 is 25.
        const float t = applyFrameEase(from.ease, span > 0 ? (frame - from.frame) / span : 1);
        // The display index is not mixed: it stays the earlier key's until the next key is
        // reached.
        pose = poseOf(from);
        const auto mix = [t](float a, float b) { return a + (b - a) * t; };
        pose.x = mix(from.x, to.x);
        pose.y = mix(from.y, to.y);
        // Plain number mixing, not the shortest turn: 350 to 10 passes through 180.
        pose.rotation = mix(from.rotation, to.rotation);
        pose.scaleX = mix(from.scaleX, to.scaleX);
        pose.scaleY = mix(from.scaleY, to.scaleY);
        pose.opacity = mix(static_cast<float>(from.opacity), static_cast<float>(to.opacity));
        return true;
    }
    // At or past the last key, or with a single key behind the frame, the last pose holds.
    pose = poseOf(frames.back());
    return true;
}

}  // namespace engine
