// What painting needs: the brushes, and a small face skeleton whose slots carry slot canvases,
// with numbered target pictures drawn at each slot's size (the spine painting logics name them
// "makeup/<type>/<n>.png"). The face's head sits 190 above the skeleton's origin; animation
// "idle" sways it.
#include "pictures.h"
#include "scene_assets.h"
#include "spine_writer.h"

namespace contentgen {
namespace {

using namespace palette;

constexpr int kBrushSize = 64;

// Opaque white, so a brush lays its target exactly; the edge is antialiased.
Canvas hardBrush() {
    Canvas c(kBrushSize, kBrushSize);
    c.fillEllipse(kBrushSize / 2.0f, kBrushSize / 2.0f, kBrushSize / 2.0f - 2,
                  kBrushSize / 2.0f - 2, kWhite);
    return c;
}

// Alpha falls from the centre to the rim: with an alpha test of one half only its middle lays.
Canvas softBrush() {
    Canvas c(kBrushSize, kBrushSize);
    c.fillGlow(kBrushSize / 2.0f, kBrushSize / 2.0f, kBrushSize / 2.0f, kWhite);
    return c;
}

// A broad rounded block for wiping.
Canvas eraserBrush() {
    Canvas c(48, 48);
    c.fillRoundedRect({2, 2, 44, 44}, 10, kWhite);
    return c;
}

struct PaintSlot {
    const char* slot;
    const char* bone;
    float x, y;  // the bone, from the head's centre
    int width, height;
    Rgba paint[2];  // items 1 and 2 of the slot's target folder
    bool mesh;
};

// Draw order: the face first, the painted parts over it. The mouth is a mesh.
const PaintSlot kPaintSlots[] = {
    {"blusher", "cheeks", 0, -20, 220, 70, {kRose, kPeach}, false},
    {"eye_shadow", "brows", 0, 60, 180, 50, {kLilac, kSky}, false},
    {"mouth", "mouth", 0, -100, 120, 60, {kRose, kGold}, true},
};

// What a slot shows before its canvas does: a faint outline with the slot's name.
Canvas placeholder(const PaintSlot& s) {
    Canvas c(s.width, s.height);
    c.strokeRoundedRect({1, 1, float(s.width - 2), float(s.height - 2)}, 8, 2, withAlpha(kInk, 90));
    c.draw(partPicture(s.width - 8, s.height - 8, withAlpha(kWhite, 40), s.slot, false), 4, 4);
    return c;
}

// The finished makeup for a slot: the blusher two cheeks, the others one shape.
Canvas target(const PaintSlot& s, Rgba color) {
    Canvas c(s.width, s.height);
    const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    if (std::string(s.slot) == "blusher") {
        for (float x : {w * 0.2f, w * 0.8f}) {
            c.fillEllipse(x, h / 2, w * 0.17f, h * 0.42f, withAlpha(color, 150));
            c.fillGlow(x, h / 2, h / 2, color);
        }
    } else {
        c.fillEllipse(w / 2, h / 2, w / 2 - 2, h / 2 - 2, color);
    }
    return c;
}

SpineSkeleton paintFace() {
    SpineSkeleton s;
    s.width = 320;
    s.height = 380;
    s.bones = {{"root", "", 0, 0, 0, 0}, {"head", "root", 0, 190, 0, 0}};
    s.slots = {{"face", "head", "face"}};
    SpineSkin skin{"default",
                   {{"face", "face", 0, 0, 0, partPicture(300, 360, kPeach, "paint face", true)}}};
    for (const PaintSlot& p : kPaintSlots) {
        s.bones.push_back({p.bone, "head", p.x, p.y, 0, 0});
        s.slots.push_back({p.slot, p.bone, p.slot});
        skin.attachments.push_back(p.mesh
                                       ? gridMesh(p.slot, p.slot, placeholder(p), 4, 3)
                                       : SpineAttachment{p.slot, p.slot, 0, 0, 0, placeholder(p)});
    }
    s.skins = {skin};
    // A slow sway, so the canvases are seen to follow their slots.
    s.animations = {
        {"idle", {swing("head", "rotate", 3, 3.0f), swing("mouth", "translate", 3, 1.5f)}}};
    return s;
}

}  // namespace

void addPaintingTestAssets(AssetSink& out) {
    out.pack.writePicture("content/brush/brush_hard.png", hardBrush());
    out.pack.writePicture("content/brush/brush_soft.png", softBrush());
    out.pack.writePicture("content/brush/brush_eraser.png", eraserBrush());
    writeSpine(out.pack, "content/test/paint/paint_face.json", paintFace());
    for (const PaintSlot& p : kPaintSlots) {
        writeNumberedItems(
            out, std::string("content/makeup/test_") + p.slot, 2,
            [&p](int n) { return target(p, p.paint[n - 1]); },
            [&p](int n) { return roundButtonPicture(64, p.paint[n - 1], std::to_string(n)); });
    }
}

}  // namespace contentgen
