#pragma once

#include <memory>
#include <string>

#include "engine/core/GLView.h"
#include "engine/render/Renderer.h"

struct SDL_Window;
typedef void* SDL_GLContext;

namespace host {

// The desktop's window and its OpenGL ES 2.0 context, as the game's graphics view, with the
// renderer that draws into the window (it lives exactly as long as the context).
class DesktopWindow : public engine::GLView {
public:
    // Null (with a log line) when SDL has no display or no GL ES context.
    static DesktopWindow* create(const std::string& title, int width, int height);
    ~DesktopWindow() override;

    void swapBuffers() override;
    void makeCurrent() override;
    SDL_Window* window() const { return _window; }
    engine::Renderer* getRenderer() const { return _renderer.get(); }

private:
    DesktopWindow() = default;
    bool open(const std::string& title, int width, int height);

    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
    std::unique_ptr<engine::Renderer> _renderer;
};

}  // namespace host
