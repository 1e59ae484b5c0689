// The map screen headless at 640x960: the time of a frame while the strip pans and the five
// booths animate (with the draw calls and quads a frame takes), and the time from the map's
// factory call to its first drawn frame, from a cold texture cache as the loading road leaves
// it. Goals: under 4 ms a frame, under 50 ms to build.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"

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

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 960;
constexpr double kFrame = 1.0 / 60.0;
constexpr float kPanSeconds = 3.0f;

engine::Director* director() {
    return engine::Director::getInstance();
}

// A director on virtual time with the asset pack, the way the game sets itself up.
class Stage : public bench::VirtualStage {
public:
    Stage() : VirtualStage("map bench", kWidth, kHeight) {
        CMVisibleRect::setupVisibleRect(kWidth, kHeight);
        engine::FileUtils::getInstance().setSearchPaths({"content/", "studio/"});
        // A later visit: no guided pan, no lock; the benchmark pans the strip itself.
        MapScene::_isFirst = false;
        MapScene::_vScrollOffset = engine::Vec2();
    }

    // One frame, finished by the GPU, so its drawing is part of its time.
    void frame() {
        step(kFrame);
        glFinish();
    }

    void show(engine::Scene* scene) {
        if (director()->getRunningScene()) {
            director()->replaceScene(scene);
        } else {
            director()->runWithScene(scene);
        }
    }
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
    if (!bench::sharedRenderer(kWidth, kHeight)) {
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
        drawCalls += bench::sharedRenderer(kWidth, kHeight)->getStats().drawCalls;
        quads += bench::sharedRenderer(kWidth, kHeight)->getStats().quads;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["draw_calls_per_frame"] = drawCalls / frames;
    state.counters["quads_per_frame"] = quads / frames;
}
BENCHMARK(BM_MapFrameWhilePanning)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// From the factory call to the first frame on the screen, with none of the map's textures in
// the cache.
void BM_MapFactoryToFirstFrame(benchmark::State& state) {
    if (!bench::sharedRenderer(kWidth, kHeight)) {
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
