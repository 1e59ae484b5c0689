/*
 * Puts the engine's process-wide singletons into a known state before a test, drives them frame by
 * frame on a virtual clock, and takes them down again afterwards. SetUp gives the clock to the
 * engine and keeps a raw pointer, through which setWallTime and frame reach it; advance and
 * advanceUntil are loops over frame. The log sink appends to _log, which countLogLines searches. A
 * derived fixture has to call ShellTest::SetUp before its own steps, because those need the
 * director, view and clock installed here.
 */
#include "ShellTestFixture.h"

#include <GLES2/gl2.h>

#include <memory>

#include "SceneController.h"
#include "base/GameData.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/core/Scene.h"
#include "engine/core/TransitionScene.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "game/home/GameStage.h"
#include "support/GLTestContext.h"

namespace shell_test {

void ShellTest::SetUp() {
    auto clock = std::make_unique<engine::VirtualClock>(engine::WallTime{1000000, 0});
    // Taken before the move, since the unique_ptr is empty once install has received it.
    _clock = clock.get();
    engine::Clock::install(std::move(clock));

    // The sink captures this, so TearDown has to detach it before the fixture is destroyed.
    engine::setLogSink([this](const std::string& line) { _log.push_back(line); });

    engine::Director* director = engine::Director::getInstance();
    director->reset();
    director->setOpenGLView(engine::GLView::create("shell test", 640, 960));
    director->getOpenGLView()->setDesignResolutionSize(640, 960,
                                                       engine::ResolutionPolicy::SHOW_ALL);
    director->setRenderer(testsupport::GLTestContext::renderer());

    engine::FileUtils::getInstance().setSearchPaths({"content/", "studio/"});
    engine::AudioEngine::getInstance().setBackend(nullptr);

    game_test::resetShellState();
}

void ShellTest::TearDown() {
    // Let the GPU finish what the test asked of it before the process may end: the leak
    // checker cannot stop the driver's threads while they still draw.
    if (engine::Director::getInstance()->getRenderer()) glFinish();
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    engine::AutoreleasePool::current().clear();
    GameData::getInstance()->clearAllData();
    // Runs after the director and the autorelease pool have let go of objects that may still hold
    // textures.
    engine::TextureCache::getInstance().removeUnusedTextures();
    engine::setLogSink(nullptr);
    engine::Clock::install(nullptr);
    _clock = nullptr;
}

void ShellTest::setWallTime(int64_t seconds, int32_t microseconds) {
    _clock->setWallTime(engine::WallTime{seconds, microseconds});
}

double ShellTest::wallSeconds() const {
    const engine::WallTime now = engine::Clock::now();
    return static_cast<double>(now.seconds) + now.microseconds / 1e6;
}

void ShellTest::frame() {
    _clock->advance(kFrame);
    engine::Director::getInstance()->mainLoop();
    // Hand the frame to the GPU as a host does; the driver queues frames without bound
    // otherwise.
    if (engine::Director::getInstance()->getRenderer()) glFlush();
}

void ShellTest::advance(double seconds) {
    // Adding 0.5 rounds to the nearest frame: 0.9 s gives 54 frames, and less than half a frame
    // gives none.
    const int frames = static_cast<int>(seconds / kFrame + 0.5);
    for (int i = 0; i < frames; ++i)
        frame();
}

bool ShellTest::advanceUntil(const std::function<bool()>& done, double limit) {
    // The condition is tested before each frame, so one that already holds costs no time. A limit
    // of 0 still runs one frame, whose result the final check sees.
    for (double spent = 0; spent <= limit; spent += kFrame) {
        if (done()) return true;
        frame();
    }
    return done();
}

std::string ShellTest::runningSceneName() const {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return "";
    if (auto* transition = dynamic_cast<engine::TransitionScene*>(scene)) {
        return "->" + (transition->getInScene() ? transition->getInScene()->getName() : "");
    }
    return scene->getName();
}

int ShellTest::countLogLines(const std::string& text) const {
    int count = 0;
    for (const std::string& line : _log) {
        // A line counts once however often it contains the text; an empty text matches every line.
        if (line.find(text) != std::string::npos) ++count;
    }
    return count;
}

void runFirstScene(engine::Scene* scene) {
    engine::Director::getInstance()->runWithScene(scene);
}

}  // namespace shell_test
