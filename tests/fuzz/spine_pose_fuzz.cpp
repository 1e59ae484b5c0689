// libFuzzer target for a Spine skeleton as the game uses one: read against its atlas (input
// split at the first \x01, as in spine_readers_fuzz), posed, then every animation played
// through on a track, looped and once, with the attachments' corners worked out each step.
// Built by scripts/fuzz.sh only.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "NoPictures.h"
#include "engine/base/Log.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/Attachment.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/skeleton/Slot.h"

namespace {

// What drawing asks of a pose: every attachment's corners.
void computeCorners(const engine::spine::Skeleton& skeleton) {
    using engine::spine::AttachmentType;
    std::vector<float> vertices;
    for (const auto& slot : skeleton.getSlots()) {
        const auto* attachment = slot->getAttachment();
        if (!attachment) continue;
        if (attachment->getType() == AttachmentType::Region) {
            float corners[8];
            static_cast<const engine::spine::RegionAttachment*>(attachment)
                ->computeWorldVertices(slot->getBone(), corners);
        } else if (attachment->getType() == AttachmentType::Mesh) {
            const auto* mesh = static_cast<const engine::spine::MeshAttachment*>(attachment);
            vertices.assign(static_cast<size_t>(std::max(0, mesh->worldVerticesLength)), 0.0f);
            mesh->computeWorldVertices(*slot, vertices.data());
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setLogSink([](const std::string&) {});
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\x01');
    const std::string atlasText = split == std::string::npos ? "" : input.substr(0, split);
    const std::string jsonText = split == std::string::npos ? input : input.substr(split + 1);
    fuzz::NoPictures loader;
    auto atlas = engine::spine::Atlas::parse(atlasText, "", &loader);
    std::shared_ptr<engine::spine::SkeletonData> skeletonData =
        engine::spine::readSkeletonJson(jsonText, atlas.get(), 1.0f);
    if (!skeletonData) return 0;

    engine::spine::Skeleton skeleton(skeletonData);
    skeleton.setToSetupPose();
    skeleton.updateWorldTransform();
    computeCorners(skeleton);
    engine::spine::AnimationState state(skeletonData);
    for (const auto& animation : skeletonData->animations) {
        for (bool loop : {true, false}) {
            state.setAnimation(0, animation->getName(), loop);
            // Past the end and back round: eight steps over one and a half durations.
            const float duration = animation->getDuration();
            const float step = std::isfinite(duration) && duration > 0
                                   ? std::fmin(duration, 1e4f) * 0.1875f
                                   : 0.1f;
            for (int i = 0; i < 8; ++i) {
                state.update(step);
                state.apply(skeleton);
                skeleton.updateWorldTransform();
                computeCorners(skeleton);
            }
        }
    }
    return 0;
}
