// What stands on the map: the five places and where each one's booth is.
#include "Scene/map/MapPaths.h"
#include "Scene/map/MapScene.h"
#include "SceneEnterController.h"

namespace {

// Each table row passes only a pointer to its entry method. The controller instance is fetched
// when the place is entered, not while the static table is being built.
void enterController(void (SceneEnterController::*enter)()) {
    (SceneEnterController::getInstance()->*enter)();
}

}  // namespace

// A row's position is the index of its place: _enterScene turns the tapped model's node name into
// a number and reads that row, so "3" runs enterMiniTwo. Adding a place takes a new row and a
// higher kPlaceCount together.
const std::array<MapScene::_ModelInfo, MapScene::kPlaceCount> MapScene::_modelInfos = {{
    {{1276.26f, 588.62f},
     {-91.34f, 0},
     5,
     0.75f,
     false,
     "nail/skeleton",
     "zentor2.0_minigame_nailsalon",
     "map_nail.mp3",
     [] { enterController(&SceneEnterController::enterMiniOne); }},
    {{208.93f, 198.49f},
     {-486.63f, 0},
     5,
     0.85f,
     false,
     "makeup/skeleton",
     "zentor2.0_core_makeup",
     "map_makeup.mp3",
     [] { enterController(&SceneEnterController::enterMakeupScene); }},
    {{694.68f, 489.97f},
     {-889.92f, 0},
     5,
     0.65f,
     false,
     "dress/skeleton",
     "zentor2.0_core_dressup",
     "map_dressup.mp3",
     [] { enterController(&SceneEnterController::enterDressScene); }},
    {{1006.09f, 182.23f},
     {-1899.76f, 0},
     10,
     1.0f,
     false,
     "headermaker/skeleton",
     "zentor2.0_noncore_headpiecedesign",
     "map_headpiece.mp3",
     [] { enterController(&SceneEnterController::enterMiniTwo); }},
    {{1694.1f, 357.0f},
     {-2186.8f, 0},
     15,
     1.0f,
     false,
     "photo/skeleton",
     "zentor2.0_core_photo",
     "map_photo.mp3",
     [] { enterController(&SceneEnterController::enterPhotoScene); }},
}};

bool MapScene::_isFirst = true;
// Static, so the offset _enterScene stores just before the zoom outlives the scene.
engine::Vec2 MapScene::_vScrollOffset;

// The folder "nail/skeleton" gives "animation/map/nail/skeleton.json".
std::string MapScene::_ModelInfo::skeletonFile() const {
    return fillPathPattern("animation/map/%s.json", skeletonFolder);
}

std::string MapScene::_ModelInfo::atlasFile() const {
    return fillPathPattern("animation/map/%s.atlas", skeletonFolder);
}

// soundFile already carries its extension, so the pattern adds none.
std::string MapScene::_ModelInfo::voiceFile() const {
    return fillPathPattern("sound/model/map/%s", soundFile);
}
