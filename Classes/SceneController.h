#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "engine/core/Clock.h"

namespace engine {
class Scene;
}

// Carries every scene change through the loading scene. A change fades into a loading scene
// and polls four times a second; the loading scene is left once a minimum number of
// wall-clock seconds has passed and the loading layer has finished its entry, or at the latest
// after a maximum. Only then is the destination built, so the previous scene is already gone.
class SceneController : public engine::Ref {
public:
    using SceneFactory = std::function<engine::Scene*()>;

    static SceneController* getInstance();

    ~SceneController() override;

    // Starts a change into `scene` (normally a fade into a loading scene) right away, whatever
    // is running. A request while a change is under way restarts the count; the poll stays one.
    virtual void replaceScene(engine::Scene* scene);
    // Runs the destination factory; null when none is set.
    virtual engine::Scene* getNextScene();
    virtual void setNextScene(const SceneFactory& factory);
    // The poll.
    virtual void timeCheckSchedule(float dt);
    // Leaves the loading scene; false while a transition runs, so a later poll tries again.
    virtual bool gotoNextScene();
    virtual void checkGotoNext();

    void loadingComplete() { _loaded = true; }
    void setLayerReady(bool ready) { _layerReady = ready; }

    void enterLoading() { _inLoading = true; }
    void exitLoading() { _inLoading = false; }
    bool isInloading() const { return _inLoading; }

    void enterBackground() { _inBackground = true; }
    void enterForeground() { _inBackground = false; }
    bool isEnterBackground() const { return _inBackground; }

    // Whether a change is under way (the poll is scheduled).
    bool isChanging() const;

    static constexpr float kPollInterval = 0.25f;
    static constexpr const char* kPollKey = "SceneController::timeCheckSchedule";
    static constexpr const char* kNotLoadingSceneMessage =
        "当前场景不是LoadingScene类,直接调用popScene弹出";

private:
    SceneController() = default;

    float _loadingMaxTime = 5.0f;
    float _loadingMinTime = 2.0f;
    SceneFactory _nextScene;
    bool _loaded = false;
    bool _minTimeReached = false;
    bool _layerReady = false;
    bool _inBackground = false;
    bool _inLoading = false;
    engine::WallTime _startTime{};
};
