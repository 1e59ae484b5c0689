// The game shell: splash, loading scene, home screen, map, top bar and confirmation dialog.
#include "shell_assets.h"

#include "picture_label.h"
#include "pictures.h"

namespace contentgen {
namespace {

using namespace palette;

void addSplash(AssetSink& out) {
    // Centred on the screen like the game shows it, tall enough for the tallest phones.
    const float middle = kTallestScreenHeight / 2.0f;
    Canvas logo = backdropPicture(640, kTallestScreenHeight, kNavy, kLilac, "studio_loading");
    // Painted from back to front. The gold ring covers radii 142 to 150 and the rose disc ends at
    // 110, so a white band of 32 pixels shows between them.
    logo.fillEllipse(320, middle, 150, 150, withAlpha(kWhite, 230));
    logo.strokeEllipse(320, middle, 150, 150, 8, kGold);
    logo.fillEllipse(320, middle, 110, 110, kRose);
    drawLabel(logo, "STUDIO", 320, middle, 52, 200, kWhite);
    drawLabel(logo, "studio logo (splash)", 320, middle + 220, 30, 560, kWhite);
    out.pack.writePicture("content/default/studio_loading.jpg", logo);
}

// The index runs from 1 to 3 and gives x = -70, 0 and 70, relative to the "loading_dots" node that
// holds the dots. The name built here must match the one used for the dot's timeline.
LayoutNode loadingDot(int index) {
    const std::string name = "loading_dot_" + std::to_string(index);
    return imageNode(name, "studio/studio_ui/loading/loading_dot.png", -70.0f + 70 * (index - 1),
                     0);
}

void addLoadingLayout(AssetSink& out) {
    // The panel is made with an empty label because its text is drawn separately, in its own size
    // and colour.
    Canvas title = panelPicture(360, 110, kWhite, "");
    drawLabel(title, "Loading...", 180, 62, 44, 320, kRose);
    out.pack.writePicture("studio/studio_ui/loading/loading_text.png", title);
    out.pack.writePicture("studio/studio_ui/loading/loading_dot.png",
                          particlePicture(48, kRose, "heart"));
    out.pack.writePicture("studio/studio_ui/loading/loading_spinner.png",
                          particlePicture(96, kGold, "star"));

    LayoutNode root("Node", "root");
    root.size(640, 960);
    LayoutNode text =
        imageNode("loading_text", "studio/studio_ui/loading/loading_text.png", 320, 560);
    LayoutNode dots("Node", "loading_dots");
    // The parent sits at the middle of the row, so the dots can be placed symmetrically around 0
    // and move together when the layout adapts.
    dots.position(320, 440);
    for (int i = 1; i <= 3; ++i)
        dots.add(loadingDot(i));
    LayoutNode spinner =
        imageNode("loading_spinner", "studio/studio_ui/loading/loading_spinner.png", 320, 320);
    root.add(keepPercentPosition(text, 320, 560))
        .add(keepPercentPosition(dots, 320, 440))
        .add(keepPercentPosition(spinner, 320, 320));

    // The node tree is complete before the file is made from it; the timelines below refer to its
    // nodes by name, so renaming a node means changing its timeline too.
    LayoutFile file(root);
    file.addAnimation("standby", 0, 60);
    // A full turn ends where it began, and the other timelines here also end on their first value,
    // so "standby" can repeat without a jump.
    file.addTimeline("loading_spinner", "rotation", {key(0, 0), key(60, 360)});
    file.addTimeline("loading_text", "opacity",
                     {key(0, 255, "sineInOut"), key(30, 170, "sineInOut"), key(60, 255)});
    for (int i = 1; i <= 3; ++i) {
        // The dots peak one after another at frames 15, 30 and 45. Each pulse spans ten frames
        // either side, so the keys run from 5 to 55 and stay in ascending order between 0 and 60.
        // A fourth dot would peak at 60 and put a key at 70, past the end of the animation.
        const int peak = 15 * i;
        file.addTimeline("loading_dot_" + std::to_string(i), "scale",
                         {key(0, point(1, 1)), key(peak - 10, point(1, 1), "sineOut"),
                          key(peak, point(1.4f, 1.4f), "sineIn"), key(peak + 10, point(1, 1)),
                          key(60, point(1, 1))});
    }
    writeLayout(out, "studio/loading.csb", file);
}

void addLoading(AssetSink& out) {
    out.pack.writePicture(
        "content/bg/loading/loading_bg.png",
        backdropPicture(640, kTallestScreenHeight, kPeach, kPink, "loading_bg", 80));
    addLoadingLayout(out);
    writeSound(out, "sound/ui/magic.mp3", sweep(500, 1600, 0.5f, Timbre::Voice), 0.8f);
}

void addSharedSounds(AssetSink& out) {
    writeSound(out, kButtonSound, chime({880, 1320}, 0.04f, Timbre::Pluck), 0.3f);
    // The same 4.0 goes to musicLoop and to writeSound, so the written length matches the value
    // the loop is built with.
    writeSound(out, kHomeMusic, musicLoop(523.25f, 4.0f), 4.0f);
}

}  // namespace

// Writes the splash, loading screen and shared sounds itself and leaves the other groups to their
// own functions. The button sound is written once here, while layouts such as the dialog's just
// name its path.
void addShellAssets(AssetSink& out) {
    addSplash(out);
    addLoading(out);
    addSharedSounds(out);
    addHomeAssets(out);
    addTopBarAssets(out);
    addMapAssets(out);
    addDialogAssets(out);
    addTestArmatureAssets(out);
}

}  // namespace contentgen
