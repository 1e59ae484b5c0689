/*
 * Takes a scene change through two replacements: first into the scene handed in, then on to the
 * one the stored factory builds. Starting a change resets the time and layer flags, notes the
 * clock and schedules a keyed poll. The poll opens the gates as time passes, while the loading
 * side reports through the setters. Once all the gates are open it tries to leave, and it is
 * unscheduled when that succeeds.
 */
#include "SceneController.h"

#include "LoadingScene.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"

namespace {

engine::Scheduler& scheduler() {
    return *engine::Director::getInstance()->getScheduler();
}

}  // namespace

SceneController* SceneController::getInstance() {
    // Lives as long as the process: scenes and timers may reach it at any moment.
    static SceneController* instance = new SceneController();
    return instance;
}

SceneController::~SceneController() {
    scheduler().unschedule(kPollKey, this);
}

void SceneController::setNextScene(const SceneFactory& factory) {
    _nextScene = factory;
}

engine::Scene* SceneController::getNextScene() {
    if (!_nextScene) return nullptr;
    return _nextScene();
}

void SceneController::replaceScene(engine::Scene* scene) {
    _minTimeReached = false;
    _layerReady = false;
    engine::Director::getInstance()->replaceScene(scene);
    _startTime = engine::Clock::now();
    // The key and target together identify the poll for isChanging and for unscheduling.
    scheduler().schedule([this](float dt) { timeCheckSchedule(dt); }, this, kPollInterval, false,
                         kPollKey);
}

bool SceneController::isChanging() const {
    return scheduler().isScheduled(kPollKey, this);
}

void SceneController::timeCheckSchedule(float /*dt*/) {
    // Whole seconds only: the count moves on at each roll-over of the clock's seconds.
    const float elapsed = static_cast<float>(engine::Clock::now().seconds - _startTime.seconds);
    // A start at 10.9 counts from 10, so at 12.0 the elapsed value is already 2.
    if (elapsed >= _loadingMinTime) _minTimeReached = true;
    if (elapsed >= _loadingMaxTime) {
        _loaded = true;
        _layerReady = true;
    }
    checkGotoNext();
}

void SceneController::checkGotoNext() {
    if (!(_minTimeReached && _loaded && _layerReady)) return;
    _layerReady = false;
    if (gotoNextScene()) scheduler().unschedule(kPollKey, this);
}

bool SceneController::gotoNextScene() {
    engine::Director* director = engine::Director::getInstance();
    if (director->isRunningTransition()) return false;
    exitLoading();
    if (dynamic_cast<LoadingScene*>(director->getRunningScene())) {
        // With no factory, or one that returns null, the loading scene is popped instead.
        if (engine::Scene* next = getNextScene()) {
            director->replaceScene(next);
        } else {
            director->popScene();
        }
        // Dropped after use, so a later change cannot run an old factory.
        _nextScene = nullptr;
    } else {
        engine::log("%s", kNotLoadingSceneMessage);
        director->popScene();
    }
    return true;
}
