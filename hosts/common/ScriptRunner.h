#pragma once

#include <functional>
#include <string>

#include "hosts/common/HeadlessScript.h"

namespace engine {
class VirtualClock;
class Image;
}  // namespace engine

namespace host {

// Plays a headless script against the running game: each step turns into virtual time,
// injected fingers, the back key, lifecycle calls or screenshots. Frames are 1/60 s.
class ScriptRunner {
public:
    struct Hooks {
        std::function<void()> frame;                // advance one frame (clock + main loop)
        std::function<engine::Image()> readScreen;  // the screen as the player sees it
        std::function<void()> enterBackground;
        std::function<void()> enterForeground;
    };

    ScriptRunner(Hooks hooks, std::string outputFolder);

    // Runs every step; false with `error()` set at the first step that fails.
    // Stops early (successfully) when the game ends itself.
    bool run(const Script& script);
    const std::string& error() const { return _error; }
    int framesRun() const { return _frames; }

    static constexpr double kFrameSeconds = 1.0 / 60.0;
    static constexpr float kDefaultSceneWaitSeconds = 15.0f;

private:
    bool runStep(const ScriptStep& step);
    void frames(int count);
    void waitSeconds(float seconds);
    void touch(int phase, int id, float x, float y);
    void drag(const ScriptStep& step);
    void backKey();
    bool screenshot(const ScriptStep& step);
    bool expectScene(const ScriptStep& step);
    bool fail(const ScriptStep& step, const std::string& message);

    Hooks _hooks;
    std::string _outputFolder;
    std::string _error;
    int _frames = 0;
};

// The name of the scene the player sees: the running scene's, or "" during a transition.
std::string visibleSceneName();

}  // namespace host
