// The makeup station's face skeleton "content/makeup/model/makeup.json": the head and
// shoulders close up, the eyes, a slot per painted part of the face, the jewellery, the
// headwear and two hair layers; the two models' skins and closed lids; the placeholder picture.
#include <string>
#include <vector>

#include "makeup_assets.h"
#include "picture_label.h"
#include "pictures.h"
#include "spine_writer.h"

namespace contentgen {
namespace makeup {

const FaceSlot kEyeShadowSlot{"eye_shadow", {-37, 601, 74, 17}, true};
const FaceSlot kEyelinerSlot{"eyeliner", {-37, 597, 74, 14}, true};
const FaceSlot kEyelashSlot{"eyelash", {-38, 600, 76, 20}, true};
const FaceSlot kBrowSlot{"h_brow", {-38, 617, 76, 16}, true};
const FaceSlot kBlusherSlot{"blusher", {-50, 566, 100, 24}, true};
const FaceSlot kFaceSlot{"face", {-54, 541, 108, 128}, true};
const FaceSlot kMouthSlot{"mouth", {-20, 555, 40, 16}, true};

Box eyeBox() {
    // 264 x 88 station pixels centred on the render's eye point (261, 248).
    const float w = 264 / kZoom, h = 88 / kZoom;
    const float cx = 261 / kZoom - 70, cy = 248 / kZoom + 535;
    return {cx - w / 2, cy - h / 2, w, h};
}

dress::Figure faceFigure(const Box& box) {
    return dress::Figure(box, kZoom);
}

namespace {

using namespace palette;
using dress::Figure;

constexpr const char* kModelFolder = "content/makeup/model/";
constexpr float kHeadX = 0, kHeadY = 605;  // the head bone, in body points
constexpr float kModelZoom = 2.0f;         // the skins are stretched to kZoom on the skeleton
const Box kModelBox{-100, 420, 200, 290};
const Box kNecklaceBox{-50, 462, 100, 84};
const Box kEaringsBox{-80, 540, 160, 64};
const Box kHeadwearBox{-88, 628, 176, 136};

}  // namespace

const Box kHairFrontBox{-100, 500, 200, 240};
const Box kHairBackBox{-110, 420, 220, 300};

namespace {

const Rgba kLidLine{70, 45, 40, 255};

// Head, ears, neck and shoulders in the model's skin, with the nose, natural lips and faint
// brows (the painted slots lie over them); the eyes are a slot of their own.
Canvas skinPicture(int modelId) {
    Figure f(kModelBox, kModelZoom);
    const Rgba skin = modelId == 0 ? Rgba{200, 200, 205, 255} : dress::skinOf(modelId);
    const Rgba shade = darker(skin, 0.12f);
    f.ellipse(0, 440, 100, 40, skin);
    f.rect(-18, 470, 18, 560, shade, 8);
    for (float side : {-1.0f, 1.0f})
        f.ellipse(side * 54, 596, 9, 14, shade);
    f.ellipse(kHeadX, kHeadY, 54, 64, skin);
    f.capsule(-2, 592, -4, 581, 1.2f, shade);
    f.ellipse(0, 581, 5, 2.5f, withAlpha(shade, 200));
    f.ellipse(0, 563, 13, 4.5f, {214, 120, 120, 170});
    for (float side : {-1.0f, 1.0f})
        f.capsule(side * 31, 623, side * 13, 626, 1.6f, withAlpha(shade, 200));
    if (modelId == 0) f.label("model", 0, 470, 10, darker(skin, 0.5f));
    return f.canvas();
}

// Open eyes: whites, a brown iris, the pupil, a highlight and the upper lid line.
Canvas openEyes() {
    Figure f = faceFigure(eyeBox());
    for (float side : {-1.0f, 1.0f}) {
        f.ellipse(side * 21, 603, 11, 7.5f, kWhite);
        f.ellipse(side * 21, 603, 6, 6.5f, {121, 85, 72, 255});
        f.ellipse(side * 21, 603, 3, 3, {20, 20, 20, 255});
        f.ellipse(side * 19, 606, 1.6f, 1.6f, kWhite);
        f.capsule(side * 33, 607, side * 10, 610, 1.2f, kLidLine);
    }
    return f.canvas();
}

// The lids shut, in the model's skin, with the lash line.
Canvas closedLids(int modelId) {
    Figure f = faceFigure(eyeBox());
    const Rgba skin = dress::skinOf(modelId);
    for (float side : {-1.0f, 1.0f}) {
        f.ellipse(side * 21, 604, 12.5f, 9, darker(skin, 0.05f));
        f.capsule(side * 32, 601, side * 10, 601, 1.3f, kLidLine);
        for (int i = 0; i < 4; ++i) {
            const float x = side * (13 + 5.5f * float(i));
            f.capsule(x, 601, x + side * 1.5f, 597.5f, 0.6f, kLidLine);
        }
    }
    return f.canvas();
}

// What a placeholder slot shows before anything is put on it: a faint outline and its name.
Canvas outline(const Box& box, const std::string& name) {
    Canvas c(int(box.width * 2), int(box.height * 2));
    c.strokeRoundedRect({1, 1, float(c.width() - 2), float(c.height() - 2)}, 6, 2,
                        withAlpha(kInk, 60));
    drawLabel(c, name, c.width() / 2.0f, c.height() / 2.0f, 10, c.width() - 4, withAlpha(kInk, 90));
    return c;
}

struct SlotSpec {
    std::string name;
    std::string bone;
    Box box;
    Canvas picture;
    float zoom;  // pixels a body point of the picture; stretched to kZoom on the skeleton
    std::string color = "";
};

SpineAttachment attachmentOf(const SlotSpec& s, float boneX, float boneY) {
    SpineAttachment a{
        s.name, s.name,   modelX(s.box.centreX()) - boneX, modelY(s.box.centreY()) - boneY,
        0,      s.picture};
    if (s.zoom != kZoom) {
        a.scaleX = s.box.width * kZoom / float(s.picture.width());
        a.scaleY = s.box.height * kZoom / float(s.picture.height());
    }
    return a;
}

Canvas clear(const Box& box) {
    return faceFigure(box).canvas();
}

SpineSkeleton faceSkeleton() {
    const dress::HairLayers hair =
        dress::hairLayers(false, 1, kHairFrontBox, kHairBackBox, kHairZoom);
    const Box eyes = eyeBox();
    // Drawing order: back hair, skin, the face's painted parts, eyes and lids, jewellery, the
    // front hair and the headwear.
    const std::vector<SlotSpec> slots = {
        {"hair_2", "hair", kHairBackBox, hair.behind, kHairZoom},
        {"h_model", "head", kModelBox, skinPicture(0), kModelZoom},
        {kFaceSlot.name, "head", kFaceSlot.box, clear(kFaceSlot.box), kZoom},
        {kBlusherSlot.name, "head", kBlusherSlot.box, outline(kBlusherSlot.box, "blusher"), 2},
        {kEyeShadowSlot.name, "head", kEyeShadowSlot.box, outline(kEyeShadowSlot.box, "shadow"), 2},
        {"h_eye", "head", eyes, openEyes(), kZoom},
        {kEyelinerSlot.name, "head", kEyelinerSlot.box, outline(kEyelinerSlot.box, "liner"), 2},
        {kEyelashSlot.name, "head", kEyelashSlot.box, outline(kEyelashSlot.box, "lash"), 2},
        {"h_eyelash", "head", kEyelashSlot.box, outline(kEyelashSlot.box, "lashes"), 2},
        {"h_close_eye", "head", eyes, closedLids(1), kZoom, "ffffff00"},
        {kBrowSlot.name, "head", kBrowSlot.box, outline(kBrowSlot.box, "brow"), 2},
        {kMouthSlot.name, "head", kMouthSlot.box, clear(kMouthSlot.box), kZoom},
        {"necklace", "head", kNecklaceBox, outline(kNecklaceBox, "necklace"), 2},
        {"earings", "ears", kEaringsBox, outline(kEaringsBox, "earrings"), 2},
        {"hair_1", "hair", kHairFrontBox, hair.front, kHairZoom},
        {"headwear", "hair", kHeadwearBox, outline(kHeadwearBox, "headwear"), 2},
    };
    const float headX = modelX(kHeadX), headY = modelY(kHeadY);
    SpineSkeleton s;
    s.width = 800;
    s.height = 1100;
    s.bones = {{"root", "", 0, 0, 0, 0},
               {"head", "root", headX, headY, 0, 0},
               {"hair", "head", 0, 0, 0, 0},
               {"ears", "head", 0, 0, 0, 0}};
    SpineSkin skin{"default", {}};
    for (const SlotSpec& spec : slots) {
        s.slots.push_back({spec.name, spec.bone, spec.name, spec.color});
        skin.attachments.push_back(attachmentOf(spec, headX, headY));
    }
    s.skins = {skin};
    // The reaction: the hair bounces and the earrings swing; the face itself keeps still, so
    // the painted canvases stay where the face render looks for them.
    s.animations = {
        {"animation",
         {swing("hair", "rotate", 1.5f, 1.0f), swing("ears", "translate", 6, 1.0f, 0, 0, 1)}},
        {"close_eye",
         {},
         {{"h_close_eye",
           {{0, "ffffff00"}, {0.08f, "ffffffff"}, {0.45f, "ffffffff"}, {0.55f, "ffffff00"}}}}}};
    return s;
}

}  // namespace

void addFaceModel(AssetSink& out) {
    writeSpine(out.pack, std::string(kModelFolder) + "makeup.json", faceSkeleton());
    out.pack.writePicture(std::string(kModelFolder) + "placeholder.png", Canvas(4, 4));
    for (int id : {1, 2}) {
        out.pack.writePicture(std::string(kModelFolder) + "model" + std::to_string(id) + ".png",
                              skinPicture(id));
    }
    out.pack.writePicture(std::string(kModelFolder) + "close_eye1.png", closedLids(1));
    out.pack.writePicture(std::string(kModelFolder) + "h_close_eye.png", closedLids(2));
}

}  // namespace makeup
}  // namespace contentgen
