// The finger canvas of the nail salon: the big fingers, the paintable nail area, the nail
// shapes of every form and length with their gloss, the shadow, the empty sticker, the remover
// bottle and cotton pad, the hand and zoom hints, the touch and "dress" sparkles, the brushes,
// the category buttons of the design bar and its page dots. Item folders: nail_item_assets.cpp.
#include <string>

#include "armature_writer.h"
#include "nail_parts_assets.h"
#include "picture_label.h"
#include "plist_writer.h"

namespace contentgen {
namespace nail {

int lengthPixels(int length) {
    const int reach[] = {270, 295, 320};
    return reach[std::max(1, std::min(length, kLengths)) - 1];
}

void fillNailShape(Canvas& c, int form, int length, float cx, float baseY, float scale,
                   Rgba color) {
    const float half = 90 * scale;  // half the nail's width
    const float reach = lengthPixels(length) * scale;
    const float top = baseY - reach;
    // The straight part of the nail from `from` down to the base: square where the tip joins
    // it, rounded at the cuticle.
    const auto body = [&](float from) {
        c.fillRoundedRect({cx - half, from, 2 * half, baseY - from}, 26 * scale, color);
        c.fillRect({cx - half, from, 2 * half, (baseY - from) / 2}, color);
    };
    switch (form) {
        case 2:  // square: straight sides, small corners
            c.fillRoundedRect({cx - half, top, 2 * half, reach}, 22 * scale, color);
            break;
        case 3:  // almond: a long oval tip
            body(top + reach * 0.42f);
            c.fillEllipse(cx, top + reach * 0.42f, half, reach * 0.42f, color);
            break;
        case 4:  // pointed: sides that meet in a tip
            body(top + reach * 0.45f);
            c.fillTriangle(cx - half, top + reach * 0.45f + 1, cx + half, top + reach * 0.45f + 1,
                           cx, top, color);
            break;
        default:  // round: a half-disc tip
            body(top + half);
            c.fillEllipse(cx, top + half, half, half, color);
            break;
    }
}

namespace {

using namespace palette;

const char* const kFormNames[] = {"round", "square", "almond", "pointed"};
const char* const kLengthNames[] = {"short", "medium", "long"};

// The nail as the stencil shows it: bare nail colour, a pale half-moon at its base and a
// whiter free edge.
Canvas stencilPicture(int form, int length) {
    Canvas c(kNailWidth, kNailHeight);
    const float cx = kNailWidth / 2.0f, base = float(kNailHeight);
    fillNailShape(c, form, length, cx, base, 1.0f, kBareNail);
    c.fillEllipse(cx, base - 6, 60, 38, withAlpha(kWhite, 110));
    return c;
}

// Gloss: a soft white streak down the left of the nail and a small shine, inside the shape.
Canvas glossPicture(int length) {
    Canvas c(kNailWidth, kNailHeight);
    const float reach = float(lengthPixels(length));
    const float top = kNailHeight - reach;
    c.fillRoundedRect({34, top + reach * 0.25f, 16, reach * 0.5f}, 8, withAlpha(kWhite, 90));
    c.fillEllipse(52, top + reach * 0.2f, 7, 7, withAlpha(kWhite, 120));
    return c;
}

// A finger standing up, its tip at the top, with the nail bed where the nail container sits
// (445 from the bottom, 7 left of the middle) and two knuckle creases.
Canvas fingerPicture(Rgba skin, const std::string& label) {
    constexpr int w = 300, h = 800;
    Canvas c(w, h);
    c.fillRoundedRect({30, 0, 240, float(h)}, 120, darker(skin, 0.12f));
    c.fillRoundedRect({34, 4, 232, float(h - 4)}, 116, skin);
    const float nailCx = w / 2.0f - 7;
    const float nailBase = float(h - 445);
    c.fillRoundedRect({nailCx - 96, nailBase - 326, 192, 334}, 70, darker(skin, 0.06f));
    for (float y : {float(h) - 230, float(h) - 200}) {
        c.fillRoundedRect({80, y, 140, 5}, 2.5f, withAlpha(darker(skin, 0.3f), 150));
    }
    drawLabel(c, label, w / 2.0f, h - 90.0f, 22, 200, darker(skin, 0.55f));
    return c;
}

void addFingersAndNail(AssetSink& out) {
    const std::string folder = "content/naildesign/";
    const struct {
        int number;
        Rgba skin;
        const char* label;
    } fingers[] = {{1, {255, 214, 186, 255}, "finger"},
                   {2, {255, 224, 204, 255}, "finger (model 1)"},
                   {3, {214, 160, 120, 255}, "finger (model 2)"}};
    for (const auto& finger : fingers) {
        out.pack.writePicture(folder + "fingers/finger_" + std::to_string(finger.number) + ".png",
                              fingerPicture(finger.skin, finger.label));
    }
    out.pack.writePicture(folder + "scrrible_rect.png",
                          Canvas(kNailWidth, kNailHeight, {255, 255, 255, 255}));
    out.pack.writePicture(folder + "stencil.png", stencilPicture(1, 1));
    // A soft shade across the nail where it curves, drawn over the paint.
    Canvas shadow(kNailWidth, 40);
    const float across = float(kNailWidth - 20);
    shadow.fillVerticalGradient({10, 0, across, 20}, withAlpha(kInk, 0), withAlpha(kInk, 14));
    shadow.fillVerticalGradient({10, 20, across, 20}, withAlpha(kInk, 14), withAlpha(kInk, 0));
    out.pack.writePicture(folder + "nail_shadow.png", shadow);
    out.pack.writePicture(folder + "sticker_alpha.png", Canvas(kNailWidth, kNailHeight));

    for (int form = 1; form <= kForms; ++form) {
        for (int length = 1; length <= kLengths; ++length) {
            const std::string name = std::to_string(form) + "_" + std::to_string(length) + ".png";
            out.pack.writePicture("content/nailpreset/form&length/" + name,
                                  stencilPicture(form, length));
            out.pack.writePicture("content/nailpreset/form_light/" + name, glossPicture(length));
        }
    }
}

// The icons of the salon's form and length panels: the numbers of forms and lengths the
// shapes above exist for.
void addFormAndLengthIcons(AssetSink& out) {
    for (int form = 1; form <= kForms; ++form) {
        Canvas icon = roundButtonPicture(110, kPeach, "");
        fillNailShape(icon, form, 2, 55, 96, 0.26f, kRose);
        drawLabel(icon, kFormNames[form - 1], 55, 96, 14, 90, kInk);
        out.pack.writePicture("content/nailpreset/form/icon/" + std::to_string(form) + ".png",
                              icon);
    }
    for (int length = 1; length <= kLengths; ++length) {
        Canvas icon = roundButtonPicture(110, kPeach, "");
        fillNailShape(icon, 1, length, 55, 96, 0.26f, kRose);
        drawLabel(icon, kLengthNames[length - 1], 55, 96, 14, 90, kInk);
        out.pack.writePicture("content/nailpreset/length/icon/" + std::to_string(length) + ".png",
                              icon);
    }
}

void addRemover(AssetSink& out) {
    Canvas bottle(110, 180);
    bottle.fillRoundedRect({30, 0, 50, 50}, 8, darker(kLilac, 0.3f));
    bottle.fillRoundedRect({8, 44, 94, 136}, 24, withAlpha(kSky, 220));
    bottle.fillRoundedRect({16, 90, 78, 40}, 8, kWhite);
    drawLabel(bottle, "remover", 55, 110, 16, 74, kNavy);
    out.pack.writePicture("content/naildesign/nail_remover_d.png", bottle);

    Canvas pad(100, 56);
    pad.fillEllipse(50, 28, 48, 26, {236, 236, 240, 255});
    pad.fillEllipse(50, 26, 44, 22, kWhite);
    for (float x : {30.0f, 50.0f, 70.0f})
        pad.fillEllipse(x, 28, 4, 4, {226, 226, 232, 255});
    drawLabel(pad, "cotton", 50, 40, 12, 80, kInk);
    out.pack.writePicture("content/naildesign/nail_cotton.png", pad);
}

// A pointing hand, its fingertip at the top-left corner (where the game anchors it).
void addHints(AssetSink& out) {
    Canvas hand(120, 150);
    const Rgba skin{255, 214, 186, 255};
    hand.fillRoundedRect({6, 4, 30, 86}, 15, darker(skin, 0.2f));
    hand.fillRoundedRect({9, 7, 24, 80}, 12, skin);
    hand.fillRoundedRect({20, 64, 92, 84}, 30, darker(skin, 0.2f));
    hand.fillRoundedRect({23, 67, 86, 78}, 27, skin);
    drawLabel(hand, "hand", 66, 110, 18, 70, darker(skin, 0.6f));
    out.pack.writePicture("content/public/hand_tips.png", hand);

    // Two fingertips spreading apart over a magnifier: "pinch to zoom".
    for (const std::string folder : {"animation/nail/nailzoom/", "studio/animation/nailzoom/"}) {
        out.pack.writePicture(folder + "zoom_tip.png", particlePicture(56, kWhite, "dot"));
        Canvas lens(90, 90);
        lens.strokeEllipse(45, 45, 36, 36, 7, kNavy);
        lens.fillRect({25, 42, 40, 6}, kNavy);
        lens.fillRect({42, 25, 6, 40}, kNavy);
        out.pack.writePicture(folder + "zoom_lens.png", lens);
        Armature zoom{"zoom_motion",
                      {{"root", "", 0, 0, 0, 1, 1, 0, {}},
                       {"lens", "root", 0, 0, 0, 1, 1, 0, {"zoom_lens.png"}},
                       {"tip_a", "root", -40, -40, 0, 1, 1, 1, {"zoom_tip.png"}},
                       {"tip_b", "root", 40, 40, 0, 1, 1, 1, {"zoom_tip.png"}}},
                      {}};
        ArmatureMovement play{"zoom", 60, true, {}};
        play.bones.push_back({"tip_a", {{0, 0, 0, 0}, {40, -40, -40, 0}, {60, 0, 0, 0}}});
        play.bones.push_back({"tip_b", {{0, 0, 0, 0}, {40, 40, 40, 0}, {60, 0, 0, 0}}});
        play.bones.push_back({"lens", {{0, 0, 0, 0, 1, 1}, {40, 0, 0, 0, 1.2f, 1.2f}, {60}}});
        zoom.movements.push_back(play);
        writeArmatures(out.pack, folder + "zoom_motion.ExportJson", {zoom});
    }
}

void addSparkles(AssetSink& out) {
    ParticleConfig touch;
    touch.maxParticles = 40;
    touch.lifespan = 0.5f;
    touch.lifespanVariance = 0.2f;
    touch.angleVariance = 180;
    touch.speed = 60;
    touch.speedVariance = 30;
    touch.gravityY = 0;
    touch.startSize = 22;
    touch.finishSize = 6;
    touch.positionVarianceX = 8;
    touch.positionVarianceY = 8;
    touch.startColor = {1, 0.85f, 0.95f, 1};
    touch.finishColor = {1, 1, 1, 0};
    writeParticle(out.pack, "particle/nail_touch.plist", touch, "nail_touch.png",
                  particlePicture(48, kWhite, "star"));

    ParticleConfig burst;
    burst.maxParticles = 60;
    burst.duration = 0.3f;
    burst.angleVariance = 180;
    burst.speed = 160;
    burst.lifespan = 0.7f;
    burst.gravityY = -120;
    burst.startSize = 26;
    burst.finishSize = 8;
    burst.startColor = {1, 0.9f, 0.4f, 1};
    burst.startColorVariance = {0, 0.1f, 0.4f, 0};
    writeParticle(out.pack, "particle/dress.plist", burst, "dress.png",
                  particlePicture(48, kWhite, "star"));
}

// Round brushes: opaque in the middle, a soft rim that the alpha test drops.
Canvas brushPicture(int diameter) {
    Canvas c(diameter, diameter);
    const float r = diameter / 2.0f;
    c.fillGlow(r, r, r, kWhite);
    c.fillEllipse(r, r, r * 0.8f, r * 0.8f, kWhite);
    return c;
}

void addBrushes(AssetSink& out) {
    out.pack.writePicture("content/brush_solid/solid_brush_48.png", brushPicture(48));
    out.pack.writePicture("content/brush_solid/solid_brush_20.png", brushPicture(20));
    out.pack.writePicture("content/brush_solid/solid_brush_old.png", brushPicture(56));
}

// The design bar's category buttons ("s" face, "d" selected mark laid over it) and dots.
void addCategoryBar(AssetSink& out) {
    const struct {
        const char* prefix;
        const char* label;
        Rgba color;
    } buttons[] = {{"nail_polish_1_", "polish", kRose},   {"nail_polish_2_", "fine polish", kPink},
                   {"nail_polish_3_", "glitter", kLilac}, {"fingernail_", "sticker", kSky},
                   {"diamond_", "gems", kMint},           {"bowknot_", "bows", kGold}};
    for (const auto& button : buttons) {
        const std::string path = std::string("content/naildesign/ui/") + button.prefix;
        out.pack.writePicture(path + "s.png", roundButtonPicture(120, button.color, button.label));
        Canvas mark(120, 120);
        mark.strokeEllipse(60, 60, 58, 58, 7, kLemon);
        drawStar(mark, 96, 24, 16, kLemon);
        out.pack.writePicture(path + "d.png", mark);
    }
    Canvas dot(18, 18);
    dot.fillEllipse(9, 9, 8, 8, {210, 200, 215, 255});
    out.pack.writePicture("content/point_1.png", dot);
    Canvas selected(18, 18);
    selected.fillEllipse(9, 9, 8, 8, kRose);
    out.pack.writePicture("content/point_2.png", selected);
}

}  // namespace
}  // namespace nail

void addNailPartsAssets(AssetSink& out) {
    nail::addFingersAndNail(out);
    nail::addFormAndLengthIcons(out);
    nail::addRemover(out);
    nail::addHints(out);
    nail::addSparkles(out);
    nail::addBrushes(out);
    nail::addCategoryBar(out);
    nail::addNailItemAssets(out);
}

}  // namespace contentgen
