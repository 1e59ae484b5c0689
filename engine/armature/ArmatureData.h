#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Easing.h"

namespace engine {

// What the UI editor's ".ExportJson" armature files hold (see docs/armature-format.md).

struct DisplayData {
    enum class Type { Sprite, Armature };
    Type type = Type::Sprite;
    // A picture path (sprite) or an armature name.
    std::string name;
};

struct BoneData {
    std::string name;
    std::string parent;  // empty for a bone at the armature's root
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    int z = 0;
    // GL blend factors; ONE, ONE_MINUS_SRC_ALPHA unless the file names others.
    unsigned blendSource = 1;
    unsigned blendDestination = 0x0303;
    bool hasBlend = false;  // the file names a blend; otherwise sprites follow their texture
    int displayIndex = 0;
    std::vector<DisplayData> displays;
};

struct ArmatureData {
    std::string name;
    // Parents first, in file order.
    std::vector<BoneData> bones;
    // Where the file was, for pictures named beside it.
    std::string directory;

    const BoneData* findBone(const std::string& name) const;
};

// Unknown names are linear.
EaseKind frameEaseFromName(const std::string& name);

struct FrameData {
    int frame = 0;
    // Added to the setup pose (scales multiply it).
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    bool hasDisplayIndex = false;
    int displayIndex = 0;
    int opacity = 255;
    EaseKind ease = EaseKind::Linear;
};

// A bone's keyed values at some frame of a movement.
struct FramePose {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    bool hasDisplayIndex = false;
    int displayIndex = 0;
    float opacity = 255;
};

// Tweens between the keys around `frame` with the earlier key's ease; before the first key
// the first holds, after the last the last. False without keys.
bool sampleFrames(const std::vector<FrameData>& frames, float frame, FramePose& pose);

struct MovementBoneData {
    std::string name;
    std::vector<FrameData> frames;  // by frame
};

struct MovementData {
    std::string name;
    int duration = 0;  // frames, 60 a second
    bool loop = false;
    std::vector<MovementBoneData> bones;

    const MovementBoneData* findBone(const std::string& name) const;
};

struct AnimationData {
    std::string name;  // the armature's name
    std::vector<MovementData> movements;

    const MovementData* findMovement(const std::string& name) const;
};

struct ArmatureFileData {
    std::vector<std::shared_ptr<const ArmatureData>> armatures;
    std::vector<std::shared_ptr<const AnimationData>> animations;
};

// Reads an armature file's text; false (with `error` set) when it is not one.
bool readArmatureFile(const std::string& json, const std::string& directory, ArmatureFileData& out,
                      std::string& error);

}  // namespace engine
