/*
 * Turns the JSON text of an armature file into plain structs and looks entries up by name.
 * readArmatureFile goes down the tree through readList, which checks that each list is a list of
 * objects and passes the entries to a reader for bones or movements. Missing or mistyped numbers
 * and texts fall back to defaults, while broken structure, such as a nameless bone or a list of
 * the wrong type, stops the whole read. The reader that finds the problem writes the error text,
 * and false travels up unchanged.
 */
#include "engine/armature/ArmatureData.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {

namespace {

using Json = nlohmann::json;

// A missing key and a value that isn't a number both give the fallback, so a mistyped value never
// fails the file.
float number(const Json& object, const char* key, float fallback) {
    const auto it = object.find(key);
    return it != object.end() && it->is_number() ? it->get<float>() : fallback;
}

// A whole number; values beyond the int range are clamped rather than overflowing a cast.
int integer(const Json& object, const char* key, int fallback, int low = -(1 << 24),
            int high = 1 << 24) {
    // Read as a float, which holds whole numbers exactly up to 1 << 24, the default limit.
    // Fractions are cut off towards zero, so 2.9 gives 2.
    const float value = number(object, key, static_cast<float>(fallback));
    // Written as a negated comparison so that NaN, which fails every comparison, also ends up at
    // low instead of reaching the cast.
    if (!(value >= static_cast<float>(low))) return low;
    if (value >= static_cast<float>(high)) return high;
    return static_cast<int>(value);
}

std::string text(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Accepts a factor as a non-negative whole number, used as it stands, or as one of the names
// below, matched exactly. Anything else returns false and leaves out unchanged.
bool blendFactor(const Json& value, unsigned& out) {
    if (value.is_number_unsigned()) {
        out = value.get<unsigned>();
        return true;
    }
    if (!value.is_string()) return false;
    static const std::pair<const char*, unsigned> names[] = {
        {"ZERO", 0},           {"ONE", 1},
        {"SRC_COLOR", 0x0300}, {"ONE_MINUS_SRC_COLOR", 0x0301},
        {"SRC_ALPHA", 0x0302}, {"ONE_MINUS_SRC_ALPHA", 0x0303},
        {"DST_ALPHA", 0x0304}, {"ONE_MINUS_DST_ALPHA", 0x0305},
        {"DST_COLOR", 0x0306}, {"ONE_MINUS_DST_COLOR", 0x0307}};
    for (const auto& [name, factor] : names) {
        if (value == name) {
            out = factor;
            return true;
        }
    }
    return false;
}

// Appends the bone's displays in file order, which is the order displayIndex counts in. No list at
// all is fine and gives a bone without displays; an entry without a type is a sprite.
bool readDisplays(const Json& bone, BoneData& data, std::string& error) {
    const auto displays = bone.find("displays");
    if (displays == bone.end()) return true;
    if (!displays->is_array()) {
        error = "bone " + data.name + ": displays is not a list";
        return false;
    }
    for (const auto& display : *displays) {
        DisplayData d;
        const std::string type = text(display, "type");
        if (type == "armature") {
            d.type = DisplayData::Type::Armature;
        } else if (type != "sprite" && !type.empty()) {
            error = "bone " + data.name + ": unknown display type " + type;
            return false;
        }
        d.name = text(display, "name");
        data.displays.push_back(d);
    }
    return true;
}

// Builds the bone in a local and adds it to the armature only when all of it is good. The order of
// checks matters: findBone sees just the bones listed earlier, so a parent must come first, and a
// bone can't be its own parent or part of a cycle.
bool readBone(const Json& bone, ArmatureData& armature, std::string& error) {
    BoneData data;
    data.name = text(bone, "name");
    if (data.name.empty()) {
        error = "armature " + armature.name + ": a bone without a name";
        return false;
    }
    if (armature.findBone(data.name)) {
        error = "armature " + armature.name + ": two bones named " + data.name;
        return false;
    }
    data.parent = text(bone, "parent");
    if (!data.parent.empty() && !armature.findBone(data.parent)) {
        error = "bone " + data.name + ": parent " + data.parent + " is not listed before it";
        return false;
    }
    data.x = number(bone, "x", 0);
    data.y = number(bone, "y", 0);
    data.rotation = number(bone, "rotation", 0);
    data.scaleX = number(bone, "scaleX", 1);
    data.scaleY = number(bone, "scaleY", 1);
    data.z = integer(bone, "z", 0);
    // The lower limit is -1, the index that shows nothing, so -5 also becomes -1.
    data.displayIndex = integer(bone, "displayIndex", 0, -1);
    if (const auto blend = bone.find("blend"); blend != bone.end()) {
        // The size is tested before the two entries are read; the order of the || operands keeps
        // the indexing in range.
        if (!blend->is_array() || blend->size() != 2 ||
            !blendFactor((*blend)[0], data.blendSource) ||
            !blendFactor((*blend)[1], data.blendDestination)) {
            error = "bone " + data.name + ": bad blend";
            return false;
        }
        data.hasBlend = true;
    }
    if (!readDisplays(bone, data, error)) return false;
    armature.bones.push_back(std::move(data));
    return true;
}

// Unlike displays, the frames list is required, though it may be empty; sampleFrames then reports
// no keys and the bone stays at setup.
bool readFrames(const Json& bone, MovementBoneData& data, std::string& error) {
    const auto frames = bone.find("frames");
    if (frames == bone.end() || !frames->is_array()) {
        error = "movement bone " + data.name + " has no frames";
        return false;
    }
    for (const auto& frame : *frames) {
        FrameData f;
        f.frame = integer(frame, "frame", 0, 0);
        f.x = number(frame, "x", 0);
        f.y = number(frame, "y", 0);
        f.rotation = number(frame, "rotation", 0);
        f.scaleX = number(frame, "scaleX", 1);
        f.scaleY = number(frame, "scaleY", 1);
        // Kept apart from the value because the fallback 0 is itself a valid index; without the
        // flag, each key that names no display would switch to the first one.
        f.hasDisplayIndex = frame.contains("displayIndex");
        f.displayIndex = integer(frame, "displayIndex", 0, -1);
        f.opacity = integer(frame, "opacity", 255, 0, 255);
        f.ease = frameEaseFromName(text(frame, "ease"));
        data.frames.push_back(f);
    }
    // Sampling needs the keys in frame order, which the file need not have. The stable sort leaves
    // keys on the same frame in file order.
    std::stable_sort(data.frames.begin(), data.frames.end(),
                     [](const FrameData& a, const FrameData& b) { return a.frame < b.frame; });
    return true;
}

bool readMovement(const Json& movement, MovementData& data, std::string& error) {
    data.name = text(movement, "name");
    if (data.name.empty()) {
        error = "a movement without a name";
        return false;
    }
    // A negative duration becomes 0, and such a movement completes on its first step.
    data.duration = integer(movement, "duration", 0, 0);
    const auto loop = movement.find("loop");
    // Just the JSON value true loops; a number such as 1 counts as false.
    data.loop = loop != movement.end() && loop->is_boolean() && loop->get<bool>();
    const auto bones = movement.find("bones");
    // A movement without bones is valid: while it plays, the armature's bones are put in their
    // setup pose.
    if (bones == movement.end()) return true;
    if (!bones->is_array()) {
        error = "movement " + data.name + ": bones is not a list";
        return false;
    }
    for (const auto& bone : *bones) {
        MovementBoneData boneData;
        boneData.name = text(bone, "name");
        if (!readFrames(bone, boneData, error)) return false;
        data.bones.push_back(std::move(boneData));
    }
    return true;
}

// Calls reader for each object under key, in order, and stops at the first that returns false. A
// missing key counts as an empty list. The reader must set error itself before it returns false,
// as nothing is added here.
template <typename Reader>
bool readList(const Json& root, const char* key, Reader reader, std::string& error) {
    const auto list = root.find(key);
    if (list == root.end()) return true;
    if (!list->is_array()) {
        error = std::string(key) + " is not a list";
        return false;
    }
    for (const auto& item : *list) {
        if (!item.is_object()) {
            error = std::string("an entry of ") + key + " is not an object";
            return false;
        }
        if (!reader(item)) return false;
    }
    return true;
}

}  // namespace

// Returns the first match, or null. The pointer goes into the bones vector, so adding a bone can
// invalidate it; readBone, which adds while reading, just tests it for null.
const BoneData* ArmatureData::findBone(const std::string& boneName) const {
    for (const auto& bone : bones) {
        if (bone.name == boneName) return &bone;
    }
    return nullptr;
}

const MovementBoneData* MovementData::findBone(const std::string& boneName) const {
    for (const auto& bone : bones) {
        if (bone.name == boneName) return &bone;
    }
    return nullptr;
}

const MovementData* AnimationData::findMovement(const std::string& movementName) const {
    for (const auto& movement : movements) {
        if (movement.name == movementName) return &movement;
    }
    return nullptr;
}

// Collects everything in a local and moves it to out at the end, so a failure in the last
// animation leaves out as it was and not half filled. The && reads the animations only after the
// armatures succeeded, which keeps the first error from being overwritten.
bool readArmatureFile(const std::string& json, const std::string& directory, ArmatureFileData& out,
                      std::string& error) {
    // With exceptions turned off, bad text gives a discarded value instead of a throw, so that is
    // tested before any key is looked up.
    const Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "malformed JSON";
        return false;
    }
    if (text(root, "format") != "makeover-armature") {
        error = "not a makeover-armature file";
        return false;
    }
    ArmatureFileData file;
    const bool ok =
        readList(
            root, "armatures",
            [&](const Json& item) {
                auto armature = std::make_shared<ArmatureData>();
                // Set before the bones are read, as readBone puts the armature's name in its error
                // messages.
                armature->name = text(item, "name");
                armature->directory = directory;
                if (armature->name.empty()) {
                    error = "an armature without a name";
                    return false;
                }
                const bool bonesRead = readList(
                    item, "bones",
                    [&](const Json& bone) { return readBone(bone, *armature, error); }, error);
                if (bonesRead) file.armatures.push_back(armature);
                return bonesRead;
            },
            error) &&
        readList(
            root, "animations",
            [&](const Json& item) {
                auto animation = std::make_shared<AnimationData>();
                animation->name = text(item, "name");
                const bool movementsRead = readList(
                    item, "movements",
                    [&](const Json& movement) {
                        MovementData data;
                        if (!readMovement(movement, data, error)) return false;
                        animation->movements.push_back(std::move(data));
                        return true;
                    },
                    error);
                if (movementsRead) file.animations.push_back(animation);
                return movementsRead;
            },
            error);
    if (!ok) return false;
    out = std::move(file);
    return true;
}

}  // namespace engine
