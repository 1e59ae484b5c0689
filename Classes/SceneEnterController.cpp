#include "SceneEnterController.h"

#include "BuildErrorScene.h"
#include "LoadingLayer.h"
#include "LoadingScene.h"
#include "Scene/DressUpScene.h"
#include "Scene/HomeScene.h"
#include "Scene/MakeUpScene.h"
#include "Scene/PhotoScene.h"
#include "Scene/headwear/NecklaceScene.h"
#include "Scene/map/MapScene.h"
#include "Scene/nailpreset/NailPresetScene.h"
#include "base/GameData.h"
#include "depends/PopDialog.h"
#include "engine/base/Log.h"
#include "engine/core/TransitionScene.h"

namespace {

// Every destination fades in through black. One that cannot be built is replaced by a screen
// that says so (naming the file it needed, when there is one to name), whose back key leads
// home: the player is never left on a black screen.
engine::Scene* fadeInto(engine::Scene* destination, const char* sceneName,
                        const char* neededFile = "") {
    if (!destination) {
        engine::log("SceneEnterController: %s could not be built", sceneName);
        destination = BuildErrorScene::createScene(sceneName, neededFile);
        if (!destination) return nullptr;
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
    return MakeUpScene::scene();
}
engine::Scene* buildDressUpScene() {
    return DressUpScene::scene();
}
engine::Scene* buildPhotoScene() {
    return PhotoScene::scene();
}
engine::Scene* buildNailPresetScene() {
    return NailPresetScene::scene();
}
engine::Scene* buildNecklaceScene() {
    return NecklaceScene::scene();
}

}  // namespace

void SceneEnterController::enterHomeSceneFromSplash() {
    PopDialog::clearDialog();
    transitionScene(
        [] { return fadeInto(buildHomeScene(), HomeScene::kSceneName, HomeScene::kLayoutFile); });
}

void SceneEnterController::enterHomeScene() {
    transitionScene(
        [] { return fadeInto(buildHomeScene(), HomeScene::kSceneName, HomeScene::kLayoutFile); });
}

void SceneEnterController::enterMapScene() {
    transitionScene(
        [] { return fadeInto(buildMapScene(), MapScene::kSceneName, MapScene::kLayoutFile); });
    // The old scene is still fading out; the map must find a fresh record.
    GameData::getInstance()->clearAllData();
}

void SceneEnterController::enterMakeupScene() {
    transitionScene([] { return fadeInto(buildMakeUpScene(), "MakeUpScene"); });
}

void SceneEnterController::enterDressScene() {
    transitionScene([] { return fadeInto(buildDressUpScene(), "DressUpScene"); });
}

void SceneEnterController::enterPhotoScene() {
    transitionScene([] { return fadeInto(buildPhotoScene(), "PhotoScene"); });
}

void SceneEnterController::enterMiniOne() {
    transitionScene([] {
        return fadeInto(buildNailPresetScene(), NailPresetScene::kSceneName,
                        NailPresetScene::kLayoutFile);
    });
}

void SceneEnterController::enterMiniTwo() {
    transitionScene([] { return fadeInto(buildNecklaceScene(), "NecklaceScene"); });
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
