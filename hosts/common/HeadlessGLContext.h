#pragma once

#include <GLES2/gl2.h>

#include <memory>

namespace engine {
class Image;
}

namespace host {

// An OpenGL ES 2.0 context with no window, on Mesa's surfaceless EGL platform. There is no
// window surface to draw to, so the context owns a framebuffer object (RGBA8 colour, 24-bit
// depth, 8-bit stencil) that plays the part of the screen: hand framebuffer() to the renderer
// as its default target. Contexts of one process share textures, buffers and shaders (GL
// never shares framebuffers, so a render texture belongs to the context that made it).
class HeadlessGLContext {
public:
    // Null (with a log line saying why) when EGL, the platform or the context is unavailable.
    static std::unique_ptr<HeadlessGLContext> create(int width, int height);
    ~HeadlessGLContext();

    HeadlessGLContext(const HeadlessGLContext&) = delete;
    HeadlessGLContext& operator=(const HeadlessGLContext&) = delete;

    bool makeCurrent();
    GLuint framebuffer() const { return _framebuffer; }
    int width() const { return _width; }
    int height() const { return _height; }

    // Waits for every queued GL command (the stand-in for swapping buffers).
    void finish();
    // The screen framebuffer's pixels, top row first.
    engine::Image readPixels() const;

private:
    HeadlessGLContext() = default;
    bool initDisplay();
    bool initContext();
    bool initFramebuffer(int width, int height);

    void* _display = nullptr;  // EGLDisplay
    void* _context = nullptr;  // EGLContext
    GLuint _framebuffer = 0;
    GLuint _colorBuffer = 0;
    GLuint _depthStencilBuffer = 0;
    int _width = 0;
    int _height = 0;
};

}  // namespace host
