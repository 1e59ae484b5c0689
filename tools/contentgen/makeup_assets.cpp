// The makeup station: its layout "make.csb" (the table, the two item panels, the title and
// their timelines), the background and the vanity table, the tool table
// "content/makeup/MakeConfig.csv" with the tools' pictures, brushes, sounds and sparkle, the
// voices, and then the face skeleton and the item folders.
#include <string>
#include <tuple>
#include <vector>

#include "csv_writer.h"
#include "makeup_assets.h"
#include "picture_label.h"
#include "pictures.h"
#include "plist_writer.h"

namespace contentgen {
namespace makeup {
namespace {

using namespace palette;

// The tool, brush, particle and tool sound paths serve twice, for the file that is written and for
// the cell of the tool table that names it, so changing a constant here moves both together. The
// folder constants end in a slash because file names are appended directly.
constexpr const char* kUi = "studio/studio_ui/make/";
constexpr const char* kTools = "content/makeup/tools/";
constexpr const char* kBrushes = "content/makeup/brush/";
constexpr const char* kSparkle = "particle/makeup_sparkle.plist";
constexpr const char* kPaintLoop = "sound/tool/makeup_brush.mp3";
constexpr const char* kSprayLoop = "sound/tool/makeup_spray.mp3";
constexpr const char* kToolTap = "sound/tool/makeup_tap.mp3";
// Sizes and places are in the layout's 640 x 960 space. The two resting x values mirror each other
// about the middle: 80 from the left edge, and 640 - 80 = 560.
constexpr float kPanelWidth = 150, kPanelHeight = 460, kPanelY = 520;
constexpr float kGoodPanelX = 80, kBadPanelX = 560;
constexpr int kToolWidth = 64, kToolHeight = 150;

// ---- layout ----

Canvas vanityTable() {
    // The size has to agree with the 768 x 263 that the station gives the "table" node. The
    // gradient starts at y 36, ten pixels above the lower edge of the top slab, so the two overlap
    // and no gap opens between them.
    Canvas c(768, 263);
    const Rgba wood{236, 196, 210, 255};
    c.fillRoundedRect({0, 0, 768, 46}, 18, lighter(wood, 0.4f));
    c.fillVerticalGradient({0, 36, 768, 227}, wood, darker(wood, 0.2f));
    c.strokeRoundedRect({4, 4, 760, 255}, 18, 4, {255, 255, 255, 160});
    return c;
}

// Writes the pictures, builds the node tree that refers to them, then adds the timelines.
// Timelines find their nodes by name, and a name that is not in the tree makes
// LayoutFile::toText() return an empty text, so renaming a node here means renaming it in the
// addTimeline calls too.
void writeLayout(AssetSink& out) {
    out.pack.writePicture("studio/studio_ui/public/table.png", vanityTable());
    out.pack.writePicture(
        std::string(kUi) + "item_good.png",
        panelPicture(int(kPanelWidth), int(kPanelHeight), {255, 236, 242, 225}, "pretty"));
    out.pack.writePicture(
        std::string(kUi) + "item_bad.png",
        panelPicture(int(kPanelWidth), int(kPanelHeight), {224, 224, 224, 225}, "silly"));
    out.pack.writePicture(std::string(kUi) + "title.png",
                          bubblePicture(360, 110, kPink, "Makeup time!"));

    LayoutNode root("Node", "root");
    root.size(640, 960);
    // Only its size counts: the station makes it 768 x 263 and hides it.
    root.add(imageNode("table", "studio/studio_ui/public/table.png", 320, 131));
    // The panels start one full panel width beyond the root's sides, at x -150 and 790, and the
    // "out_2" range brings them back to the same values.
    const float offGood = -kPanelWidth, offBad = 640 + kPanelWidth;
    root.add(imageNode("make_item_good", std::string(kUi) + "item_good.png", offGood, kPanelY));
    root.add(imageNode("make_item_bad", std::string(kUi) + "item_bad.png", offBad, kPanelY));
    // The title starts fully transparent, so it stays unseen until the "in" range raises its
    // opacity.
    LayoutNode title = imageNode("make_title", std::string(kUi) + "title.png", 320, 720);
    title.opacity(0);
    root.add(title);

    // The file takes its own copy of the tree, so every node has to be added to the root before
    // this line.
    LayoutFile file(root);
    // The three ranges lie on one frame line and do not overlap: the title uses 0 to 60, the
    // panels' entry 70 to 88 and their exit 100 to 118. The key frames below repeat these numbers,
    // so a range and its keys have to be moved together.
    file.addAnimation("in", 0, 60);
    file.addAnimation("in_2", 70, 88);
    file.addAnimation("out_2", 100, 118);
    // The title fades in over 12 frames, holds until 46 and is gone again at 60, where "in" ends.
    file.addTimeline("make_title", "opacity", {key(0, 0), key(12, 255), key(46, 255), key(60, 0)});
    // The title grows from 0.6 to full size by frame 14, just after it becomes opaque. The key at
    // 60 repeats the full size, so the scale holds while the title fades out.
    file.addTimeline(
        "make_title", "scale",
        {key(0, point(0.6f, 0.6f), "backOut"), key(14, point(1, 1)), key(60, point(1, 1))});
    // Both panels share one set of keys and differ only in their resting and outside x.
    // "make_item_good" goes from -150 at frame 70 to 80 at 88, waits there until 100 and is back
    // at -150 at 118. The first element spells out its tuple type because the list's type is
    // deduced from it; the second is converted to that type.
    for (const auto& [name, x, off] :
         {std::tuple<const char*, float, float>{"make_item_good", kGoodPanelX, offGood},
          {"make_item_bad", kBadPanelX, offBad}}) {
        file.addTimeline(name, "position",
                         {key(70, point(off, kPanelY), "backOut"), key(88, point(x, kPanelY)),
                          key(100, point(x, kPanelY), "sineIn"), key(118, point(off, kPanelY))});
    }
    // The namespace is spelled out to name the shared writer that takes a path and a file, not the
    // one-argument function this call stands in.
    contentgen::writeLayout(out, "studio/make.csb", file);
}

void addBackground(AssetSink& out) {
    Canvas bg(640, 1500);
    bg.fillVerticalGradient({0, 0, 640, 1500}, {252, 228, 236, 255}, {225, 190, 231, 255});
    // Eight stripes, at x 0 to 560, each 30 wide with a gap of 50. Their low alpha lets the
    // gradient show through, and they are drawn before the mirror so that its translucent glass
    // lies over them.
    for (int x = 0; x < 640; x += 80)
        bg.fillRect({float(x), 0, 30, 1500}, {255, 255, 255, 45});
    // The vanity mirror round her face, its bulbs.
    bg.fillRoundedRect({40, 300, 560, 760}, 200, {227, 242, 253, 160});
    bg.strokeRoundedRect({40, 300, 560, 760}, 200, 12, kGold);
    // Seven bulbs along y 300, the top of the mirror: the first is at x 70 and the last at 70 + 6
    // * 83.3 = 569.8, which spaces them evenly about the middle of the 640 wide picture.
    for (int i = 0; i < 7; ++i) {
        bg.fillEllipse(70 + 83.3f * float(i), 300, 16, 16, kLemon);
    }
    out.pack.writePicture("content/makeup/makeup_bg.png", bg);
}

// ---- tools ----

enum class Shape { Stick, Brush, Bottle, Blob, Wand, Comb };

// One row of the tool table before it is turned into text. The helpers below fill it by position,
// so the order of the fields matters: eraser() passes seven values and relies on logic and
// boneName being the sixth and seventh. What a tool does not set keeps the defaults given here,
// among them the painting sound.
struct ToolSpec {
    std::string tag;
    int page;
    Shape shape;
    Rgba colour;
    std::string label;
    std::string logic = "OperateLogic";
    std::string boneName = "";
    std::string targetPath = "";
    std::string brush = "";
    std::string defaultEffect = "DefaultShadow_8";
    std::string soundLoop = kPaintLoop;
    std::string particle = "";
};

// Draws the tool as it looks in the hand. The working end sits at the top and near the middle of
// the width, because recordOf() gives all tools the same response and action points; a new shape
// should keep to that. The switch has no default, so a Shape without a case would get only its
// label.
Canvas toolPicture(const ToolSpec& t) {
    Canvas c(kToolWidth, kToolHeight);
    const float cx = kToolWidth / 2.0f;
    const Rgba handle = lighter(kInk, 0.55f);
    switch (t.shape) {
        case Shape::Stick:  // tip at the top, where it paints
            c.fillRoundedRect({18, 46, 28, 100}, 8, handle);
            // The coloured tip reaches down to y 54 while the handle begins at 46, so it covers
            // the handle's rounded top and the two look joined.
            c.fillRoundedRect({21, 10, 22, 44}, 6, t.colour);
            c.strokeRoundedRect({21, 10, 22, 44}, 6, 2, darker(t.colour, 0.35f));
            break;
        case Shape::Brush:
            c.fillRoundedRect({26, 50, 12, 94}, 6, handle);
            c.fillEllipse(cx, 26, 20, 24, t.colour);
            c.strokeEllipse(cx, 26, 20, 24, 2, darker(t.colour, 0.35f));
            break;
        case Shape::Bottle:
            c.fillRoundedRect({10, 40, 44, 104}, 12, t.colour);
            c.fillRoundedRect({22, 14, 20, 28}, 5, handle);
            c.strokeRoundedRect({10, 40, 44, 104}, 12, 2, darker(t.colour, 0.35f));
            break;
        case Shape::Blob:
            c.fillRoundedRect({6, 20, 52, 80}, 24, t.colour);
            c.strokeRoundedRect({6, 20, 52, 80}, 24, 2, darker(t.colour, 0.35f));
            break;
        case Shape::Wand:
            c.fillRoundedRect({28, 40, 8, 106}, 4, handle);
            drawStar(c, cx, 26, 24, t.colour);
            break;
        case Shape::Comb:
            c.fillRoundedRect({8, 20, 48, 26}, 6, t.colour);
            // Seven teeth, at x 10, 17 and so on to 52. The last one ends at 56, flush with the
            // right end of the bar, and they start two pixels inside the bar so that no seam
            // shows.
            for (int x = 10; x < 56; x += 7)
                c.fillRect({float(x), 44, 4, 60}, t.colour);
            c.fillRoundedRect({24, 100, 16, 46}, 6, handle);
            break;
    }
    // The label comes last so that it stays readable over the handle or body, and it is given two
    // pixels less than the picture's width.
    drawLabel(c, t.label, cx, 124, 11, kToolWidth - 2, kInk);
    return c;
}

// At rest the tool stands on a little plate (its normal picture, which is also where a touch
// takes it); the selected picture is its shadow.
Canvas standPicture() {
    // The canvas is as large as the one in toolPicture(), although only a flat ellipse near its
    // bottom is drawn, so the resting and the used picture of a tool cover the same area.
    Canvas c(kToolWidth, kToolHeight);
    c.fillEllipse(kToolWidth / 2.0f, kToolHeight - 10, 30, 9, {255, 255, 255, 150});
    return c;
}
Canvas shadowPicture() {
    Canvas c(50, 14);
    c.fillEllipse(25, 7, 24, 6, {60, 40, 70, 70});
    return c;
}

Canvas disc(int size) {
    Canvas c(size, size);
    // The radius is one pixel short of half the canvas, which leaves a clear rim and keeps the
    // round edge from being cut off: a 44 pixel disc gets radius 21.
    c.fillEllipse(size / 2.0f, size / 2.0f, size / 2.0f - 1, size / 2.0f - 1, kWhite);
    return c;
}

void addBrushes(AssetSink& out) {
    // The names are the ones painter() is given in toolSpecs(), and the numbers are diameters in
    // pixels. brush() only builds a path and does not check it, so a tool with a new brush name
    // needs an entry here as well.
    const std::pair<const char*, int> discs[] = {{"lip", 44},  {"shadow", 30}, {"liner", 12},
                                                 {"brow", 16}, {"lash", 18},   {"blush", 56},
                                                 {"face", 44}};
    for (const auto& [name, size] : discs)
        out.pack.writePicture(std::string(kBrushes) + name + ".png", disc(size));
    Canvas eraser(56, 56);
    eraser.fillRoundedRect({2, 2, 52, 52}, 14, kWhite);
    out.pack.writePicture(std::string(kBrushes) + "eraser.png", eraser);
}

std::string brush(const char* name) {
    return std::string(kBrushes) + name + ".png";
}

// A tool that paints. The slot goes into boneName and the type into targetPath, and they may
// differ: "glitter_liner" paints the slot "eyeliner" with the type "liner_glitter", so it shares
// the slot with "liner_pen" but not its target. The sound and the default effect stay at the
// defaults of ToolSpec.
ToolSpec painter(std::string tag, int page, Shape shape, Rgba colour, std::string label,
                 std::string logic, std::string slot, std::string type, const char* brushName) {
    ToolSpec t{std::move(tag), page, shape, colour, std::move(label)};
    t.logic = std::move(logic);
    t.boneName = std::move(slot);
    t.targetPath = std::move(type);
    t.brush = brush(brushName);
    return t;
}

// A tool that takes paint off. It may work on several slots at once, so boneName holds a list in
// braces such as "{blusher,face}", kept in braces even for a single slot. It has no target type,
// and all erasers share one square brush.
ToolSpec eraser(std::string tag, int page, Shape shape, Rgba colour, std::string label,
                std::string slots) {
    ToolSpec t{std::move(tag),   page,          shape,           colour,
               std::move(label), "SpineLogic2", std::move(slots)};
    t.brush = brush("eraser");
    return t;
}

// A tool that neither paints nor erases: it keeps "OperateLogic", has no slot and no brush, and
// sounds the spray loop. A type is passed only by tools that open an item grid.
ToolSpec plain(std::string tag, int page, Shape shape, Rgba colour, std::string label,
               std::string type = "") {
    ToolSpec t{std::move(tag), page, shape, colour, std::move(label)};
    t.targetPath = std::move(type);
    t.soundLoop = kSprayLoop;
    return t;
}

// Twelve pages. The station gives some places roles: grid tools open the items of their
// targetPath; grid-closing tools (2,1), (3,2), (4,1), (5,1), (8,2) shut the grids when touched;
// (10,1) chimes; (12,3) finishes. Painting tools name slots whose canvases the face render
// saves; the eye tool (1,1) and the model's item tools record what is picked.
std::vector<ToolSpec> toolSpecs() {
    const Rgba kSoap{178, 235, 242, 255};
    // A tool's place on its page follows from the order of the calls below, and the roles listed
    // above are tied to these places: "eye_remover" is the second tool pushed for page 3 and so is
    // (3,2). Inserting or moving a tool within a page shifts the roles of those after it, whereas
    // adding one at the end of a page leaves the earlier ones alone.
    std::vector<ToolSpec> t;
    // 1: eyes
    t.push_back(plain("eye_lens", 1, Shape::Bottle, kSky, "eyes", "h_eye"));
    // Built without plain(), so it keeps the painting loop. Its default effect is also what makes
    // recordOf() fill in the three other eye mask effects.
    ToolSpec mask{"eye_mask", 1, Shape::Blob, kMint, "mask"};
    mask.defaultEffect = "DefaultEyeMask";
    t.push_back(mask);
    ToolSpec drops = plain("eye_drops", 1, Shape::Bottle, kSky, "drops");
    drops.particle = kSparkle;
    t.push_back(drops);
    // 2: brows and liner
    t.push_back(eraser("brow_tweezers", 2, Shape::Stick, kSoap, "tweeze", "{h_brow}"));
    t.push_back(painter("brow_pencil", 2, Shape::Stick, {93, 64, 55, 255}, "brow", "SpineLogic",
                        "h_brow", "h_brow", "brow"));
    t.push_back(painter("liner_pen", 2, Shape::Stick, {33, 33, 33, 255}, "liner", "SpineLogic",
                        "eyeliner", "eyeliner", "liner"));
    // 3: the eyes' palette
    t.push_back(plain("lash_curler", 3, Shape::Comb, kLilac, "curler"));
    // The names in the braces have to be slot names of the face skeleton, spelled exactly as in
    // its FaceSlot constants.
    t.push_back(
        eraser("eye_remover", 3, Shape::Blob, kSoap, "remover", "{eye_shadow,eyeliner,eyelash}"));
    t.push_back(painter("shadow_brush", 3, Shape::Brush, {171, 71, 188, 255}, "shadow",
                        "SpineLogic", "eye_shadow", "eye_shadow", "shadow"));
    t.push_back(painter("glitter_liner", 3, Shape::Stick, kGold, "glitter", "SpineLogic1",
                        "eyeliner", "liner_glitter", "liner"));
    t.push_back(painter("mascara", 3, Shape::Stick, {26, 35, 126, 255}, "mascara", "SpineLogic",
                        "eyelash", "eyelash", "lash"));
    t.push_back(plain("lash_comb", 3, Shape::Comb, kPink, "comb"));
    t.push_back(plain("eye_cream", 3, Shape::Bottle, kPeach, "cream"));
    t.push_back(painter("shimmer", 3, Shape::Brush, {225, 190, 231, 255}, "shimmer", "SpineLogic1",
                        "eye_shadow", "shimmer", "shadow"));
    t.push_back(painter("shadow_palette", 3, Shape::Brush, {66, 165, 245, 255}, "palette",
                        "SpineLogic", "eye_shadow", "eye_shadow", "shadow"));
    // 4: cheeks
    t.push_back(eraser("cheek_sponge", 4, Shape::Blob, kSoap, "sponge", "{blusher,face}"));
    t.push_back(painter("blush_brush", 4, Shape::Brush, {240, 98, 146, 255}, "blush", "SpineLogic",
                        "blusher", "blusher", "blush"));
    t.push_back(painter("face_paint", 4, Shape::Brush, {255, 202, 40, 255}, "paint", "SpineLogic",
                        "face", "face", "face"));
    // 5: lips
    t.push_back(eraser("lip_wipe", 5, Shape::Blob, kSoap, "wipe", "{mouth}"));
    t.push_back(painter("lipstick", 5, Shape::Stick, {216, 27, 96, 255}, "lipstick", "SpineLogic",
                        "mouth", "lipstick", "lip"));
    t.push_back(painter("lip_gloss", 5, Shape::Stick, {244, 143, 177, 255}, "gloss", "SpineLogic",
                        "mouth", "gloss", "lip"));
    // 6, 7: finishing touches
    t.push_back(painter("highlighter", 6, Shape::Brush, kWhite, "glow", "SpineLogic_Ext", "face",
                        "highlight", "face"));
    t.push_back(painter("freckle_pen", 6, Shape::Stick, {141, 90, 60, 255}, "freckles",
                        "SpineLogic1", "face", "freckles", "face"));
    t.push_back(painter("lip_liner", 7, Shape::Stick, {136, 14, 79, 255}, "lip liner",
                        "SpineLogic1", "mouth", "lipliner", "lip"));
    t.push_back(painter("cheek_glitter", 7, Shape::Brush, kGold, "sparkle", "SpineLogic_Ext1",
                        "blusher", "glitter", "blush"));
    // 8: hair
    ToolSpec dryer = plain("hair_dryer", 8, Shape::Bottle, kLilac, "dryer");
    dryer.particle = kSparkle;
    t.push_back(dryer);
    t.push_back(plain("hair_comb", 8, Shape::Comb, kMint, "comb"));
    t.push_back(plain("curling_iron", 8, Shape::Stick, kRose, "curls"));
    ToolSpec spray = plain("hair_spray", 8, Shape::Bottle, kSky, "spray");
    spray.particle = kSparkle;
    t.push_back(spray);
    t.push_back(plain("hair_brush", 8, Shape::Brush, kPeach, "brush"));
    t.push_back(plain("wig_box", 8, Shape::Blob, kGold, "styles", "hair"));
    // 9: the wash the guide starts on
    ToolSpec foam = eraser("face_foam", 9, Shape::Bottle, kSoap, "wash",
                           "{eyeliner,h_brow,eye_shadow,eyelash,blusher,face,mouth}");
    foam.defaultEffect = "DefaultShadow_8_action";
    foam.soundLoop = kSprayLoop;
    t.push_back(foam);
    t.push_back(plain("towel", 9, Shape::Blob, kWhite, "towel"));
    // 10: the magic wand
    ToolSpec wand = plain("magic_wand", 10, Shape::Wand, kGold, "magic");
    wand.defaultEffect = "DefaultShadow_8_action";
    wand.particle = kSparkle;
    t.push_back(wand);
    // 11, 12: jewellery, headwear, false lashes and the finish
    t.push_back(plain("earring_box", 11, Shape::Blob, kGold, "earrings", "earings"));
    t.push_back(plain("necklace_box", 11, Shape::Blob, kSky, "necklace", "necklace"));
    t.push_back(plain("hat_box", 12, Shape::Blob, kRose, "hats", "headwear"));
    // "h_eyelash" is the slot for false lashes and is separate from "eyelash", which the mascara
    // paints.
    t.push_back(plain("lash_box", 12, Shape::Blob, kLilac, "lashes", "h_eyelash"));
    // Built directly, and its loop is cleared by hand because an untouched ToolSpec would carry
    // the painting sound. addTools() recognises this tool by its tag, so the tag must not change
    // on one side only.
    ToolSpec next{"finish", 12, Shape::Blob, kRose, "next"};
    next.defaultEffect = "DefaultNext_Scale";
    next.soundLoop = "";
    t.push_back(next);
    return t;
}

// Gives the order of the table's columns. The names are the keys that recordOf() fills, so a new
// column needs an entry in both places.
const std::vector<std::string> kColumns = {
    "tag",           "defaultImg",    "selectImg",   "useImg",      "page",
    "defaultEffect", "beforeEffect",  "usingEffect", "afterEffect", "clickEffect",
    "logic",         "particle",      "boneName",    "soundLoop",   "soundClick",
    "dragPoint",     "responsePoint", "actionPoint", "targetPath",  "brushPath"};

// Turns a tool into a table row. The picture paths come from the tag alone: "lipstick" gives
// lipstick.png, lipstick_s.png and lipstick_u.png in the tools folder, and addTools() has to write
// exactly these three. Effects that a tool does not have are written as "none", not left blank.
// The three points are fractions of the picture and the same for all tools.
CsvRecord recordOf(const ToolSpec& t) {
    const std::string stem = kTools + t.tag;
    CsvRecord r = {{"tag", t.tag},
                   {"defaultImg", stem + ".png"},
                   {"selectImg", stem + "_s.png"},
                   {"useImg", stem + "_u.png"},
                   {"page", std::to_string(t.page)},
                   {"defaultEffect", t.defaultEffect},
                   {"beforeEffect", "none"},
                   {"usingEffect", "none"},
                   {"afterEffect", "none"},
                   {"clickEffect", "none"},
                   {"logic", t.logic},
                   {"particle", t.particle},
                   {"boneName", t.boneName},
                   {"soundLoop", t.soundLoop},
                   {"soundClick", kToolTap},
                   {"dragPoint", "{0.5,0.3}"},
                   {"responsePoint", "{0.5,0.88}"},
                   {"actionPoint", "{0.5,0.9}"},
                   {"targetPath", t.targetPath},
                   {"brushPath", t.brush}};
    // Replaces the "none" values set above, so it has to follow them. It goes by the effect and
    // not by the tag, so any other tool given "DefaultEyeMask" gets the whole set.
    if (t.defaultEffect == "DefaultEyeMask") {
        r["usingEffect"] = "UsingEyeMask";
        r["afterEffect"] = "AfterEyeMask";
        r["clickEffect"] = "ClickEyeMask";
    }
    return r;
}

// Writes three pictures for each tool and collects its row in the same pass, which keeps the table
// in the order of toolSpecs().
void addTools(AssetSink& out) {
    std::vector<CsvRecord> rows;
    for (const ToolSpec& t : toolSpecs()) {
        const std::string stem = kTools + t.tag;
        // The finish tool is a button, not something to pick up, so its normal and its used
        // picture are the same. The other tools show only the empty stand as their normal picture
        // and the tool itself as the used one.
        if (t.tag == "finish") {
            const Canvas button = buttonPicture(110, 80, kRose, "next");
            out.pack.writePicture(stem + ".png", button);
            out.pack.writePicture(stem + "_s.png", shadowPicture());
            out.pack.writePicture(stem + "_u.png", button);
        } else {
            out.pack.writePicture(stem + ".png", standPicture());
            out.pack.writePicture(stem + "_s.png", shadowPicture());
            out.pack.writePicture(stem + "_u.png", toolPicture(t));
        }
        rows.push_back(recordOf(t));
    }
    writeCsv(out.pack, "content/makeup/MakeConfig.csv", csvRows(kColumns, rows));
    addBrushes(out);

    // One effect shared by the tools whose particle is kSparkle. The stars shrink from 20 to 4
    // over 0.7 seconds and, without gravity, are not pulled down; at speed 50 they travel about 35
    // units. The picture is white and the warm tone is in startColor, whose parts run from 0 to 1.
    ParticleConfig sparkle;
    sparkle.maxParticles = 30;
    sparkle.speed = 50;
    sparkle.lifespan = 0.7f;
    sparkle.startSize = 20;
    sparkle.finishSize = 4;
    sparkle.gravityY = 0;
    sparkle.positionVarianceX = 10;
    sparkle.positionVarianceY = 10;
    sparkle.startColor = {1, 0.9f, 0.6f, 1};
    writeParticle(out.pack, kSparkle, sparkle, "makeup_sparkle.png",
                  particlePicture(32, kWhite, "star"));
}

void addSounds(AssetSink& out) {
    writeSound(out, "sound/bg/makeup_bg.mp3", musicLoop(349.2f, 4.0f), 4.0f);
    writeSound(out, "sound/model/Make/makeup_guide.mp3", voiceLine(440, 8, 51), 1.4f);
    const char* const voices[] = {
        "makeup_blusher1.mp3", "makeup_blusher2.mp3", "makeup_brow1.mp3", "makeup_brow2.mp3",
        "makeup_eyelash1.mp3", "makeup_eyelash2.mp3", "makeup_gloss.mp3", "makeup_hearwear.mp3",
        "makeup_rouge.mp3",    "makeup_shadow3.mp3"};
    // The seed varies each voice: the pitch is one of five steps from 370 to 430 and the second
    // argument runs from 3 to 5. Seed 60 gives 370 and 3, seed 65 gives 370 again but 5. The ten
    // voices use 60 to 69, so a name inserted in the middle changes the sound of all later ones,
    // and a twelfth would reach 71, which is used below.
    int seed = 60;
    for (const char* voice : voices) {
        writeSound(out, std::string("sound/model/Make/") + voice,
                   voiceLine(370 + 15.0f * float(seed % 5), 3 + seed % 3, seed), 0.9f);
        ++seed;
    }
    // These two go into the folder "Makeup", unlike the voices above, which are in "Make".
    writeSound(out, "sound/model/Makeup/makeup_badhair.mp3", voiceLine(262, 5, 71), 1.0f);
    writeSound(out, "sound/model/Makeup/makeup_hairwearbad.mp3", voiceLine(247, 5, 72), 1.0f);
    // The two loops have to be told apart by ear: the painting one rises from 700 to 900, the
    // spray one is higher and falls from 1200 to 1000.
    writeSound(out, kPaintLoop, sweep(700, 900, 0.5f, Timbre::Voice), 0.6f);
    writeSound(out, kSprayLoop, sweep(1200, 1000, 0.5f, Timbre::Voice), 0.6f);
    writeSound(out, kToolTap, chime({880}, 0, Timbre::Pluck), 0.25f);
}

}  // namespace

// The four steps do not read each other's results, so their order is free. What ties them together
// is the shared path constants and the names of slots and brushes.
void addStation(AssetSink& out) {
    writeLayout(out);
    addBackground(out);
    addTools(out);
    addSounds(out);
}

}  // namespace makeup

// The tool table written by the first step names slots that exist only in the skeleton written by
// the second, and nothing here compares the two, so slot names have to be changed in both.
void addMakeupAssets(AssetSink& out) {
    makeup::addStation(out);
    makeup::addFaceModel(out);
    makeup::addMakeupItems(out);
}

}  // namespace contentgen
