// The nail salon scene and its design screen: the salon's layout with the table and its three
// panel buttons, the design screen's empty layout and table, the hand armature with its nail
// and ring bones, a hand picture for every model id, the rings, the pop-up strip, the guide
// ring, the public buttons, the salon backdrop, the grid's chosen frame and the sounds.
#include <string>

#include "armature_writer.h"
#include "nail_parts_assets.h"
#include "picture_label.h"

namespace contentgen {
namespace nail {
namespace {

using namespace palette;

// The render of one nail that the hand shows: the nail area plus the band above it.
constexpr int kRenderWidth = kNailWidth;
constexpr int kRenderHeight = kNailHeight + 200;

constexpr int kHandWidth = 560;
constexpr int kHandHeight = 820;

constexpr const char* kArmatureFolder = "animation/nail/nailpreset/";
constexpr const char* kBlankNail = "nail.png";
constexpr const char* kSalonUi = "studio/studio_ui/nailpreset/";
constexpr float kTableHeight = 180;

// One finger of the hand, in the armature's space (origin at the hand picture's centre, y up):
// where its nail's base sits and how much the render is scaled down on it.
struct HandFinger {
    float x;
    float nailBaseY;
    float scale;
    float rootY;  // where the finger leaves the palm
};
const HandFinger kFingers[] = {{-205, 40, 0.30f, -170},
                               {-105, 240, 0.30f, 20},
                               {0, 280, 0.30f, 20},
                               {100, 245, 0.30f, 20},
                               {180, 120, 0.26f, 0}};

// The bone carries the render's centre, so the nail's base lands on the finger.
float nailBoneY(const HandFinger& f) {
    return f.nailBaseY + kRenderHeight / 2.0f * f.scale;
}

// The ring finger's band and jewel, as bone positions in the armature.
constexpr float kRingX = 100;
constexpr float kRingBandY = 130;
constexpr float kRingJewelY = 146;

Canvas handPicture(Rgba skin, const std::string& label) {
    Canvas c(kHandWidth, kHandHeight);
    const float cx = kHandWidth / 2.0f, cy = kHandHeight / 2.0f;
    const Rgba outline = darker(skin, 0.18f);
    const auto toPicture = [&](float x, float y) {
        return std::pair<float, float>{cx + x, cy - y};
    };
    // Fingers first, the palm over their roots.
    for (const HandFinger& f : kFingers) {
        const float half = 90 * f.scale + 13;  // a little wider than the nail
        const float tip = f.nailBaseY + 104 * f.scale / 0.3f;
        const auto [left, top] = toPicture(f.x - half, tip);
        const float height = tip - f.rootY;
        c.fillRoundedRect({left - 3, top - 3, 2 * half + 6, height + 6}, half + 3, outline);
        c.fillRoundedRect({left, top, 2 * half, height}, half, skin);
        // The nail bed the nail is laid on.
        const auto [bedLeft, bedTop] =
            toPicture(f.x - 92 * f.scale, f.nailBaseY + 96 * f.scale / 0.3f);
        c.fillRoundedRect({bedLeft, bedTop, 184 * f.scale, 96 * f.scale / 0.3f}, 20 * f.scale,
                          darker(skin, 0.08f));
    }
    const auto [palmLeft, palmTop] = toPicture(-175, 90);
    c.fillRoundedRect({palmLeft - 3, palmTop - 3, 356, float(kHandHeight) - palmTop + 3}, 90,
                      outline);
    c.fillRoundedRect({palmLeft, palmTop, 350, float(kHandHeight) - palmTop}, 88, skin);
    // Knuckle creases under the four fingers.
    for (int i = 1; i < 5; ++i) {
        const auto [x, y] = toPicture(kFingers[i].x - 22, kFingers[i].rootY + 40);
        c.fillRoundedRect({x, y, 44, 5}, 2.5f, withAlpha(darker(skin, 0.3f), 140));
    }
    drawLabel(c, label, cx, kHandHeight - 150.0f, 26, 300, darker(skin, 0.55f));
    return c;
}

void addHands(AssetSink& out) {
    // The game shows "hand_<model id + 1>": 1 before a model is chosen, 2 and 3 for models 1
    // and 2, the skins of the design screen's fingers.
    const struct {
        int number;
        Rgba skin;
        const char* label;
    } hands[] = {{1, {255, 214, 186, 255}, "hand"},
                 {2, {255, 224, 204, 255}, "hand (model 1)"},
                 {3, {214, 160, 120, 255}, "hand (model 2)"}};
    for (const auto& hand : hands) {
        out.pack.writePicture(
            "content/nailpreset/hands/hand_" + std::to_string(hand.number) + ".png",
            handPicture(hand.skin, hand.label));
    }
}

// The nail the hand shows before its first render: the bare short round nail at the bottom of
// a render-sized picture, so the bone's tap area is the render's from the start.
Canvas blankNailPicture() {
    Canvas c(kRenderWidth, kRenderHeight);
    fillNailShape(c, 1, 1, kRenderWidth / 2.0f, float(kRenderHeight), 1.0f, kBareNail);
    return c;
}

// Rings: odd items have a band and a jewel (parts 1 and 2), even items a plain band only,
// drawn as the single picture.
constexpr int kRings = 6;
const Rgba kRingMetals[] = {kGold, {200, 200, 210, 255}, {230, 160, 140, 255}};
const Rgba kRingJewels[] = {kRose, kSky, kMint, kLilac, kNavy, kPink};

Canvas ringBand(int number) {
    Canvas c(92, 30);
    const Rgba metal = kRingMetals[(number - 1) % 3];
    c.fillRoundedRect({0, 4, 92, 22}, 11, darker(metal, 0.25f));
    c.fillRoundedRect({3, 7, 86, 16}, 8, metal);
    c.fillRoundedRect({10, 9, 40, 4}, 2, withAlpha(kWhite, 160));
    return c;
}

Canvas ringJewel(int number) {
    Canvas c(40, 40);
    const Rgba jewel = kRingJewels[(number - 1) % 6];
    c.fillEllipse(20, 20, 19, 19, darker(jewel, 0.3f));
    c.fillEllipse(20, 20, 15, 15, jewel);
    c.fillEllipse(14, 14, 5, 5, withAlpha(kWhite, 200));
    return c;
}

Canvas ringIcon(int number) {
    Canvas icon = roundButtonPicture(110, kPeach, "");
    icon.draw(ringBand(number), 9, 58);
    if (number % 2 == 1) icon.draw(ringJewel(number), 35, 38);
    drawLabel(icon, "ring " + std::to_string(number), 55, 28, 14, 90, kInk);
    return icon;
}

void addRings(AssetSink& out) {
    const std::string folder = "content/nailpreset/ring/";
    for (int n = 1; n <= kRings; ++n) {
        const std::string number = std::to_string(n);
        if (n % 2 == 1) {
            out.pack.writePicture(folder + number + "_1.png", ringBand(n));
            out.pack.writePicture(folder + number + "_2.png", ringJewel(n));
        } else {
            out.pack.writePicture(folder + number + ".png", ringBand(n));
        }
        out.pack.writePicture(folder + "icon/" + number + ".png", ringIcon(n));
    }
}

void addHandArmature(AssetSink& out) {
    out.pack.writePicture(std::string(kArmatureFolder) + kBlankNail, blankNailPicture());
    Armature hand{"nail",
                  {{"root", "", 0, 0, 0, 1, 1, 0, {}},
                   {"hand", "root", 0, 0, 0, 1, 1, 0, {"content/nailpreset/hands/hand_1.png"}}},
                  {}};
    for (int k = 1; k <= 5; ++k) {
        const HandFinger& f = kFingers[k - 1];
        hand.bones.push_back({"f_nail_" + std::to_string(k),
                              "root",
                              f.x,
                              nailBoneY(f),
                              0,
                              f.scale,
                              f.scale,
                              k,
                              {kBlankNail}});
    }
    hand.bones.push_back(
        {"ring_1", "root", kRingX, kRingBandY, 0, 1, 1, 10, {"content/nailpreset/ring/1_1.png"}});
    hand.bones.push_back(
        {"ring_2", "root", kRingX, kRingJewelY, 0, 1, 1, 11, {"content/nailpreset/ring/1_2.png"}});
    writeArmatures(out.pack, std::string(kArmatureFolder) + "nail.ExportJson", {hand});
}

void addSalonPictures(AssetSink& out) {
    Canvas bg =
        backdropPicture(640, 960, {255, 235, 242, 255}, {248, 205, 222, 255}, "nail salon", 0);
    // A counter for the hand to rest on.
    bg.fillVerticalGradient({0, 620, 640, 340}, {226, 190, 200, 255}, {196, 150, 168, 255});
    out.pack.writePicture("content/nailpreset/bg.jpg", bg);

    out.pack.writePicture("content/nailpreset/table_popup.png",
                          panelPicture(620, 230, {255, 248, 250, 255}, ""));
    Canvas guide(80, 80);
    guide.strokeEllipse(40, 40, 36, 36, 5, withAlpha(kWhite, 230));
    guide.strokeEllipse(40, 40, 30, 30, 3, withAlpha(kRose, 200));
    out.pack.writePicture("content/nailpreset/guide_quan.png", guide);

    Canvas frame(120, 120);
    frame.strokeRoundedRect({2, 2, 116, 116}, 22, 6, kGold);
    frame.strokeRoundedRect({2, 2, 116, 116}, 22, 2, kRose);
    out.pack.writePicture("content/ui/item_border.png", frame);

    const struct {
        const char* name;
        Rgba face;
        const char* label;
    } buttons[] = {{"btn_photo", kSky, "camera"},
                   {"btn_next", kRose, "next"},
                   {"btn_applyall", kLilac, "all nails"},
                   {"btn_done", kMint, "done"}};
    for (const auto& b : buttons) {
        out.pack.writePicture(std::string("content/ui/public/") + b.name + ".png",
                              roundButtonPicture(96, b.face, b.label));
    }
    out.pack.writePicture("studio/studio_ui/public/public_table.png",
                          panelPicture(640, 200, {255, 240, 246, 255}, ""));
}

LayoutNode panelCheckBox(const std::string& name, float x) {
    LayoutNode box("CheckBox", name);
    box.position(x, kTableHeight / 2).anchor(0.5f, 0.5f).size(120, 120);
    box.set("background", std::string(kSalonUi) + "btn_" + name + ".png")
        .set("cross", std::string(kSalonUi) + "btn_selected.png")
        .set("selected", false);
    return box;
}

// The salon's layout: a full-screen holder whose child "table" is pinned to the bottom edge and
// holds the panel buttons; the scene puts the table below the screen and raises it on entry.
void addSalonLayout(AssetSink& out) {
    out.pack.writePicture(std::string(kSalonUi) + "nail_table.png",
                          panelPicture(640, int(kTableHeight), {250, 222, 232, 255}, ""));
    const struct {
        const char* name;
        Rgba face;
    } panels[] = {{"length", kPink}, {"form", kLilac}, {"ring", kGold}};
    for (const auto& panel : panels) {
        out.pack.writePicture(std::string(kSalonUi) + "btn_" + panel.name + ".png",
                              roundButtonPicture(120, panel.face, panel.name));
    }
    Canvas selected(120, 120);
    selected.strokeEllipse(60, 60, 57, 57, 7, kLemon);
    out.pack.writePicture(std::string(kSalonUi) + "btn_selected.png", selected);

    LayoutNode scroll("Node", "nail_scroll");
    scroll.add(panelCheckBox("length", 150))
        .add(panelCheckBox("form", 320))
        .add(panelCheckBox("ring", 490));
    LayoutNode table("ImageView", "table");
    table.anchor(0.5f, 0)
        .size(640, kTableHeight)
        .set("image", std::string(kSalonUi) + "nail_table.png");
    table.set(
        "layout",
        {{"percentPosition", point(0.5f, 0)}, {"edges", {"bottom"}}, {"margins", {{"bottom", 0}}}});
    table.add(scroll);
    LayoutNode screen("Panel", "nail_screen");
    screen.size(640, 960).set("layout", {{"percentSize", point(1, 1)},
                                         {"edges", {"left", "bottom"}},
                                         {"margins", {{"left", 0}, {"bottom", 0}}}});
    screen.add(table);
    LayoutNode root("Node", "root");
    root.size(640, 960).add(screen);
    writeLayout(out, "studio/nail_design_1.json", LayoutFile(root));

    LayoutNode empty("Node", "root");
    empty.size(640, 960);
    writeLayout(out, "studio/empty.json", LayoutFile(empty));
}

void addSounds(AssetSink& out) {
    writeSound(out, "sound/bg/nail_bg.mp3", musicLoop(392, 4.0f), 4.0f);
    writeSound(out, "sound/model/nail/nail_guide.mp3", voiceLine(349, 7, 21), 1.3f);
    for (int n = 1; n <= 5; ++n) {
        writeSound(out, "sound/model/nail/nail_" + std::to_string(n) + ".mp3",
                   voiceLine(370 + 20 * n, 4, 30 + n), 0.9f);
    }
    writeSound(out, "sound/slide_in.mp3", sweep(300, 900, 0.35f, Timbre::Pluck), 0.5f);
    writeSound(out, "sound/ui/public/button_camera.mp3", chime({1760, 880}, 0.05f, Timbre::Pluck),
               0.3f);
}

}  // namespace
}  // namespace nail

void addNailSalonAssets(AssetSink& out) {
    nail::addHands(out);
    nail::addRings(out);
    nail::addHandArmature(out);
    nail::addSalonPictures(out);
    nail::addSalonLayout(out);
    nail::addSounds(out);
}

}  // namespace contentgen
