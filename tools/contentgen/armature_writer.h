// Armatures in the project's armature schema (docs/armature-format.md).
#pragma once

#include <string>
#include <vector>

#include "pack.h"

namespace contentgen {

struct ArmatureBone {
    std::string name;
    std::string parent;                // empty for the root
    float x = 0, y = 0, rotation = 0;  // setup pose relative to the parent
    float scaleX = 1, scaleY = 1;
    int z = 0;
    std::vector<std::string> sprites;  // sprite displays (picture paths); empty shows nothing
};

struct ArmatureFrame {
    int frame = 0;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    std::string ease = "sineInOut";
};

struct ArmatureBoneMotion {
    std::string bone;
    std::vector<ArmatureFrame> frames;
};

struct ArmatureMovement {
    std::string name;
    int duration = 60;
    bool loop = true;
    std::vector<ArmatureBoneMotion> bones;
};

struct Armature {
    std::string name;
    std::vector<ArmatureBone> bones;  // parents first
    std::vector<ArmatureMovement> movements;
};

// One ".ExportJson" holding the given armatures and their animation data.
std::string armatureJson(const std::vector<Armature>& armatures);
void writeArmatures(Pack& pack, const std::string& path, const std::vector<Armature>& armatures);

}  // namespace contentgen
