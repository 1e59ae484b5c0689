// The confirmation dialog's default layout ("studio/pop_dialog.csb"): a dimming mask over
// the screen and the box "bg" holding the question "Text_dialog" and "btn_yes" / "btn_no".
#include "pictures.h"
#include "shell_assets.h"

namespace contentgen {
namespace {

using namespace palette;

// Joined with names through std::string, since two C strings cannot be added.
constexpr const char* kDialog = "studio/studio_ui/dialog/";
constexpr float kBoxWidth = 520, kBoxHeight = 340;

// The node name is also the picture's file name: "btn_yes" loads "btn_yes.png" from the dialog
// folder, so both must change together. x is measured inside the box, not on the screen.
LayoutNode dialogButton(const std::string& name, float x) {
    LayoutNode button("Button", name);
    button.position(x, 62).anchor(0.5f, 0.5f).size(180, 72);
    button.set("normal", std::string(kDialog) + name + ".png").set("zoomScale", 0.1);
    button.set("pressedActionEnabled", true).set("sound", kButtonSound);
    return button;
}

LayoutNode dialogBox() {
    LayoutNode box("Panel", "bg");
    box.position(320, 480).anchor(0.5f, 0.5f).size(kBoxWidth, kBoxHeight);
    box.set("backgroundImage", std::string(kDialog) + "dialog_bg.png").set("touchEnabled", true);
    // The same place as the position above: (320, 480) is the middle of 640 x 960.
    box.set("layout", {{"percentPosition", point(0.5f, 0.5f)}});
    LayoutNode text("Text", "Text_dialog");
    text.position(kBoxWidth / 2, 210).anchor(0.5f, 0.5f);
    text.set("text", "").set("fontSize", 28).set("color", {60, 40, 70});
    // Centred at (260, 210), the area spans x 40 to 480 and y 130 to 290, which stays inside the
    // box and above the buttons, whose tops are at 62 + 36 = 98.
    text.set("hAlign", "center").set("vAlign", "center").set("areaSize", point(440, 160));
    box.add(text);
    box.add(dialogButton("btn_yes", 140));
    // Mirrors the other button: 520 - 140 = 380. The buttons span 50 to 230 and 290 to 470,
    // leaving 60 between them.
    box.add(dialogButton("btn_no", kBoxWidth - 140));
    return box;
}

}  // namespace

void addDialogAssets(AssetSink& out) {
    out.pack.writePicture(std::string(kDialog) + "dialog_bg.png",
                          panelPicture(int(kBoxWidth), int(kBoxHeight), kWhite, "pop_dialog"));
    // Drawn at the 180 x 72 that dialogButton gives its node, so the picture is not stretched.
    out.pack.writePicture(std::string(kDialog) + "btn_yes.png",
                          buttonPicture(180, 72, kMint, "Yes"));
    out.pack.writePicture(std::string(kDialog) + "btn_no.png", buttonPicture(180, 72, kRose, "No"));

    LayoutNode root("Node", "root");
    root.size(640, 960);
    // The mask is added before the box, so the box lies over it.
    root.add(fullScreenMask("mask", 150)).add(dialogBox());

    LayoutFile file(root);
    file.addAnimation("in", 0, 18);
    file.addAnimation("out", 20, 32);
    // The keys at 18 and 20 are equal, so the box rests between "in" and "out", and closing
    // mirrors opening from scale 1 back to 0.2.
    file.addTimeline("bg", "scale",
                     {key(0, point(0.2f, 0.2f), "backOut"), key(18, point(1, 1)),
                      key(20, point(1, 1), "backIn"), key(32, point(0.2f, 0.2f))});
    // Fades the whole mask node, on top of its fixed background opacity of 150. It is fully in at
    // frame 12, before the box settles at 18.
    file.addTimeline("mask", "opacity", {key(0, 0), key(12, 255), key(20, 255), key(32, 0)});
    writeLayout(out, "studio/pop_dialog.csb", file);
}

}  // namespace contentgen
