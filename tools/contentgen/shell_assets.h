// The parts of the game shell's asset list (splash, loading, home, map, top bar, dialog).
#pragma once

#include "scene_assets.h"

namespace contentgen {

// The click every layout button of the shell plays.
constexpr const char* kButtonSound = "sound/ui/button_common2.mp3";
// The music of the home screen, the map, the shop and the photo scene.
constexpr const char* kHomeMusic = "sound/bg/home_map_shop_photo_bg.mp3";

void addHomeAssets(AssetSink& out);
void addMapAssets(AssetSink& out);
void addTopBarAssets(AssetSink& out);
void addDialogAssets(AssetSink& out);
void addTestArmatureAssets(AssetSink& out);

}  // namespace contentgen
