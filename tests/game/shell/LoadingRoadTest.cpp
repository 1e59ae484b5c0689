// The loading road through the director on virtual time: when the loading scene is left,
// what is built, and what happens when the road is used in unusual ways.
#include <string>
#include <vector>

#include "GameApplication.h"
#include "LoadingScene.h"
#include "SceneController.h"
#include "SceneEnterController.h"
#include "ShellTestFixture.h"
#include "TrackedScene.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/TransitionScene.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "support/GLTestContext.h"

namespace shell_test {
namespace {

engine::Director* director() {
    return engine::Director::getInstance();
}

engine::Scene* namedScene(const std::string& name) {
    engine::Scene* scene = engine::Scene::create();
    scene->setName(name);
    return scene;
}

class LoadingRoadTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        GL_TEST_REQUIRE();
        runFirstScene(namedScene("Origin"));
        advance(0.1);
    }

    // The navigation's factory shape: a 1 s fade into the destination.
    SceneController::SceneFactory factoryFor(const std::string& name, std::vector<double>& runs) {
        return [this, name, &runs]() -> engine::Scene* {
            runs.push_back(wallSeconds());
            return engine::TransitionFade::create(1.0f, namedScene(name));
        };
    }

    void startChange(const SceneController::SceneFactory& factory) {
        SceneEnterController::getInstance()->transitionScene(factory);
    }

    bool destinationBuilt(const std::vector<double>& runs) const { return !runs.empty(); }

    // Outlives the scenes that write into it: the director lets go of them in TearDown.
    std::vector<std::string> _sceneEvents;
};

struct RollOverCase {
    const char* label;
    int32_t startMicroseconds;  // within the second the change starts in
    double earliest;            // seconds after the start the loading scene may be left
    double latest;
};

class LoadingRollOverTest : public LoadingRoadTest,
                            public ::testing::WithParamInterface<RollOverCase> {};

TEST_P(LoadingRollOverTest, MinimumCountsWholeSecondRollOvers) {
    const RollOverCase& c = GetParam();
    setWallTime(5000, c.startMicroseconds);
    const double start = wallSeconds();
    std::vector<double> runs;
    startChange(factoryFor("Destination", runs));

    ASSERT_TRUE(advanceUntil([&] { return destinationBuilt(runs); }, 6.0));
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_GE(runs[0] - start, c.earliest);
    EXPECT_LE(runs[0] - start, c.latest);
    ASSERT_TRUE(advanceUntil([&] { return runningSceneName() == "Destination"; }, 1.5));
    EXPECT_FALSE(SceneController::getInstance()->isChanging());
}

INSTANTIATE_TEST_SUITE_P(StartWithinSecond, LoadingRollOverTest,
                         ::testing::Values(
                             // Two roll-overs come 1.05 s later; the entry fade has ended by then.
                             RollOverCase{"just_before_roll_over", 950000, 1.05, 1.35},
                             // The second roll-over is almost 2 s away.
                             RollOverCase{"just_after_roll_over", 50000, 1.90, 2.25}),
                         [](const ::testing::TestParamInfo<RollOverCase>& info) {
                             return info.param.label;
                         });

TEST_F(LoadingRoadTest, LeavesOnlyAfterTheEntryFadeHasEnded) {
    setWallTime(6000, 990000);
    std::vector<double> runs;
    startChange(factoryFor("Destination", runs));
    // Two roll-overs have passed at 1.01 s, but the loading layer only reports ready once
    // the fade into the loading scene is over.
    advance(0.9);
    EXPECT_TRUE(runs.empty());
    EXPECT_FALSE(SceneController::getInstance()->isInloading());
    ASSERT_TRUE(advanceUntil([&] { return destinationBuilt(runs); }, 5.0));
    EXPECT_GE(runs[0] - 6000.99, 1.0);
}

TEST_F(LoadingRoadTest, FlagsFollowTheLoadingLayer) {
    std::vector<double> runs;
    startChange(factoryFor("Destination", runs));
    ASSERT_TRUE(advanceUntil([] { return SceneController::getInstance()->isInloading(); }, 2.0));
    EXPECT_EQ(runningSceneName(), LoadingScene::kSceneName);
    ASSERT_TRUE(advanceUntil([&] { return destinationBuilt(runs); }, 5.0));
    EXPECT_FALSE(SceneController::getInstance()->isInloading());
}

TEST_F(LoadingRoadTest, NoFactoryPopsTheLoadingScene) {
    director()->pushScene(namedScene("Pushed"));
    advance(0.1);
    ASSERT_EQ(runningSceneName(), "Pushed");

    startChange(nullptr);
    ASSERT_TRUE(advanceUntil([] { return !SceneController::getInstance()->isChanging(); }, 6.0));
    advance(0.1);
    // The loading scene took the pushed scene's place; popping it uncovers the one below.
    EXPECT_EQ(runningSceneName(), "Origin");
    EXPECT_FALSE(director()->hasEnded());
}

TEST_F(LoadingRoadTest, SecondRequestWinsAndCountsFromItsOwnStart) {
    setWallTime(7000, 100000);
    std::vector<double> first;
    std::vector<double> second;
    startChange(factoryFor("First", first));
    advance(0.5);
    setWallTime(7001, 200000);
    const double secondStart = wallSeconds();
    startChange(factoryFor("Second", second));
    EXPECT_TRUE(SceneController::getInstance()->isChanging());

    ASSERT_TRUE(advanceUntil([&] { return destinationBuilt(second); }, 6.0));
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second.size(), 1u);
    // Two roll-overs after the second start are 1.8 s away.
    EXPECT_GE(second[0] - secondStart, 1.8);
    ASSERT_TRUE(advanceUntil([] { return !SceneController::getInstance()->isChanging(); }, 1.0));
    advance(3.0);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second.size(), 1u);
    EXPECT_EQ(runningSceneName(), "Second");
}

struct BackgroundCase {
    const char* label;
    double before;  // seconds of play between the request and the background
    double fadeLeftAfterReturn;
};

class LoadingBackgroundTest : public LoadingRoadTest,
                              public ::testing::WithParamInterface<BackgroundCase> {};

TEST_P(LoadingBackgroundTest, LeftAtFirstPollWithoutTransitionAfterReturn) {
    const BackgroundCase& c = GetParam();
    GameApplication application;
    std::vector<double> runs;
    startChange(factoryFor("Destination", runs));
    advance(c.before);

    application.applicationDidEnterBackground();
    clock().advance(12.0);  // the device is away; no frame runs
    director()->mainLoop();
    EXPECT_TRUE(runs.empty());
    application.applicationWillEnterForeground();
    const double back = wallSeconds();

    ASSERT_TRUE(advanceUntil([&] { return destinationBuilt(runs); }, 3.0));
    // The remaining fade runs on; the gate stays forced open and the first poll after it leaves.
    EXPECT_GE(runs[0] - back, c.fadeLeftAfterReturn - 2 * kFrame);
    EXPECT_LE(runs[0] - back, c.fadeLeftAfterReturn + 0.25 + 2 * kFrame);
}

INSTANTIATE_TEST_SUITE_P(LongBackground, LoadingBackgroundTest,
                         ::testing::Values(BackgroundCase{"on_the_loading_scene", 1.5, 0.0},
                                           BackgroundCase{"during_the_entry_fade", 0.4, 0.6}),
                         [](const ::testing::TestParamInfo<BackgroundCase>& info) {
                             return info.param.label;
                         });

TEST_F(LoadingRoadTest, NotALoadingSceneLogsTheFixedLineAndPops) {
    // A change started straight on the controller into a scene that is not a loading scene
    // has no loading layer: only the maximum opens the gate, and the fixed line is logged.
    director()->pushScene(namedScene("Pushed"));
    advance(0.1);
    setWallTime(8000, 0);
    std::vector<double> runs;
    SceneController* controller = SceneController::getInstance();
    controller->setNextScene(factoryFor("Destination", runs));
    controller->replaceScene(engine::TransitionFade::create(1.0f, namedScene("NotLoading")));

    advance(4.9);
    EXPECT_EQ(runningSceneName(), "NotLoading");
    EXPECT_TRUE(controller->isChanging());
    ASSERT_TRUE(advanceUntil([&] { return !controller->isChanging(); }, 0.5));
    EXPECT_EQ(countLogLines(SceneController::kNotLoadingSceneMessage), 1);
    advance(0.1);
    EXPECT_TRUE(runs.empty());
    EXPECT_EQ(runningSceneName(), "Origin");
}

TEST_F(LoadingRoadTest, GateOpeningWhileATransitionRunsWaitsForIt) {
    SceneController* controller = SceneController::getInstance();
    setWallTime(9000, 0);
    std::vector<double> runs;
    controller->setNextScene(factoryFor("Destination", runs));
    // A slow entry: a 7 s fade into the loading scene, so the gate opens (forced at 5 s)
    // while the fade still runs; it must keep reopening until the fade is over.
    LoadingScene* loading = LoadingScene::create();
    controller->replaceScene(engine::TransitionFade::create(7.0f, loading));
    advance(6.5);
    EXPECT_TRUE(runs.empty());
    ASSERT_TRUE(advanceUntil([&] { return destinationBuilt(runs); }, 1.0));
    EXPECT_GE(wallSeconds() - 9000, 7.0);
}

TEST_F(LoadingRoadTest, PreviousSceneIsFreedBeforeTheDestinationIsBuilt) {
    std::vector<std::string>& events = _sceneEvents;
    director()->replaceScene(TrackedScene::create("Previous", events));
    advance(0.1);
    events.clear();

    startChange([&events]() -> engine::Scene* {
        return engine::TransitionFade::create(1.0f, TrackedScene::create("Destination", events));
    });
    ASSERT_TRUE(advanceUntil([] { return !SceneController::getInstance()->isChanging(); }, 6.0));
    ASSERT_TRUE(advanceUntil([&] { return runningSceneName() == "Destination"; }, 1.5));
    const std::vector<std::string> expected{"~Previous", "Destination"};
    EXPECT_EQ(events, expected);
}

TEST_F(LoadingRoadTest, LoadingSceneEntryDropsTexturesNobodyHolds) {
    const std::vector<unsigned char> pixels(4 * 4 * 4, 255);
    engine::Image image;
    ASSERT_TRUE(
        image.initWithRawData(pixels.data(), pixels.size(), 4, 4, engine::PixelFormat::RGBA8888));
    engine::TextureCache::getInstance().addImage(image, "left-behind");
    std::vector<double> runs;
    startChange(factoryFor("Destination", runs));
    advance(0.5);
    EXPECT_NE(engine::TextureCache::getInstance().getTextureForKey("left-behind"), nullptr);
    ASSERT_TRUE(advanceUntil([] { return SceneController::getInstance()->isInloading(); }, 1.0));
    EXPECT_EQ(engine::TextureCache::getInstance().getTextureForKey("left-behind"), nullptr);
}

}  // namespace
}  // namespace shell_test
