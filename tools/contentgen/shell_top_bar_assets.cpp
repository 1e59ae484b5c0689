// The top bar of the map and the play scenes ("studio/btn_2.csb"): home and map buttons on
// the left, a settings toggle on the right whose list folds out downwards (music, rate, more).
#include "pictures.h"
#include "shell_assets.h"

namespace contentgen {
namespace {

using namespace palette;

constexpr const char* kPublic = "studio/studio_ui/public/";
constexpr float kButtonSize = 96;
constexpr float kInset = 60;      // button centres from the screen corner
constexpr float kListStep = 106;  // distance between the folded-out items
constexpr float kSlideIn = 200;   // how far above the screen the bar starts

std::string publicPicture(const std::string& name) {
    return std::string(kPublic) + name + ".png";
}

// Each picture's file name is also the name of the node that shows it, because barButton and
// barCheckBox build their paths from the node name. A button added to the bars needs an entry here
// under the same name.
void addPictures(AssetSink& out) {
    const struct {
        const char* name;
        Rgba face;
        const char* label;
    } buttons[] = {{"public_btn_home", kRose, "home"},     {"public_btn_map", kMint, "map"},
                   {"public_btn_rate", kGold, "rate"},     {"public_btn_more", kLilac, "more"},
                   {"public_btn_list", kNavy, "settings"}, {"public_btn_music", kSky, "music"}};
    for (const auto& b : buttons) {
        out.pack.writePicture(publicPicture(b.name),
                              roundButtonPicture(int(kButtonSize), b.face, b.label));
    }
    out.pack.writePicture(publicPicture("public_btn_list_open"),
                          slashPicture(int(kButtonSize), withAlpha(kWhite, 220)));
    out.pack.writePicture(publicPicture("public_btn_music_off"),
                          slashPicture(int(kButtonSize), {229, 57, 53, 255}));
}

// The one name serves three ends: it is the node's name, it picks the picture through
// publicPicture, and for list items it is what addFolding's timelines refer to. Renaming a button
// therefore means changing all of these together.
LayoutNode barButton(const std::string& name, float x, float y) {
    LayoutNode button("Button", name);
    button.position(x, y).anchor(0.5f, 0.5f).size(kButtonSize, kButtonSize);
    button.set("normal", publicPicture(name))
        .set("zoomScale", 0.1)
        .set("pressedActionEnabled", true);
    button.set("sound", kButtonSound);
    return button;
}

// The cross picture is laid over the background while the box is selected, so the slash pictures
// need only hold the mark and not a whole button.
LayoutNode barCheckBox(const std::string& name, const std::string& cross, float x, float y) {
    LayoutNode box("CheckBox", name);
    box.position(x, y).anchor(0.5f, 0.5f).size(kButtonSize, kButtonSize);
    box.set("background", publicPicture(name)).set("cross", publicPicture(cross));
    box.set("selected", false);
    return box;
}

// The folded list items, in order from the toggle downwards.
const char* const kListItems[] = {"public_btn_music", "public_btn_rate", "public_btn_more"};

// The bar's origin is the upper right corner of the 640 x 960 layout, so its children take
// negative offsets to reach into the screen.
LayoutNode rightBar() {
    LayoutNode bar("Node", "right_bar");
    bar.position(640, 960).set(
        "layout", {{"edges", {"right", "top"}}, {"margins", {{"right", 0}, {"top", 0}}}});
    LayoutNode list("Node", "list_items");
    for (const char* item : kListItems) {
        LayoutNode node = std::string(item) == "public_btn_music"
                              ? barCheckBox(item, "public_btn_music_off", -kInset, -kInset)
                              : barButton(item, -kInset, -kInset);
        // Items start hidden and transparent behind the toggle, and addFolding's keys from frame
        // 70 on bring them out.
        node.visible(false).opacity(0);
        list.add(node);
    }
    bar.add(list);
    // The list items fold onto this same spot, so the higher z order keeps the toggle in front of
    // them.
    bar.add(barCheckBox("public_btn_list", "public_btn_list_open", -kInset, -kInset).zOrder(10));
    return bar;
}

LayoutNode leftBar() {
    LayoutNode bar("Node", "left_bar");
    bar.position(0, 960).set("layout",
                             {{"edges", {"left", "top"}}, {"margins", {{"left", 0}, {"top", 0}}}});
    bar.add(barButton("public_btn_home", kInset, -kInset));
    // The centre lands at 60 + 106 = 166, which leaves a gap of 10 between two buttons 96 wide.
    bar.add(barButton("public_btn_map", kInset + kListStep, -kInset));
    return bar;
}

// Each bar drops from y 1160 to 960 over frames 0 to 30 and climbs back over 40 to 60. The x
// values repeat the bars' own positions, since a position key sets both coordinates; change them
// together.
void addSlides(LayoutFile& file) {
    for (const auto& [bar, x] :
         {std::pair<const char*, float>{"left_bar", 0}, {"right_bar", 640}}) {
        file.addTimeline(bar, "position",
                         {key(0, point(x, 960 + kSlideIn), "backOut"), key(30, point(x, 960)),
                          key(40, point(x, 960), "sineIn"), key(60, point(x, 960 + kSlideIn))});
    }
}

void addFolding(LayoutFile& file) {
    int index = 1;
    for (const char* item : kListItems) {
        const Json folded = point(-kInset, -kInset);
        // The index grows once per item, so the three open at y -166, -272 and -378, one step of
        // 106 apart.
        const Json open = point(-kInset, -kInset - kListStep * index++);
        file.addTimeline(item, "position",
                         {key(70, folded, "backOut"), key(90, open), key(100, open, "sineIn"),
                          key(115, folded)});
        file.addTimeline(item, "opacity", {key(70, 0), key(85, 255), key(100, 255), key(115, 0)});
        // Visibility ends only at frame 115, when the opacity has reached 0, so the fade-out can
        // still be seen.
        file.addTimeline(item, "visible", {key(70, true), key(100, true), key(115, false)});
    }
}

}  // namespace

void addTopBarAssets(AssetSink& out) {
    addPictures(out);
    LayoutNode root("Node", "root");
    root.size(640, 960);
    root.add(leftBar()).add(rightBar());
    LayoutFile file(root);
    // All four animations are ranges of one timeline, so these frame numbers must match the keys
    // in addSlides and addFolding.
    file.addAnimation("in", 0, 30);
    file.addAnimation("out", 40, 60);
    file.addAnimation("open", 70, 90);
    file.addAnimation("close", 100, 115);
    addSlides(file);
    addFolding(file);
    writeLayout(out, "studio/btn_2.csb", file);
}

}  // namespace contentgen
