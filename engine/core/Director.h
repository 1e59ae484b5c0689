#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class Renderer;
class Scene;
class Scheduler;

// Runs one scene at a time and drives the frame. One per process.
class Director {
public:
    static Director* getInstance();

    // Starts the game with `scene` (at once when nothing runs yet).
    void runWithScene(Scene* scene);
    // Scene changes below take effect in the next frame, after the scheduler tick.
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    // Popping the last scene ends the game loop.
    void popScene();
    void popToRootScene();
    // Stops the game loop. The teardown (scenes exit and are released; schedules, actions
    // and listeners go) happens at the end of the frame, or in the next mainLoop when called
    // between frames, never inside the call: end() often comes from a callback of a node the
    // teardown frees.
    void end();
    // True from the end() call on (hosts leave their loop); mainLoop then only tears down.
    bool hasEnded() const { return _ended || _purgePending; }

    // While paused, schedules and actions stand still; drawing and events go on.
    void pause();
    void resume();
    bool isPaused() const { return _paused; }

    void startAnimation();
    void stopAnimation();
    bool isAnimating() const { return _animating; }
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return _animationInterval; }

    Scene* getRunningScene() const { return _runningScene; }
    Scene* getNextScene() const { return _nextScene; }
    bool isRunningTransition() const;
    size_t getSceneStackSize() const { return _sceneStack.size(); }
    bool isSceneInStack(const Scene* scene) const;
    // Whether the scene being replaced gets cleanup() (replaceScene) or not (pushScene).
    bool isSendCleanupToScene() const { return _sendCleanupToScene; }

    // Design size; 640x960 without a view.
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return _view; }
    // Not owned: whoever sets it keeps it alive until it sets null (reset() forgets it).
    void setRenderer(Renderer* renderer) { _renderer = renderer; }
    Renderer* getRenderer() const { return _renderer; }
    void setDisplayStats(bool display) { _displayStats = display; }
    bool isDisplayStats() const { return _displayStats; }

    Scheduler* getScheduler() const { return _scheduler.get(); }
    ActionManager* getActionManager() const { return _actionManager.get(); }
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher.get(); }

    // One frame: scheduler tick and actions, scene change, drawing, autorelease pool drain.
    void mainLoop();
    // Delta of the last frame, in seconds before the scheduler's time scale.
    float getDeltaTime() const { return _deltaTime; }
    unsigned getTotalFrames() const { return _totalFrames; }

    // For tests: drops every scene, schedule, action and listener, forgets the view and the
    // renderer and puts the defaults back (running, 1/60 s, not paused).
    void reset();

    // Runs `hook` at every teardown (end() and reset()), after the scenes are gone: caches that
    // keep GL objects or nodes in statics empty themselves there, so that nothing outlives the
    // GL context the host closes after the game ends. Hooks stay registered for the process
    // and run in the order they were added.
    void addTeardownHook(std::function<void()> hook);

private:
    Director();
    ~Director();

    void setNextScene();
    void drawScene();
    void purge(bool cancelTouches);
    float nextDeltaTime();

    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<ActionManager> _actionManager;
    std::unique_ptr<EventDispatcher> _eventDispatcher;
    GLView* _view = nullptr;  // retained
    Renderer* _renderer = nullptr;

    std::vector<Scene*> _sceneStack;  // each retained
    Scene* _runningScene = nullptr;   // retained
    Scene* _nextScene = nullptr;      // not retained: the stack holds it
    bool _sendCleanupToScene = false;

    bool _paused = false;
    bool _animating = true;
    bool _ended = false;
    bool _purgePending = false;
    bool _displayStats = false;
    bool _useIntervalForNextDelta = true;
    double _animationInterval = 1.0 / 60.0;
    double _lastFrameTime = 0;
    float _deltaTime = 0;
    unsigned _totalFrames = 0;
    std::vector<std::function<void()>> _teardownHooks;
};

}  // namespace engine
