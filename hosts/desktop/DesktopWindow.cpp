/*
 * Opens an SDL window with an OpenGL ES 2.0 context and presents it to the engine as a GLView.
 * create() builds the object and open() fills it in stages: attributes, window, context, frame
 * size, renderer. Each stage relies on the one before, and the destructor takes them down in
 * reverse. A failure at any stage leaves the later members null, which the destructor accepts.
 */
#include "hosts/desktop/DesktopWindow.h"

#include <SDL.h>

#include <new>

#include "engine/base/Log.h"
#include "engine/platform/Application.h"

namespace host {

DesktopWindow* DesktopWindow::create(const std::string& title, int width, int height) {
    auto* window = new (std::nothrow) DesktopWindow();
    if (window && window->open(title, width, height)) {
        window->autorelease();
        return window;
    }
    // Reached after a failed open() too, where the destructor releases whatever had been created
    // by then.
    delete window;
    return nullptr;
}

bool DesktopWindow::open(const std::string& title, int width, int height) {
    if (!engine::GLView::init(title, static_cast<float>(width), static_cast<float>(height)))
        return false;
    const engine::GLContextAttrs attrs = engine::Application::getGLContextAttrs();
    // SDL uses these attributes when it creates the window and the context, so they must all be
    // set before SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attrs.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attrs.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attrs.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attrs.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attrs.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attrs.stencil);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    if (!_window) {
        engine::log("desktop: no window: %s", SDL_GetError());
        return false;
    }
    _context = SDL_GL_CreateContext(_window);
    if (!_context) {
        engine::log("desktop: no OpenGL ES 2.0 context: %s", SDL_GetError());
        return false;
    }
    SDL_GL_MakeCurrent(_window, _context);
    SDL_GL_SetSwapInterval(1);
    int drawableWidth = width, drawableHeight = height;
    // The frame size is taken from the drawable in pixels, which can differ from the requested
    // window size on a high-DPI display.
    SDL_GL_GetDrawableSize(_window, &drawableWidth, &drawableHeight);
    setFrameSize(static_cast<float>(drawableWidth), static_cast<float>(drawableHeight));
    // The renderer is set up last because its init() needs the new context to be current.
    _renderer = std::make_unique<engine::Renderer>();
    _renderer->setDefaultFramebuffer(0);
    return _renderer->init();
}

DesktopWindow::~DesktopWindow() {
    // Members are destroyed after this body has run, so without the explicit reset the renderer
    // would outlive its context.
    _renderer.reset();  // its GL objects go while the context is still there
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
}

void DesktopWindow::swapBuffers() {
    // With the swap interval of 1 set in open(), this normally waits for the display's vertical
    // sync.
    SDL_GL_SwapWindow(_window);
}

void DesktopWindow::makeCurrent() {
    SDL_GL_MakeCurrent(_window, _context);
}

}  // namespace host
