/*
 * Makes the GL context and renderer once, on the first call of either accessor, and hands out the
 * same pair afterwards. Callers get plain pointers and must not delete them.
 */
#include "GLTestContext.h"

#include <memory>

#include "engine/core/Director.h"

namespace testsupport {
namespace {

struct Shared {
    std::unique_ptr<host::HeadlessGLContext> context;
    std::unique_ptr<engine::Renderer> renderer;
    // Remembers a failed attempt too, so later calls return null without trying again.
    bool tried = false;
};

// Kept until the process ends; destroying GL objects from static destructors races the
// driver's own teardown, so the context is deliberately never freed.
Shared& shared() {
    static Shared* instance = new Shared();
    if (!instance->tried) {
        instance->tried = true;
        instance->context =
            host::HeadlessGLContext::create(GLTestContext::kWidth, GLTestContext::kHeight);
        if (instance->context) {
            auto renderer = std::make_unique<engine::Renderer>();
            // A renderer that fails to initialise is dropped, so renderer() can be null while
            // context() is not.
            if (renderer->init()) {
                renderer->setDefaultFramebuffer(instance->context->framebuffer());
                renderer->setViewport(0, 0, GLTestContext::kWidth, GLTestContext::kHeight);
                instance->renderer = std::move(renderer);
            }
        }
    }
    return *instance;
}

}  // namespace

host::HeadlessGLContext* GLTestContext::context() {
    Shared& s = shared();
    if (s.context) s.context->makeCurrent();
    return s.context.get();
}

engine::Renderer* GLTestContext::renderer() {
    Shared& s = shared();
    // Made current again at each call, since a GL context is current per thread and another may
    // have taken its place.
    if (s.context) s.context->makeCurrent();
    if (s.renderer) engine::Director::getInstance()->setRenderer(s.renderer.get());
    return s.renderer.get();
}

}  // namespace testsupport
