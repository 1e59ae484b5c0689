/*
 * Samples keyframes into a pose: the earlier key of the surrounding pair supplies the ease,
 * applyEase bends the elapsed fraction, and the numeric fields are mixed by it.
 */
#include "engine/armature/ArmatureData.h"

namespace engine {

EaseKind frameEaseFromName(const std::string& name) {
    // A name that easeKindFromName does not know becomes Linear instead of an error.
    return easeKindFromName(name).value_or(EaseKind::Linear);
}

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

// Keys must ascend by frame. When two share a frame, the later one wins from that frame on.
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
        const float t = applyEase(from.ease, span > 0 ? (frame - from.frame) / span : 1);
        // Copying the earlier key first carries over the display fields, which switch at keys and
        // are never mixed.
        pose = poseOf(from);
        const auto mix = [t](float a, float b) { return a + (b - a) * t; };
        pose.x = mix(from.x, to.x);
        pose.y = mix(from.y, to.y);
        pose.rotation = mix(from.rotation, to.rotation);
        pose.scaleX = mix(from.scaleX, to.scaleX);
        pose.scaleY = mix(from.scaleY, to.scaleY);
        pose.opacity = mix(static_cast<float>(from.opacity), static_cast<float>(to.opacity));
        return true;
    }
    pose = poseOf(frames.back());
    return true;
}

}  // namespace engine
