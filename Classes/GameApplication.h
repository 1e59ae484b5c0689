#pragma once

#include "engine/platform/Application.h"

// The game's application object: the engine starts the game, sends it to the background and
// brings it back through it. One per process, made by makeover_main().
class GameApplication : public engine::Application {
public:
    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    static constexpr const char* kViewName = "QVRN1065";
    static constexpr float kDesignWidth = 640;
    static constexpr float kDesignHeight = 960;
    static constexpr float kFramesPerSecond = 60;
};

// The library's start hook: the host calls it once, before it makes its graphics context.
// Logs under "main" and creates the application (a second call gives the same one).
GameApplication* makeover_main();
