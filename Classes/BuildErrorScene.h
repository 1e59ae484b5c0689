#pragma once

#include <string>

#include "depends/CFLayer.h"

namespace engine {
class Scene;
}

// Shown in place of a screen that could not be built (its layout file is missing or broken):
// a plain screen that says which screen and which file, so the player is never left on a
// black or empty one. The back key leads to the home screen; when the home screen itself is
// what could not be built, it ends the game.
class BuildErrorScene : public CFLayer {
public:
    // `sceneName` is the screen that failed, `missing` what it needed (may be empty when the
    // cause is not known).
    static BuildErrorScene* create(const std::string& sceneName, const std::string& missing);
    // A scene named "BuildErrorScene" holding the error screen.
    static engine::Scene* createScene(const std::string& sceneName, const std::string& missing);

    bool init(const std::string& sceneName, const std::string& missing);
    bool onBackKeyDown() override;

    const std::string& getFailedScene() const { return _sceneName; }
    const std::string& getMissing() const { return _missing; }
    // Whether the back key ends the game (the home screen is what failed).
    bool backKeyQuits() const;
    // The text on the screen.
    std::string message() const;

    static constexpr const char* kSceneName = "BuildErrorScene";
    static constexpr const char* kMessageLabel = "errorMessage";
    static constexpr const char* kHomeSceneName = "HomeScene";

private:
    std::string _sceneName;
    std::string _missing;
    bool _leaving = false;
};
