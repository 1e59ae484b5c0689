// The photo scene: six backdrops and their chooser ("show_2.csb"), the scene's buttons and
// particle bar ("show_1.csb"), the photo panel with its frame ("show_4.csb"), the six effect
// particle files and the camera flash, the voices and the camera sounds.
#include <cmath>
#include <tuple>

#include "picture_label.h"
#include "pictures.h"
#include "plist_writer.h"
#include "shell_assets.h"

namespace contentgen {
namespace {

using namespace palette;

// Path prefix for this scene's interface pictures; the full-size backdrops and the particle
// pictures are written elsewhere.
constexpr const char* kShow = "studio/studio_ui/show/";
// The chooser lays its thumbnails out as two rows of three, so six fill it. A seventh would land
// in row 2 at y = 550 - 660 = -110, below the panel.
constexpr int kBackdropCount = 6;
constexpr float kButtonSize = 110;
constexpr float kBoxSize = 90;
constexpr float kBarX = 560;     // the particle button and the column of effect boxes
constexpr float kBarY = 80;      // the row of scene buttons, from the bottom
constexpr float kBoxStep = 100;  // between the unfolded effect boxes
// The photo panel: the photo area and the frame around it, centred on the design area.
constexpr float kPhotoWidth = 400, kPhotoHeight = 600;
// The border adds 40 on each side, so the frame is 480 x 680 around a 400 x 600 photo. The corner
// hearts and the caption are drawn inside this strip, with offsets chosen for its width.
constexpr float kFrameBorder = 40;
constexpr float kFrameWidth = kPhotoWidth + 2 * kFrameBorder;
constexpr float kFrameHeight = kPhotoHeight + 2 * kFrameBorder;

// Used both to write a picture and to name it in a layout, so the stored path and the path a node
// refers to come from one place.
std::string showPicture(const std::string& name) {
    return std::string(kShow) + name + ".png";
}

// ---- backdrops -------------------------------------------------------------------------

struct Backdrop {
    // Appended to a string in backdropOf, so it must not be null. A table with fewer rows than
    // kBackdropCount would compile and leave null names in the rest.
    const char* name;
    Rgba top, bottom;
};

// Backdrop n is row n - 1. The order is tied to the case numbers in drawMotif and to the white-ink
// choice in backdropOf, so moving a row means changing those as well.
const Backdrop kBackdrops[kBackdropCount] = {
    {"classroom", {179, 229, 252, 255}, {255, 255, 255, 255}},
    {"garden", {200, 230, 201, 255}, {67, 160, 71, 255}},
    {"stage", {123, 31, 162, 255}, {26, 35, 126, 255}},
    {"beach", {129, 212, 250, 255}, {255, 224, 178, 255}},
    {"night sky", {13, 27, 62, 255}, {40, 53, 147, 255}},
    {"ballroom", {248, 187, 208, 255}, {255, 202, 40, 255}},
};

// What makes each backdrop recognisable at a glance, drawn over its gradient; `s` scales
// the design (1 for the full picture, less for the chooser's thumbnails).
void drawMotif(Canvas& c, int number, float s) {
    // Positions and large areas are fractions of the canvas, while radii and line widths are
    // pixels times `s`. Both output sizes are twice as tall as wide, so a motif has the same
    // proportions in each.
    const float w = float(c.width()), h = float(c.height());
    switch (number) {
        case 1:  // a chalkboard and a row of desks
            c.fillRoundedRect({w * 0.15f, h * 0.3f, w * 0.7f, h * 0.22f}, 10 * s,
                              {46, 94, 60, 255});
            c.strokeRoundedRect({w * 0.15f, h * 0.3f, w * 0.7f, h * 0.22f}, 10 * s, 8 * s,
                                {141, 110, 99, 255});
            for (int i = 0; i < 3; ++i)
                c.fillRect({w * (0.1f + 0.3f * i), h * 0.82f, w * 0.2f, h * 0.05f},
                           {161, 136, 127, 255});
            break;
        case 2:  // flowers in the grass
            // Nine flowers spread from 0.08 to 0.92 of the width, and i % 3 steps them through
            // three heights, 0.78, 0.83 and 0.88, so they don't stand in one line.
            for (int i = 0; i < 9; ++i) {
                const float x = w * (0.08f + 0.105f * i), y = h * (0.78f + 0.05f * (i % 3));
                c.fillEllipse(x, y, 22 * s, 22 * s, i % 2 ? kPink : kLemon);
                c.fillEllipse(x, y, 8 * s, 8 * s, kGold);
            }
            break;
        case 3:  // curtains and a spotlight
            // The glow spans 0.05 to 0.95 of the width and is drawn first, so that the curtains,
            // each 0.14 wide, cover its outer edges.
            c.fillGlow(w / 2, h * 0.55f, w * 0.45f, withAlpha(kLemon, 200));
            c.fillRect({0, 0, w * 0.14f, h}, {183, 28, 28, 255});
            c.fillRect({w * 0.86f, 0, w * 0.14f, h}, {183, 28, 28, 255});
            break;
        case 4:  // the sun over the sea
            c.fillEllipse(w * 0.75f, h * 0.3f, 70 * s, 70 * s, {255, 235, 59, 255});
            c.fillRect({0, h * 0.6f, w, h * 0.08f}, {3, 155, 229, 255});
            break;
        case 5:  // the moon and stars
            c.fillEllipse(w * 0.72f, h * 0.3f, 60 * s, 60 * s, {255, 249, 196, 255});
            for (int i = 0; i < 14; ++i) {
                // The + 4 keeps the stars visible in a thumbnail: at s = 150 / 640 the size is
                // int(6.56) + 4 = 10 pixels, against 32 in the full picture.
                const Canvas star = particlePicture(int(28 * s) + 4, kLemon, "star");
                // The fmod wraps the row of stars back to the left: star 6 is at 0.83 of the
                // width, and star 7 would be at 0.96, so it becomes 0.01. Heights repeat after
                // nine stars, not at the wrap, so the second pass doesn't sit level with the
                // first.
                c.draw(star, int(w * std::fmod(0.13f * i + 0.05f, 0.95f)),
                       int(h * (0.1f + 0.06f * (i % 9))));
            }
            break;
        // Backdrop 6 is drawn here, and so would be a later one that has no case of its own.
        default:  // chandeliers
            for (int i = 0; i < 3; ++i) {
                const float x = w * (0.2f + 0.3f * i);
                c.fillRect({x - 2 * s, 0, 4 * s, h * 0.12f}, kGold);
                c.fillGlow(x, h * 0.15f, 60 * s, withAlpha(kWhite, 220));
            }
            break;
    }
}

Canvas backdropOf(int number, int w, int h) {
    // `number` counts from 1 and isn't checked, so callers must stay within 1 to kBackdropCount.
    const Backdrop& b = kBackdrops[number - 1];
    const std::string label = "backdrop " + std::to_string(number) + ": " + b.name;
    Canvas c = backdropPicture(w, h, b.top, b.bottom, label);
    // The motifs are designed at a width of 640: s is 1 for the full picture and about 0.23 for a
    // 150-wide thumbnail.
    const float s = w / 640.0f;
    drawMotif(c, number, s);
    // A big number, so a screenshot says at once which backdrop is up.
    const Rgba ink = (number == 3 || number == 5) ? kWhite : kInk;
    // Drawn after the motif so that nothing covers it. The + 8 helps the thumbnail, where the
    // digit is asked for at 21 + 8 = 29 pixels; the full picture asks for 98.
    drawLabel(c, std::to_string(number), w * 0.12f, h * 0.45f, int(90 * s) + 8, w * 0.2f, ink);
    return c;
}

void addBackdrops(AssetSink& out) {
    for (int n = 1; n <= kBackdropCount; ++n) {
        const std::string digit = std::to_string(n);
        // Taller than the design area: it fills phones up to twice as tall as wide.
        out.pack.writePicture("content/photo/show_bg_" + digit + ".png", backdropOf(n, 640, 1280));
        // The chooser's buttons name these same show_btn_bg pictures, so the name and the 150 x
        // 300 size have to agree with addChooserLayout.
        out.pack.writePicture(showPicture("show_btn_bg" + digit), backdropOf(n, 150, 300));
    }
}

// ---- the scene's layout ----------------------------------------------------------------

const struct {
    const char* label;
    Rgba face;
} kEffects[] = {{"fireworks", kRose}, {"hearts", kPink},  {"stars", kSky},
                {"gold", kGold},      {"bubbles", kMint}, {"sparkles", kLilac}};

void addScenePictures(AssetSink& out) {
    // Each name is also the picture that addSceneLayout gives to the button of the same name, so
    // renaming an entry here means renaming it there.
    const struct {
        const char* name;
        Rgba face;
        const char* label;
    } buttons[] = {{"btn_people", kPeach, "people"},
                   {"btn_bg", kMint, "backdrop"},
                   {"btn_camera", kRose, "camera"},
                   {"btn_particle", kLilac, "effects"},
                   {"public_btn_next", kGold, "next"}};
    for (const auto& b : buttons) {
        out.pack.writePicture(showPicture(b.name),
                              roundButtonPicture(int(kButtonSize), b.face, b.label));
    }
    // Box n takes row n - 1 of kEffects. That table, this loop and both loops in addSceneLayout
    // all count six effects and have to change together.
    for (int n = 1; n <= 6; ++n) {
        out.pack.writePicture(
            showPicture("btn_particle_" + std::to_string(n)),
            roundButtonPicture(int(kBoxSize), kEffects[n - 1].face, kEffects[n - 1].label));
    }
    // The mark laid over a checked effect box. Only a ring and a small star are painted, so the
    // effect's own face and label stay visible through the middle.
    Canvas on{int(kBoxSize), int(kBoxSize)};
    on.strokeEllipse(kBoxSize / 2, kBoxSize / 2, kBoxSize / 2 - 3, kBoxSize / 2 - 3, 6, kGold);
    // A 30-pixel star placed at 90 - 32 = 58 ends at 88, which leaves 2 pixels free at the right
    // edge, the same as at the top.
    on.draw(particlePicture(30, kGold, "star"), int(kBoxSize) - 32, 2);
    out.pack.writePicture(showPicture("btn_particle_on"), on);
}

// Returned by value so that the caller can go on chaining: addSceneLayout hides two of the buttons
// and raises another in the same expression.
LayoutNode sceneButton(const std::string& name, const std::string& picture, float x, float y) {
    LayoutNode button("Button", name);
    button.position(x, y).anchor(0.5f, 0.5f).size(kButtonSize, kButtonSize);
    button.set("normal", showPicture(picture)).set("zoomScale", 0.1);
    button.set("pressedActionEnabled", true);
    return button;
}

// A box starts folded: on the spot of the particle button, hidden and fully transparent. The
// timelines in addSceneLayout find it by this name and start from this same position, so it
// doesn't jump when they begin.
LayoutNode effectBox(int n) {
    const std::string name = "btn_particle_" + std::to_string(n);
    LayoutNode box("CheckBox", name);
    box.position(kBarX, kBarY).anchor(0.5f, 0.5f).size(kBoxSize, kBoxSize);
    box.set("background", showPicture(name)).set("cross", showPicture("btn_particle_on"));
    box.set("selected", false);
    box.visible(false).opacity(0);
    return box;
}

void addSceneLayout(AssetSink& out) {
    addScenePictures(out);
    LayoutNode bar("Node", "bottom_bar");
    bar.position(0, 0);
    for (int n = 1; n <= 6; ++n)
        bar.add(effectBox(n));
    bar.add(sceneButton("btn_people", "btn_people", 80, kBarY));
    // The upper pair, btn_bg and public_btn_next, starts hidden and no timeline here shows it. At
    // (560, 200) the next button lies over the place where effect box 1 unfolds, (560, 190).
    bar.add(sceneButton("btn_bg", "btn_bg", 80, kBarY + 120).visible(false));
    bar.add(sceneButton("public_btn_next", "public_btn_next", kBarX, kBarY + 120).visible(false));
    bar.add(sceneButton("btn_camera", "btn_camera", 320, kBarY));
    // The folded boxes share this button's position. The higher z order keeps it in front of them,
    // so they seem to come out from behind it.
    bar.add(sceneButton("btn_particle", "btn_particle", kBarX, kBarY).zOrder(10));
    LayoutNode root("Node", "root");
    root.size(640, 960);
    root.add(bar);

    LayoutFile file(root);
    // The scene folds the bar 0.5 s into "in": it is over by then.
    file.addAnimation("in", 0, 24);
    // The three clips are ranges of one shared timeline, and the unused frames between them keep
    // one clip's keys out of the next. A clip's range has to cover the keys meant for it below.
    file.addAnimation("open", 40, 60);
    file.addAnimation("close", 70, 85);
    // The bottom row's upper edge is at 80 + 55 = 135, so a shift of -220 puts it 85 below the
    // design area before the bar slides up.
    file.addTimeline("bottom_bar", "position",
                     {key(0, point(0, -220), "backOut"), key(24, point(0, 0))});
    for (int n = 1; n <= 6; ++n) {
        const std::string box = "btn_particle_" + std::to_string(n);
        const Json folded = point(kBarX, kBarY);
        // The extra 10 makes up for the particle button being larger than a box. Box 1 opens at
        // 190 and spans 145 to 235, 10 above the button's edge at 135; later boxes follow with the
        // same gap of 10, up to box 6 at 690.
        const Json open = point(kBarX, kBarY + kBoxStep * n + 10);
        // Frames 60 and 70 hold the same open position, so the boxes rest there between the two
        // clips. The easing is written on the key where a move begins, which is why the last key
        // has none.
        file.addTimeline(
            box, "position",
            {key(40, folded, "backOut"), key(60, open), key(70, open, "sineIn"), key(85, folded)});
        // The boxes are opaque by frame 52, before they stop moving at 60, but on folding they
        // fade over the whole way back.
        file.addTimeline(box, "opacity", {key(40, 0), key(52, 255), key(70, 255), key(85, 0)});
        // Visibility goes off only at frame 85, when the box is folded and its opacity is 0;
        // turning it off sooner would cut the folding short.
        file.addTimeline(box, "visible", {key(40, true), key(70, true), key(85, false)});
    }
    writeLayout(out, "studio/show_1.csb", file);
}

// ---- the backdrop chooser --------------------------------------------------------------

void addChooserLayout(AssetSink& out) {
    out.pack.writePicture(showPicture("show_bg_panel"),
                          panelPicture(580, 780, kWhite, "Choose a backdrop"));
    out.pack.writePicture(showPicture("show_btn_close"), roundButtonPicture(80, kRose, "close"));

    // Positions of the thumbnails and the close button are measured from the panel's lower left
    // corner, not from its centre.
    LayoutNode panel("Panel", "show_bg_panel");
    panel.position(320, 480).anchor(0.5f, 0.5f).size(580, 780);
    panel.set("backgroundImage", showPicture("show_bg_panel")).set("touchEnabled", true);
    for (int n = 1; n <= kBackdropCount; ++n) {
        const std::string name = "show_btn_bg" + std::to_string(n);
        // Fills the grid from left to right, then downwards: n = 5 gives column 1 and row 1, so
        // the thumbnail is centred at (290, 220).
        const int column = (n - 1) % 3, row = (n - 1) / 3;
        LayoutNode thumb("Button", name);
        // Columns at 110, 290 and 470 leave 35 at both sides of the 580-wide panel and 30 between
        // thumbnails. The rows, centred at 550 and 220, are also 30 apart, and the upper one ends
        // at 700, below the title.
        thumb.position(110 + 180.0f * column, 550 - 330.0f * row).anchor(0.5f, 0.5f);
        thumb.size(150, 300).set("normal", showPicture(name)).set("zoomScale", 0.05);
        thumb.set("pressedActionEnabled", true).set("sound", kButtonSound);
        panel.add(thumb);
    }
    LayoutNode close("Button", "show_btn_close");
    // Sits over the top right corner and sticks out of the 580 x 780 panel by 20 on both sides.
    // Its lower edge at 720 stays clear of the thumbnails, which end at 700.
    close.position(560, 760).anchor(0.5f, 0.5f).size(80, 80);
    close.set("normal", showPicture("show_btn_close")).set("pressedActionEnabled", true);
    panel.add(close);

    LayoutNode root("Node", "root");
    root.size(640, 960);
    // The mask goes in before the panel so that it lies behind it and dims only the scene.
    root.add(fullScreenMask("show_bg_mask", 140)).add(panel);

    LayoutFile file(root);
    file.addAnimation("in", 0, 18);
    file.addAnimation("out", 24, 40);
    // The close button reaches 410 above the panel's centre, so at y = -420 even its top is below
    // the design area. A taller panel needs a lower starting point. The equal keys at 18 and 24
    // hold the panel still between "in" and "out".
    file.addTimeline("show_bg_panel", "position",
                     {key(0, point(320, -420), "backOut"), key(18, point(320, 480)),
                      key(24, point(320, 480), "sineIn"), key(40, point(320, -420))});
    file.addTimeline("show_bg_mask", "opacity",
                     {key(0, 0), key(12, 255), key(24, 255), key(40, 0)});
    writeLayout(out, "studio/show_2.csb", file);
}

// ---- the photo panel -------------------------------------------------------------------

Canvas framePicture() {
    const int w = int(kFrameWidth), h = int(kFrameHeight);
    Canvas c(w, h);
    c.fillRoundedRect({0, 0, float(w), float(h)}, 18, {255, 248, 225, 255});
    c.strokeRoundedRect({3, 3, w - 6.0f, h - 6.0f}, 16, 6, kGold);
    // A darker mat 6 pixels larger than the photo on each side: it runs from 34 to 446 across, and
    // what the photo doesn't cover is left as a thin rim.
    c.fillRect({kFrameBorder - 6, kFrameBorder - 6, kPhotoWidth + 12, kPhotoHeight + 12},
               darker(kGold, 0.2f));
    for (const float x : {20.0f, w - 20.0f}) {
        for (const float y : {20.0f, h - 20.0f}) {
            // A 28-pixel heart centred 20 from an edge covers 6 to 34, which just fits between the
            // gold outline and the mat.
            c.draw(particlePicture(28, kRose, "heart"), int(x) - 14, int(y) - 14);
        }
    }
    drawLabel(c, "Glimmerwick 2", w / 2.0f, h - kFrameBorder / 2, 24, w * 0.6f, kInk);
    return c;
}

void addPhotoPanelLayout(AssetSink& out) {
    out.pack.writePicture(showPicture("show_frame"), framePicture());
    out.pack.writePicture(showPicture("btn_mail"), roundButtonPicture(96, kSky, "e-mail"));
    out.pack.writePicture(showPicture("popup_btn_close"), roundButtonPicture(80, kRose, "close"));
    out.pack.writePicture(showPicture("show_star"), particlePicture(56, kGold, "star"));

    LayoutNode group("Node", "show_group");
    // The group sits at the centre of the design area and its children are placed around (0, 0),
    // so the scale timeline makes the whole panel grow and shrink about its middle.
    group.position(320, 480);
    group.add(imageNode("show_frame", showPicture("show_frame"), 0, 0));
    LayoutNode photo("Panel", "show_Panel");
    photo.position(0, 0).anchor(0.5f, 0.5f).size(kPhotoWidth, kPhotoHeight);
    group.add(photo);
    // The two stars take opposite corners, upper left and lower right, which leaves the upper
    // right corner to the close button.
    group.add(imageNode("show_star_1", showPicture("show_star"), -kFrameWidth / 2 + 30,
                        kFrameHeight / 2 - 30));
    group.add(imageNode("show_star_2", showPicture("show_star"), kFrameWidth / 2 - 30,
                        -kFrameHeight / 2 + 30));
    // Only the first entry spells out the tuple type. The loop's element type is deduced from it,
    // and the second, a bare braced list, is converted to it.
    for (const auto& [name, x, y, size] :
         {std::tuple<const char*, float, float, float>{"btn_mail", 0, -kFrameHeight / 2 + 20, 96},
          {"popup_btn_close", kFrameWidth / 2 - 20, kFrameHeight / 2 - 20, 80}}) {
        LayoutNode button("Button", name);
        button.position(x, y).anchor(0.5f, 0.5f).size(size, size);
        button.set("normal", showPicture(name)).set("pressedActionEnabled", true);
        button.set("sound", kButtonSound);
        group.add(button);
    }
    LayoutNode root("Node", "root");
    root.size(640, 960);
    root.add(fullScreenMask("show_mask", 170)).add(group);

    LayoutFile file(root);
    // The scene starts "standby" 0.3 s into "in": it is over by then.
    file.addAnimation("in", 0, 15);
    file.addAnimation("standby", 30, 150);
    file.addAnimation("out", 160, 175);
    file.addTimeline("show_group", "scale",
                     {key(0, point(0.2f, 0.2f), "backOut"), key(15, point(1, 1)),
                      key(160, point(1, 1), "sineIn"), key(175, point(0.2f, 0.2f))});
    // The mask reaches its full value at frame 10, before the panel has grown to full size at 15,
    // and both leave together from 160 to 175.
    file.addTimeline("show_mask", "opacity", {key(0, 0), key(10, 255), key(160, 255), key(175, 0)});
    for (const char* star : {"show_star_1", "show_star_2"}) {
        // A full turn, with a scale that goes 1, 1.3 and back to 1, ends each star as it began, so
        // "standby" can be repeated without a visible jump.
        file.addTimeline(star, "rotation", {key(30, 0), key(150, 360)});
        file.addTimeline(star, "scale",
                         {key(30, point(1, 1), "sineInOut"),
                          key(90, point(1.3f, 1.3f), "sineInOut"), key(150, point(1, 1))});
    }
    writeLayout(out, "studio/show_4.csb", file);
}

// ---- particles -------------------------------------------------------------------------

ParticleConfig fireworks() {
    ParticleConfig c;
    c.maxParticles = 90;
    c.angle = 90;
    c.angleVariance = 18;
    c.speed = 330;
    c.speedVariance = 70;
    c.gravityY = -260;
    c.lifespan = 1.6f;
    c.startSize = 30;
    c.finishSize = 10;
    c.sourceX = 130;
    c.sourceY = 120;
    c.positionVarianceX = 20;
    c.positionVarianceY = 0;
    c.startColor = {1, 0.45f, 0.6f, 1};
    // Red stays at 1 while green and blue vary by 0.4 either way, which gives sparks of different
    // warm and pink tones.
    c.startColorVariance = {0, 0.4f, 0.4f, 0};
    c.finishColor = {1, 0.9f, 0.3f, 0};
    c.blendDestination = 1;  // additive: sparks brighten what they cross
    return c;
}

ParticleConfig hearts() {
    ParticleConfig c;
    c.maxParticles = 40;
    c.angle = 90;
    c.angleVariance = 25;
    c.speed = 90;
    // The gravity points upwards here, so the hearts gather speed: in 3 s one climbs about 270 +
    // 67 = 337, from 200 to roughly 537.
    c.gravityY = 15;
    c.lifespan = 3.0f;
    c.startSize = 46;
    c.finishSize = 30;
    c.sourceX = 320;
    c.sourceY = 200;
    c.positionVarianceX = 240;
    c.startColor = {1, 0.4f, 0.6f, 1};
    c.finishColor = {1, 0.7f, 0.85f, 0};
    return c;
}

// Falling from above the design area, spread over its whole width.
ParticleConfig fallingFromTop(float speed, float size, ParticleColor start) {
    ParticleConfig c;
    c.maxParticles = 70;
    c.angle = 270;
    c.angleVariance = 12;
    c.speed = speed;
    // The spread follows the speed, so slow powder doesn't get a wide scatter: 27 for a speed of
    // 90, 18 for 60.
    c.speedVariance = speed * 0.3f;
    c.gravityY = -20;
    c.lifespan = 4.5f;
    c.startSize = size;
    c.finishSize = size * 0.6f;
    c.sourceX = 320;
    c.sourceY = 980;
    c.positionVarianceX = 330;
    c.positionVarianceY = 10;
    c.startColor = start;
    // Keeps the starting hue and fades to an alpha of 0.2, not to 0, so a particle is still
    // faintly visible until it expires.
    c.finishColor = {start.r, start.g, start.b, 0.2f};
    return c;
}

ParticleConfig bubbles() {
    ParticleConfig c;
    c.maxParticles = 45;
    c.angle = 90;
    c.angleVariance = 10;
    c.speed = 110;
    c.gravityY = 10;
    c.lifespan = 5.0f;
    c.startSize = 40;
    // Bubbles grow as they rise, from 40 to 64, unlike the other effects, which shrink. Their
    // source lies 20 below the design area, so they drift in from the bottom edge.
    c.finishSize = 64;
    c.sourceX = 320;
    c.sourceY = -20;
    c.positionVarianceX = 320;
    c.startColor = {0.7f, 0.95f, 1, 0.8f};
    c.finishColor = {0.8f, 1, 1, 0};
    return c;
}

ParticleConfig sparkles() {
    ParticleConfig c;
    c.maxParticles = 60;
    c.angle = 90;
    // 90 plus or minus 180 covers every direction, so sparkles drift off evenly from points spread
    // over x 100 to 540 and y 160 to 880.
    c.angleVariance = 180;
    c.speed = 40;
    c.gravityY = 0;
    c.lifespan = 1.4f;
    c.startSize = 38;
    c.finishSize = 4;
    c.sourceX = 320;
    c.sourceY = 520;
    c.positionVarianceX = 220;
    c.positionVarianceY = 360;
    c.startColor = {0.85f, 0.6f, 1, 1};
    c.finishColor = {1, 1, 1, 0};
    c.blendDestination = 1;
    return c;
}

ParticleConfig cameraFlash() {
    ParticleConfig c;
    c.maxParticles = 30;
    // A single short burst. The last particles leave at 0.15 s and live at most 0.35 + 0.1 s, so
    // the flash is over after about 0.6 s.
    c.duration = 0.15f;
    c.angle = 90;
    c.angleVariance = 180;
    c.speed = 500;
    c.gravityY = 0;
    c.lifespan = 0.35f;
    c.lifespanVariance = 0.1f;
    c.startSize = 260;
    c.finishSize = 420;
    c.sourceX = 320;
    c.sourceY = 480;
    c.positionVarianceX = 40;
    c.positionVarianceY = 40;
    c.startColor = {1, 1, 1, 0.9f};
    c.finishColor = {1, 1, 1, 0};
    c.blendDestination = 1;
    return c;
}

// The shapes are passed in white because the colours in each configuration tint them. The first
// six files follow the order of kEffects, from fireworks to sparkles, and the last is the camera
// flash.
void addParticles(AssetSink& out) {
    writeParticle(out.pack, "particle/photo_fireworks_downup.plist", fireworks(),
                  "photo_fireworks_downup.png", particlePicture(48, kWhite, "star"));
    writeParticle(out.pack, "particle/photo_heart.plist", hearts(), "photo_heart.png",
                  particlePicture(64, kWhite, "heart"));
    writeParticle(out.pack, "particle/particle24.plist",
                  fallingFromTop(90, 30, {0.75f, 0.9f, 1, 1}), "particle24.png",
                  particlePicture(48, kWhite, "star"));
    writeParticle(out.pack, "particle/photo_golden_powder.plist",
                  fallingFromTop(60, 16, {1, 0.82f, 0.2f, 1}), "photo_golden_powder.png",
                  particlePicture(32, kWhite, "dot"));
    writeParticle(out.pack, "particle/photo_particle2.plist", bubbles(), "photo_particle2.png",
                  particlePicture(64, kWhite, "dot"));
    writeParticle(out.pack, "particle/photo_particle1.plist", sparkles(), "photo_particle1.png",
                  particlePicture(48, kWhite, "star"));
    writeParticle(out.pack, "particle/photo_photo.plist", cameraFlash(), "photo_photo.png",
                  particlePicture(64, kWhite, "dot"));
}

// ---- sounds ----------------------------------------------------------------------------

void addSounds(AssetSink& out) {
    const std::string voices = "sound/model/show/";
    writeSound(out, voices + "photo_guide.mp3", voiceLine(370, 7, 11), 1.3f);
    writeSound(out, voices + "photo_background.mp3", voiceLine(415, 5, 12), 1.0f);
    writeSound(out, voices + "photo_done.mp3", chime({1046.5f, 1568, 2093}, 0.07f), 0.6f);
    // The first argument runs 470, 500, 530 for the good lines and 325, 350, 375 for the bad ones,
    // so the two sets never meet. The last one differs for each line too.
    for (int n = 1; n <= 3; ++n) {
        writeSound(out, voices + "photo_particle_good" + std::to_string(n) + ".mp3",
                   voiceLine(440 + 30.0f * n, 4, 20 + n), 0.9f);
        writeSound(out, voices + "photo_particle_bad" + std::to_string(n) + ".mp3",
                   voiceLine(300 + 25.0f * n, 4, 30 + n), 0.9f);
    }
    std::vector<Note> shutter = sweep(2400, 900, 0.05f, Timbre::Pluck);
    // Adds one more note to those the sweep returned, so both parts go into the same file.
    shutter.push_back({0.09f, 0.06f, 1800, 700, 0.5f, Timbre::Pluck});
    writeSound(out, "sound/ui/button_camera.mp3", shutter, 0.3f);
}

}  // namespace

// The only function here visible outside. The layouts name pictures by path, so the chooser
// depends on the thumbnails that addBackdrops writes.
void addPhotoAssets(AssetSink& out) {
    addBackdrops(out);
    addSceneLayout(out);
    addChooserLayout(out);
    addPhotoPanelLayout(out);
    addParticles(out);
    addSounds(out);
}

}  // namespace contentgen
