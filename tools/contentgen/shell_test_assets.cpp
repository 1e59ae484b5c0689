// A small hand armature for the node helper's bone tests: a palm and five nails
// "f_nail_1".."f_nail_5", the last one with a setup scale of 0.8.
#include "armature_writer.h"
#include "pictures.h"
#include "shell_assets.h"

namespace contentgen {

void addTestArmatureAssets(AssetSink& out) {
    const std::string folder = "content/test/hand/";
    out.pack.writePicture(folder + "palm.png",
                          partPicture(200, 240, palette::kPeach, "palm", false));
    Armature hand{
        "hand",
        {{"root", "", 0, 0, 0, 1, 1, 0, {}}, {"palm", "root", 0, 0, 0, 1, 1, 0, {"palm.png"}}},
        {}};
    const float fingerX[] = {-80, -40, 0, 40, 80};
    ArmatureMovement play{"play", 60, true, {}};
    for (int i = 1; i <= 5; ++i) {
        const std::string name = "f_nail_" + std::to_string(i);
        const std::string picture = "nail_" + std::to_string(i) + ".png";
        out.pack.writePicture(folder + picture,
                              partPicture(36, 48, palette::kRose, std::to_string(i), true));
        const float scale = i == 5 ? 0.8f : 1.0f;
        hand.bones.push_back({name, "palm", fingerX[i - 1], 140, 0, scale, scale, i, {picture}});
    }
    play.bones.push_back({"palm", {{0, 0, 0, 0}, {30, 0, 0, 3}, {60, 0, 0, 0}}});
    hand.movements.push_back(play);
    writeArmatures(out.pack, folder + "hand.ExportJson", {hand});
}

}  // namespace contentgen
