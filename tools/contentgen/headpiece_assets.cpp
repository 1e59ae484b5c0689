// The headpiece place: the necklace scene's layout, background, the necklace armature
// "toushi", the chain, pendant and bead item folders, its sparkles and sounds. The pendant
// designer's assets: headpiece_diy_assets.cpp.
#include "headpiece_assets.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "armature_writer.h"
#include "headpiece_shapes.h"
#include "picture_label.h"
#include "pictures.h"
#include "plist_writer.h"
#include "shell_assets.h"

namespace contentgen {
namespace headpiece {
namespace {

using namespace palette;

// Draws and writes what the necklace scene loads: numbered chains, pendants and beads with their
// icons, the background, the armature, the layout, sparkles and sounds. The geometry hangs on one
// ellipse: chainPath turns it into points, alongPath walks them at a fixed spacing, and drawChain
// sets links there, for the full picture and, scaled down, for the icon. Item numbers count from
// 1, so the look tables are read at number - 1. addNecklaceAssets runs the writing steps, and
// addHeadpieceAssets follows it with the designer's assets.
constexpr float kPi = 3.14159265358979f;
// The necklace path of the scene, in the chain picture: half-axes and centre (y down).
constexpr float kHalfAxisX = 215, kHalfAxisY = 230;
// Leaves room round the path for the thickness of the links: the ellipse spans x 20 to 450 of 470,
// and its lowest point is at 115 + 230 = 345 of 360.
constexpr int kChainWidth = 470, kChainHeight = 360;
constexpr float kChainCentreX = 235, kChainCentreY = 115;
constexpr float kNeckHalfWidth = 95;  // where the chain meets the neck at the top edge
// These counts size the look tables and set how many items are written. Raising one without adding
// a row leaves a zeroed row, whose name, where it has one, is null.
constexpr int kChains = 6, kPendants = 8, kBeads = 10;
constexpr int kBeadSize = 40;
const std::string kRoot = "content/necklace/";
const std::string kUi = "studio/studio_ui/necklace/";

// A point in picture pixels, y down.
struct Spot {
    float x, y;
};

// The chain's way in a picture of the chain's size times `scale`: down from the neck at the top
// edge, round the bottom of the necklace (the scene's bead ellipse), back up to the neck.
std::vector<Spot> chainPath(float scale) {
    std::vector<Spot> path;
    const float lift = kChainCentreY;  // from the top edge down to the ellipse's centre
    const float reach = kHalfAxisX - kNeckHalfWidth;
    // Runs from (140, 0) at the top edge to (20, 115) at scale 1. The sine and cosine make the
    // curve arrive vertically, the way the ellipse leaves its left end, so the joint has no kink.
    for (int i = 0; i <= 180; ++i) {  // the neck's left side down to the ellipse's left end
        const float t = kPi / 2 * i / 180.0f;
        path.push_back({(kChainCentreX - kNeckHalfWidth - reach * std::sin(t)) * scale,
                        lift * (1 - std::cos(t)) * scale});
    }
    for (int i = 0; i <= 720; ++i) {
        // The sine is negative over this half turn, so subtracting it moves down: from (20, 115)
        // through (235, 345) to (450, 115).
        const float angle = kPi + kPi * i / 720.0f;  // from the left round the bottom
        path.push_back({(kChainCentreX + kHalfAxisX * std::cos(angle)) * scale,
                        (kChainCentreY - kHalfAxisY * std::sin(angle)) * scale});
    }
    // The left side mirrored and walked backwards, so the path stays continuous from (450, 115) up
    // to (330, 0). The points where two stretches meet occur twice, which adds nothing to the
    // length.
    for (int i = 180; i >= 0; --i) {
        const float t = kPi / 2 * i / 180.0f;
        path.push_back({(kChainCentreX + kNeckHalfWidth + reach * std::sin(t)) * scale,
                        lift * (1 - std::cos(t)) * scale});
    }
    return path;
}

// Calls `draw` every `step` pixels along the path, with the link's number.
void alongPath(const std::vector<Spot>& path, float step,
               const std::function<void(float, float, int)>& draw) {
    // Starting with a full step puts the first link at the path's beginning, on its second point.
    float travelled = step;
    int link = 0;
    for (size_t i = 1; i < path.size(); ++i) {
        travelled += std::hypot(path[i].x - path[i - 1].x, path[i].y - path[i - 1].y);
        if (travelled < step) continue;
        // The overshoot is dropped, so gaps are whole segments and never shorter than `step`. At
        // the bottom of the full-size chain a segment is about 0.94 pixels, so a step of 12 draws
        // after 13 segments, about 12.2 pixels. The path must therefore be much finer than the
        // step.
        travelled = 0;
        draw(path[i].x, path[i].y, link++);
    }
}

struct ChainLook {
    const char* name;
    Rgba color;
    Rgba second;
};
// Row order is the style number less one, and must match the cases of drawChain.
const ChainLook kChainLooks[kChains] = {
    {"gold links", kGold, {255, 236, 150, 255}},
    {"silver", {200, 206, 216, 255}, kWhite},
    {"pearls", {250, 246, 236, 255}, {220, 210, 200, 255}},
    {"black cord", {50, 40, 60, 255}, {90, 80, 110, 255}},
    {"rose beads", kRose, kGold},
    {"ribbon", kPink, {255, 214, 228, 255}},
};

// `style` must be 1 to kChains, as it indexes the table unchecked. Sizes and steps are all
// multiplied by the scale, as is the path, so an icon shows about as many links as the full
// picture.
void drawChain(Canvas& c, int style, float scale) {
    const std::vector<Spot> path = chainPath(scale);
    const ChainLook& look = kChainLooks[style - 1];
    const float s = scale;
    switch (style) {
        case 1:
            // Links are 16 wide but set 12 apart, so neighbours overlap like a real chain.
            alongPath(path, 12 * s, [&](float x, float y, int) {
                c.strokeEllipse(x, y, 8 * s, 6 * s, 3 * s, darker(look.color, 0.2f));
                c.strokeEllipse(x, y - s, 6 * s, 4 * s, 1.2f * s, look.second);
            });
            break;
        case 2:
            alongPath(path, 9 * s, [&](float x, float y, int) {
                c.strokeEllipse(x, y, 5.5f * s, 5.5f * s, 2.5f * s, darker(look.color, 0.25f));
            });
            break;
        case 3:
            // A pearl is 18 across and the step 19, so the pearls stay just apart.
            alongPath(path, 19 * s, [&](float x, float y, int) {
                c.fillEllipse(x, y, 9 * s, 9 * s, look.second);
                c.fillEllipse(x, y, 8 * s, 8 * s, look.color);
                c.fillEllipse(x - 3 * s, y - 3 * s, 3 * s, 3 * s, kWhite);
            });
            break;
        case 4:
            // With discs 9 across set 2 to 3 pixels apart, the row merges into a solid cord.
            alongPath(path, 2 * s, [&](float x, float y, int) {
                c.fillEllipse(x, y, 4.5f * s, 4.5f * s, look.color);
            });
            break;
        case 5:
            // The link number alternates the two colours: even links are rose, odd ones gold.
            alongPath(path, 15 * s, [&](float x, float y, int link) {
                const Rgba bead = link % 2 == 0 ? look.color : look.second;
                c.fillEllipse(x, y, 7 * s, 7 * s, darker(bead, 0.2f));
                c.fillEllipse(x, y, 6 * s, 6 * s, bead);
            });
            break;
        default:
            alongPath(path, 2 * s, [&](float x, float y, int) {
                c.fillEllipse(x, y, 7 * s, 7 * s, look.color);
                c.fillEllipse(x, y, 3 * s, 3 * s, look.second);
            });
            break;
    }
}

Canvas chainPicture(int style) {
    Canvas c(kChainWidth, kChainHeight);
    drawChain(c, style, 1.0f);
    return c;
}

Canvas chainIcon(int style) {
    Canvas c = iconBadge(100, {255, 246, 250, 255});
    // The sizes are cut to whole pixels, 75 by 57. The scaled path's lowest point, 345 * 0.16 =
    // 55.2, still lies inside.
    Canvas chain(int(kChainWidth * 0.16f), int(kChainHeight * 0.16f));
    drawChain(chain, style, 0.16f);
    // Centres the small chain on the badge: 50 - 75 / 2 gives 13 in whole numbers.
    c.draw(chain, 50 - chain.width() / 2, 20);
    drawLabel(c, kChainLooks[style - 1].name, 50, 80, 13, 86, kInk);
    return c;
}

// The armature's own chain before one is picked: a thin plain line.
Canvas plainChain() {
    Canvas c(kChainWidth, kChainHeight);
    // The same path as the styled chains and the same picture size, so a picked chain lies exactly
    // where this line was.
    alongPath(chainPath(1.0f), 2, [&](float x, float y, int) {
        c.fillEllipse(x, y, 2, 2, {150, 150, 160, 255});
    });
    return c;
}

struct PendantLook {
    const char* name;
    Rgba color;
};
// Row order must match the cases of pendantBody, since drawPendant takes the colour from here and
// the outline from there.
const PendantLook kPendantLooks[kPendants] = {
    {"ruby heart", {214, 40, 70, 255}},
    {"gold star", kGold},
    {"sapphire", {40, 90, 200, 255}},
    {"emerald", {30, 160, 100, 255}},
    {"moon", {250, 226, 140, 255}},
    {"flower", kPink},
    {"amethyst", kLilac},
    {"pearl", {246, 240, 232, 255}},
};

// Outlines are centred on 0, 0 in units that drawPendant fits to its body box, so one outline
// serves both picture and icon. The emerald, number 4, has no case of its own and gets the default
// circle.
Shape pendantBody(int number) {
    switch (number) {
        case 1:
            return heart(0, 0, 0.8f);
        case 2:
            return star(0, 0, 0.92f, 0.42f, 5);
        case 3:
            return pendantShape(5);
        case 5:
            // A crescent: the cutting circle's centre is about 0.40 away and its radius 0.62, so
            // it reaches 1.02, past the rim at 0.8, and opens the disc on that side.
            return subtract(circle(0, 0, 0.8f), circle(0.35f, 0.2f, 0.62f));
        case 6:
            return pendantShape(7);
        case 7:
            return pendantShape(6);
        case 8:
            return ellipse(0, 0, 0.62f, 0.8f);
        default:
            return circle(0, 0, 0.78f);
    }
}

// A stock pendant hanging from a ring at its top middle.
void drawPendant(Canvas& c, int number, RectF body, float ringY) {
    const Rgba color = kPendantLooks[number - 1].color;
    // The ring follows the body's width: radius 8 for the picture's 100, about 4.5 for the icon's
    // 56.
    const float ring = body.w * 0.08f;
    c.strokeEllipse(body.x + body.w / 2, ringY, ring, ring, ring * 0.45f, darker(kGold, 0.15f));
    const Shape shape = pendantBody(number);
    // The full outline goes down in a dark tone, then the same outline at 0.86 in the real colour,
    // which leaves a rim. The pale glint has to come last to lie on top.
    fillShape(c, shape, body, darker(color, 0.35f));
    fillShape(c, scaled(shape, 0.86f), body, color);
    fillShape(c, shifted(scaled(shape, 0.3f), -0.25f, 0.3f), body, withAlpha(kWhite, 150));
}

Canvas pendantPicture(int number) {
    Canvas c(110, 130);
    drawPendant(c, number, {5, 25, 100, 100}, 13);
    return c;
}

Canvas pendantIcon(int number) {
    Canvas c = iconBadge(100, {255, 246, 250, 255});
    drawPendant(c, number, {22, 18, 56, 56}, 14);
    drawLabel(c, kPendantLooks[number - 1].name, 50, 84, 13, 86, kInk);
    return c;
}

const Rgba kBeadColors[kBeads] = {{236, 64, 122, 255},  {255, 202, 40, 255},  {129, 212, 250, 255},
                                  {128, 203, 196, 255}, {186, 104, 200, 255}, {255, 138, 101, 255},
                                  {250, 250, 250, 255}, {48, 63, 159, 255},   {174, 213, 129, 255},
                                  {120, 80, 60, 255}};

// Everything is a share of `r`, so the picture and the icon show the same bead. `number` must be 1
// to kBeads.
void drawBead(Canvas& c, int number, float cx, float cy, float r) {
    const Rgba color = kBeadColors[number - 1];
    c.fillEllipse(cx, cy, r, r, darker(color, 0.35f));
    c.fillEllipse(cx, cy, r * 0.86f, r * 0.86f, color);
    c.fillEllipse(cx - r * 0.35f, cy - r * 0.35f, r * 0.28f, r * 0.22f, withAlpha(kWhite, 200));
    // The thread's hole, so a turned bead shows its turn.
    c.fillEllipse(cx, cy + r * 0.62f, r * 0.14f, r * 0.14f, darker(color, 0.55f));
}

Canvas beadPicture(int number) {
    Canvas c(kBeadSize, kBeadSize);
    // One pixel less than half the picture, radius 19 of 20, keeps the rim off the picture's edge.
    drawBead(c, number, kBeadSize / 2.0f, kBeadSize / 2.0f, kBeadSize / 2.0f - 1);
    return c;
}

Canvas beadIcon(int number) {
    Canvas c = iconBadge(90, {255, 246, 250, 255});
    drawBead(c, number, 45, 40, 24);
    drawLabel(c, "bead " + std::to_string(number), 45, 76, 13, 76, kInk);
    return c;
}

// A velvet backdrop with a pale neck form that the necklace lies on (its chain meets the neck
// at the top edge, its bottom is 330 points down).
Canvas necklaceBackground() {
    Canvas c(640, 960);
    c.fillVerticalGradient({0, 0, 640, 960}, {92, 50, 110, 255}, {40, 22, 60, 255});
    const Rgba form{246, 228, 214, 255};
    // The darker ellipse shows as a rim round the form, which is 6 smaller each way and 2 lower.
    // The chain's top meets the neck below, 98 to either side of x 320 against the path's 95.
    c.fillEllipse(320, 400, 352, 262, darker(form, 0.1f));
    c.fillEllipse(320, 402, 346, 256, form);
    c.fillRoundedRect({222, -40, 196, 240}, 70, darker(form, 0.04f));
    c.fillEllipse(320, 196, 98, 34, darker(form, 0.06f));
    c.fillRect({0, 820, 640, 140}, {60, 32, 76, 255});
    drawLabel(c, "necklace_bg", 560, 940, 14, 150, withAlpha(kWhite, 160));
    return c;
}

void addPictures(AssetSink& out) {
    out.pack.writePicture("content/bg/necklace_bg.jpg", necklaceBackground());
    // The folder takes the count and the two drawing functions, one for the item and one for its
    // list icon.
    writeNumberedItems(out, kRoot + "chain", kChains, chainPicture, chainIcon);
    writeNumberedItems(out, kRoot + "pendant", kPendants, pendantPicture, pendantIcon);
    writeNumberedItems(out, kRoot + "bead", kBeads, beadPicture, beadIcon);
    out.pack.writePicture("content/ui/public/btn_next.png", buttonPicture(130, 76, kMint, "next"));

    Canvas stripe(640, 60);
    stripe.fillRoundedRect({0, 4, 640, 52}, 14, {120, 70, 50, 255});
    stripe.fillRoundedRect({0, 8, 640, 20}, 10, {150, 96, 70, 255});
    out.pack.writePicture(kUi + "stripe.png", stripe);

    // The button is made without text because its label sits right of centre, at 158 of 210,
    // leaving the left part free.
    Canvas designer = buttonPicture(210, 96, kLilac, "");
    drawLabel(designer, "design", 158, 48, 22, 90, kWhite);
    out.pack.writePicture(kUi + "diy_bg.png", designer);
}

// "toushi": the chain round the neck form and the pendant at its bottom. The chain's path is
// the scene's bead ellipse (centre 380 above the armature, half-axes 215 and 230).
void addArmature(AssetSink& out) {
    const std::string folder = "animation/pendant/";
    out.pack.writePicture(folder + "chain.png", plainChain());
    out.pack.writePicture(folder + "pendant.png", pendantPicture(8));
    // The chain picture is 360 high and centred at 315, so its top is at 495 and the ellipse's
    // centre, 115 lower, at 380. The path's lowest point is then 380 - 230 = 150, and the 130-high
    // pendant centred at 80 has its top at 145, just below. Changing the chain picture's size or
    // centre means changing these offsets.
    Armature necklace{"toushi",
                      {{"root", "", 0, 0, 0, 1, 1, 0, {}},
                       {"chain", "root", 0, 315, 0, 1, 1, 0, {"chain.png"}},
                       {"pendant", "root", 0, 80, 0, 1, 1, 1, {"pendant.png"}}},
                      {}};
    ArmatureMovement idle{"idle", 120, true, {}};
    // The pendant swells by 4 percent and returns; the first and last keys are equal, so the loop
    // has no jump.
    idle.bones.push_back(
        {"pendant", {{0, 0, 0, 0, 1, 1}, {60, 0, 0, 0, 1.04f, 1.04f}, {120, 0, 0, 0, 1, 1}}});
    necklace.movements.push_back(idle);
    writeArmatures(out.pack, folder + "toushi.ExportJson", {necklace});
}

void addLayout(AssetSink& out) {
    LayoutNode root("Node", "root");
    root.size(640, 960);
    LayoutNode stripe = imageNode("stripe", kUi + "stripe.png", 320, 146);
    // The margin is the distance to the node's lower edge, here 146 - 60 / 2 = 116 for the 60-high
    // stripe. The button below follows the same sum: 250 - 96 / 2 = 202.
    root.add(pinToBottom(stripe, 320, 146, 116));
    LayoutNode designer("Button", "diy_bg");
    designer.position(510, 250).anchor(0.5f, 0.5f).size(210, 96);
    designer.set("normal", kUi + "diy_bg.png").set("sound", kButtonSound);
    root.add(pinToBottom(designer, 510, 250, 202));
    LayoutFile file(root);
    // The name must be the one given to the button node above, since the timeline finds its target
    // by it.
    addBreathing(file, "diy_bg", 1.05f);
    writeLayout(out, "studio/necklace.csb", file);
}

void addSparkles(AssetSink& out) {
    // A short, quick burst in all directions that gravity pulls down.
    ParticleConfig click;
    click.maxParticles = 50;
    click.duration = 0.25f;
    click.angleVariance = 180;
    click.speed = 220;
    click.speedVariance = 60;
    click.lifespan = 0.8f;
    click.gravityY = -200;
    click.startSize = 44;
    click.finishSize = 10;
    click.startColor = {1, 0.92f, 0.5f, 1};
    // Varies green from 0.84 to 1 and blue from 0.1 to 0.9 while red stays at 1, so stars range
    // from strong yellow to nearly white.
    click.startColorVariance = {0, 0.08f, 0.4f, 0};
    writeParticle(out.pack, "particle/stars_click.plist", click, "stars_click.png",
                  particlePicture(48, kWhite, "star"));

    // A slower shimmer: low speed, no gravity, and starting points spread by up to 30 each way, so
    // the stars hover round the pendant.
    ParticleConfig appear;
    appear.maxParticles = 24;
    appear.duration = 1.5f;
    appear.angleVariance = 180;
    appear.speed = 40;
    appear.speedVariance = 20;
    appear.lifespan = 0.9f;
    appear.gravityY = 0;
    appear.startSize = 20;
    appear.finishSize = 4;
    appear.positionVarianceX = 30;
    appear.positionVarianceY = 30;
    appear.startColor = {1, 1, 0.8f, 1};
    writeParticle(out.pack, "particle/diy_pendant_appear_in_ui.plist", appear,
                  "diy_pendant_appear_in_ui.png", particlePicture(32, kWhite, "star"));
}

void addSounds(AssetSink& out) {
    writeSound(out, "sound/model/necklace_guide.mp3", voiceLine(330, 6, 23), 1.4f);
    writeSound(out, "sound/model/headpiece/headpiece_guide.mp3", voiceLine(294, 5, 24), 1.2f);
    writeSound(out, "sound/bg/headpiece_bg.mp3", musicLoop(262, 4), 4);
    // "sound/ui/button_next.mp3" is the dress-up scene's next sound, written with its pack.
    writeSound(out, "sound/ui/popping.mp3", sweep(900, 500, 0.12f, Timbre::Pluck), 0.2f);
    std::vector<Note> ticks;
    // Four ticks, at 0, 0.07, 0.14 and 0.21 seconds, inside a sound of 0.35.
    for (int i = 0; i < 4; ++i)
        ticks.push_back({i * 0.07f, 0.04f, 1400, 0, 0.4f, Timbre::Pluck});
    writeSound(out, "sound/ui/gears.mp3", ticks, 0.35f);
}

}  // namespace

Canvas iconBadge(int size, Rgba face) {
    Canvas c(size, size);
    // Radii r - 1 and r - 4 leave a rim 3 pixels wide; at size 100 they are 49 and 46.
    const float r = size / 2.0f;
    c.fillEllipse(r, r, r - 1, r - 1, darker(face, 0.2f));
    c.fillEllipse(r, r, r - 4, r - 4, face);
    return c;
}

// Turns the design position into shares of the 640 by 960 design, so x 510 becomes about 0.8.
// `margin` counts from the node's lower edge, not its centre. The node itself is returned, so the
// call can go straight into add().
LayoutNode& pinToBottom(LayoutNode& node, float designX, float designY, float margin) {
    return node.set("layout", {{"percentPosition", point(designX / 640.0f, designY / 960.0f)},
                               {"edges", {"bottom"}},
                               {"margins", {{"bottom", margin}}}});
}

void addBreathing(LayoutFile& file, const std::string& node, float scale) {
    file.addAnimation("standby", 0, 60);
    // Frames 0 and 60 hold the same scale, so the range can repeat without a jump; the peak is at
    // frame 30.
    file.addTimeline(node, "scale",
                     {key(0, point(1, 1), "sineInOut"), key(30, point(scale, scale), "sineInOut"),
                      key(60, point(1, 1))});
}

// The layout names its pictures by the same paths that addPictures writes, so a renamed picture
// has to change in both.
void addNecklaceAssets(AssetSink& out) {
    addPictures(out);
    addArmature(out);
    addLayout(out);
    addSparkles(out);
    addSounds(out);
}

}  // namespace headpiece

void addHeadpieceAssets(AssetSink& out) {
    headpiece::addNecklaceAssets(out);
    headpiece::addDesignerAssets(out);
}

}  // namespace contentgen
