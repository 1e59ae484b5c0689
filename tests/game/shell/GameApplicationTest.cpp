// Start-up, background and foreground of the application, and the splash that follows.
#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameApplication.h"
#include "LoadingScene.h"
#include "Scene/DefaultScene.h"
#include "SceneController.h"
#include "ShellTestFixture.h"
#include "base/GameData.h"
#include "depends/LoadingLayerBase.h"
#include "depends/PopDialog.h"
#include "depends/component/CMAudioUtil.h"
#include "depends/device/Analytics.h"
#include "depends/module/RuntimeFactory.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventKeyboard.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "support/GLTestContext.h"

namespace shell_test {
namespace {

// Drives GameApplication through launch, background and foreground, then follows the splash to the
// home and map screens. An audio backend and an analytics sink planted beforehand take notes in
// the middle of the application's own calls, which lets tests check the order of steps and not
// just the final state. SplashTest launches in SetUp and then moves time on by hand. The director,
// file lookup, audio and analytics are shared by the whole process, so search paths, sinks and the
// backend are put back afterwards.
engine::Director* director() {
    return engine::Director::getInstance();
}

// Notes, at each pause and resume the audio engine passes on, whether the frame loop runs
// and whether the loading controller thinks the app is away.
class StateAtSoundCalls : public engine::RecordingAudioBackend {
public:
    // The list belongs to the test: the audio engine takes over the backend, and the test reads
    // the notes without keeping a pointer to it.
    explicit StateAtSoundCalls(std::vector<std::string>& notes) : _notes(notes) {}
    void pauseMusic() override { note("pauseMusic"); }
    void resumeMusic() override { note("resumeMusic"); }
    void pauseAllEffects() override { note("pauseAllEffects"); }
    void resumeAllEffects() override { note("resumeAllEffects"); }

private:
    // The state is read inside the sound call, so a note such as "pauseMusic stopped away" shows
    // which steps had already been taken at that moment.
    void note(const std::string& call) {
        _notes.push_back(call + (director()->isAnimating() ? " animating" : " stopped") +
                         (SceneController::getInstance()->isEnterBackground() ? " away" : " here"));
    }
    std::vector<std::string>& _notes;
};

class GameApplicationTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Starts without the usual folders, so that content/ and studio/ found after a launch were
        // added by that launch.
        engine::FileUtils::getInstance().setSearchPaths({});
    }
    void TearDown() override {
        ShellTest::TearDown();
        // A launch changes the list for the whole process, so a fixed one is left for whichever
        // test runs next.
        engine::FileUtils::getInstance().setSearchPaths({"content/", "studio/"});
    }
    GameApplication _application;
};

TEST_F(GameApplicationTest, AsksForRgba8Depth24Stencil8) {
    // Every value differs from the expected one, so the checks cannot pass on settings left from
    // before.
    engine::Application::setGLContextAttrs(engine::GLContextAttrs{5, 6, 5, 0, 16, 0});
    _application.initGLContextAttrs();
    const engine::GLContextAttrs attrs = engine::Application::getGLContextAttrs();
    EXPECT_EQ(attrs.red, 8);
    EXPECT_EQ(attrs.green, 8);
    EXPECT_EQ(attrs.blue, 8);
    EXPECT_EQ(attrs.alpha, 8);
    EXPECT_EQ(attrs.depth, 24);
    EXPECT_EQ(attrs.stencil, 8);
}

TEST_F(GameApplicationTest, LaunchMakesTheNamedViewOnlyWhenThereIsNone) {
    GL_TEST_REQUIRE();
    engine::GLView* hostView = director()->getOpenGLView();
    ASSERT_TRUE(_application.applicationDidFinishLaunching());
    // A view was there already, so the launch keeps both the object and its name.
    EXPECT_EQ(director()->getOpenGLView(), hostView);
    EXPECT_EQ(hostView->getViewName(), "shell test");

    // After the reset the launch finds no view and has to make its own. The renderer is handed
    // over again, and the paths added by the first launch are cleared.
    director()->reset();
    director()->setRenderer(testsupport::GLTestContext::renderer());
    engine::FileUtils::getInstance().setSearchPaths({});
    ASSERT_TRUE(_application.applicationDidFinishLaunching());
    ASSERT_NE(director()->getOpenGLView(), nullptr);
    EXPECT_EQ(director()->getOpenGLView()->getViewName(), GameApplication::kViewName);
}

TEST_F(GameApplicationTest, LaunchSetsTheFrameAndRunsTheSplash) {
    GL_TEST_REQUIRE();
    // Both settings are moved away from what the launch should choose, so the checks below show
    // that it set them itself.
    director()->setDisplayStats(true);
    director()->setAnimationInterval(1.0 / 30);
    ASSERT_TRUE(_application.applicationDidFinishLaunching());
    EXPECT_FALSE(director()->isDisplayStats());
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 60.0);
    EXPECT_EQ(runningSceneName(), DefaultScene::kSceneName);
    const engine::Size visible = director()->getVisibleSize();
    // These are lower bounds, because one side of the visible area may be larger, depending on the
    // shape of the view.
    EXPECT_GE(visible.width, 640);
    EXPECT_GE(visible.height, 960);
}

TEST_F(GameApplicationTest, LaunchEntersTheFrameworksToolClassesByName) {
    GL_TEST_REQUIRE();
    ASSERT_TRUE(_application.applicationDidFinishLaunching());
    EXPECT_TRUE(RuntimeFactory::getInstance().isRegistered("OperateLogic"));
    EXPECT_TRUE(RuntimeFactory::getInstance().isRegistered("Logic_MakeUp"));
    // The game's own follow the framework's.
    for (const char* name : {"Logic_11", "DefaultEyeMask", "MyLogic_11", "SpineLogic2"})
        EXPECT_TRUE(RuntimeFactory::getInstance().isRegistered(name)) << name;
}

TEST_F(GameApplicationTest, SearchPathsAreAppendedContentFirst) {
    GL_TEST_REQUIRE();
    ASSERT_TRUE(_application.applicationDidFinishLaunching());
    const std::vector<std::string> paths = engine::FileUtils::getInstance().getSearchPaths();
    // The resource root takes the first place, followed by the two folders that the launch adds.
    ASSERT_EQ(paths.size(), 3u);
    EXPECT_EQ(paths[0], engine::FileUtils::getInstance().getResourceRoot());
    auto endsWith = [](const std::string& text, const std::string& tail) {
        // The length is compared first because the unsigned subtraction would wrap for a text
        // shorter than the tail.
        return text.size() >= tail.size() &&
               text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
    };
    EXPECT_TRUE(endsWith(paths[1], "content/")) << paths[1];
    EXPECT_TRUE(endsWith(paths[2], "studio/")) << paths[2];
}

TEST_F(GameApplicationTest, FileUnderBothPathsIsTakenFromContent) {
    GL_TEST_REQUIRE();
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time out of each other's folder.
    const fs::path root = fs::temp_directory_path() / ("shell-paths-" + std::to_string(getpid()));
    fs::create_directories(root / "content");
    fs::create_directories(root / "studio");
    // Each stream is a temporary that closes at the end of its statement, so the files are fully
    // written before they are read.
    std::ofstream(root / "content" / "same.txt") << "from content";
    std::ofstream(root / "studio" / "same.txt") << "from studio";
    std::ofstream(root / "studio" / "only.txt") << "only in studio";

    engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string assetRoot = files.getResourceRoot();
    // Changed before the launch, so that the folders it adds are looked for under the temporary
    // root.
    files.setResourceRoot(root.string());
    ASSERT_TRUE(_application.applicationDidFinishLaunching());
    EXPECT_EQ(files.getStringFromFile("same.txt"), "from content");
    // Shows that the second folder is searched too when the first has no such file.
    EXPECT_EQ(files.getStringFromFile("only.txt"), "only in studio");
    // The old root comes back before the folder is deleted, so file lookup is not left pointing at
    // a missing place.
    files.setResourceRoot(assetRoot);
    fs::remove_all(root);
}

TEST_F(GameApplicationTest, BackgroundAndForegroundRunTheirStepsInOrder) {
    std::vector<std::string> notes;
    engine::AudioEngine::getInstance().setBackend(std::make_unique<StateAtSoundCalls>(notes));
    // Music is started first, so there is a sound to pause and to bring back.
    engine::AudioEngine::getInstance().playBackgroundMusic("sound/any.mp3");

    _application.applicationDidEnterBackground();
    EXPECT_FALSE(director()->isAnimating());
    EXPECT_TRUE(SceneController::getInstance()->isEnterBackground());
    _application.applicationWillEnterForeground();
    EXPECT_TRUE(director()->isAnimating());
    EXPECT_FALSE(SceneController::getInstance()->isEnterBackground());

    // Away is set after the frame loop stops and cleared after the sound comes back.
    const std::vector<std::string> expected{
        "pauseMusic stopped away", "pauseAllEffects stopped away", "resumeMusic animating away",
        "resumeAllEffects animating away"};
    EXPECT_EQ(notes, expected);
    // The backend refers to the local list of notes, so it is taken out before the list goes.
    engine::AudioEngine::getInstance().setBackend(nullptr);
}

// What the launch has set up by the time the splash is being built (its analytics event).
struct LaunchState {
    // Every default is the opposite of what the test expects or a value that cannot match, so a
    // field left unfilled fails its check.
    size_t searchPaths = 0;
    bool viewMade = false;
    float visibleWidth = 0;
    bool audioOn = true;
    bool statsShown = true;
    double interval = 0;
    bool loadingLayerKept = false;
    bool anySceneRunning = true;
};

class LaunchSnapshotSink : public AnalyticsSink {
public:
    explicit LaunchSnapshotSink(std::vector<LaunchState>& states) : _states(states) {}
    void screen(const std::string&) override {}
    // Runs while the launch is still under way. Reading the shared objects here catches them as
    // they are at the event, where a look after the launch could not tell the order of steps.
    void event(const std::string&, const std::string&) override {
        LaunchState state;
        state.searchPaths = engine::FileUtils::getInstance().getSearchPaths().size();
        state.viewMade = director()->getOpenGLView() != nullptr;
        state.visibleWidth = director()->getVisibleSize().width;
        state.audioOn = CMAudioUtil::getInstance()->getAudioState();
        state.statsShown = director()->isDisplayStats();
        state.interval = director()->getAnimationInterval();
        state.loadingLayerKept = LoadingLayerBase::getCurrentLoadingLayer() != nullptr;
        state.anySceneRunning = director()->getRunningScene() != nullptr;
        _states.push_back(state);
    }

private:
    std::vector<LaunchState>& _states;
};

TEST_F(GameApplicationTest, EveryLaunchStepComesBeforeTheSplash) {
    GL_TEST_REQUIRE();
    // Undoes what the fixture prepared, so the launch has to do each step itself: there is no view
    // and no loading layer, stats are shown, the interval is 1/30 and the stored sound switch is
    // off.
    director()->reset();
    director()->setRenderer(testsupport::GLTestContext::renderer());
    director()->setDisplayStats(true);
    director()->setAnimationInterval(1.0 / 30);
    LoadingLayerBase::dropCurrentLoadingLayer();
    engine::UserDefault::getInstance().setBoolForKey(CMAudioUtil::kAllAudioKey, false);
    std::vector<LaunchState> states;
    Analytics::setSink(std::make_unique<LaunchSnapshotSink>(states));

    ASSERT_TRUE(_application.applicationDidFinishLaunching());
    Analytics::setSink(nullptr);
    engine::UserDefault::getInstance().setBoolForKey(CMAudioUtil::kAllAudioKey, true);
    // The stored switch is read again so that the sound is back on in memory as well, not just in
    // the store.
    CMAudioUtil::getInstance()->loadAudioConfig();

    // A single event means that the snapshot below belongs to the splash of this one launch.
    ASSERT_EQ(states.size(), 1u);
    const LaunchState& s = states[0];
    EXPECT_TRUE(s.viewMade);
    EXPECT_EQ(s.searchPaths, 3u);
    EXPECT_FLOAT_EQ(s.visibleWidth, 640);
    EXPECT_FALSE(s.audioOn);  // the stored switch was read
    EXPECT_FALSE(s.statsShown);
    EXPECT_DOUBLE_EQ(s.interval, 1.0 / 60);
    EXPECT_TRUE(s.loadingLayerKept);
    // The splash is not running yet at its own event, but it is once the launch returns, as the
    // last check shows.
    EXPECT_FALSE(s.anySceneRunning);
    EXPECT_EQ(runningSceneName(), DefaultScene::kSceneName);
}

class SplashTest : public GameApplicationTest {
protected:
    void SetUp() override {
        GameApplicationTest::SetUp();
        GL_TEST_REQUIRE();
        engine::FileUtils::getInstance().setSearchPaths({});
        auto analytics = std::make_unique<RecordingAnalyticsSink>();
        // The plain pointer has to be taken before the move, which leaves the unique_ptr empty.
        _analytics = analytics.get();
        // The recorder must be in place before the launch, because the launch event is sent during
        // it.
        Analytics::setSink(std::move(analytics));
        ASSERT_TRUE(_application.applicationDidFinishLaunching());
    }
    void TearDown() override {
        // Analytics lets go of the recorder here, so _analytics must not be used after this line.
        Analytics::setSink(nullptr);
        GameApplicationTest::TearDown();
    }
    // Compares whole reports, so an event of the same name with a last field that is not empty
    // would not be counted.
    int launchEvents() const {
        const RecordingAnalyticsSink::Report launch{false, DefaultScene::kLaunchEvent, ""};
        return static_cast<int>(
            std::count(_analytics->reports().begin(), _analytics->reports().end(), launch));
    }
    RecordingAnalyticsSink* _analytics = nullptr;  // owned by Analytics
};

TEST_F(SplashTest, SendsTheLaunchEventOnceBeforeTheLogoShows) {
    EXPECT_EQ(launchEvents(), 1);
    ASSERT_FALSE(_analytics->reports().empty());
    EXPECT_EQ(_analytics->reports().front().name, DefaultScene::kLaunchEvent);
    // Four seconds is still within the splash's delay, so a repeat sent while the logo shows would
    // be counted.
    advance(4.0);
    EXPECT_EQ(launchEvents(), 1);
}

TEST_F(SplashTest, GoesToTheLoadingSceneAfterFiveSeconds) {
    // The two steps close in on the delay from both sides: 4.9 seconds is too early and 5.1 is
    // past it, which leaves room for the rounding of frames.
    advance(4.9);
    EXPECT_EQ(runningSceneName(), DefaultScene::kSceneName);
    EXPECT_FALSE(SceneController::getInstance()->isChanging());
    advance(0.2);
    EXPECT_TRUE(SceneController::getInstance()->isChanging());
    // While a scene change is running, the name reads as an arrow followed by the scene being
    // entered.
    EXPECT_EQ(runningSceneName(), std::string("->") + LoadingScene::kSceneName);
    ASSERT_TRUE(advanceUntil([this] { return runningSceneName() == "HomeScene"; }, 5.0));
}

TEST_F(SplashTest, DelayStandsStillWhileInTheBackground) {
    advance(3.0);
    _application.applicationDidEnterBackground();
    for (int i = 0; i < 600; ++i) {  // ten seconds away; a host may keep calling the loop
        clock().advance(kFrame);
        director()->mainLoop();
    }
    _application.applicationWillEnterForeground();
    // Time in front adds up to 3.0 + 1.9 = 4.9 seconds, so the splash still stands; the next 0.2
    // brings 5.1 and the change. Had the ten seconds away counted, it would have left long before.
    advance(1.9);
    EXPECT_EQ(runningSceneName(), DefaultScene::kSceneName);
    advance(0.2);
    EXPECT_EQ(runningSceneName(), std::string("->") + LoadingScene::kSceneName);
}

TEST_F(SplashTest, PlayerGoesFromTheSplashToTheMapAndBackHome) {
    ASSERT_TRUE(advanceUntil([this] { return runningSceneName() == "HomeScene"; }, 9.0));
    advance(6.5);  // the home screen's entrance
    // Two taps on the left model choose her; the map follows the choice panel.
    const engine::TouchPoint finger{1, engine::Vec2(210, 360)};
    for (int tap = 0; tap < 2; ++tap) {
        director()->getOpenGLView()->dispatchTouches(engine::TouchPhase::BEGAN, {finger});
        director()->getOpenGLView()->dispatchTouches(engine::TouchPhase::ENDED, {finger});
        // A frame passes after each tap, so the two arrive as separate taps.
        advance(kFrame);
    }
    ASSERT_TRUE(advanceUntil([this] { return runningSceneName() == "MapScene"; }, 9.0));
    EXPECT_EQ(GameData::getInstance()->getModelId(), 1);
    // The event is a key release, and the dialog is expected as soon as the dispatch returns, with
    // no frame in between.
    engine::EventKeyboard released(engine::KeyCode::KEY_BACK, false);
    director()->getEventDispatcher()->dispatchEvent(&released);
    // The map asks first.
    ASSERT_NE(PopDialog::getShowingDialog(), nullptr);
    PopDialog::getShowingDialog()->answerYes();
    ASSERT_TRUE(advanceUntil([this] { return runningSceneName() == "HomeScene"; }, 6.0));
    EXPECT_FALSE(director()->hasEnded());
}

TEST(MakeoverMainTest, LogsUnderMainAndMakesOneApplication) {
    std::vector<std::string> lines;
    // The sink writes to a local list, so it is removed again before that list goes out of scope.
    engine::setLogSink([&lines](const std::string& line) { lines.push_back(line); });
    GameApplication* first = makeover_main();
    GameApplication* second = makeover_main();
    engine::setLogSink(nullptr);
    ASSERT_NE(first, nullptr);
    // The second call hands back the application made by the first.
    EXPECT_EQ(first, second);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.front().find("main"), std::string::npos);
    EXPECT_NE(lines.front().find("makeover_main"), std::string::npos);
}

}  // namespace
}  // namespace shell_test
