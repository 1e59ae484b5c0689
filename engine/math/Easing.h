#pragma once

#include <optional>
#include <string>

namespace engine {

// Easing curves: each takes progress t in [0, 1] and returns the shaped progress (0 at 0, 1 at 1;
// back and elastic curves overshoot in between).
namespace easing {
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float quadIn(float t);
float quadOut(float t);
float quadInOut(float t);
float exponentialIn(float t);
float exponentialOut(float t);
float exponentialInOut(float t);
float backIn(float t);
float backOut(float t);
float backInOut(float t);
float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);
float elasticIn(float t, float period);
float elasticOut(float t, float period);
float elasticInOut(float t, float period);
float rateIn(float t, float rate);
float rateOut(float t, float rate);
float rateInOut(float t, float rate);
}  // namespace easing

// The eases a key of a layout timeline or an armature movement can name.
enum class EaseKind {
    Linear,
    SineIn,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    BackIn,
    BackOut,
    BackInOut,
    ElasticOut,
    BounceOut,
    Instant,
};

// The name files use for a kind ("linear", "sineIn", ... "instant"); nothing for unknown names.
std::optional<EaseKind> easeKindFromName(const std::string& name);

// Shapes progress t (clamped to [0, 1]) the way the kind asks; Instant stays 0 until t reaches 1.
float applyEase(EaseKind kind, float t);

}  // namespace engine
