// Navigation: every destination through the loading road, the record cleared on the way to
// the map, and the stand-in places.
#include <functional>
#include <string>

#include "LoadingScene.h"
#include "SceneController.h"
#include "SceneEnterController.h"
#include "ShellTestFixture.h"
#include "base/GameData.h"
#include "depends/PopDialog.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/core/Scene.h"
#include "engine/core/TransitionScene.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventKeyboard.h"
#include "engine/render/Label.h"
#include "myutils/UtilSet.h"
#include "support/GLTestContext.h"

namespace shell_test {
namespace {

// Sends the navigation's operations through the loading road and checks what is on stage along the
// way: a fade into the loading scene, a fade into the destination, then the destination alone.
// Rows of one struct feed two parameterized suites, one for arriving at a place and one for
// leaving it by the back key. The remaining tests cover the game record and the open dialog, both
// reached through static accessors. They set that state before they navigate, because part of the
// effect happens inside the call itself, before any frame runs.
engine::Director* director() {
    return engine::Director::getInstance();
}
SceneEnterController* navigation() {
    return SceneEnterController::getInstance();
}

class SceneNavigationTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        GL_TEST_REQUIRE();
        // Gives the first change a scene to fade out. Its name matches no destination, so reach()
        // cannot succeed before the change has happened.
        engine::Scene* origin = engine::Scene::create();
        origin->setName("Origin");
        runFirstScene(origin);
        advance(0.1);
    }

    // A running transition is itself the director's running scene, so this is null whenever no
    // fade is under way.
    engine::TransitionFade* runningFade() const {
        return dynamic_cast<engine::TransitionFade*>(director()->getRunningScene());
    }

    // Runs until the named place is on stage alone; false when it never is.
    bool reach(const std::string& name) {
        // During a fade the name reads "->MapScene", so plain "MapScene" matches only once the
        // fade is over. The limit has to cover both fades and the wait on the loading scene
        // between them.
        return advanceUntil([&] { return runningSceneName() == name; }, 6.0);
    }
};

// One row of the tables below: the text that names the test, the call that starts the change, and
// the name the scene must have on arrival.
struct Destination {
    const char* operation;
    std::function<void()> enter;
    const char* sceneName;
};

class DestinationTest : public SceneNavigationTest,
                        public ::testing::WithParamInterface<Destination> {};

TEST_P(DestinationTest, ReachedThroughTheLoadingSceneByTwoOneSecondFades) {
    const Destination& d = GetParam();
    d.enter();
    // The director takes up the new transition on the next frame, so the fade is not there to look
    // at before this.
    advance(kFrame);
    engine::TransitionFade* intoLoading = runningFade();
    ASSERT_NE(intoLoading, nullptr);
    EXPECT_FLOAT_EQ(intoLoading->getDuration(), 1.0f);
    EXPECT_NE(dynamic_cast<LoadingScene*>(intoLoading->getInScene()), nullptr);

    // The arrow with the destination's name singles out the second fade; the first one carries the
    // loading scene's name. The std::string is needed because two C strings cannot be joined with
    // +.
    ASSERT_TRUE(
        advanceUntil([&] { return runningSceneName() == std::string("->") + d.sceneName; }, 4.0));
    engine::TransitionFade* intoPlace = runningFade();
    ASSERT_NE(intoPlace, nullptr);
    EXPECT_FLOAT_EQ(intoPlace->getDuration(), 1.0f);
    ASSERT_TRUE(reach(d.sceneName));
    // The controller must have finished its change by the time the place stands alone, or the next
    // request would meet a change still in progress.
    EXPECT_FALSE(SceneController::getInstance()->isChanging());
}

// The lambdas look up the navigation only when a test calls them, so building this table creates
// no singleton before main.
const Destination kDestinations[] = {
    {"enterHomeSceneFromSplash", [] { navigation()->enterHomeSceneFromSplash(); }, "HomeScene"},
    {"enterHomeScene", [] { navigation()->enterHomeScene(); }, "HomeScene"},
    {"enterMapScene", [] { navigation()->enterMapScene(); }, "MapScene"},
    {"enterMakeupScene", [] { navigation()->enterMakeupScene(); }, "MakeUpScene"},
    {"enterDressScene", [] { navigation()->enterDressScene(); }, "DressUpScene"},
    {"enterPhotoScene", [] { navigation()->enterPhotoScene(); }, "PhotoScene"},
    {"enterMiniOne", [] { navigation()->enterMiniOne(); }, "NailPresetScene"},
    {"enterMiniTwo", [] { navigation()->enterMiniTwo(); }, "NecklaceScene"},
};

INSTANTIATE_TEST_SUITE_P(EveryOperation, DestinationTest, ::testing::ValuesIn(kDestinations),
                         [](const ::testing::TestParamInfo<Destination>& info) {
                             // Named by operation, because two rows lead to HomeScene and test
                             // names must be unique within a suite.
                             return std::string(info.param.operation);
                         });

TEST_F(SceneNavigationTest, EnteringTheMapClearsTheRecordButTheModelAtOnce) {
    GameData* record = GameData::getInstance();
    // Every field starts away from its cleared value, so each reset shows: the hair goes from
    // "good4" to "bad1", ids to 0 and strings to empty, while model 2 stays.
    record->setModelId(2);
    record->setHairstr("good4");
    record->setEyeId(3);
    record->setEyeStr("h_eye");
    record->setHeadwearId(1);
    record->setHeadwearStr("headwear_b");

    navigation()->enterMapScene();
    // Cleared while the old scene is still fading out, long before the map is built.
    EXPECT_EQ(record->getModelId(), 2);
    EXPECT_EQ(record->getHairstr(), "bad1");
    EXPECT_EQ(record->getEyeId(), 0);
    EXPECT_EQ(record->getEyeStr(), "");
    EXPECT_EQ(record->getHeadwearId(), 0);
    EXPECT_EQ(record->getHeadwearStr(), "");
    ASSERT_TRUE(reach("MapScene"));
    // Asked again on arrival, in case building the map touches the model.
    EXPECT_EQ(record->getModelId(), 2);
}

TEST_F(SceneNavigationTest, OtherDestinationsKeepTheRecord) {
    GameData* record = GameData::getInstance();
    record->setModelId(1);
    record->setNecklaceId(4);
    navigation()->enterPhotoScene();
    ASSERT_TRUE(reach("PhotoScene"));
    // Checked only after arrival, so it covers both the call and the building of the photo scene.
    EXPECT_EQ(record->getNecklaceId(), 4);
}

// The second argument marks a release, which is what the screens react to. Dispatch is immediate:
// a dialog opened by the key is showing when this returns.
void releaseBackKey() {
    engine::EventKeyboard released(engine::KeyCode::KEY_BACK, false);
    director()->getEventDispatcher()->dispatchEvent(&released);
}

// Every place: the back key asks first (a second press answers "no"), and "yes" leaves
// through the loading road.
class BuiltPlaceBackKeyTest : public SceneNavigationTest,
                              public ::testing::WithParamInterface<Destination> {};

TEST_P(BuiltPlaceBackKeyTest, LeavesThroughTheLoadingRoadOnceTheDialogSaysYes) {
    const Destination& place = GetParam();
    place.enter();
    ASSERT_TRUE(reach(place.sceneName));
    // A marker for the end of the test. It is set after arrival, so the 0 read on the map shows
    // that leaving went through the operation that clears the record.
    GameData::getInstance()->setEyeId(5);
    releaseBackKey();
    ASSERT_NE(PopDialog::getShowingDialog(), nullptr);
    // This second press answers "no"; the frame after it lets the dialog go. The place must still
    // be on stage with no change started.
    releaseBackKey();
    advance(kFrame);
    EXPECT_EQ(PopDialog::getShowingDialog(), nullptr);
    EXPECT_EQ(runningSceneName(), place.sceneName);
    EXPECT_FALSE(SceneController::getInstance()->isChanging());

    releaseBackKey();
    // Fetched afresh, since the dialog from the first press is gone.
    PopDialog* dialog = PopDialog::getShowingDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->answerYes();
    advance(kFrame);
    engine::TransitionFade* fade = runningFade();
    ASSERT_NE(fade, nullptr);
    EXPECT_NE(dynamic_cast<LoadingScene*>(fade->getInScene()), nullptr);
    ASSERT_TRUE(reach("MapScene"));
    EXPECT_EQ(GameData::getInstance()->getEyeId(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    EveryBuiltPlace, BuiltPlaceBackKeyTest,
    ::testing::Values(
        Destination{"enterDressScene", [] { navigation()->enterDressScene(); }, "DressUpScene"},
        Destination{"enterMiniOne", [] { navigation()->enterMiniOne(); }, "NailPresetScene"},
        Destination{"enterPhotoScene", [] { navigation()->enterPhotoScene(); }, "PhotoScene"},
        Destination{"enterMiniTwo", [] { navigation()->enterMiniTwo(); }, "NecklaceScene"},
        Destination{"enterMakeupScene", [] { navigation()->enterMakeupScene(); }, "MakeUpScene"}),
    [](const ::testing::TestParamInfo<Destination>& info) {
        // Scene names can serve as test names here because no two of these rows share one.
        return std::string(info.param.sceneName);
    });

TEST_F(SceneNavigationTest, HomeFromTheSplashRemovesAnOpenDialogFirst) {
    bool answered = false;
    // Both answers set the same flag, so a removal that runs either callback is caught.
    PopDialog* dialog = PopDialog::showInNode(
        director()->getRunningScene(), "Leave?", nullptr, [&answered] { answered = true; },
        [&answered] { answered = true; });
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(PopDialog::getShowingDialog(), dialog);

    navigation()->enterHomeSceneFromSplash();
    // The dialog must be gone before any frame runs, while its scene is still on stage.
    EXPECT_EQ(PopDialog::getShowingDialog(), nullptr);
    EXPECT_FALSE(answered);
    ASSERT_TRUE(reach("HomeScene"));
    // Asked again after the old scene has been left, in case its end answers the dialog late.
    EXPECT_FALSE(answered);
}

TEST_F(SceneNavigationTest, OtherWaysHomeLeaveTheDialogToItsScene) {
    PopDialog* dialog = PopDialog::showInNode(
        director()->getRunningScene(), "Leave?", nullptr, [] {}, [] {});
    ASSERT_NE(dialog, nullptr);
    navigation()->enterHomeScene();
    // No frame has run since the call, so the dialog's scene is still on stage and the dialog with
    // it. The pointer is only compared, and not used once that scene has gone.
    EXPECT_EQ(PopDialog::getShowingDialog(), dialog);
    ASSERT_TRUE(reach("HomeScene"));
}

}  // namespace
}  // namespace shell_test
