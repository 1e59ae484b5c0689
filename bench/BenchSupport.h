#pragma once

// Setup the benchmark programs share. Header-only: every bench/*.cpp is a program of its own.

#include <memory>

#include "engine/render/Renderer.h"
#include "hosts/common/HeadlessGLContext.h"

namespace bench {

// A headless GL context and a renderer that draws into its framebuffer.
struct HeadlessRenderer {
    std::unique_ptr<host::HeadlessGLContext> context;
    std::unique_ptr<engine::Renderer> renderer;
};

// Opens a width x height headless context and a renderer whose viewport covers it; false when
// either cannot start (the benchmark then reports an error instead of measuring).
inline bool startHeadlessRenderer(HeadlessRenderer& gl, int width, int height) {
    gl.context = host::HeadlessGLContext::create(width, height);
    if (!gl.context) return false;
    gl.renderer = std::make_unique<engine::Renderer>();
    if (!gl.renderer->init()) return false;
    gl.renderer->setDefaultFramebuffer(gl.context->framebuffer());
    gl.renderer->setViewport(0, 0, width, height);
    return true;
}

}  // namespace bench
