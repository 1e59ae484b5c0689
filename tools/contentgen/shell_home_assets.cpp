// The home screen: background, title layout, the two models, their hints, the choice panel,
// the privacy button, the heart burst and the entrance sounds.
#include "picture_label.h"
#include "pictures.h"
#include "plist_writer.h"
#include "shell_assets.h"
#include "spine_writer.h"

namespace contentgen {
namespace {

using namespace palette;

// What sets one model apart from the other. The number also goes into the file paths, the picture
// labels and the animation name.
struct ModelLook {
    int number;
    Rgba dress;
    Rgba hair;
};

// A standing figure with its feet at the skeleton origin, about 700 points tall.
SpineSkeleton modelSkeleton(const ModelLook& look) {
    const std::string n = std::to_string(look.number);
    SpineSkeleton s;
    s.width = 260;
    s.height = 720;
    // Bones are placed relative to their parents, and a parent is listed before its children. The
    // hip is at 300 and the head bone 230 above it, at 530. Torso, head, hair and arms descend
    // from the hip and move with it, while the legs hang from the root.
    s.bones = {{"root", "", 0, 0, 0, 0},
               {"legs", "root", 0, 0, 0, 300},
               {"hip", "root", 0, 300, 0, 0},
               {"torso", "hip", 0, 0, 0, 230},
               {"head", "torso", 0, 230, 0, 170},
               {"hair", "head", 0, 60, 0, 150},
               {"arm_l", "torso", -95, 215, 0, 200},
               {"arm_r", "torso", 95, 215, 0, 200}};
    // Slots are drawn in this order, so the hair lies behind everything and the head in front.
    s.slots = {{"hair", "hair", "hair"},    {"legs", "legs", "legs"},
               {"arm_l", "arm_l", "arm_l"}, {"arm_r", "arm_r", "arm_r"},
               {"torso", "torso", "torso"}, {"head", "head", "head"}};
    // Each picture is centred at an offset from its bone. An arm picture is 200 tall and sits 95
    // below its bone, so it turns about a point 5 below its top edge, like a shoulder. The torso
    // reaches from 295 to 535 and overlaps the legs, which end at 300, so no gap opens at the
    // waist.
    s.skins = {
        {"default",
         {{"hair", "hair", 0, 40, 0, partPicture(200, 230, look.hair, "hair", true)},
          {"legs", "legs", 0, 150, 0, partPicture(120, 300, kNavy, "legs", false)},
          {"arm_l", "arm_l", 0, -95, 0, partPicture(46, 200, kPeach, "arm", false)},
          {"arm_r", "arm_r", 0, -95, 0, partPicture(46, 200, kPeach, "arm", false)},
          {"torso", "torso", 0, 115, 0, partPicture(180, 240, look.dress, "model " + n, false)},
          {"head", "head", 0, 80, 0, partPicture(150, 170, kPeach, "head " + n, true)}}}};
    // The periods differ, so two models started together drift out of step and line up again after
    // 12 seconds, which is six swings of one and five of the other.
    const float period = look.number == 1 ? 2.0f : 2.4f;
    // The animation is named after the model, "model1" or "model2", so a player must ask for the
    // matching name. The legs have no swing and stay planted while the hip moves.
    s.animations = {
        {"model" + n,
         {swing("hip", "translate", 6, period, 0, 0, 1), swing("torso", "rotate", 2, period, 0.1f),
          swing("head", "rotate", 4, period, 0.25f), swing("hair", "rotate", 3, period, 0.4f),
          swing("arm_l", "rotate", 8, period, 0), swing("arm_r", "rotate", 8, period, 0.5f)}}};
    return s;
}

void addModels(AssetSink& out) {
    // Number, dress colour, hair colour.
    const ModelLook looks[] = {{1, kPink, kGold}, {2, kSky, kLilac}};
    for (const ModelLook& look : looks) {
        const std::string n = std::to_string(look.number);
        // For number 1 the skeleton goes to "content/home/model1/model_1.json", while its speech
        // bubble below is "content/home/model_1.png", one folder higher.
        writeSpine(out.pack, "content/home/model" + n + "/model_" + n + ".json",
                   modelSkeleton(look));
        out.pack.writePicture("content/home/model_" + n + ".png",
                              bubblePicture(220, 150, kWhite, "model " + n + ": tap again"));
    }
}

void addTitleLayout(AssetSink& out) {
    out.pack.writePicture("studio/studio_ui/home/home_title.png",
                          panelPicture(460, 150, kLemon, "home_title"));
    out.pack.writePicture("studio/studio_ui/home/home_banner.png",
                          buttonPicture(400, 70, kRose, "Choose your model"));
    // Written once and used by both stars here and by both stars of the choice panel's layout.
    out.pack.writePicture("studio/studio_ui/home/home_star.png",
                          particlePicture(64, kGold, "star"));

    LayoutNode root("Node", "root");
    root.size(640, 960);
    LayoutNode title = imageNode("home_title", "studio/studio_ui/home/home_title.png", 320, 840);
    LayoutNode banner = imageNode("home_banner", "studio/studio_ui/home/home_banner.png", 320, 50);
    LayoutNode star1 = imageNode("home_star_1", "studio/studio_ui/home/home_star.png", 70, 880);
    LayoutNode star2 = imageNode("home_star_2", "studio/studio_ui/home/home_star.png", 570, 880);
    // The points repeat the ones given to imageNode above; when a node moves, both must change,
    // and for the title also the keys of its position timeline.
    root.add(keepPercentPosition(title, 320, 840))
        .add(keepPercentPosition(banner, 320, 50))
        .add(keepPercentPosition(star1, 70, 880))
        .add(keepPercentPosition(star2, 570, 880));

    LayoutFile file(root);
    // Frames 50 to 60 belong to neither animation. The timelines below reach their resting values
    // by the end of "in" and start "standby" from the same values, so one can follow the other
    // without a jump.
    file.addAnimation("in", 0, 50);
    file.addAnimation("standby", 60, 180);
    // The title starts at 1100, where its 150-high picture is wholly above the 960 design area,
    // and drops to 840 by frame 40. In "standby" it rises 15 points and returns.
    file.addTimeline("home_title", "position",
                     {key(0, point(320, 1100), "backOut"), key(40, point(320, 840)),
                      key(60, point(320, 840), "sineInOut"), key(120, point(320, 855), "sineInOut"),
                      key(180, point(320, 840))});
    file.addTimeline("home_title", "opacity", {key(0, 0), key(20, 255)});
    // The second key holds the banner invisible until frame 20; without it the fade would begin at
    // frame 0.
    file.addTimeline("home_banner", "opacity", {key(0, 0), key(20, 0), key(50, 255)});
    file.addTimeline("home_banner", "scale",
                     {key(60, point(1, 1), "sineInOut"), key(120, point(1.06f, 1.06f), "sineInOut"),
                      key(180, point(1, 1))});
    for (const char* star : {"home_star_1", "home_star_2"}) {
        // The stars grow from nothing during "in" and make one full turn during "standby", ending
        // at the angle they began with.
        file.addTimeline(star, "scale", {key(0, point(0, 0), "backOut"), key(50, point(1, 1))});
        file.addTimeline(star, "rotation", {key(60, 0), key(180, 360)});
    }
    writeLayout(out, "studio/home.csb", file);
}

void addChoicePanel(AssetSink& out) {
    out.pack.writePicture("studio/studio_ui/home/choice_panel.png",
                          panelPicture(480, 300, kWhite, "home_1 choice panel"));
    LayoutNode root("Node", "root");
    root.size(640, 960);
    LayoutNode panel =
        imageNode("choice_panel", "studio/studio_ui/home/choice_panel.png", 320, 520);
    LayoutNode text("Text", "Text_choice");
    // Measured inside the 480 x 300 panel, so this is its horizontal middle and slightly below its
    // vertical one. As a child, the text follows the panel's scaling.
    text.position(240, 140).anchor(0.5f, 0.5f);
    text.set("text", "Great choice!").set("fontSize", 44).set("color", {236, 64, 122});
    panel.add(text);
    LayoutNode star1 = imageNode("choice_star_1", "studio/studio_ui/home/home_star.png", 110, 660);
    LayoutNode star2 = imageNode("choice_star_2", "studio/studio_ui/home/home_star.png", 530, 660);
    root.add(keepPercentPosition(panel, 320, 520))
        .add(keepPercentPosition(star1, 110, 660))
        .add(keepPercentPosition(star2, 530, 660));

    LayoutFile file(root);
    file.addAnimation("standby", 0, 120);
    // The scale starts and ends at 1 and the stars below make whole turns, so "standby" can repeat
    // smoothly.
    file.addTimeline("choice_panel", "scale",
                     {key(0, point(1, 1), "sineInOut"), key(60, point(1.04f, 1.04f), "sineInOut"),
                      key(120, point(1, 1))});
    file.addTimeline("choice_star_1", "rotation", {key(0, 0), key(120, 360)});
    // Negative, so this star turns against the other one.
    file.addTimeline("choice_star_2", "rotation", {key(0, 0), key(120, -360)});
    writeLayout(out, "studio/home_1.csb", file);
}

void addHeartBurst(AssetSink& out) {
    // Fields not set below keep ParticleConfig's defaults, such as the size variances, the
    // rotation and the blend mode.
    ParticleConfig hearts;
    hearts.maxParticles = 200;
    // Emission stops after 0.2 seconds, unlike the default of -1, which makes this a single burst.
    hearts.duration = 0.2f;
    hearts.angle = 90;
    hearts.angleVariance = 70;
    hearts.speed = 280;
    hearts.speedVariance = 90;
    // Pulls the hearts back down: one launched straight up at 280 slows to a stop after 280 / 320
    // = 0.875 seconds, about 122 points up, and begins to fall shortly before its average life of
    // 1 second ends.
    hearts.gravityY = -320;
    hearts.lifespan = 1.0f;
    hearts.lifespanVariance = 0.3f;
    hearts.startSize = 44;
    hearts.finishSize = 18;
    hearts.positionVarianceX = 60;
    hearts.positionVarianceY = 10;
    hearts.startColor = {1, 0.55f, 0.75f, 1};
    // Only green and blue vary, so green lies between 0.35 and 0.75 and the hearts stay in pink
    // tones with full red and alpha.
    hearts.startColorVariance = {0, 0.2f, 0.2f, 0};
    // Alpha 0 makes the hearts fade out over their life instead of vanishing at once.
    hearts.finishColor = {1, 0.8f, 0.9f, 0};
    // The texture is white so that the colours set above show unaltered when they tint it.
    writeParticle(out.pack, "studio/studio_ui/home/heart_5.plist", hearts, "heart_5.png",
                  particlePicture(64, kWhite, "heart"));
}

void addHomeSounds(AssetSink& out) {
    writeSound(out, "sound/model/Home/title.mp3", voiceLine(330, 6, 1), 1.0f);
    writeSound(out, "sound/bg/ding.mp3", chime({1318.5f}, 0), 0.6f);
    writeSound(out, "sound/model/Home/patical.mp3", chime({1568, 1976, 2349, 2637}, 0.06f), 0.7f);
    std::vector<Note> genie = sweep(300, 1200, 0.5f, Timbre::Voice);
    // The chime's notes are rebuilt before joining the sweep: each starts 0.35 later and gets the
    // Bell timbre, while its length and frequency are kept.
    for (const Note& n : chime({1046.5f, 1318.5f, 1568, 2093}, 0.08f)) {
        genie.push_back({n.start + 0.35f, n.length, n.frequency, 0, 0.4f, Timbre::Bell});
    }
    writeSound(out, "sound/Genie Magic.mp3", genie, 1.0f);
    writeSound(out, "sound/model/Home/model4.mp3", voiceLine(392, 5, 2), 0.9f);
    writeSound(out, "sound/model/Home/model1.mp3", voiceLine(440, 5, 4), 0.9f);
}

}  // namespace

// Writes the home screen's assets in groups that depend on one another just through file paths:
// the choice panel's layout names the star picture that addTitleLayout writes, so the two calls
// belong together.
void addHomeAssets(AssetSink& out) {
    // Taller than the design area, so the tallest phones show no bars.
    out.pack.writePicture("content/home/home_bg.png",
                          backdropPicture(640, kTallestScreenHeight, kSky, kPink, "home_bg"));
    addTitleLayout(out);
    addModels(out);
    addChoicePanel(out);
    // The game centres this picture 10 points in from the top-right corner, so only its
    // lower-left quarter is on screen: the button is drawn there, the rest is left clear.
    Canvas privacy(300, 112);
    // With y going down, (0, 56) is the lower-left quarter of the 300 x 112 canvas. The button's
    // top-right corner thus falls on the canvas centre (150, 56), the point the game places 10 in
    // from the screen corner, so the whole button is visible with that margin.
    privacy.draw(buttonPicture(150, 56, kNavy, "Privacy"), 0, 56);
    out.pack.writePicture("studio/studio_ui/home/btn_PrivacyPolicy.png", privacy);
    addHeartBurst(out);
    addHomeSounds(out);
}

}  // namespace contentgen
