// Spine 3.x skeletons: the JSON file, its text atlas and the atlas page picture.
#pragma once

#include <string>
#include <vector>

#include "pack.h"
#include "png_canvas.h"

namespace contentgen {

struct SpineBone {
    std::string name;
    std::string parent;  // empty for the root
    float x = 0, y = 0, rotation = 0, length = 0;
};

struct SpineSlot {
    std::string name;
    std::string bone;
    std::string attachment;  // shown in the setup pose; empty shows nothing
    std::string color = "";  // the setup colour "rrggbbaa"; empty: white, opaque
};

// A region attachment; its picture becomes an atlas region.
struct SpineAttachment {
    std::string slot;
    std::string name;
    float x = 0, y = 0, rotation = 0;
    Canvas picture;
    // A mesh instead of a region when `meshUVs` is not empty: per vertex its picture
    // coordinates (0..1, v down) and its position in the bone's space; the triangles index the
    // vertices. x, y and rotation do not apply.
    std::vector<float> meshUVs = {};
    std::vector<float> meshVertices = {};
    std::vector<int> meshTriangles = {};
    // A region's scale on the skeleton: a picture drawn smaller than it shows.
    float scaleX = 1, scaleY = 1;
};

// A mesh of `columns` x `rows` vertices over the whole picture, centred on the bone (for
// canvases shown on meshes).
SpineAttachment gridMesh(const std::string& slot, const std::string& name, Canvas picture,
                         int columns, int rows, float x = 0, float y = 0);

struct SpineSkin {
    std::string name;
    std::vector<SpineAttachment> attachments;
};

struct SpineKey {
    float time = 0;
    float a = 0;  // angle for "rotate", x for "translate" and "scale"
    float b = 0;  // y for "translate" and "scale"
};

struct SpineBoneTimeline {
    std::string bone;
    std::string kind;  // "rotate", "translate" or "scale"
    std::vector<SpineKey> keys;
};

// A slot's colour over time ("rrggbbaa" keys, linear between them).
struct SpineSlotColorKey {
    float time = 0;
    std::string color;
};
struct SpineSlotTimeline {
    std::string slot;
    std::vector<SpineSlotColorKey> keys;
};

struct SpineAnimation {
    std::string name;
    std::vector<SpineBoneTimeline> bones;
    std::vector<SpineSlotTimeline> slots = {};
};

struct SpineSkeleton {
    float width = 0, height = 0;
    std::vector<SpineBone> bones;  // parents first
    std::vector<SpineSlot> slots;  // drawing order
    std::vector<SpineSkin> skins;  // "default" first
    std::vector<SpineAnimation> animations;
};

// A looping sine motion sampled into linear keys: the bone turns by up to `amplitude`
// degrees ("rotate"), moves by up to (amplitude * dirX, amplitude * dirY) ("translate") or
// scales by up to 1 + amplitude ("scale") over `period` seconds, starting `phase` turns in.
SpineBoneTimeline swing(const std::string& bone, const std::string& kind, float amplitude,
                        float period, float phase = 0, float dirX = 0, float dirY = 1);

// Writes `jsonPath` ("dir/stem.json"), "dir/stem.atlas" and the page "dir/stem.png".
void writeSpine(Pack& pack, const std::string& jsonPath, const SpineSkeleton& skeleton);

}  // namespace contentgen
