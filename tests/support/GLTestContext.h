#pragma once

#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "hosts/common/HeadlessGLContext.h"

namespace testsupport {

// One headless GL context and one renderer for the whole test process, made on first use.
// Null when this machine has no surfaceless EGL (tests then skip, see GL_TEST_REQUIRE).
class GLTestContext {
public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 960;

    // The shared context, current on the calling thread; null when unavailable.
    static host::HeadlessGLContext* context();
    // The shared renderer (screen = the context's framebuffer, projection 640x960), set on
    // the director again at every call (Director::reset() forgets it); null when there is no
    // context.
    static engine::Renderer* renderer();
};

}  // namespace testsupport

// Skips the running test with a clear message when no GL context can be made here.
#define GL_TEST_REQUIRE()                                                                      \
    do {                                                                                       \
        if (!::testsupport::GLTestContext::renderer()) {                                       \
            GTEST_SKIP() << "no headless OpenGL ES context (EGL surfaceless) on this machine"; \
        }                                                                                      \
    } while (0)
