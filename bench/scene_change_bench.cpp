// Texture and resident memory across ten scene changes through the loading road, from launch.
//
// For each change from scene A to scene B the texture bytes in the cache are sampled every
// frame, from the request until B runs alone. The loading road promises that A and B never
// exist at once, so the peak must stay within the larger of the two scenes' own textures plus
// the loading scene's. A scene's own bytes are the cache's bytes while it runs alone, after
// the textures nobody holds have been dropped; the loading scene's are the cache's bytes
// while it runs alone (its entry has just dropped what the previous scene left).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameApplication.h"
#include "LoadingScene.h"
#include "SceneController.h"
#include "SceneEnterController.h"
#include "bench/BenchSupport.h"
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
constexpr double kChangeLimitSeconds = 10.0;

// Resident set size of this process now, in bytes (0 when /proc is not readable).
size_t residentBytes() {
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return 0;
    char line[256];
    size_t kilobytes = 0;
    while (std::fgets(line, sizeof line, status)) {
        if (std::sscanf(line, "VmRSS: %zu kB", &kilobytes) == 1) break;
    }
    std::fclose(status);
    return kilobytes * 1024;
}

size_t textureBytes() {
    return engine::TextureCache::getInstance().getTotalTextureBytes();
}

engine::Director* director() {
    return engine::Director::getInstance();
}

struct Change {
    const char* destination;
    std::function<void()> enter;
};

const std::vector<Change>& tenChanges() {
    static const std::vector<Change> changes = [] {
        SceneEnterController* go = SceneEnterController::getInstance();
        return std::vector<Change>{
            {"MapScene", [go] { go->enterMapScene(); }},
            {"MakeUpScene", [go] { go->enterMakeupScene(); }},
            {"NecklaceScene", [go] { go->enterMiniTwo(); }},
            {"DressUpScene", [go] { go->enterDressScene(); }},
            {"NailPresetScene", [go] { go->enterMiniOne(); }},
            {"PhotoScene", [go] { go->enterPhotoScene(); }},
            {"MapScene", [go] { go->enterMapScene(); }},
            {"HomeScene", [go] { go->enterHomeScene(); }},
            {"MapScene", [go] { go->enterMapScene(); }},
            {"MakeUpScene", [go] { go->enterMakeupScene(); }},
        };
    }();
    return changes;
}

// The game on virtual time, launched the way a host launches it.
class Game : public bench::VirtualStage {
public:
    Game() : VirtualStage("scene change bench", kWidth, kHeight) {
        engine::FileUtils::getInstance().setSearchPaths({});
        _application.initGLContextAttrs();
        _application.applicationDidFinishLaunching();
    }

    // As a host does: one frame (the renderer hands it to the GPU at its end).
    void frame() { step(kFrame); }
    bool settledOn(const std::string& name) const {
        engine::Scene* running = director()->getRunningScene();
        return running && running->getName() == name && !director()->isRunningTransition() &&
               !SceneController::getInstance()->isChanging();
    }
    bool runUntilSettled(const std::string& name) {
        for (double t = 0; t < kChangeLimitSeconds; t += kFrame) {
            if (settledOn(name)) return true;
            frame();
        }
        return settledOn(name);
    }

private:
    GameApplication _application;
};

struct ChangeMeasure {
    size_t ownBefore = 0;
    size_t ownLoading = 0;
    size_t ownAfter = 0;
    size_t peakTextures = 0;
    size_t peakResident = 0;
    size_t bound() const { return std::max(ownBefore, ownAfter) + ownLoading; }
};

size_t ownBytesOfSettledScene() {
    engine::TextureCache::getInstance().removeUnusedTextures();
    return textureBytes();
}

bool measureChange(Game& game, const Change& change, ChangeMeasure& m) {
    m.ownBefore = ownBytesOfSettledScene();
    change.enter();
    bool sawLoadingAlone = false;
    for (double t = 0; t < kChangeLimitSeconds && !game.settledOn(change.destination);
         t += kFrame) {
        game.frame();
        m.peakTextures = std::max(m.peakTextures, textureBytes());
        m.peakResident = std::max(m.peakResident, residentBytes());
        const bool loadingAlone =
            dynamic_cast<LoadingScene*>(director()->getRunningScene()) != nullptr;
        if (loadingAlone) {
            m.ownLoading = std::max(m.ownLoading, textureBytes());
            sawLoadingAlone = true;
        }
    }
    if (!game.settledOn(change.destination) || !sawLoadingAlone) return false;
    m.ownAfter = ownBytesOfSettledScene();
    return true;
}

void BM_TenSceneChanges(benchmark::State& state) {
    if (!bench::sharedRenderer(kWidth, kHeight)) {
        state.SkipWithError("no headless GL context");
        return;
    }
    size_t peakTextures = 0;
    size_t peakResident = 0;
    double worstRatio = 0;
    std::string failure;
    for (auto _ : state) {
        state.PauseTiming();
        Game game;
        const bool atHome = game.runUntilSettled("HomeScene");
        state.ResumeTiming();
        if (!atHome) {
            failure = "the splash never reached the home screen";
            break;
        }
        for (const Change& change : tenChanges()) {
            ChangeMeasure m;
            if (!measureChange(game, change, m)) {
                failure = std::string("the change to ") + change.destination + " did not finish";
                break;
            }
            peakTextures = std::max(peakTextures, m.peakTextures);
            peakResident = std::max(peakResident, m.peakResident);
            if (m.bound() > 0) {
                worstRatio = std::max(worstRatio, static_cast<double>(m.peakTextures) /
                                                      static_cast<double>(m.bound()));
            }
            if (m.peakTextures > m.bound() && failure.empty()) {
                failure = std::string("texture peak on the way to ") + change.destination + ": " +
                          std::to_string(m.peakTextures) + " bytes > " + std::to_string(m.bound()) +
                          " bytes allowed";
            }
        }
        if (!failure.empty()) break;
    }
    state.counters["peak_texture_bytes"] = static_cast<double>(peakTextures);
    state.counters["peak_resident_bytes"] = static_cast<double>(peakResident);
    state.counters["worst_peak_over_bound"] = worstRatio;
    if (!failure.empty()) state.SkipWithError(failure.c_str());
}

BENCHMARK(BM_TenSceneChanges)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
