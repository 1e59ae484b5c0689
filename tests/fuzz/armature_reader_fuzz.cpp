// libFuzzer target for the armature reader and the frame sampling its movements play through:
// every bone of every movement sampled before, between, on and after its keys. Built by
// scripts/fuzz.sh only.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/armature/ArmatureData.h"
#include "engine/base/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setLogSink([](const std::string&) {});
    const std::string json(reinterpret_cast<const char*>(data), size);
    engine::ArmatureFileData file;
    std::string error;
    if (!engine::readArmatureFile(json, "", file, error)) return 0;
    for (const auto& animation : file.animations) {
        for (const engine::MovementData& movement : animation->movements) {
            for (const engine::MovementBoneData& bone : movement.bones) {
                engine::FramePose pose;
                const float end = static_cast<float>(movement.duration);
                for (float frame : {-1.0f, 0.0f, 0.5f, end * 0.25f, end * 0.5f, end, end + 3}) {
                    engine::sampleFrames(bone.frames, frame, pose);
                }
                for (const engine::FrameData& key : bone.frames) {
                    engine::sampleFrames(bone.frames, static_cast<float>(key.frame) + 0.5f, pose);
                }
            }
        }
    }
    return 0;
}
