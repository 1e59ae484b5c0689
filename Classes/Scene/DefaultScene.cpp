/*
 * Shows a logo for a fixed time and then hands over to the home screen. init sends the launch
 * event, places the logo and queues the timed action that leaves; the destructor lets the logo's
 * texture go.
 */
#include "Scene/DefaultScene.h"

#include "SceneEnterController.h"
#include "depends/device/Analytics.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

engine::Scene* DefaultScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (!scene) return nullptr;
    scene->setName(kSceneName);
    if (DefaultScene* splash = DefaultScene::create()) scene->addChild(splash);
    return scene;
}

DefaultScene::~DefaultScene() {
    // The logo is shown once; free its texture with the splash.
    removeAllChildren();
    // The children have to go first: a living sprite still holds its texture, which would then
    // count as used and stay in the cache.
    engine::TextureCache::getInstance().removeUnusedTextures();
}

bool DefaultScene::init() {
    if (!engine::Layer::init()) return false;
    Analytics::sendEvent(kLaunchEvent, "");

    if (engine::Sprite* logo = engine::Sprite::create(kLogo)) {
        const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        logo->setPosition(visible.width / 2, visible.height / 2);
        addChild(logo);
    }
    // Queued whether or not the logo loaded, so a missing picture does not keep the splash on
    // screen.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kShowSeconds), engine::CallFunc::create([] {
            SceneEnterController::getInstance()->enterHomeSceneFromSplash();
        })));
    return true;
}
