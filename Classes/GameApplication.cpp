/*
 * Brings the engine up at launch and passes the move to the background and back on to animation,
 * sound and the scene controller. At launch, runtime classes, view, search paths, design rectangle
 * and audio settings are set up in turn, and the first scene runs last because it may rely on them
 * all. The background and foreground handlers form a pair: what one stops or pauses the other
 * starts again.
 */
#include "GameApplication.h"

#include <memory>

#include "LoadingLayer.h"
#include "MyEffect/GameRuntimeClasses.h"
#include "Scene/DefaultScene.h"
#include "SceneController.h"
#include "depends/CMVisibleRect.h"
#include "depends/component/CMAudioUtil.h"
#include "depends/module/FrameworkRuntimeClasses.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/core/Scene.h"
#include "engine/platform/FileUtils.h"

GameApplication* makeover_main() {
    engine::log("D/main: %s", __func__);
    // The application lives until the process ends.
    static std::unique_ptr<GameApplication> application;
    // The static pointer keeps ownership, so callers get a plain pointer they must not delete.
    if (!application) application = std::make_unique<GameApplication>();
    return application.get();
}

void GameApplication::initGLContextAttrs() {
    engine::GLContextAttrs attrs;
    attrs.red = 8;
    attrs.green = 8;
    attrs.blue = 8;
    attrs.alpha = 8;
    attrs.depth = 24;
    attrs.stencil = 8;
    setGLContextAttrs(attrs);
}

bool GameApplication::applicationDidFinishLaunching() {
    // Effects and logics are entered by name before any tool table is read.
    registerFrameworkRuntimeClasses();
    registerGameRuntimeClasses();
    engine::Director* director = engine::Director::getInstance();
    // A view that is already set is kept; the name and size given here apply only to one made now.
    if (!director->getOpenGLView()) {
        director->setOpenGLView(engine::GLView::create(kViewName, kDesignWidth, kDesignHeight));
    }
    engine::FileUtils& files = engine::FileUtils::getInstance();
    // Both paths are in place before the audio settings and the first scene are loaded.
    files.addSearchPath("content/");
    files.addSearchPath("studio/");
    CMVisibleRect::setupVisibleRect(kDesignWidth, kDesignHeight);
    CMAudioUtil::getInstance()->loadAudioConfig();
    director->setDisplayStats(false);
    // The interval is in seconds per frame: 1.0 / 60 is about 0.0167.
    director->setAnimationInterval(1.0 / kFramesPerSecond);
    // The framework's loading-layer base keeps this one until the first change makes another.
    LoadingLayer::create();
    director->runWithScene(DefaultScene::scene());
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    SceneController::getInstance()->enterBackground();
    engine::AudioEngine::getInstance().pauseBackgroundMusic();
    engine::AudioEngine::getInstance().pauseAllEffects();
}

void GameApplication::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    engine::AudioEngine::getInstance().resumeBackgroundMusic();
    engine::AudioEngine::getInstance().resumeAllEffects();
    // The controller hears of the return last, when animation and sound have already been told to
    // go on.
    SceneController::getInstance()->enterForeground();
}
