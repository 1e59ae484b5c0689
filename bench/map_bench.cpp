// The map screen headless at 640x960: the time of a frame while the strip pans and the five
// booths animate (with the draw calls and quads a frame takes), and the time from the map's
// factory call to its first drawn frame, from a cold texture cache as the loading road leaves
// it. Goals: under 4 ms a frame, under 50 ms to build.
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <cstdlib>
#include <memory>

#include "Scene/map/CycleScrollView.h"
#include "Scene/map/MapScene.h"
#include "depends/CMVisibleRect.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/core/Scene.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "hosts/common/HeadlessGLContext.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 960;
constexpr double kFrame = 1.0 / 60.0;
constexpr float kPanSeconds = 3.0f;

engine::Director* director() {
    return engine::Director::getInstance();
}

struct Gl {
    std::unique_ptr<host::HeadlessGLContext> context;
    std::unique_ptr<engine::Renderer> renderer;
    bool ok = false;
};

Gl& gl() {
    static Gl* shared = [] {
        auto* g = new Gl();
        g->context = host::HeadlessGLContext::create(kWidth, kHeight);
        if (!g->context) return g;
        g->renderer = std::make_unique<engine::Renderer>();
        if (!g->renderer->init()) return g;
        g->renderer->setDefaultFramebuffer(g->context->framebuffer());
        g->renderer->setViewport(0, 0, kWidth, kHeight);
        g->renderer->setProjection(0, 0, kWidth, kHeight);
        g->ok = true;
        return g;
    }();
    return *shared;
}

// A director on virtual time with the asset pack, the way the game sets itself up.
class Stage {
public:
    Stage() {
        auto clock = std::make_unique<engine::VirtualClock>();
        _clock = clock.get();
        engine::Clock::install(std::move(clock));
        director()->reset();
        director()->setRenderer(gl().renderer.get());
        director()->setOpenGLView(engine::GLView::create("map bench", kWidth, kHeight));
        CMVisibleRect::setupVisibleRect(kWidth, kHeight);
        engine::FileUtils& files = engine::FileUtils::getInstance();
        if (!std::getenv("MAKEOVER_ASSET_ROOT") && files.isDirectoryExist("assets")) {
            files.setResourceRoot(files.fullPathForDirectory("assets"));
        }
        files.setSearchPaths({"content/", "studio/"});
        engine::AudioEngine::getInstance().setBackend(nullptr);
        // A later visit: no guided pan, no lock; the benchmark pans the strip itself.
        MapScene::_isFirst = false;
        MapScene::_vScrollOffset = engine::Vec2();
    }
    ~Stage() {
        director()->reset();
        engine::AutoreleasePool::current().clear();
        engine::TextureCache::getInstance().removeUnusedTextures();
        engine::Clock::install(nullptr);
    }

    // One frame, finished by the GPU, so its drawing is part of its time.
    void frame() {
        _clock->advance(kFrame);
        director()->mainLoop();
        glFinish();
    }

    void show(engine::Scene* scene) {
        if (director()->getRunningScene()) {
            director()->replaceScene(scene);
        } else {
            director()->runWithScene(scene);
        }
    }

private:
    engine::VirtualClock* _clock = nullptr;  // owned by the engine's clock slot
};

MapScene* mapOf(engine::Scene* scene) {
    return scene->getChildren().empty() ? nullptr
                                        : dynamic_cast<MapScene*>(scene->getChildren().front());
}

// The strip pans from end to end and back for as long as the benchmark runs.
void keepPanning(engine::ui::ScrollView* view) {
    if (view->isAutoScrolling()) return;
    const bool atLeft = view->getContentOffset().x > view->getMinContainerOffset().x / 2;
    view->setContentOffsetInDuration(
        atLeft ? view->getMinContainerOffset() : view->getMaxContainerOffset(), kPanSeconds);
}

void BM_MapFrameWhilePanning(benchmark::State& state) {
    if (!gl().ok) {
        state.SkipWithError("no headless GL context");
        return;
    }
    Stage stage;
    engine::Scene* scene = MapScene::scene();
    MapScene* map = mapOf(scene);
    if (!map || !map->getStripView()) {
        state.SkipWithError("the map did not build (is the asset pack there?)");
        return;
    }
    stage.show(scene);
    engine::ui::ScrollView* view = map->getStripView()->getScrollView();
    for (int i = 0; i < 30; ++i)
        stage.frame();

    uint64_t drawCalls = 0, quads = 0;
    for (auto _ : state) {
        keepPanning(view);
        stage.frame();
        drawCalls += gl().renderer->getStats().drawCalls;
        quads += gl().renderer->getStats().quads;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["draw_calls_per_frame"] = drawCalls / frames;
    state.counters["quads_per_frame"] = quads / frames;
}
BENCHMARK(BM_MapFrameWhilePanning)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// From the factory call to the first frame on the screen, with none of the map's textures in
// the cache.
void BM_MapFactoryToFirstFrame(benchmark::State& state) {
    if (!gl().ok) {
        state.SkipWithError("no headless GL context");
        return;
    }
    Stage stage;
    for (auto _ : state) {
        state.PauseTiming();
        stage.show(engine::Scene::create());
        stage.frame();
        engine::AutoreleasePool::current().clear();
        engine::TextureCache::getInstance().removeUnusedTextures();
        state.ResumeTiming();

        engine::Scene* scene = MapScene::scene();
        stage.show(scene);
        stage.frame();
        if (!mapOf(scene)) {
            state.SkipWithError("the map did not build (is the asset pack there?)");
            break;
        }
    }
}
BENCHMARK(BM_MapFactoryToFirstFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
