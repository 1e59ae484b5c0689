// The map: a strip of four background pieces, lights, shines and a stool laid on it, the five
// place skeletons with their "animation", the place voices and the guide voice.
#include "pictures.h"
#include "shell_assets.h"
#include "spine_writer.h"

namespace contentgen {
namespace {

using namespace palette;

// Strip pieces are taller than the design area so the shines can hang in from above and the
// tallest screens see no gap; the game centres them vertically.
constexpr int kStripHeight = kTallestScreenHeight;
// The floor, where the places stand, starts 144 design points below the middle of the screen.
constexpr float kFloorTop = kStripHeight / 2.0f + 144;

struct Place {
    const char* folder;  // under animation/map/
    const char* title;
    const char* voice;  // under sound/model/map/
    Rgba color;
    float voicePitch;
};

const Place kPlaces[] = {
    {"nail", "nail salon", "map_nail.mp3", kPink, 392},
    {"makeup", "makeup", "map_makeup.mp3", kRose, 440},
    {"dress", "dress-up", "map_dressup.mp3", kLilac, 494},
    {"headermaker", "headpiece", "map_headpiece.mp3", kGold, 523},
    {"photo", "photo", "map_photo.mp3", kSky, 587},
};

void addStrip(AssetSink& out) {
    const struct {
        int number;
        int width;
        const char* label;
    } pieces[] = {{1, 320, "map 1 (left end)"},
                  {2, 1024, "map 2"},
                  {3, 1024, "map 3"},
                  {4, 320, "map 4 (right end)"}};
    for (const auto& piece : pieces) {
        Canvas strip = backdropPicture(piece.width, kStripHeight, {255, 236, 239, 255},
                                       {252, 228, 236, 255}, piece.label, 128);
        // The floor: the lower part, where the places stand.
        strip.fillVerticalGradient({0, kFloorTop, float(piece.width), kStripHeight - kFloorTop},
                                   {215, 204, 200, 255}, {188, 170, 164, 255});
        out.pack.writePicture("content/bg/map/" + std::to_string(piece.number) + ".png", strip);
    }
}

void addParts(AssetSink& out) {
    for (int i = 1; i <= 3; ++i) {
        const std::string name = "light" + std::to_string(i);
        out.pack.writePicture("content/bg/map/parts/" + name + ".png",
                              glowPicture(220, 180, kGold, name));
    }
    for (int i = 1; i <= 8; ++i) {
        const std::string name = "shine" + std::to_string(i);
        out.pack.writePicture("content/bg/map/parts/" + name + ".png",
                              rayPicture(70, 320, kLemon, name));
    }
    out.pack.writePicture("content/bg/map/parts/stool.png",
                          partPicture(140, 110, kPeach, "stool", false));
}

// A booth with a swinging sign and a twinkling star; its origin is the middle of its foot.
SpineSkeleton placeSkeleton(const Place& place) {
    SpineSkeleton s;
    s.width = 280;
    s.height = 380;
    s.bones = {{"root", "", 0, 0, 0, 0},
               {"booth", "root", 0, 0, 0, 230},
               {"sign", "booth", 0, 235, 0, 80},
               {"star", "booth", 105, 320, 0, 40}};
    s.slots = {{"booth", "booth", "booth"}, {"sign", "sign", "sign"}, {"star", "star", "star"}};
    s.skins = {
        {"default",
         {{"booth", "booth", 0, 115, 0, partPicture(260, 230, place.color, place.folder, false)},
          {"sign", "sign", 0, 40, 0,
           buttonPicture(210, 80, darker(place.color, 0.2f), place.title)},
          {"star", "star", 0, 0, 0, particlePicture(64, kGold, "star")}}}};
    s.animations = {
        {"animation",
         {swing("sign", "rotate", 5, 2.0f), swing("star", "scale", 0.18f, 1.0f),
          swing("star", "rotate", 15, 2.0f, 0.25f), swing("booth", "scale", 0.015f, 2.0f, 0.5f)}}};
    return s;
}

void addPlaces(AssetSink& out) {
    int seed = 0;
    for (const Place& place : kPlaces) {
        writeSpine(out.pack, std::string("animation/map/") + place.folder + "/skeleton.json",
                   placeSkeleton(place));
        writeSound(out, std::string("sound/model/map/") + place.voice,
                   voiceLine(place.voicePitch, 5, seed++), 0.9f);
    }
    writeSound(out, "sound/model/map/map_guide.mp3", voiceLine(349, 8, 3), 1.4f);
}

void addEmptyLayout(AssetSink& out) {
    LayoutNode root("Node", "root");
    root.size(640, 960);
    writeLayout(out, "studio/empty.csb", LayoutFile(root));
}

}  // namespace

void addMapAssets(AssetSink& out) {
    addStrip(out);
    addParts(out);
    addPlaces(out);
    addEmptyLayout(out);
}

}  // namespace contentgen
