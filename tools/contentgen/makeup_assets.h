// The makeup station's asset list, in parts: the face skeleton and its slots, the item folders
// (painting targets, eyes, lashes, the station's hair layers) and the layout, tool table, tool
// pictures and sounds.
//
// The face is drawn in the dress-up model's body coordinates (dress_assets.h), enlarged: the
// dress-up scene stretches the station's 512x512 face render over its 140x140 "make" square
// (body box {-70, 535, 140, 140}), so one body point is 512 / 140 station pixels and a feature
// drawn here lands on the dress-up face where the plain face has it (eyes at (+-21, 603), the
// mouth at (0, 563), the cheeks at (+-33, 578)).
#pragma once

#include <string>

#include "dress_assets.h"
#include "png_canvas.h"
#include "scene_assets.h"

namespace contentgen {
namespace makeup {

using dress::Box;

constexpr float kZoom = 512.0f / 140.0f;  // station pixels per body point
constexpr const char* kRoot = "content/makeup";

// Station model space (the skeleton's own points) of a body point: the face render's square
// lies at model x -270..242, y 600..1112 (the station stands the model at design (320, -250)
// and renders with the shift (-50, -350)).
inline float modelX(float bodyX) {
    return (bodyX + 70) * kZoom - 270;
}
inline float modelY(float bodyY) {
    return (bodyY - 535) * kZoom + 600;
}

// A slot of the face: its box in body points, and whether tools paint it (its target pictures
// are then drawn at exactly its size).
struct FaceSlot {
    const char* name;
    Box box;
    bool painted;
};

// The painted slots, in the order the face render saves their canvases (h_eye has none: the
// eye tool records its pick instead).
extern const FaceSlot kEyeShadowSlot, kEyelinerSlot, kEyelashSlot, kBrowSlot, kBlusherSlot,
    kFaceSlot, kMouthSlot;
// The eyes and the closed lids: centred on the render's eye point (261, 248).
Box eyeBox();
// The station's two hair layers ("hair_1" in front, "hair_2" behind), drawn kHairZoom pixels a
// point and stretched over their slots.
extern const Box kHairFrontBox, kHairBackBox;
constexpr float kHairZoom = 1.5f;

// Draws a picture for `box` at kZoom in body coordinates.
dress::Figure faceFigure(const Box& box);

void addFaceModel(AssetSink& out);
void addMakeupItems(AssetSink& out);
void addStation(AssetSink& out);

}  // namespace makeup
}  // namespace contentgen
