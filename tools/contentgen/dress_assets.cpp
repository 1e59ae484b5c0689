// The dress-up scene: its layout "dress.csb" (category bar, item panels, table, next button,
// timelines), the background, the music and voices, then the model and the item folders.
#include "dress_assets.h"

#include <tuple>
#include <utility>

#include "picture_label.h"
#include "pictures.h"

namespace contentgen {
namespace dress {
namespace {

using namespace palette;

constexpr const char* kUi = "studio/studio_ui/dress/";

std::string uiPicture(const std::string& name) {
    return std::string(kUi) + name + ".png";
}

// The category check boxes, in the order of the game's table, with the label each shows.
const std::pair<const char*, const char*> kCategoryBoxes[] = {
    {"hair", "hair"},   {"headwear", "hats"},   {"necklace", "necklace"}, {"earings", "earrings"},
    {"hand", "hand"},   {"dress", "dress"},     {"top", "top"},           {"bottom", "bottom"},
    {"shoes", "shoes"}, {"accessories", "bags"}};
constexpr float kBoxSize = 96;
constexpr float kBoxStep = 104;
constexpr float kTableHeight = 300;
constexpr float kPanelWidth = 170, kPanelHeight = 500, kPanelY = 598;
// With x as a panel's centre, these put the panels flush with the sides of the 640 wide layout: 85
// is half of 170, and 555 + 85 = 640. A new panel width needs new values here.
constexpr float kGoodPanelX = 85, kBadPanelX = 555;

// Both tabs share size and outline because the raise tab is the cross picture of the same check
// box and has to cover the lower tab beneath it.
Canvas arrowTab(bool down) {
    Canvas c(110, 64);
    c.fillRoundedRect({2, 2, 106, 60}, 20, down ? kRose : kMint);
    c.strokeRoundedRect({2, 2, 106, 60}, 20, 4, kWhite);
    const float tip = down ? 48 : 16, base = down ? 18 : 46;
    c.fillTriangle(16, base, 40, base, 28, tip, kWhite);
    drawLabel(c, down ? "lower" : "raise", 72, 32, 20, 60, kWhite);
    return c;
}

Canvas tablePicture() {
    Canvas c(640, int(kTableHeight));
    const Rgba wood{161, 110, 78, 255};
    c.fillRoundedRect({0, 0, 640, 40}, 14, lighter(wood, 0.25f));
    c.fillVerticalGradient({0, 30, 640, kTableHeight - 30}, wood, darker(wood, 0.25f));
    for (int x = 40; x < 640; x += 120)
        c.fillRoundedRect({float(x), 70, 80, 180}, 12, darker(wood, 0.12f));
    drawLabel(c, "dressing table", 320, 20, 18, 300, darker(wood, 0.5f));
    return c;
}

void addPictures(AssetSink& out) {
    for (const auto& [name, label] : kCategoryBoxes) {
        out.pack.writePicture(uiPicture(std::string("btn_") + name),
                              roundButtonPicture(int(kBoxSize), kLilac, label));
    }
    // Left clear apart from the ring, so the category's own picture still shows when this one is
    // laid over it as the cross.
    Canvas chosen{int(kBoxSize), int(kBoxSize)};
    chosen.strokeEllipse(kBoxSize / 2, kBoxSize / 2, kBoxSize / 2 - 2, kBoxSize / 2 - 2, 7, kGold);
    out.pack.writePicture(uiPicture("btn_chosen"), chosen);
    out.pack.writePicture(uiPicture("dress_down"), arrowTab(true));
    out.pack.writePicture(uiPicture("dress_up"), arrowTab(false));
    out.pack.writePicture(uiPicture("dress_btn_next"), buttonPicture(120, 76, kRose, "next"));
    out.pack.writePicture(uiPicture("table"), tablePicture());
    Canvas front(640, 400);
    front.fillVerticalGradient({0, 0, 640, 400}, {121, 85, 60, 255}, {93, 64, 45, 255});
    out.pack.writePicture(uiPicture("table_front"), front);
    Canvas good = panelPicture(int(kPanelWidth), int(kPanelHeight), {255, 236, 242, 220}, "good");
    out.pack.writePicture(uiPicture("item_good"), good);
    Canvas bad = panelPicture(int(kPanelWidth), int(kPanelHeight), {224, 224, 224, 220}, "bad");
    out.pack.writePicture(uiPicture("item_bad"), bad);
}

LayoutNode categoryBar() {
    LayoutNode bar("ScrollView", "Scroll_dress");
    // Ten steps of 104 plus 16 make 1056, nearly twice the bar's 540, which is why it has to
    // scroll. The 10 is written out and has to follow the length of kCategoryBoxes.
    const float inner = kBoxStep * 10 + 16;
    // The scene widens the bar by 100 to the whole design width and lifts it by 20.
    bar.position(0, -10).anchor(0, 0).size(540, 116);
    bar.set("direction", "horizontal").set("innerSize", point(inner, 116));
    bar.set("bounce", false).set("clipping", true);
    int index = 0;
    for (const auto& [name, label] : kCategoryBoxes) {
        LayoutNode box("CheckBox", name);
        // Centres run from 8 + 48 = 56 for the first box to 56 + 9 * 104 = 992 for the tenth,
        // whose right edge is at 1040. The index rises inside the expression, once per box.
        box.position(8 + kBoxSize / 2 + kBoxStep * index++, 58).size(kBoxSize, kBoxSize);
        box.set("background", uiPicture(std::string("btn_") + name))
            .set("cross", uiPicture("btn_chosen"))
            .set("selected", false);
        bar.add(box);
    }
    return bar;
}

LayoutNode table() {
    LayoutNode node = imageNode("table", uiPicture("table"), 320, kTableHeight / 2);
    // Hangs below the table's face so that taller screens see wood, not floor, under it.
    node.add(imageNode("table_front", uiPicture("table_front"), 320, -200));
    LayoutNode down("CheckBox", "dress_down");
    // A child of the table, so it rides along with the table's timeline. It is 64 high and centred
    // at 316, so it reaches from 284 to 348 and overlaps the table's top edge at 300.
    down.position(570, kTableHeight + 16).anchor(0.5f, 0.5f).size(110, 64);
    down.set("background", uiPicture("dress_down"))
        .set("cross", uiPicture("dress_up"))
        .set("selected", false);
    node.add(down);
    return node;
}

// Builds the node tree first and the timelines after it. A timeline refers to its node by name, so
// renaming a node means changing the name in the timelines below as well.
void writeDressLayout(AssetSink& out, const std::string& path) {
    LayoutNode root("Node", "root");
    root.size(640, 960);
    root.add(imageNode("dress_item_good", uiPicture("item_good"), kGoodPanelX, kPanelY));
    root.add(imageNode("dress_item_bad", uiPicture("item_bad"), kBadPanelX, kPanelY));
    root.add(table());
    root.add(categoryBar());
    LayoutNode next("Button", "dress_btn_next");
    next.position(450, 900).anchor(0.5f, 0.5f).size(120, 76);
    next.set("normal", uiPicture("dress_btn_next")).set("sound", "");
    root.add(next);

    LayoutFile file(root);
    // Three stretches of one frame line: the table and the next button come in during 0 to 50, the
    // item panels slide in during 70 to 88 and out during 100 to 118. A key moved out of its range
    // drops out of that animation.
    file.addAnimation("in", 0, 50);
    file.addAnimation("in_2", 70, 88);
    file.addAnimation("out", 100, 118);
    file.addTimeline(
        "table", "position",
        {key(0, point(320, -kTableHeight / 2), "backOut"), key(36, point(320, kTableHeight / 2))});
    // The key at 24 repeats the opacity of 0, so the fade starts there instead of creeping up from
    // frame 0.
    file.addTimeline("dress_btn_next", "opacity", {key(0, 0), key(24, 0), key(44, 255)});
    // Off-screen centres: -170 puts the good panel's right edge at -85, and 810 puts the bad
    // panel's left edge at 725, past the 640 wide layout.
    const float offGood = -kPanelWidth, offBad = 640 + kPanelWidth;
    for (const auto& [name, x, off] :
         {std::tuple<const char*, float, float>{"dress_item_good", kGoodPanelX, offGood},
          {"dress_item_bad", kBadPanelX, offBad}}) {
        // The equal positions at 88 and 100 hold the panel still between coming in and going out.
        file.addTimeline(name, "position",
                         {key(70, point(off, kPanelY), "backOut"), key(88, point(x, kPanelY)),
                          key(100, point(x, kPanelY), "sineIn"), key(118, point(off, kPanelY))});
    }
    writeLayout(out, path, file);
}

void addBackground(AssetSink& out) {
    // Painted back to front, as later shapes cover earlier ones. The stripes end at row 880, where
    // the floor begins and fills the remaining 400 rows.
    Canvas bg(640, 1280);
    bg.fillVerticalGradient({0, 0, 640, 1280}, {243, 229, 245, 255}, {248, 187, 208, 255});
    for (int x = 0; x < 640; x += 64)
        bg.fillRect({float(x), 0, 24, 880}, {255, 255, 255, 40});
    // An arched mirror behind the model and the floor she stands on.
    bg.fillRoundedRect({170, 230, 300, 640}, 150, {225, 245, 254, 200});
    bg.strokeRoundedRect({170, 230, 300, 640}, 150, 10, {255, 202, 40, 255});
    bg.fillVerticalGradient({0, 880, 640, 400}, {215, 188, 170, 255}, {176, 140, 120, 255});
    bg.fillEllipse(320, 975, 200, 30, {255, 255, 255, 90});
    for (const float x : {0.0f, 560.0f})
        bg.fillVerticalGradient({x, 0, 80, 760}, {206, 147, 216, 255}, {171, 71, 188, 255});
    out.pack.writePicture("content/dressup/dress_bg.png", bg);
}

void addSounds(AssetSink& out) {
    writeSound(out, "sound/bg/dressup_bg.mp3", musicLoop(392, 4.0f), 4.0f);
    writeSound(out, "sound/model/Dress/dressup_guide.mp3", voiceLine(392, 8, 21), 1.4f);
    const char* const voices[] = {
        "dress_bottom.mp3",       "dress_bottom2.mp3",   "dressup_top1.mp3",
        "dressup_top2.mp3",       "dressup_dress.mp3",   "dressup_hairwear.mp3",
        "dressup_necklace.mp3",   "dressup_shoes.mp3",   "dressup_accessory1.mp3",
        "dressup_accessory2.mp3", "dressup_dressbad.mp3"};
    int seed = 30;
    for (const char* voice : voices) {
        // The seed varies both numbers: 30 gives 330 + 20 * 2 = 370 and 4 + 0 = 4, while 31 gives
        // 390 and 5. It follows the position in the list, so a name put in the middle changes the
        // sounds after it.
        writeSound(out, std::string("sound/model/Dress/") + voice,
                   voiceLine(330 + 20.0f * (seed % 7), 4 + seed % 3, seed), 1.0f);
        ++seed;
    }
    writeSound(out, "sound/tool/select7.mp3", chime({1046.5f, 1318.5f}, 0.05f, Timbre::Pluck),
               0.3f);
    writeSound(out, "sound/ui/button1.mp3", chime({659.3f}, 0, Timbre::Pluck), 0.25f);
    writeSound(out, "sound/ui/button_next.mp3", sweep(600, 1200, 0.3f, Timbre::Bell), 0.5f);
}

}  // namespace

void addLayout(AssetSink& out) {
    addPictures(out);
    writeDressLayout(out, "studio/dress.csb");
}

}  // namespace dress

void addDressAssets(AssetSink& out) {
    dress::addLayout(out);
    dress::addBackground(out);
    dress::addSounds(out);
    dress::addModel(out);
    dress::addItems(out);
}

}  // namespace contentgen
