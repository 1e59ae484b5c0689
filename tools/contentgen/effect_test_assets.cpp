// What the game's tool effects and stroke logics load, and fixtures for their tests:
// - the eye-mask pieces "spa/eye_mask<n>_s1.png" / "_s2.png" (n = 1..4: left and right half
//   of a mask, each number its own colour) and the first-dab brushes "111.png" and
//   "browmask.png" of the spine painting logics;
// - under "content/test/effects/": a mask tool, a shadowed tool (its selected picture is the
//   shadow) and a "next" tool;
// - under "content/test/logics/": a bubble, and the armature "logic_face" with sprite bones:
//   "face" (an opaque ellipse 240x300 with clear corners), "eye_l" / "eye_r" (70x36), the
//   makeup bones "cheek_l" / "cheek_r" (80x44 outlines), "soap" (100x50 at a setup scale of
//   1.5) and the overlapping "spot_1" / "spot_2" (50x50, 30 apart); and the makeup targets
//   "makeup/test_cheek/<n>.png" (80x44, one flat colour each: 1 half-transparent blue, 2
//   opaque gold) for the cheek bones.
#include <string>

#include "armature_writer.h"
#include "pictures.h"
#include "scene_assets.h"

namespace contentgen {
namespace {

using namespace palette;

const std::string kEffects = "content/test/effects/";
const std::string kLogics = "content/test/logics/";

const Rgba kMaskColors[] = {kMint, kSky, kLilac, kLemon};

// One half of an eye mask, drawn on its own side of a whole mask's width (both pieces sit on
// the tool's centre): a rounded pad with the mask's number and side.
Canvas maskPiece(int number, int side) {
    Canvas c(104, 40);
    const Rgba face = kMaskColors[number - 1];
    const float cx = side == 1 ? 26.0f : 78.0f;
    c.fillEllipse(cx, 20, 25, 18, withAlpha(face, 235));
    c.strokeEllipse(cx, 20, 25, 18, 2, darker(face, 0.35f));
    c.draw(partPicture(30, 18, withAlpha(kWhite, 90),
                       std::to_string(number) + (side == 1 ? "L" : "R"), true),
           static_cast<int>(cx) - 15, 11);
    return c;
}

void addEyeMasks(AssetSink& out) {
    for (int n = 1; n <= 4; ++n) {
        for (int side = 1; side <= 2; ++side) {
            out.pack.writePicture(
                "content/spa/eye_mask" + std::to_string(n) + "_s" + std::to_string(side) + ".png",
                maskPiece(n, side));
        }
    }
}

// The first-dab brushes: a broad pad, and a brow-shaped arc.
void addFirstDabBrushes(AssetSink& out) {
    Canvas pad(96, 96);
    pad.fillEllipse(48, 48, 46, 46, kWhite);
    out.pack.writePicture("content/111.png", pad);
    Canvas brow(120, 40);
    brow.fillEllipse(60, 30, 58, 16, kWhite);
    brow.fillEllipse(60, 40, 50, 12, {0, 0, 0, 0});
    out.pack.writePicture("content/browmask.png", brow);
}

void addEffectTools(AssetSink& out) {
    out.pack.writePicture(kEffects + "mask_tool.png", partPicture(120, 80, kPeach, "mask", false));
    // The selected picture lies over the pieces: a frame that leaves them seen.
    Canvas frame(120, 80);
    frame.strokeRoundedRect({2, 2, 116, 76}, 12, 4, darker(kPeach, 0.3f));
    out.pack.writePicture(kEffects + "mask_tool_s.png", frame);
    out.pack.writePicture(kEffects + "mask_tool_u.png", partPicture(100, 60, kPink, "mask", true));
    out.pack.writePicture(kEffects + "shadow_tool.png",
                          partPicture(90, 110, withAlpha(kWhite, 40), "stand", false));
    Canvas shadow(70, 24);
    shadow.fillEllipse(35, 12, 33, 10, withAlpha(kInk, 110));
    out.pack.writePicture(kEffects + "shadow.png", shadow);
    out.pack.writePicture(kEffects + "shadow_tool_u.png",
                          partPicture(60, 100, kRose, "sponge", true));
    out.pack.writePicture(kEffects + "next.png", roundButtonPicture(90, kGold, "next"));
}

Canvas flat(int w, int h, Rgba color) {
    return Canvas(w, h, color);
}

void addLogicFace(AssetSink& out) {
    Canvas bubble(40, 40);
    bubble.fillEllipse(20, 20, 18, 18, withAlpha(kSky, 120));
    bubble.strokeEllipse(20, 20, 18, 18, 2, withAlpha(kWhite, 220));
    out.pack.writePicture(kLogics + "bubble.png", bubble);
    out.pack.writePicture(kLogics + "face.png", partPicture(240, 300, kPeach, "logic face", true));
    out.pack.writePicture(kLogics + "eye.png", partPicture(70, 36, kWhite, "eye", true));
    Canvas cheek(80, 44);
    cheek.strokeRoundedRect({1, 1, 78, 42}, 8, 2, withAlpha(kInk, 90));
    out.pack.writePicture(kLogics + "cheek.png", cheek);
    out.pack.writePicture(kLogics + "soap.png", partPicture(100, 50, kMint, "soap", true));
    out.pack.writePicture(kLogics + "spot_1.png", flat(50, 50, kLilac));
    out.pack.writePicture(kLogics + "spot_2.png", flat(50, 50, kGold));
    Armature face{"logic_face",
                  {{"root", "", 0, 0, 0, 1, 1, 0, {}},
                   {"face", "root", 0, 0, 0, 1, 1, 0, {"face.png"}},
                   {"eye_l", "face", -55, 50, 0, 1, 1, 1, {"eye.png"}},
                   {"eye_r", "face", 55, 50, 0, 1, 1, 1, {"eye.png"}},
                   {"cheek_l", "face", -60, -40, 0, 1, 1, 2, {"cheek.png"}},
                   {"cheek_r", "face", 60, -40, 0, 1, 1, 2, {"cheek.png"}},
                   {"soap", "face", 0, -105, 0, 1.5f, 1.5f, 3, {"soap.png"}},
                   {"spot_1", "face", -30, 110, 0, 1, 1, 4, {"spot_1.png"}},
                   {"spot_2", "face", 0, 110, 0, 1, 1, 5, {"spot_2.png"}}},
                  {}};
    writeArmatures(out.pack, kLogics + "logic_face.ExportJson", {face});
    out.pack.writePicture("content/makeup/test_cheek/1.png", flat(80, 44, {0, 0, 255, 128}));
    out.pack.writePicture("content/makeup/test_cheek/2.png", flat(80, 44, kGold));
}

}  // namespace

void addEffectTestAssets(AssetSink& out) {
    addEyeMasks(out);
    addFirstDabBrushes(out);
    addEffectTools(out);
    addLogicFace(out);
}

}  // namespace contentgen
