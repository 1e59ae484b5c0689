/*
 * Builds a scene that shows a place's name and waits for the back key. createScene makes the layer
 * first and gives up if that fails, so the scene it returns holds its layer. The name kept by init
 * decides later, in leave, where the back key leads.
 */
#include "PlaceStandInScene.h"

#include "SceneEnterController.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/Label.h"
#include "myutils/PlainScreen.h"

namespace {

const engine::Color4B kBackgroundColor(58, 64, 82, 255);
const engine::Color3B kTextColor(255, 255, 255);

bool isMap(const std::string& placeName) {
    return placeName == "MapScene";
}

}  // namespace

PlaceStandInScene* PlaceStandInScene::create(const std::string& placeName) {
    return engine::createAutoreleased<PlaceStandInScene>(placeName);
}

engine::Scene* PlaceStandInScene::createScene(const std::string& placeName) {
    PlaceStandInScene* layer = create(placeName);
    if (!layer) return nullptr;
    engine::Scene* scene = engine::Scene::create();
    if (!scene) return nullptr;
    scene->setName(placeName);
    scene->addChild(layer);
    return scene;
}

bool PlaceStandInScene::init(const std::string& placeName) {
    if (!CFLayer::init()) return false;
    _placeName = placeName;
    plainscreen::addBackground(*this, kBackgroundColor);
    plainscreen::addCentredText(*this, placeName, kLabelName, 48, kTextColor);
    return true;
}

bool PlaceStandInScene::onBackKeyDown() {
    leave();
    // True also for a repeated press that leave ignores.
    return true;
}

void PlaceStandInScene::leave() {
    // One change per stand-in, however often the back key is pressed.
    if (_leaving) return;
    // Set before the change is requested and never reset, so a second press during the change
    // cannot request another.
    _leaving = true;
    if (isMap(_placeName)) {
        SceneEnterController::getInstance()->enterHomeScene();
    } else {
        SceneEnterController::getInstance()->enterMapScene();
    }
}

engine::Scene* standInScene(const std::string& placeName) {
    return PlaceStandInScene::createScene(placeName);
}
