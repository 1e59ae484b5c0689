#pragma once

#include "hosts/common/HostOptions.h"

namespace engine {
class GLView;
class Renderer;
}  // namespace engine

class GameApplication;

namespace host {

// What both hosts do around the game: the asset root and writable folder, the start hook,
// the renderer on the host's context, the view given to the director before launch (so the
// game makes no view of its own), and the launch itself. Tear-down order is the reverse.
class GameHost {
public:
    // Call the start hook and set up files; the GL context is the caller's, made after this
    // (the game names the context attributes it wants through the application).
    explicit GameHost(const HostOptions& options);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // With the host's context current: the view's renderer and the view to the director
    // (both stay the caller's), then the game's launch.
    bool launch(engine::GLView* view, engine::Renderer* renderer);

    // One frame of the game (the clock has already moved).
    void frame();
    void enterBackground();
    void enterForeground();

    GameApplication& application() { return *_application; }

private:
    GameApplication* _application = nullptr;  // lives for the process, as the start hook made it
    engine::GLView* _view = nullptr;
    engine::Renderer* _renderer = nullptr;
};

}  // namespace host
