#include "LoadingScene.h"

#include "SceneController.h"
#include "engine/render/TextureCache.h"

bool LoadingScene::init() {
    if (!engine::Scene::init()) return false;
    setName(kSceneName);
    SceneController::getInstance()->loadingComplete();
    return true;
}

void LoadingScene::addLoadingLayer(engine::Node* layer) {
    if (!layer || layer->getParent()) return;
    addChild(layer);
}

void LoadingScene::onEnterTransitionDidFinish() {
    // Children first, so the loading layer reports itself ready before the purge.
    engine::Scene::onEnterTransitionDidFinish();
    engine::TextureCache::getInstance().removeUnusedTextures();
}
