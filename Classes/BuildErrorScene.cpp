/*
 * Puts a message layer into a scene of its own and gives it a single way out through the back key.
 * createScene() calls create(), which passes both strings on to init(), where the text is logged
 * and laid out. One test, whether the failed screen was the home screen, decides both the last
 * line of the text and what the key does, so the two agree.
 */
#include "BuildErrorScene.h"

#include "SceneEnterController.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "myutils/PlainScreen.h"

namespace {

const engine::Color4B kBackgroundColor(40, 30, 36, 255);
const engine::Color3B kTextColor(255, 236, 236);
constexpr float kFontSize = 30;
constexpr float kMargin = 40;

}  // namespace

BuildErrorScene* BuildErrorScene::create(const std::string& sceneName, const std::string& missing) {
    return engine::createAutoreleased<BuildErrorScene>(sceneName, missing);
}

engine::Scene* BuildErrorScene::createScene(const std::string& sceneName,
                                            const std::string& missing) {
    // The layer comes first, so when it fails the result is null and no empty scene is made.
    BuildErrorScene* layer = create(sceneName, missing);
    engine::Scene* scene = layer ? engine::Scene::create() : nullptr;
    if (!scene) return nullptr;
    scene->setName(kSceneName);
    scene->addChild(layer);
    return scene;
}

bool BuildErrorScene::init(const std::string& sceneName, const std::string& missing) {
    if (!CFLayer::init()) return false;
    // message() reads both fields, so they are filled before the log line and the label ask for
    // it.
    _sceneName = sceneName;
    _missing = missing;
    engine::log("BuildErrorScene: %s", message().c_str());

    const float width = engine::Director::getInstance()->getVisibleSize().width;
    plainscreen::addBackground(*this, kBackgroundColor);
    plainscreen::addCentredText(*this, message(), kMessageLabel, kFontSize, kTextColor,
                                width - 2 * kMargin);
    return true;
}

// An exact comparison: any name other than "HomeScene", the empty one included, makes the key lead
// home.
bool BuildErrorScene::backKeyQuits() const {
    return _sceneName == kHomeSceneName;
}

std::string BuildErrorScene::message() const {
    std::string text = "Sorry, the " + _sceneName + " screen could not be opened";
    // With "Shop" and "shop.csb" this gives: Sorry, the Shop screen could not be opened:
    // "shop.csb" is missing or broken.
    text += _missing.empty() ? "." : ": \"" + _missing + "\" is missing or broken.";
    text += backKeyQuits() ? "\n\nPress back to close the game."
                           : "\n\nPress back to return to the home screen.";
    return text;
}

bool BuildErrorScene::onBackKeyDown() {
    // One way out, however often the key is pressed.
    if (_leaving) return true;
    _leaving = true;
    if (backKeyQuits()) {
        engine::Director::getInstance()->end();
    } else {
        SceneEnterController::getInstance()->enterHomeScene();
    }
    return true;
}
