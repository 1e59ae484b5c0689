/*
 * Keeps a stack of scenes and drives the frame around the top one. Scene calls only edit the stack
 * and note the next scene; the switch itself runs after the scheduler and action updates, or at
 * once on the first run. The stack and the running scene hold separate references, so a scene
 * taken off the stack survives until the switch. Ending works the same way: a flag is set, and the
 * teardown runs from the main loop, where no scene callback is on the call stack.
 */
#include "engine/core/Director.h"

#include <algorithm>

#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/Clock.h"
#include "engine/core/GLView.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TransitionScene.h"
#include "engine/events/EventDispatcher.h"

namespace engine {
namespace {
const Size kDefaultDesignSize{640, 960};
}

Director* Director::getInstance() {
    // Never destroyed: objects released at exit may still ask for it.
    static Director* instance = new Director();
    return instance;
}

Director::Director()
    : _scheduler(std::make_unique<Scheduler>()),
      _actionManager(std::make_unique<ActionManager>()),
      _eventDispatcher(std::make_unique<EventDispatcher>()) {}

// Defined here because the header only forward-declares the types its unique_ptr members delete;
// this is where they are complete.
Director::~Director() = default;

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        log("Director::runWithScene: no scene");
        return;
    }
    if (_runningScene || !_sceneStack.empty()) {
        log("Director::runWithScene: a scene runs already; replacing it");
        replaceScene(scene);
        return;
    }
    _ended = false;
    _purgePending = false;
    pushScene(scene);
    setNextScene();
    startAnimation();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        log("Director::replaceScene: no scene");
        return;
    }
    if (_sceneStack.empty()) {
        pushScene(scene);
        return;
    }
    if (scene == _nextScene) return;
    _sendCleanupToScene = true;
    // Retained before the release below, because the scene may already be the top of the stack and
    // that release could free it. Only the top entry changes: [A, B] becomes [A, C].
    scene->retain();
    _sceneStack.back()->release();
    _sceneStack.back() = scene;
    _nextScene = scene;
}

void Director::pushScene(Scene* scene) {
    if (!scene) {
        log("Director::pushScene: no scene");
        return;
    }
    _sendCleanupToScene = false;
    scene->retain();
    _sceneStack.push_back(scene);
    _nextScene = scene;
}

void Director::popScene() {
    if (_sceneStack.empty()) return;
    // This drops the stack's reference only; a scene on show is still held through _runningScene
    // until setNextScene or purge lets it go.
    _sceneStack.back()->release();
    _sceneStack.pop_back();
    if (_sceneStack.empty()) {
        _nextScene = nullptr;
        end();
        return;
    }
    _sendCleanupToScene = true;
    _nextScene = _sceneStack.back();
}

void Director::popToRootScene() {
    if (_sceneStack.size() <= 1) return;
    while (_sceneStack.size() > 1) {
        _sceneStack.back()->release();
        _sceneStack.pop_back();
    }
    _sendCleanupToScene = true;
    _nextScene = _sceneStack.back();
}

void Director::end() {
    // Never at once: end() often comes from a callback of a node that the purge frees.
    _purgePending = true;
}

void Director::pause() {
    _paused = true;
}

void Director::resume() {
    if (!_paused) return;
    _paused = false;
    // Time spent paused is not replayed into actions.
    _useIntervalForNextDelta = true;
}

void Director::startAnimation() {
    _animating = true;
    // mainLoop does not sample the clock while stopped, so after a 10 second stop the measured
    // delta would be 10 seconds. The next frame uses the fixed interval instead.
    _useIntervalForNextDelta = true;
}

void Director::stopAnimation() {
    _animating = false;
}

void Director::setAnimationInterval(double seconds) {
    if (seconds <= 0) {
        log("Director::setAnimationInterval: %g is not a frame interval", seconds);
        return;
    }
    _animationInterval = seconds;
}

bool Director::isRunningTransition() const {
    return dynamic_cast<TransitionScene*>(_runningScene) != nullptr;
}

bool Director::isSceneInStack(const Scene* scene) const {
    return std::find(_sceneStack.begin(), _sceneStack.end(), scene) != _sceneStack.end();
}

Size Director::getWinSize() const {
    return _view ? _view->getDesignResolutionSize() : kDefaultDesignSize;
}

Size Director::getVisibleSize() const {
    return _view ? _view->getVisibleSize() : kDefaultDesignSize;
}

Vec2 Director::getVisibleOrigin() const {
    return _view ? _view->getVisibleOrigin() : Vec2::ZERO;
}

void Director::setOpenGLView(GLView* view) {
    if (view == _view) return;
    if (view) view->retain();
    if (_view) _view->release();
    _view = view;
}

void Director::setNextScene() {
    Scene* next = _nextScene;
    _nextScene = nullptr;
    // A push followed by a pop within one frame leads back to the running scene, which then gets
    // no exit or enter calls.
    if (!next || next == _runningScene) return;
    const bool runningIsTransition = dynamic_cast<TransitionScene*>(_runningScene) != nullptr;
    const bool nextIsTransition = dynamic_cast<TransitionScene*>(next) != nullptr;

    Scene* previous = _runningScene;
    bool nextFinishedEntering = false;
    next->retain();
    // A transition takes the outgoing scene's exit on itself; a plain change does it here.
    if (previous && !nextIsTransition) {
        previous->onExitTransitionDidStart();
        previous->onExit();
        // The incoming scene of a transition entered half-way; now it has arrived, before
        // the transition lets the outgoing scene go. It is the running scene by then, so what
        // it puts on the running scene at that moment (a screen lock) stays with it.
        _runningScene = next;
        if (runningIsTransition && next->isRunning()) {
            next->onEnterTransitionDidFinish();
            nextFinishedEntering = true;
        }
        // Stack membership decides on cleanup: a scene that was pushed over is still in the stack
        // and will return, while a replaced or popped one has left it.
        if (!isSceneInStack(previous)) previous->cleanup();
    }
    _runningScene = next;
    if (!next->isRunning()) {
        next->onEnter();
        next->onEnterTransitionDidFinish();
    } else if (!nextIsTransition && !nextFinishedEntering) {
        next->onEnterTransitionDidFinish();
    }
    if (previous) previous->release();
}

float Director::nextDeltaTime() {
    const double now = Clock::monotonic();
    double delta = now - _lastFrameTime;
    if (_useIntervalForNextDelta) {
        delta = _animationInterval;
        _useIntervalForNextDelta = false;
    }
    _lastFrameTime = now;
    // The clamp matters when another clock is installed: going from a reading of 500 to a virtual
    // clock at 0 would give a delta of -500.
    return static_cast<float>(std::max(0.0, delta));
}

void Director::mainLoop() {
    if (_purgePending) {
        purge(true);
        return;
    }
    if (_ended || !_animating) {
        // The pool is drained on idle frames as well, so objects autoreleased while the loop
        // stands still do not pile up.
        AutoreleasePool::current().clear();
        return;
    }
    _deltaTime = nextDeltaTime();
    if (!_paused) {
        _scheduler->update(_deltaTime);
        // Actions get the time scale applied here: at scale 0.5, a 0.02 second frame advances them
        // by 0.01, while _deltaTime stays 0.02.
        _actionManager->update(_deltaTime * _scheduler->getTimeScale());
    }
    // If end() was called during the updates, the queued scene is never entered; the purge at the
    // bottom of this frame discards it.
    if (_nextScene && !_purgePending) setNextScene();
    drawScene();
    ++_totalFrames;
    AutoreleasePool::current().clear();
    if (_purgePending) purge(true);
}

// Touches are cancelled first, while scenes and listeners still exist to hear of it. Schedules,
// actions and listeners go after the scenes, and the hooks run last, once the pool has let go of
// what the scenes left in it.
void Director::purge(bool cancelTouches) {
    _purgePending = false;
    if (_view && cancelTouches) _view->cancelAllTouches();
    Scene* running = _runningScene;
    if (running) {
        running->onExitTransitionDidStart();
        running->onExit();
        running->cleanup();
    }
    _nextScene = nullptr;
    // The stack is moved to a local so that cleanup code which pops or inspects scenes cannot
    // disturb the loop. It is unwound from the top down, skipping a second cleanup of the running
    // scene.
    auto stack = std::move(_sceneStack);
    _sceneStack.clear();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if (*it != running) (*it)->cleanup();
        (*it)->release();
    }
    _runningScene = nullptr;
    if (running) running->release();
    _scheduler->unscheduleAll();
    _actionManager->removeAllActions();
    _eventDispatcher->removeAllEventListeners();
    _eventDispatcher->setEnabled(true);
    _animating = false;
    _ended = true;
    AutoreleasePool::current().clear();
    // A hook may release the last reference of something that registers another hook.
    for (size_t i = 0; i < _teardownHooks.size(); ++i) {
        // The hook is copied because adding another one during the call can reallocate the vector
        // and destroy the function being run. Reading size() on each pass lets the added hook run
        // in this same teardown.
        const std::function<void()> hook = _teardownHooks[i];
        hook();
    }
    AutoreleasePool::current().clear();
}

void Director::addTeardownHook(std::function<void()> hook) {
    if (hook) _teardownHooks.push_back(std::move(hook));
}

void Director::reset() {
    // Fingers still down are dropped silently: what listened may be gone already.
    purge(false);
    _scheduler->setTimeScale(1.0f);
    setOpenGLView(nullptr);
    _renderer = nullptr;
    _paused = false;
    // purge() has just left the loop stopped and ended; these two lines undo that so the next
    // scene can run.
    _animating = true;
    _ended = false;
    _displayStats = false;
    _useIntervalForNextDelta = true;
    _animationInterval = 1.0 / 60.0;
    _deltaTime = 0;
    _totalFrames = 0;
    _sendCleanupToScene = false;
}

}  // namespace engine
