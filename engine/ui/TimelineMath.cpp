/*
 * Works out a timeline's value at a frame from its keys and tests frame ranges for keys; sampling
 * needs the keys in ascending frame order, as it searches them by bisection.
 */
#include "engine/ui/TimelineMath.h"

#include <algorithm>

namespace engine {
namespace layout {
namespace {

bool holdsValue(const Timeline& timeline, const KeyFrame& from) {
    return timeline.property == TimelineProperty::Visible || from.ease == EaseKind::Instant;
}

}  // namespace

std::array<float, 3> sampleTimeline(const Timeline& timeline, float frame) {
    const std::vector<KeyFrame>& keys = timeline.frames;
    // A timeline without keys gives three zeros.
    if (keys.empty()) return {};
    if (frame <= float(keys.front().frame)) return keys.front().value;
    if (frame >= float(keys.back().frame)) return keys.back().value;
    // After the two end checks, the first key later than the frame is neither the first key nor
    // end(), so next - 1 exists and the span is above 0, even where several keys share a frame.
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
        // With keys of 0 at frame 10 and 100 at frame 20, frame 15 and an ease that returns its
        // input give 0 + 100 * 0.5 = 50.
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
