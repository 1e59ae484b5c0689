/*
 * Turns a skeleton held in memory into the three files a Spine runtime loads, and offers helpers
 * that build grid meshes and sine-shaped bone timelines for it. writeSpine is where it comes
 * together: one JSON builder per section fills the skeleton file, then the attachment pictures of
 * the skins are packed into one atlas page. The JSON and the atlas are tied only by region names,
 * which both sides get from regionName. Fields that equal the format's defaults are mostly left
 * out to keep the JSON short.
 */
#include "spine_writer.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "atlas_writer.h"
#include "layout_writer.h"

namespace contentgen {
namespace {

constexpr float kTwoPi = 6.28318530718f;
// Eight steps put keys an eighth of a turn apart, so with a phase of 0 or 0.25 the keys hit both
// peaks of the sine exactly.
constexpr int kStepsPerPeriod = 8;

// Skins may reuse an attachment name for different pictures, so outside "default" the skin name
// goes in front: "nail" in skin "red" becomes "red/nail". The atlas and the JSON must both use
// this name, or the runtime finds no picture.
std::string regionName(const SpineSkin& skin, const SpineAttachment& attachment) {
    return skin.name == "default" ? attachment.name : skin.name + "/" + attachment.name;
}

// Keeps the order of the skeleton's list, because a Spine reader looks up a parent among the bones
// it has already read. The root has an empty parent and gets no "parent" field.
Json bonesJson(const SpineSkeleton& skeleton) {
    Json bones = Json::array();
    for (const SpineBone& bone : skeleton.bones) {
        Json b = {{"name", bone.name}};
        if (!bone.parent.empty()) b["parent"] = bone.parent;
        if (bone.length != 0) b["length"] = tidy(bone.length);
        if (bone.x != 0) b["x"] = tidy(bone.x);
        if (bone.y != 0) b["y"] = tidy(bone.y);
        if (bone.rotation != 0) b["rotation"] = tidy(bone.rotation);
        bones.push_back(std::move(b));
    }
    return bones;
}

Json slotsJson(const SpineSkeleton& skeleton) {
    Json slots = Json::array();
    for (const SpineSlot& slot : skeleton.slots) {
        Json s = {{"name", slot.name}, {"bone", slot.bone}};
        if (!slot.attachment.empty()) s["attachment"] = slot.attachment;
        if (!slot.color.empty()) s["color"] = slot.color;
        slots.push_back(std::move(s));
    }
    return slots;
}

Json floatList(const std::vector<float>& values) {
    Json list = Json::array();
    for (float v : values)
        list.push_back(tidy(v));
    return list;
}

Json meshJson(const SpineSkin& skin, const SpineAttachment& a) {
    Json mesh = {{"type", "mesh"}};
    const std::string region_name = regionName(skin, a);
    // Without a "path" the reader looks for a region with the attachment's own name, so it is
    // written only when the two differ.
    if (region_name != a.name) mesh["path"] = region_name;
    mesh["uvs"] = floatList(a.meshUVs);
    mesh["triangles"] = a.meshTriangles;
    // There are as many numbers here as in "uvs", which tells a Spine reader that the vertices
    // carry no bone weights and are plain x, y pairs.
    mesh["vertices"] = floatList(a.meshVertices);
    mesh["hull"] = a.meshUVs.size() / 2;
    mesh["width"] = a.picture.width();
    mesh["height"] = a.picture.height();
    return mesh;
}

Json skinsJson(const SpineSkeleton& skeleton) {
    Json skins = Json::object();
    for (const SpineSkin& skin : skeleton.skins) {
        Json slots = Json::object();
        for (const SpineAttachment& a : skin.attachments) {
            // Non-empty UVs mark a mesh, whose vertices already hold its placement, so the region
            // fields below are skipped.
            if (!a.meshUVs.empty()) {
                slots[a.slot][a.name] = meshJson(skin, a);
                continue;
            }
            Json region = Json::object();
            const std::string region_name = regionName(skin, a);
            if (region_name != a.name) region["path"] = region_name;
            region["x"] = tidy(a.x);
            region["y"] = tidy(a.y);
            if (a.rotation != 0) region["rotation"] = tidy(a.rotation);
            region["width"] = a.picture.width();
            region["height"] = a.picture.height();
            if (a.scaleX != 1) region["scaleX"] = tidy(a.scaleX);
            if (a.scaleY != 1) region["scaleY"] = tidy(a.scaleY);
            slots[a.slot][a.name] = std::move(region);
        }
        skins[skin.name] = std::move(slots);
    }
    return skins;
}

// A "rotate" key writes only `a`, as its angle; the other kinds write both values as x and y.
Json timelineKeys(const SpineBoneTimeline& timeline) {
    Json keys = Json::array();
    for (const SpineKey& key : timeline.keys) {
        Json k = {{"time", tidy(key.time)}};
        if (timeline.kind == "rotate") {
            k["angle"] = tidy(key.a);
        } else {
            k["x"] = tidy(key.a);
            k["y"] = tidy(key.b);
        }
        keys.push_back(std::move(k));
    }
    return keys;
}

Json animationsJson(const SpineSkeleton& skeleton) {
    Json animations = Json::object();
    for (const SpineAnimation& animation : skeleton.animations) {
        Json bones = Json::object();
        for (const SpineBoneTimeline& timeline : animation.bones) {
            // Timelines of different kinds for one bone gather under that bone. A second one of
            // the same kind would replace the first, so combine such motions into one timeline.
            bones[timeline.bone][timeline.kind] = timelineKeys(timeline);
        }
        animations[animation.name] = {{"bones", bones}};
        if (animation.slots.empty()) continue;
        Json slots = Json::object();
        for (const SpineSlotTimeline& timeline : animation.slots) {
            Json keys = Json::array();
            for (const SpineSlotColorKey& key : timeline.keys)
                keys.push_back({{"time", tidy(key.time)}, {"color", key.color}});
            slots[timeline.slot]["color"] = std::move(keys);
        }
        animations[animation.name]["slots"] = std::move(slots);
    }
    return animations;
}

// Gives the file name without folder and extension: "animation/map/nail/skeleton.json" becomes
// "skeleton". A dot that belongs to a folder name lies before `start` and is ignored.
std::string stemOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    const size_t start = slash == std::string::npos ? 0 : slash + 1;
    return path.substr(start,
                       dot == std::string::npos || dot < start ? std::string::npos : dot - start);
}

// Keeps the trailing slash so a file name can be appended directly; a path without a slash gives
// an empty string.
std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

// Needs at least two columns and two rows, because the spacing divides by one less than each
// count. Vertices are stored row by row from the top left, the order the triangle indices rely on.
SpineAttachment gridMesh(const std::string& slot, const std::string& name, Canvas picture,
                         int columns, int rows, float x, float y) {
    SpineAttachment mesh{slot, name, 0, 0, 0, std::move(picture), {}, {}, {}};
    // The size is read from the mesh because `picture` has been moved from by now.
    const float w = static_cast<float>(mesh.picture.width());
    const float h = static_cast<float>(mesh.picture.height());
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const float s = static_cast<float>(column) / (columns - 1);
            const float t = static_cast<float>(row) / (rows - 1);
            mesh.meshUVs.insert(mesh.meshUVs.end(), {s, t});
            // Picture rows run down while bone space runs up, hence the flipped sign: t = 0 lands
            // at y + h / 2, the upper edge.
            mesh.meshVertices.insert(mesh.meshVertices.end(),
                                     {x + (s - 0.5f) * w, y + (0.5f - t) * h});
        }
    }
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            const int at = row * columns + column;
            // Two triangles per cell share the diagonal from upper right to lower left. With 3
            // columns the first cell gives 0, 1, 3 and 1, 4, 3.
            mesh.meshTriangles.insert(mesh.meshTriangles.end(), {at, at + 1, at + columns, at + 1,
                                                                 at + columns + 1, at + columns});
        }
    }
    return mesh;
}

SpineBoneTimeline swing(const std::string& bone, const std::string& kind, float amplitude,
                        float period, float phase, float dirX, float dirY) {
    SpineBoneTimeline timeline{bone, kind, {}};
    // The loop includes the last step, so the key at `period` repeats the value at time 0 and the
    // motion loops without a jump.
    for (int step = 0; step <= kStepsPerPeriod; ++step) {
        const float t = float(step) / kStepsPerPeriod;
        const float wave = std::sin(kTwoPi * (t + phase)) * amplitude;
        SpineKey key{t * period, wave, wave};
        if (kind == "translate") key = {t * period, wave * dirX, wave * dirY};
        // Scale swings around 1, not 0: an amplitude of 0.18 runs between 0.82 and 1.18.
        if (kind == "scale") key = {t * period, 1 + wave, 1 + wave};
        timeline.keys.push_back(key);
    }
    return timeline;
}

void writeSpine(Pack& pack, const std::string& jsonPath, const SpineSkeleton& skeleton) {
    const std::string folder = folderOf(jsonPath), stem = stemOf(jsonPath);
    Json file = Json::object();
    file["skeleton"] = {{"hash", stem},
                        {"spine", "3.6.53"},
                        {"width", tidy(skeleton.width)},
                        {"height", tidy(skeleton.height)},
                        {"images", ""}};
    file["bones"] = bonesJson(skeleton);
    file["slots"] = slotsJson(skeleton);
    file["skins"] = skinsJson(skeleton);
    file["animations"] = animationsJson(skeleton);
    pack.writeText(jsonPath, file.dump(2) + "\n");

    std::vector<AtlasRegion> regions;
    for (const SpineSkin& skin : skeleton.skins) {
        for (const SpineAttachment& a : skin.attachments) {
            regions.push_back({regionName(skin, a), a.picture});
        }
    }
    // The page is named without its folder because it is written next to the atlas that refers to
    // it.
    const AtlasPage page = packAtlas(stem + ".png", regions);
    pack.writeText(folder + stem + ".atlas", page.atlasText);
    pack.writePicture(folder + stem + ".png", page.picture);
}

}  // namespace contentgen
