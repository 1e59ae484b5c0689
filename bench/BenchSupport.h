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

#include <cstdlib>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"

namespace bench {

// One headless renderer of width x height for the whole program (the GL context lives to the
// end of the process); null when none can start.
inline engine::Renderer* sharedRenderer(int width, int height) {
    static HeadlessRenderer* shared = [width, height] {
        auto* gl = new HeadlessRenderer();
        if (!startHeadlessRenderer(*gl, width, height)) return gl;
        gl->renderer->setProjection(0, 0, static_cast<float>(width), static_cast<float>(height));
        return gl;
    }();
    return shared->renderer && shared->context ? shared->renderer.get() : nullptr;
}

// The director on virtual time, drawing with the shared renderer into a view of the given
// size, with the asset pack ($MAKEOVER_ASSET_ROOT, else ./assets) and recorded sound; torn
// down again (scenes, textures nobody holds, the clock) when it goes.
class VirtualStage {
public:
    VirtualStage(const std::string& viewName, int width, int height) {
        auto clock = std::make_unique<engine::VirtualClock>();
        _clock = clock.get();
        engine::Clock::install(std::move(clock));
        engine::Director* director = engine::Director::getInstance();
        director->reset();
        director->setRenderer(sharedRenderer(width, height));
        director->setOpenGLView(engine::GLView::create(viewName, static_cast<float>(width),
                                                       static_cast<float>(height)));
        engine::FileUtils& files = engine::FileUtils::getInstance();
        if (!std::getenv("MAKEOVER_ASSET_ROOT") && files.isDirectoryExist("assets"))
            files.setResourceRoot(files.fullPathForDirectory("assets"));
        engine::AudioEngine::getInstance().setBackend(nullptr);
    }
    ~VirtualStage() {
        engine::Director::getInstance()->reset();
        engine::AutoreleasePool::current().clear();
        engine::TextureCache::getInstance().removeUnusedTextures();
        engine::Clock::install(nullptr);
    }
    VirtualStage(const VirtualStage&) = delete;
    VirtualStage& operator=(const VirtualStage&) = delete;

    // Moves virtual time one frame on and runs the frame.
    void step(double seconds) {
        _clock->advance(seconds);
        engine::Director::getInstance()->mainLoop();
    }

private:
    engine::VirtualClock* _clock = nullptr;  // owned by the engine's clock slot
};

}  // namespace bench
