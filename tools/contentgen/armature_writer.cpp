/*
 * Turns armature descriptions into one JSON document and stores it in a pack. Small helpers
 * convert bones, frames and movements, and the top function gathers their results into two lists,
 * one for the setup poses and one for the animations. Entries in the two lists belong together by
 * armature name. Nothing is checked or sorted on the way, so names, parent order and frame order
 * must already be right in the input.
 */
#include "armature_writer.h"

#include "layout_writer.h"

namespace contentgen {
namespace {

Json boneJson(const ArmatureBone& bone) {
    // Starts as an explicit array, here and in the functions below, because a default Json with
    // nothing added would be written as null instead of [].
    Json displays = Json::array();
    for (const std::string& sprite : bone.sprites) {
        displays.push_back({{"type", "sprite"}, {"name", sprite}});
    }
    return {{"name", bone.name},
            {"parent", bone.parent},
            {"x", tidy(bone.x)},
            {"y", tidy(bone.y)},
            {"rotation", tidy(bone.rotation)},
            {"scaleX", tidy(bone.scaleX)},
            {"scaleY", tidy(bone.scaleY)},
            {"z", bone.z},
            {"blend", {"ONE", "ONE_MINUS_SRC_ALPHA"}},
            {"displayIndex", bone.sprites.empty() ? -1 : 0},
            {"displays", displays}};
}

// Display index and opacity are the same for each frame, as ArmatureFrame has no fields for them.
Json frameJson(const ArmatureFrame& f) {
    return {{"frame", f.frame},
            {"x", tidy(f.x)},
            {"y", tidy(f.y)},
            {"rotation", tidy(f.rotation)},
            {"scaleX", tidy(f.scaleX)},
            {"scaleY", tidy(f.scaleY)},
            {"displayIndex", 0},
            {"opacity", 255},
            {"ease", f.ease}};
}

// Bones without a motion are simply absent from the list. Frame numbers are not compared with the
// duration.
Json movementJson(const ArmatureMovement& movement) {
    Json bones = Json::array();
    for (const ArmatureBoneMotion& motion : movement.bones) {
        Json frames = Json::array();
        for (const ArmatureFrame& f : motion.frames)
            frames.push_back(frameJson(f));
        bones.push_back({{"name", motion.bone}, {"frames", frames}});
    }
    return {{"name", movement.name},
            {"duration", movement.duration},
            {"loop", movement.loop},
            {"bones", bones}};
}

}  // namespace

std::string armatureJson(const std::vector<Armature>& armatures) {
    Json armatureList = Json::array();
    Json animationList = Json::array();
    for (const Armature& armature : armatures) {
        Json bones = Json::array();
        for (const ArmatureBone& bone : armature.bones)
            bones.push_back(boneJson(bone));
        armatureList.push_back({{"name", armature.name}, {"bones", bones}});
        Json movements = Json::array();
        for (const ArmatureMovement& m : armature.movements)
            movements.push_back(movementJson(m));
        // Added even for an armature without movements, so both lists have the same length and
        // order.
        animationList.push_back({{"name", armature.name}, {"movements", movements}});
    }
    const Json file = {{"format", "makeover-armature"},
                       {"version", 1},
                       {"armatures", armatureList},
                       {"animations", animationList}};
    return file.dump(2) + "\n";
}

void writeArmatures(Pack& pack, const std::string& path, const std::vector<Armature>& armatures) {
    pack.writeText(path, armatureJson(armatures));
}

}  // namespace contentgen
