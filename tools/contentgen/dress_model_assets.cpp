// The dress-up model "content/dressup/model/hair.json": a body, a face, the clothes, the
// accessories and the eighteen hair looks on slots, a hair bone that sways in each look's
// animation, and the two bodies the scene puts on the "model" slot.
#include <cmath>

#include "dress_assets.h"
#include "dress_items.h"
#include "picture_label.h"
#include "spine_writer.h"

namespace contentgen {
namespace dress {
namespace {

// Builds the dress-up model as one Spine skeleton and writes it together with two body pictures.
// placedSlots gives each slot a bone, a box in model coordinates and a picture; modelSkeleton
// walks that list to make the slots and attachments, turning the boxes into offsets from their
// bones with the help of boneY. lookAnimations moves the hair bone alone, so the looks sway while
// body and clothes stay still. addModel writes the skeleton first and then the two bodies, drawn
// by the same bodyPicture that fills the "model" slot.
constexpr const char* kSkeleton = "content/dressup/model/hair.json";

struct Placed {
    std::string slot;
    std::string bone;
    Box area;
    Canvas picture;
};

// Height of a bone above the root, needed because the boxes are in model coordinates while
// attachments are relative to their bone. It must agree with the summed offsets in modelSkeleton;
// a name not listed here counts as height 0, which fits "body".
float boneY(const std::string& bone) {
    if (bone == "head") return body::kHeadBoneY;
    if (bone == "hair") return body::kHairBoneY;
    return 0;
}

// A picture covering a whole slot box, nothing drawn: slots that show only what an item puts
// on them.
Canvas emptyPicture(const Box& box) {
    return Canvas(int(box.width), int(box.height));
}

Canvas shadowPicture() {
    Figure f(slot::kShoesShadow);
    f.ellipse(0, 0, 86, 12, {60, 40, 70, 70});
    return f.canvas();
}

std::vector<HairPart> allHairParts() {
    std::vector<HairPart> parts;
    for (bool good : {true, false}) {
        for (int n = 1; n <= 9; ++n) {
            for (HairPart& part : hairParts(good, n))
                parts.push_back(std::move(part));
        }
    }
    return parts;
}

// Slots in drawing order: back hair, the body, clothes, accessories, front hair, jewellery.
std::vector<Placed> placedSlots() {
    // Drawn once and walked twice: `behind` sends a part either below the body or above the
    // clothes, so it gets exactly one slot.
    const std::vector<HairPart> hair = allHairParts();
    std::vector<Placed> slots;
    for (const HairPart& part : hair) {
        if (part.behind) slots.push_back({part.slot, "hair", part.area, part.picture});
    }
    slots.push_back({"shoes", "body", slot::kShoesShadow, shadowPicture()});
    slots.push_back({"model", "body", slot::kModel, bodyPicture(0)});
    slots.push_back({"make", "head", slot::kMake, facePicture()});
    slots.push_back({"shoes_1", "body", slot::kShoeLeft, itemPart("shoes", 0, false, 1)});
    slots.push_back({"shoes_2", "body", slot::kShoeRight, itemPart("shoes", 0, false, 2)});
    slots.push_back({"bottom", "body", slot::kBottom, itemPart("bottom", 0, false, 0)});
    slots.push_back({"top", "body", slot::kTop, itemPart("top", 0, false, 0)});
    slots.push_back({"dress", "body", slot::kDress, itemPart("dress", 1, false, 0)});
    // The wrists and the handle get blank pictures of their boxes' size, so these slots have an
    // attachment that shows nothing.
    slots.push_back({"hand_1", "body", slot::kWristLeft, emptyPicture(slot::kWristLeft)});
    slots.push_back({"hand_2", "body", slot::kWristRight, emptyPicture(slot::kWristRight)});
    slots.push_back({"handle", "body", slot::kHandle, emptyPicture(slot::kHandle)});
    slots.push_back({"bag", "body", slot::kBag, itemPart("bag", 1, false, 0)});
    for (const HairPart& part : hair) {
        if (!part.behind) slots.push_back({part.slot, "hair", part.area, part.picture});
    }
    slots.push_back({"necklace", "body", slot::kNecklace, itemPart("necklace", 1, false, 0)});
    slots.push_back({"earings", "head", slot::kEarings, itemPart("earings", 1, false, 0)});
    slots.push_back({"headwear", "head", slot::kHeadwear, itemPart("headwear", 1, false, 0)});
    return slots;
}

// Each look but good1 sways the hair in its own rhythm; bad looks twitch more.
std::vector<SpineAnimation> lookAnimations() {
    std::vector<SpineAnimation> animations;
    for (bool good : {true, false}) {
        for (int n = 1; n <= 9; ++n) {
            if (good && n == 1) continue;
            const std::string name = std::string(good ? "good" : "bad") + std::to_string(n);
            // The remainder keeps good looks within 1.2 to 1.8 and bad ones within 2.5 to 3.1,
            // while the period grows with n. For n = 2, good gives 1.6 over 2.4 and bad gives 3.1
            // over 1.1.
            const float amplitude = good ? 1.2f + 0.2f * (n % 4) : 2.5f + 0.3f * (n % 3);
            const float period = good ? 2.0f + 0.2f * n : 0.9f + 0.1f * n;
            animations.push_back(
                {name,
                 {swing("hair", "rotate", amplitude, period),
                  swing("hair", "translate", good ? 1.0f : 2.0f, period / 2, 0.25f, 0, 1)}});
        }
    }
    return animations;
}

SpineSkeleton modelSkeleton() {
    SpineSkeleton s;
    s.width = 300;
    s.height = 760;
    // Offsets are from the parent, so the hair bone takes the difference of two heights. A change
    // here needs the same change in boneY.
    s.bones = {{"root", "", 0, 0, 0, 0},
               {"body", "root", 0, 0, 0, body::kHeadBoneY},
               {"head", "body", 0, body::kHeadBoneY, 0, 120},
               {"hair", "head", 0, body::kHairBoneY - body::kHeadBoneY, 0, 80}};
    SpineSkin skin{"default", {}};
    for (const Placed& p : placedSlots()) {
        s.slots.push_back({p.slot, p.bone, p.slot});
        // The box's centre less the bone's height: a box centred at 600 on a bone at 540 gets 60.
        // x needs no such step, as the bones all stand at x 0.
        skin.attachments.push_back(
            {p.slot, p.slot, p.area.centreX(), p.area.centreY() - boneY(p.bone), 0, p.picture});
    }
    s.skins = {skin};
    s.animations = lookAnimations();
    return s;
}

}  // namespace

Rgba skinOf(int modelId) {
    switch (modelId) {
        case 1:
            return {255, 214, 190, 255};
        case 2:
            return {198, 140, 102, 255};
        // The mannequin, id 0, lands here and comes out grey, as does any id other than 1 and 2.
        default:
            return {206, 206, 214, 255};
    }
}

Canvas bodyPicture(int modelId) {
    Figure f(slot::kModel);
    const Rgba skin = skinOf(modelId), shade = darker(skin, 0.12f);
    // One pass per side: the numbers describe the half with positive x, and `side` mirrors them.
    for (float side : {-1.0f, 1.0f}) {
        f.capsule(side * 30, 336, side * 32, 34, 19, skin);
        f.ellipse(side * (body::kFootX + 2), body::kFootY, 26, 13, shade);
        f.capsule(side * 66, 512, side * body::kWristX, body::kWristY, 13, skin);
        f.ellipse(side * 94, body::kHandY, 15, 19, skin);
        f.ellipse(side * 58, 510, 18, 16, skin);
        f.ellipse(side * body::kEarX, body::kEarY, 9, 14, shade);
    }
    f.quad(-68, 524, 68, 524, 50, body::kWaistY, -50, body::kWaistY, skin);
    f.quad(-50, 412, 50, 412, 62, body::kHipY, -62, body::kHipY, skin);
    f.ellipse(0, body::kHipY, 62, 20, skin);
    f.rect(-15, 515, 15, 560, shade, 6);
    f.ellipse(body::kHeadX, body::kHeadY, body::kHeadRx, body::kHeadRy, skin);
    if (modelId == 0) {
        f.label("mannequin", 0, 450, 22, darker(skin, 0.5f));
        return f.canvas();
    }
    // Plain underwear, so the body never shows bare.
    const Rgba vest = modelId == 1 ? Rgba{255, 236, 240, 255} : Rgba{227, 242, 253, 255};
    f.quad(-56, 500, 56, 500, 50, 410, -50, 410, vest);
    f.quad(-50, 412, 50, 412, 56, 384, -56, 384, vest);
    f.quad(-62, 362, 62, 362, 62, 300, -62, 300, darker(vest, 0.1f));
    // A skin-coloured notch between the legs, painted over the lower piece. It starts at 299, one
    // below that piece's edge at 300, so no strip of cloth is left under it.
    f.triangle(-10, 299, 10, 299, 0, 318, skin);
    return f.canvas();
}

Canvas facePicture() {
    Figure f(slot::kMake);
    const Rgba ink{70, 45, 40, 255};
    for (float side : {-1.0f, 1.0f}) {
        f.capsule(side * 32, 624, side * 12, 628, 2.6f, ink);
        // The eye is built up in layers, white, iris, pupil and glint, so the order of these calls
        // matters.
        f.ellipse(side * 21, 603, 11, 7.5f, {255, 255, 255, 255});
        f.ellipse(side * 21, 603, 6, 6.5f, {121, 85, 72, 255});
        f.ellipse(side * 21, 603, 3, 3, {20, 20, 20, 255});
        f.ellipse(side * 19, 606, 1.6f, 1.6f, {255, 255, 255, 255});
        f.capsule(side * 33, 608, side * 10, 610, 1.6f, ink);
        f.ellipse(side * 33, 578, 10, 6, {240, 98, 146, 70});
    }
    f.ellipse(0, 584, 4, 3, {150, 90, 70, 110});
    f.ellipse(0, 563, 14, 5, {216, 67, 96, 255});
    f.ellipse(0, 565, 10, 2, {244, 143, 177, 255});
    return f.canvas();
}

void addModel(AssetSink& out) {
    writeSpine(out.pack, kSkeleton, modelSkeleton());
    // Both bodies are drawn in the box of the "model" slot, so they can take the mannequin's place
    // without a shift.
    for (int id : {1, 2}) {
        out.pack.writePicture("content/dressup/model/model" + std::to_string(id) + ".png",
                              bodyPicture(id));
    }
}

}  // namespace dress
}  // namespace contentgen
