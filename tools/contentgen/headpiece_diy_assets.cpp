// The pendant designer: its layouts, background, the pendant armature "diy_necklace", the
// frames with their highlights and ground shapes, the colour and glitter items, the colour
// table and the brush. Patterns and decorations: headpiece_decoration_assets.cpp.
#include <string>
#include <vector>

#include "armature_writer.h"
#include "csv_writer.h"
#include "headpiece_assets.h"
#include "headpiece_shapes.h"
#include "picture_label.h"
#include "pictures.h"
#include "shell_assets.h"

namespace contentgen {
namespace headpiece {

// This function and the one below are defined in headpiece_decoration_assets.cpp and declared here
// by hand, so a change of signature there has to be repeated here. They stay outside the unnamed
// namespace, where the declarations would name different functions.
void addPatternAndDecorationAssets(AssetSink& out);
// Decoration 1's line drawing, which the pendant armature shows before one is chosen.
Canvas decorationPicture(int number);

namespace {

using namespace palette;

const std::string kRoot = "content/DIY/";
const std::string kUi = "studio/studio_ui/DIY/";
// Sizes kPaints and counts both the paint icons and the glitter items. Raising it without adding
// paints would compile and leave entries with a null name.
constexpr int kColours = 20;
const Rgba kFrameGold{222, 170, 40, 255};
const Rgba kGround{252, 247, 240, 255};

struct NamedColour {
    const char* name;
    Rgba rgb;
};
// The order is the numbering: paint k is kPaints[k - 1] for its icon, its glitter pen and its row
// in the colour table, so moving an entry renumbers all three.
const NamedColour kPaints[kColours] = {
    {"red", {229, 57, 53, 255}},     {"rose", {236, 64, 122, 255}},
    {"pink", {248, 160, 196, 255}},  {"peach", {255, 171, 145, 255}},
    {"orange", {251, 140, 0, 255}},  {"amber", {255, 193, 7, 255}},
    {"lemon", {255, 238, 88, 255}},  {"lime", {192, 202, 51, 255}},
    {"green", {67, 160, 71, 255}},   {"mint", {102, 205, 170, 255}},
    {"teal", {0, 137, 123, 255}},    {"sky", {79, 195, 247, 255}},
    {"blue", {30, 136, 229, 255}},   {"navy", {40, 53, 147, 255}},
    {"violet", {126, 87, 194, 255}}, {"lilac", {186, 104, 200, 255}},
    {"brown", {121, 85, 72, 255}},   {"grey", {144, 164, 174, 255}},
    {"black", {38, 38, 44, 255}},    {"white", {250, 250, 250, 255}},
};

RectF whole(int size) {
    return {0, 0, float(size), float(size)};
}

// Two rings make a bevelled frame. The dark one covers 0.89 to 1 of the outline's size and the
// gold one about 0.911 to 0.985, so a dark line stays visible along both edges.
Canvas framePicture(int number) {
    Canvas c(kPendantSize, kPendantSize);
    const Shape shape = pendantShape(number);
    fillShape(c, ring(shape, 0.11f), whole(kPendantSize), darker(kFrameGold, 0.25f));
    fillShape(c, ring(scaled(shape, 0.985f), 0.075f), whole(kPendantSize), kFrameGold);
    // The bail the pendant hangs from, on the top of the ring's middle.
    float top = 1;
    // Walks down the middle axis until it meets the shape, so the bail follows each outline: near
    // v = 0.86 for the circle, but near 0.61 in the heart's notch. The bound at 0 ends the search
    // for a shape with nothing on the upper axis.
    while (top > 0 && !shape(0, top))
        top -= 0.01f;
    // Turns v (up, -1 to 1) into a pixel row (down). The centre sits 9 above the edge and the
    // radius is 11, so the bail overlaps the frame instead of floating over it.
    const float bailY = (1 - top) / 2 * kPendantSize - 9;
    c.strokeEllipse(kPendantSize / 2.0f, bailY, 11, 11, 5, darker(kFrameGold, 0.2f));
    return c;
}

Canvas highlightPicture(int number) {
    Canvas c(kPendantSize, kPendantSize);
    // Taking away a copy moved right and down (v points up, so -0.09 is down) leaves a crescent
    // along the upper left.
    const Shape inner = scaled(pendantShape(number), 0.8f);
    fillShape(c, subtract(inner, shifted(inner, 0.07f, -0.09f)), whole(kPendantSize),
              withAlpha(kWhite, 170));
    return c;
}

Canvas groundingPicture(int number) {
    Canvas c(kPendantSize, kPendantSize);
    // 0.93 puts the edge of the ground under the middle of the frame's band, which hides it and
    // leaves no gap between the two.
    fillShape(c, scaled(pendantShape(number), 0.93f), whole(kPendantSize), kGround);
    return c;
}

Canvas frameIcon(int number) {
    Canvas c = iconBadge(110, {255, 248, 236, 255});
    const RectF square{25, 18, 60, 60};
    const Shape shape = pendantShape(number);
    // The ground goes first, because the ring, from 0.86 to 1, must cover its edge at 0.93.
    fillShape(c, scaled(shape, 0.93f), square, kGround);
    fillShape(c, ring(shape, 0.14f), square, kFrameGold);
    drawLabel(c, pendantShapeName(number), 55, 90, 14, 90, kInk);
    return c;
}

void addFrames(AssetSink& out) {
    // Frames and their icons share one number from 1, unlike the decoration and pattern icons,
    // which count from 0.
    for (int n = 1; n <= kFrameCount; ++n) {
        const std::string number = std::to_string(n);
        out.pack.writePicture(kRoot + "frame/frame" + number + ".png", framePicture(n));
        out.pack.writePicture(kRoot + "frame/highlight" + number + ".png", highlightPicture(n));
        out.pack.writePicture(kRoot + "frame/grounding" + number + ".png", groundingPicture(n));
        out.pack.writePicture(kRoot + "frame/icon/" + number + ".png", frameIcon(n));
    }
}

Canvas paintIcon(int k) {
    // k runs from 1 to kColours; 0 would read before the table.
    const NamedColour& paint = kPaints[k - 1];
    Canvas c = iconBadge(90, {255, 255, 255, 255});
    // The darker ellipse is larger and one pixel lower, so its rim shows 2 pixels above the paint
    // and 4 below, like a shadow.
    c.fillEllipse(45, 38, 28, 24, darker(paint.rgb, 0.2f));
    c.fillEllipse(45, 37, 25, 21, paint.rgb);
    c.fillEllipse(36, 30, 7, 5, withAlpha(kWhite, 150));
    drawLabel(c, paint.name, 45, 74, 13, 70, kInk);
    return c;
}

// The glitter stamp of pen k: a star with sparkles, in the colour of paint k.
Canvas glitterPen(int k) {
    Canvas c(40, 40);
    // Pen 1 is the one glitterIcon labels as the eraser, so its stamp is plain white and the first
    // paint, red, has no glitter pen.
    const Rgba colour = k == 1 ? kWhite : lighter(kPaints[k - 1].rgb, 0.2f);
    drawStar(c, 20, 20, 12, withAlpha(colour, 230));
    for (const auto& [x, y] : {std::pair{6.f, 8.f}, {33.f, 10.f}, {8.f, 32.f}, {32.f, 31.f}})
        c.fillEllipse(x, y, 2.5f, 2.5f, withAlpha(kWhite, 230));
    c.fillEllipse(20, 20, 3, 3, withAlpha(kWhite, 240));
    return c;
}

Canvas glitterIcon(int k) {
    Canvas c = iconBadge(90, {60, 52, 80, 255});
    // The eraser is drawn by hand and returns early; the other icons show their real stamp, so pen
    // and icon can't drift apart.
    if (k == 1) {
        c.fillRoundedRect({22, 26, 46, 28}, 8, {248, 187, 208, 255});
        c.fillRoundedRect({22, 26, 18, 28}, 8, {120, 144, 200, 255});
        drawLabel(c, "eraser", 45, 72, 13, 70, kWhite);
        return c;
    }
    const Canvas stamp = glitterPen(k);
    // The stamp is 40 wide on a 90 badge, so 25 centres it.
    c.draw(stamp, 25, 16);
    drawLabel(c, std::string("glitter ") + kPaints[k - 1].name, 45, 72, 12, 74, kWhite);
    return c;
}

void addColours(AssetSink& out) {
    for (int k = 1; k <= kColours; ++k)
        out.pack.writePicture(kRoot + "color/icon/" + std::to_string(k) + ".png", paintIcon(k));
    // Both functions index kPaints with k - 1, so they need the same numbers from 1 as paintIcon.
    writeNumberedItems(out, kRoot + "bling_color", kColours, glitterPen, glitterIcon);

    std::vector<CsvRecord> records;
    for (const NamedColour& paint : kPaints) {
        // The keys must match the header names given to csvRows below. Alpha is not written; every
        // paint is opaque.
        records.push_back({{"name", paint.name},
                           {"r", std::to_string(paint.rgb.r)},
                           {"g", std::to_string(paint.rgb.g)},
                           {"b", std::to_string(paint.rgb.b)}});
    }
    writeCsv(out.pack, kRoot + "color/colorConfig.csv", csvRows({"name", "r", "g", "b"}, records));

    Canvas brush(36, 36);
    brush.fillEllipse(18, 18, 17, 17, kWhite);
    out.pack.writePicture(kRoot + "color/color_brush.png", brush);
}

// "diy_necklace": the ground bone carries a faint stage plate whose size frames the saved
// picture (the designer captures the armature's size times 0.26); the designer hides it.
void addArmature(AssetSink& out) {
    const std::string folder = "animation/diy_necklace/";
    // At the 0.26 named above, 640 x 680 comes to about 166 x 177, so changing this canvas changes
    // the size of the saved picture.
    Canvas plate(640, 680);
    plate.fillGlow(320, 340, 330, withAlpha(kWhite, 40));
    out.pack.writePicture(folder + "ground.png", plate);
    // The armature starts with number 1 of each picture, drawn by the same functions as the
    // separate files so that they match.
    out.pack.writePicture(folder + "frame.png", framePicture(1));
    out.pack.writePicture(folder + "highlight.png", highlightPicture(1));
    out.pack.writePicture(folder + "decorate.png", decorationPicture(1));
    // The picture names must be those written to the folder above. The movements stay empty here
    // and are filled in below.
    Armature pendant{"diy_necklace",
                     {{"root", "", 0, 0, 0, 1, 1, 0, {}},
                      {"ground", "root", 0, 0, 0, 1, 1, 0, {"ground.png"}},
                      {"decorate", "root", 0, 0, 0, 1, 1, 1, {"decorate.png"}},
                      {"frame", "root", 0, 0, 0, 1, 1, 2, {"frame.png"}},
                      {"highlight", "root", 0, 0, 0, 1, 1, 3, {"highlight.png"}}},
                     {}};
    ArmatureMovement idle{"idle", 60, true, {}};
    // Only the highlight has keys. The last one gives just its frame, so the key type's defaults
    // decide where the movement ends.
    idle.bones.push_back({"highlight", {{0, 0, 0, 0, 1, 1}, {30, 0, 2, 0, 1, 1}, {60}}});
    pendant.movements.push_back(idle);
    writeArmatures(out.pack, folder + "diy_necklace.ExportJson", {pendant});
}

Canvas designerBackground() {
    Canvas c = Canvas(640, 960);
    c.fillVerticalGradient({0, 0, 640, 960}, {232, 222, 248, 255}, {196, 226, 246, 255});
    const Rgba line = withAlpha(kWhite, 90);
    // Starting at 40 keeps lines off the left and top edges: 15 upright ones here, 23 across
    // below.
    for (int x = 40; x < 640; x += 40)
        c.fillRect({float(x), 0, 2, 960}, line);
    for (int y = 40; y < 960; y += 40)
        c.fillRect({0, float(y), 640, 2}, line);
    drawLabel(c, "necklace_bg2", 560, 940, 14, 150, kInk);
    return c;
}

LayoutNode pinned(LayoutNode node, const Json& layout) {
    // Replaces any "layout" the node already had; the two are not merged.
    node.set("layout", layout);
    return node;
}

void addLayouts(AssetSink& out) {
    Canvas tray(640, 150);
    tray.fillRoundedRect({0, 8, 640, 134}, 30, withAlpha(kWhite, 150));
    tray.strokeRoundedRect({0, 8, 640, 134}, 30, 3, withAlpha(kLilac, 200));
    out.pack.writePicture(kUi + "icon_bg.png", tray);
    // The first string is both the file name and the name of the node added below; the second is
    // only the printed label.
    for (const auto& [name, label] :
         {std::pair{"pattern_bg", "pattern"}, std::pair{"deco_bg", "decoration"}}) {
        Canvas holder(200, 200);
        holder.fillRoundedRect({0, 0, 200, 200}, 40, withAlpha(kWhite, 120));
        drawLabel(holder, label, 100, 186, 14, 180, kInk);
        out.pack.writePicture(kUi + name + ".png", holder);
    }
    out.pack.writePicture(kUi + "btn_done.png", buttonPicture(150, 70, kRose, "done"));
    out.pack.writePicture("content/bg/necklace_bg2.jpg", designerBackground());

    LayoutNode root("Node", "root");
    root.size(640, 960);
    // 865 / 960 is written as 0.9, because point rounds to two decimals. Placed by its middle, the
    // 150 high tray ends at 940, which agrees with the top margin of 20.
    root.add(pinned(imageNode("icon_bg", kUi + "icon_bg.png", 320, 865),
                    {{"percentPosition", point(0.5f, 865 / 960.0f)},
                     {"edges", {"top"}},
                     {"margins", {{"top", 20}}}}));
    // A 200 square centred at (100, 95) reaches from 0 at the left to -5 at the bottom, the same
    // as its margins; deco_bg mirrors it on the right. Move one and the other has to follow.
    root.add(pinned(imageNode("pattern_bg", kUi + "pattern_bg.png", 100, 95),
                    {{"edges", {"left", "bottom"}}, {"margins", {{"left", 0}, {"bottom", -5}}}}));
    root.add(pinned(imageNode("deco_bg", kUi + "deco_bg.png", 540, 95),
                    {{"edges", {"right", "bottom"}}, {"margins", {{"right", 0}, {"bottom", -5}}}}));
    LayoutFile designer(root);
    designer.addAnimation("standby", 0, 60);
    // The name must be that of a node in this layout, or toText gives no text. Opacity ends where
    // it began, so a repeat shows no jump.
    designer.addTimeline("icon_bg", "opacity", {key(0, 255), key(30, 230), key(60, 255)});
    writeLayout(out, "studio/DIY.csb", designer);

    LayoutNode doneRoot("Node", "root");
    doneRoot.size(640, 960);
    LayoutNode button("Button", "btn_done");
    button.position(320, 100).anchor(0.5f, 0.5f).size(150, 70);
    button.set("normal", kUi + "btn_done.png").set("sound", kButtonSound);
    // 65 is the button's lower edge: centre 100 less half its height of 70. It has to change with
    // the size or position.
    doneRoot.add(pinToBottom(button, 320, 100, 65));
    LayoutFile done(doneRoot);
    addBreathing(done, "btn_done", 1.06f);
    writeLayout(out, "studio/btn_done.csb", done);
}

}  // namespace

// No step hands a result to the next: the armature draws its own copies of picture 1 instead of
// reading what addFrames writes.
void addDesignerAssets(AssetSink& out) {
    addLayouts(out);
    addArmature(out);
    addFrames(out);
    addColours(out);
    addPatternAndDecorationAssets(out);
}

}  // namespace headpiece
}  // namespace contentgen
