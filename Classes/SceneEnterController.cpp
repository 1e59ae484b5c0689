#include "SceneEnterController.h"

#include "LoadingLayer.h"
#include "LoadingScene.h"
#include "PlaceStandInScene.h"
#include "Scene/HomeScene.h"
#include "Scene/headwear/NecklaceScene.h"
#include "Scene/map/MapScene.h"
#include "base/GameData.h"
#include "depends/PopDialog.h"
#include "engine/base/Log.h"
#include "engine/core/TransitionScene.h"

namespace {

// Every destination fades in through black.
engine::Scene* fadeInto(engine::Scene* destination) {
    if (!destination) {
        engine::log("SceneEnterController: the destination scene could not be built");
        return nullptr;
    }
    return engine::TransitionFade::create(SceneEnterController::kFadeSeconds, destination);
}

// One builder per destination; a place that is not built yet shows its stand-in.
engine::Scene* buildHomeScene() {
    return HomeScene::createScene();
}
engine::Scene* buildMapScene() {
    return MapScene::scene();
}
engine::Scene* buildMakeUpScene() {
    return standInScene("MakeUpScene");
}
engine::Scene* buildDressUpScene() {
    return standInScene("DressUpScene");
}
engine::Scene* buildPhotoScene() {
    return standInScene("PhotoScene");
}
engine::Scene* buildNailPresetScene() {
    return standInScene("NailPresetScene");
}
engine::Scene* buildNecklaceScene() {
    return NecklaceScene::scene();
}

}  // namespace

void SceneEnterController::enterHomeSceneFromSplash() {
    PopDialog::clearDialog();
    transitionScene([] { return fadeInto(buildHomeScene()); });
}

void SceneEnterController::enterHomeScene() {
    transitionScene([] { return fadeInto(buildHomeScene()); });
}

void SceneEnterController::enterMapScene() {
    transitionScene([] { return fadeInto(buildMapScene()); });
    // The old scene is still fading out; the map must find a fresh record.
    GameData::getInstance()->clearAllData();
}

void SceneEnterController::enterMakeupScene() {
    transitionScene([] { return fadeInto(buildMakeUpScene()); });
}

void SceneEnterController::enterDressScene() {
    transitionScene([] { return fadeInto(buildDressUpScene()); });
}

void SceneEnterController::enterPhotoScene() {
    transitionScene([] { return fadeInto(buildPhotoScene()); });
}

void SceneEnterController::enterMiniOne() {
    transitionScene([] { return fadeInto(buildNailPresetScene()); });
}

void SceneEnterController::enterMiniTwo() {
    transitionScene([] { return fadeInto(buildNecklaceScene()); });
}

void SceneEnterController::transitionScene(const SceneController::SceneFactory& factory) {
    LoadingScene* loadingScene = LoadingScene::create();
    LoadingLayer* loadingLayer = LoadingLayer::create();
    if (!loadingScene) {
        engine::log("SceneEnterController: no loading scene, the change is dropped");
        return;
    }
    loadingScene->addLoadingLayer(loadingLayer);
    SceneController* controller = SceneController::getInstance();
    controller->setNextScene(factory);
    controller->replaceScene(engine::TransitionFade::create(kFadeSeconds, loadingScene));
}
