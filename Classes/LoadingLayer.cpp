/*
 * Builds the loading picture and ties its life on screen to the scene controller: the end of the
 * entry reports loading as entered and the layer as ready, and the exit reports loading as over.
 */
#include "LoadingLayer.h"

#include "SceneController.h"
#include "depends/CMVisibleRect.h"
#include "depends/StudioLayer.h"
#include "depends/component/CMAudioUtil.h"
#include "engine/render/Sprite.h"

namespace {

void reportEntryFinished() {
    SceneController* controller = SceneController::getInstance();
    controller->enterLoading();
    controller->setLayerReady(true);
}

}  // namespace

bool LoadingLayer::init() {
    LoadingLayerBase::setEntryFinishedHook(reportEntryFinished);
    if (!LoadingLayerBase::init()) return false;

    // A missing background is skipped and init() still succeeds.
    if (engine::Sprite* background = engine::Sprite::create(kBackground)) {
        CMVisibleRect::setPosition(background, 320, 480, CMVisibleRect::kBorderDesign,
                                   CMVisibleRect::kBorderDesign);
        addChild(background, kBackgroundZOrder);
    }
    m_pStudioLayer = StudioLayer::createWithCSB(kLayout);
    // Without the layout the layer still works, but getStudioLayer() then returns null, so callers
    // have to check it.
    if (m_pStudioLayer) {
        addChild(m_pStudioLayer, kLayoutZOrder);
        m_pStudioLayer->playAction(kLoopTimeline, true);
    }
    return true;
}

void LoadingLayer::onEnter() {
    LoadingLayerBase::onEnter();
    CMAudioUtil::getInstance()->playEffect(kEnterSound, false);
}

void LoadingLayer::onExit() {
    LoadingLayerBase::onExit();
    SceneController::getInstance()->exitLoading();
}
