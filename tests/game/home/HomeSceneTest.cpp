// The home screen as a player meets it: reached through the loading road, its entrance, the
// two models tapped, the choice, the buttons and the back key.

#include <string>
#include <vector>

#include "GameStage.h"
#include "Scene/HomeScene.h"
#include "SceneEnterController.h"
#include "depends/device/ZQVMoreGameButton.h"
#include "depends/device/ZQVMoreGameManager.h"
#include "engine/core/Layer.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/TwoFingers.h"

using engine::Vec2;

namespace game_test {
namespace {

// Design-space x where the first model waits, left of the stage. The tests add
// CMVisibleRect::getDesignOffset().x before comparing, so these numbers hold for differing visible
// sizes.
constexpr float kDesignLeftStart = -590.0f;
constexpr float kDesignRightStart = 1280.0f;
// Distance both models travel, in opposite directions: the left one goes from -590 to 210, the
// right one from 1280 to 480.
constexpr float kSlide = 800.0f;

// Depth-first search that tests the root before its children and returns the first match. A null
// root gives nullptr, so a caller can pass a lookup result straight in.
template <typename T>
T* findChildOfType(engine::Node* root) {
    if (!root) return nullptr;
    if (auto* found = dynamic_cast<T*>(root)) return found;
    for (engine::Node* child : root->getChildren()) {
        if (T* found = findChildOfType<T>(child)) return found;
    }
    return nullptr;
}

// Fixture that brings the home screen up and keeps a frame clock counted from the end of its
// entry. until() aims at an absolute time on that clock, while waitFrames() and tapModel() move it
// along. Frames run through the inherited step(), wait() or tap() are not counted, so an until()
// after them ends later than its argument says.
class HomeSceneTest : public GameStage {
protected:
    // From a blank screen to the home screen the way the splash goes there; time 0 is the end
    // of the entry transition (the frame the screen is reported).
    void enterHome() {
        runWith(nullptr);
        SceneEnterController::getInstance()->enterHomeScene();
        // The screen report marks the end of the transition. The wait means something only while
        // no home report exists yet, so a later entry has to be awaited by count, as the
        // second-entry test does.
        ASSERT_TRUE(stepUntil([this] { return screenReported() > 0; }, 8.0f))
            << "the home screen never finished entering; running: " << runningSceneName();
        // A failed ASSERT here leaves this helper but not the test that called it. Callers
        // therefore wrap enterHome() in ASSERT_NO_FATAL_FAILURE, or they would go on with a null
        // home.
        ASSERT_EQ(runningSceneName(), HomeScene::kSceneName);
        home = findChildOfType<HomeScene>(director()->getRunningScene());
        ASSERT_NE(home, nullptr);
        _framesSinceEntry = 0;
    }

    // Counts reports instead of answering yes or no, so that a test can tell a second entry from
    // the first.
    int screenReported() const {
        int count = 0;
        for (const std::string& screen : analytics->screens()) {
            if (screen == HomeScene::kScreenName) ++count;
        }
        return count;
    }

    // Runs frames until `seconds` after the end of the entry transition.
    void until(float seconds) {
        // Adding half a frame rounds to the nearest whole frame, so float error cannot lose one.
        // With frames of 1/60 s, 1.05 s gives 63.5, cut to 63. A target already passed runs
        // nothing, so times within a test must rise.
        const int target = static_cast<int>(seconds / kFrame + 0.5f);
        while (_framesSinceEntry < target) {
            step();
            ++_framesSinceEntry;
        }
    }
    void waitFrames(int frames) {
        step(frames);
        _framesSinceEntry += frames;
    }

    // The home screen's pictures load with the renderer on; the long entrance then plays
    // undrawn, and drawing comes back for the pictures the test looks at.
    void enterHomeForPixels() {
        drawFrames();
        ASSERT_NO_FATAL_FAILURE(enterHome());
        director()->setRenderer(nullptr);
        // The timetable test finds the screen still busy at 5.95 s and free at 6.05 s; 6.1 s is
        // just past that. The check after it stops a test whose taps would fall into the lock.
        until(6.1f);
        ASSERT_FALSE(home->isBusy());
        drawFrames();
    }

    void enterHomeAndWaitForTaps() {
        ASSERT_NO_FATAL_FAILURE(enterHome());
        until(6.1f);
        ASSERT_FALSE(home->isBusy());
    }

    // A tap on the middle of the model's drawn figure, as a player taps her.
    Vec2 modelPoint(int modelId) const {
        // The bounds are in the model's own space and are read at the time of the call, so the
        // point follows her current pose and place. A missing model gives a point far off the
        // screen instead of a crash.
        engine::spine::SkeletonAnimation* model = home->getModel(modelId);
        if (!model) return Vec2(-1000, -1000);
        const engine::Rect figure = model->getSkeletonBounds();
        return model->convertToWorldSpace(Vec2(figure.getMidX(), figure.getMidY()));
    }
    void tapModel(int modelId) {
        engine::spine::SkeletonAnimation* model = home->getModel(modelId);
        ASSERT_NE(model, nullptr);
        // Empty bounds would put the tap on a meaningless point, and tests that expect no reaction
        // would then pass for the wrong reason.
        ASSERT_GT(model->getSkeletonBounds().size.width, 0);
        // Computed once and used for both touches, so the finger does not move even if the figure
        // does between down and up.
        const Vec2 point = modelPoint(modelId);
        touchDown(point);
        touchUp(point);
        // Keeps the clock in step with the two touches, counted as a frame each.
        _framesSinceEntry += 2;
    }

    // A hint counts as shown when it exists, has its own visible flag set and hangs on a parent; a
    // detached sprite may still call itself visible.
    bool hintShown(int modelId) const {
        engine::Sprite* hint = home->getHint(modelId);
        return hint && hint->isVisible() && hint->getParent();
    }
    // The user object on a model is the mark left by her first tap. The model must exist, as the
    // pointer is used unchecked.
    bool flagged(int modelId) const { return home->getModel(modelId)->getUserObject() != nullptr; }

    // Counts children by z order, whatever their type, so a choice taken twice shows up as 2.
    // dimLayer() below would return the first of them and hide the double.
    int dimLayers() const {
        int count = 0;
        for (engine::Node* child : home->getUILayer()->getChildren())
            count += child->getLocalZOrder() == HomeScene::kDimZOrder;
        return count;
    }
    engine::LayerColor* dimLayer() const {
        for (engine::Node* child : home->getUILayer()->getChildren()) {
            if (child->getLocalZOrder() == HomeScene::kDimZOrder) {
                // Gives nullptr as well when the child at this z order is not a LayerColor.
                return dynamic_cast<engine::LayerColor*>(child);
            }
        }
        return nullptr;
    }

    // Set by enterHome() and not owned: the scene keeps it alive, so it must not be used once that
    // scene has been replaced.
    HomeScene* home = nullptr;

private:
    int _framesSinceEntry = 0;
};

// Samples the screen about 0.05 s before and after the steps of the entrance, which pins the chime
// at 1.0 s, the hearts at 1.6 s, standby at 3.0 s and the unlock at 6.0 s. An effect that comes
// early fails the first check of its pair, one that comes late fails the second.
TEST_F(HomeSceneTest, TheFirstEntranceRunsOnItsTimetable) {
    ASSERT_NO_FATAL_FAILURE(enterHome());
    const float offset = CMVisibleRect::getDesignOffset().x;
    auto* model1 = home->getModel(1);
    auto* model2 = home->getModel(2);
    ASSERT_NE(model1, nullptr);
    ASSERT_NE(model2, nullptr);

    // At 0: the title, the layout's entrance, the music, the lock (on the home's own scene once
    // the fade has gone); the models wait off stage.
    EXPECT_TRUE(played("sound/model/Home/title.mp3"));
    EXPECT_TRUE(showsAnimation(home->getTimeline(), "in"));
    waitFrames(1);
    EXPECT_TRUE(screenLocked());
    EXPECT_TRUE(home->isBusy());
    EXPECT_FLOAT_EQ(model1->getPositionX(), offset + kDesignLeftStart);
    EXPECT_FLOAT_EQ(model2->getPositionX(), offset + kDesignRightStart);
    EXPECT_FALSE(played("sound/bg/ding.mp3"));

    until(0.95f);
    EXPECT_FALSE(played("sound/bg/ding.mp3"));
    until(1.05f);
    EXPECT_TRUE(played("sound/bg/ding.mp3"));

    until(1.55f);
    EXPECT_FALSE(played("sound/model/Home/patical.mp3"));
    EXPECT_FLOAT_EQ(model1->getPositionX(), offset + kDesignLeftStart);
    EXPECT_EQ(findChildOfType<engine::ParticleSystemQuad>(home->getUILayer()), nullptr);
    until(1.65f);
    EXPECT_TRUE(played("sound/model/Home/patical.mp3"));
    EXPECT_NE(findChildOfType<engine::ParticleSystemQuad>(home->getUILayer()), nullptr)
        << "the hearts burst";
    // The single action on each model is her slide; at 1.55 s the first model still stood at her
    // start.
    EXPECT_EQ(model1->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(model2->getNumberOfRunningActions(), 1u);

    // At 2.6 s the slides have ended, the models on stage.
    until(2.7f);
    // Exact end places: -590 + 800 = 210 and 1280 - 800 = 480, both plus the design offset.
    EXPECT_FLOAT_EQ(model1->getPositionX(), offset + kDesignLeftStart + kSlide);
    EXPECT_FLOAT_EQ(model2->getPositionX(), offset + kDesignRightStart - kSlide);
    EXPECT_TRUE(showsAnimation(home->getTimeline(), "in"));

    until(2.95f);
    EXPECT_FALSE(showsAnimation(home->getTimeline(), "standby"));
    until(3.05f);
    EXPECT_TRUE(showsAnimation(home->getTimeline(), "standby"));
    EXPECT_TRUE(home->getTimeline()->isPlaying());

    // The lock outlasts the start of standby by three seconds, so a standby animation is no sign
    // that taps are accepted.
    until(5.95f);
    EXPECT_TRUE(screenLocked());
    EXPECT_TRUE(home->isBusy());
    until(6.05f);
    EXPECT_FALSE(screenLocked());
    EXPECT_FALSE(home->isBusy());
    EXPECT_EQ(findChildOfType<engine::ParticleSystemQuad>(home->getUILayer()), nullptr)
        << "the burst removes itself when done";
}

TEST_F(HomeSceneTest, TheHomeScreenShowsItsPiecesAndPlaysItsMusic) {
    ASSERT_NO_FATAL_FAILURE(enterHome());
    EXPECT_EQ(analytics->screens(), std::vector<std::string>{HomeScene::kScreenName});
    bool music = false;
    for (const engine::AudioRequest& request : sound->requests()) {
        // The kind is compared too, so an effect request with the same file name would not pass
        // for the music.
        if (request.kind == engine::AudioRequest::Kind::PlayMusic &&
            request.name == "sound/bg/home_map_shop_photo_bg.mp3") {
            music = true;
        }
    }
    EXPECT_TRUE(music);
    ASSERT_NE(home->getBackground(), nullptr);
    EXPECT_FALSE(hintShown(1));
    EXPECT_FALSE(hintShown(2));
    ASSERT_NE(home->getChoicePanel(), nullptr);
    EXPECT_FALSE(home->getChoicePanel()->isVisible());
    EXPECT_EQ(home->getModel(1)->getTag(), 1);
    EXPECT_EQ(home->getModel(2)->getTag(), 2);
    EXPECT_NE(ZQVMoreGameManager::getInstance()->getCurrentButton(), nullptr);

    // The privacy button sits with its middle 10 in from the top right corner.
    auto* privacy =
        dynamic_cast<engine::ui::Button*>(StudioLayer::findNodeByName(home, "btn_Privacy"));
    ASSERT_NE(privacy, nullptr);
    const engine::Rect visible = CMVisibleRect::getVisibleRect();
    // Converting the zero vector with the AR variant gives the world place of the anchor point,
    // which is the middle for a centred anchor.
    const Vec2 middle = privacy->convertToWorldSpaceAR(Vec2());
    EXPECT_NEAR(middle.x, visible.getMaxX() - 10, 0.5f);
    EXPECT_NEAR(middle.y, visible.getMaxY() - 10, 0.5f);
}

TEST_F(HomeSceneTest, TapsDuringTheEntranceDoNothing) {
    ASSERT_NO_FATAL_FAILURE(enterHome());
    until(3.0f);  // the models stand where a player would tap them
    // Drops the entrance's own sounds, so that any effect found below comes from the taps.
    sound->clearRequests();
    // Two taps on each model would be enough to flag and choose her on an unlocked screen, so a
    // lock that leaks shows in the checks below.
    for (int modelId : {1, 1, 2, 2})
        tapModel(modelId);
    EXPECT_FALSE(hintShown(1));
    EXPECT_FALSE(hintShown(2));
    EXPECT_FALSE(flagged(1));
    EXPECT_FALSE(flagged(2));
    EXPECT_TRUE(effectsPlayed().empty());
    EXPECT_FALSE(logged("model11 click")) << "the lock takes the touches";

    // The same kind of tap works once the lock is gone, which shows that the earlier ones were
    // held back and did not simply miss.
    until(6.1f);
    tapModel(1);
    EXPECT_TRUE(hintShown(1));
    EXPECT_TRUE(logged("model11 click"));
}

TEST_F(HomeSceneTest, AFirstTapOnEachModelFlagsBothAndChoosesNeither) {
    ASSERT_NO_FATAL_FAILURE(enterHomeAndWaitForTaps());
    sound->clearRequests();
    tapModel(2);
    EXPECT_TRUE(hintShown(2));
    EXPECT_FALSE(hintShown(1));
    EXPECT_TRUE(flagged(2));
    EXPECT_TRUE(logged("model222 click"));
    tapModel(1);
    EXPECT_TRUE(hintShown(1));
    EXPECT_TRUE(flagged(1));
    // Comparing whole lists also catches a voice that is played twice or any additional effect.
    EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"sound/model/Home/model1.mp3",
                                                         "sound/model/Home/model4.mp3"}));

    EXPECT_FALSE(home->getChoicePanel()->isVisible());
    EXPECT_EQ(dimLayer(), nullptr);
    EXPECT_FALSE(screenLocked());
    // Longer than the 5 s between a choosing tap and the request for the map, so a choice started
    // by mistake would have come to light.
    wait(6.0f);
    EXPECT_FALSE(sceneChangeAsked());
    // 0 is the stored id while nobody has been chosen.
    EXPECT_EQ(GameData::getInstance()->getModelId(), 0);
}

// Both models are flagged beforehand, so either finger lifting alone would make a choice. The
// first lift must win, and the second, arriving while that choice is being taken, must change
// nothing.
TEST_F(HomeSceneTest, TwoFingersLiftedOnBothModelsChooseTheFirstOnly) {
    ASSERT_NO_FATAL_FAILURE(enterHomeAndWaitForTaps());
    tapModel(1);
    tapModel(2);
    sound->clearRequests();
    // Both points are taken before the choice starts, so nothing it does to the screen can shift
    // the second finger's target.
    const Vec2 first = modelPoint(1), second = modelPoint(2);
    // Both fingers down before either lifts; they lift in turn, a frame apart.
    testsupport::TwoFingers fingers(*_view, [this] { step(); });
    fingers.down(0, first);
    fingers.down(1, second);
    fingers.up(0);
    fingers.up(1);

    // A second choice would add another dimming layer and another sound; the exact count and the
    // exact list rule out both.
    EXPECT_EQ(dimLayers(), 1);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"sound/Genie Magic.mp3"});
    EXPECT_TRUE(home->isBusy());
    wait(5.5f);
    EXPECT_TRUE(sceneChangeAsked());
    EXPECT_EQ(GameData::getInstance()->getModelId(), 1);
}

TEST_F(HomeSceneTest, TheBackKeyWaitsWhileTheScreenIsBusyOrLocked) {
    ASSERT_NO_FATAL_FAILURE(enterHome());
    // Without the lock the key would open the quit dialog, as it does in the later back-key tests.
    until(1.0f);  // the entrance holds the lock
    pressBackKey();
    EXPECT_EQ(PopDialog::getShowingDialog(), nullptr);

    until(6.1f);
    tapModel(2);
    tapModel(2);  // chosen: locked and busy until the map replaces the screen
    pressBackKey();
    EXPECT_EQ(PopDialog::getShowingDialog(), nullptr);
    wait(5.5f);
    EXPECT_TRUE(sceneChangeAsked());
    EXPECT_EQ(GameData::getInstance()->getModelId(), 2);
    EXPECT_FALSE(director()->hasEnded());
}

// The parameter is the model id, 1 or 2.
class HomeFigureTest : public HomeSceneTest, public ::testing::WithParamInterface<int> {};

// Taps near both side edges of her box, at 5% and 95% of its width. The first must flag her and
// the second choose her, so one missed edge leaves the dimming layer absent.
TEST_P(HomeFigureTest, ATapAnywhereOnHerFigureReachesHerOnly) {
    const int modelId = GetParam();
    ASSERT_NO_FATAL_FAILURE(enterHomeAndWaitForTaps());
    engine::spine::SkeletonAnimation* model = home->getModel(modelId);
    // Her touch box is her figure as she stands (arms down), in the layer's space.
    const engine::Rect box = model->getBoundingBox();
    EXPECT_GT(box.size.width, 200.0f);
    EXPECT_GT(box.size.height, 600.0f);
    EXPECT_NEAR(box.getMidX(), model->getPositionX(), 30.0f) << "centred on her";
    // Her feet stay where she is placed.
    const Vec2 feet = model->convertToWorldSpaceAR(Vec2());
    EXPECT_NEAR(feet.x, model->getPositionX(), 0.01f);
    EXPECT_NEAR(feet.y, 0.0f, 0.01f);
    for (float across : {0.05f, 0.95f}) {
        // The box is in the space of the model's parent, so the parent does the conversion;
        // converting through the model would apply her own position twice.
        tap(model->getParent()->convertToWorldSpace(
            Vec2(box.getMinX() + box.size.width * across, box.getMidY())));
    }
    EXPECT_TRUE(flagged(modelId));
    EXPECT_NE(dimLayer(), nullptr) << "her second tap chose her";
    // The other model stays unflagged, so the two touch boxes do not both take a tap near the edge
    // they share.
    EXPECT_FALSE(flagged(modelId == 1 ? 2 : 1));
}

INSTANTIATE_TEST_SUITE_P(Models, HomeFigureTest, ::testing::Values(1, 2));

// Taps 20 units left of the first model's box and 20 above it, the near misses that a box larger
// than the figure would catch.
TEST_F(HomeSceneTest, ATapBesideTheFiguresReachesNobody) {
    ASSERT_NO_FATAL_FAILURE(enterHomeAndWaitForTaps());
    const engine::Rect left = home->getModel(1)->getBoundingBox();
    tap(Vec2(left.getMinX() - 20, left.getMidY()));
    tap(Vec2(left.getMidX(), left.getMaxY() + 20));
    EXPECT_FALSE(flagged(1));
    EXPECT_FALSE(flagged(2));
    EXPECT_FALSE(logged("click"));
}

// One path to a choice. The taps before the choosing one may hold a model once at most, since a
// second tap would already choose her, and must include the chosen model. For {2, 1} then 1, both
// are flagged and the last tap takes model 1.
struct ChoiceCase {
    const char* name;
    std::vector<int> taps;
    int chosen;
};

class HomeChoiceTest : public HomeSceneTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(HomeChoiceTest, TheSecondTapOnAFlaggedModelChoosesHerAndTheMapFollowsThePanel) {
    const ChoiceCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(enterHomeAndWaitForTaps());
    for (int modelId : c.taps)
        tapModel(modelId);
    // Removes the voices of the flagging taps, leaving the choosing tap's sound alone in the list.
    sound->clearRequests();
    tapModel(c.chosen);

    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"sound/Genie Magic.mp3"});
    engine::LayerColor* dim = dimLayer();
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->getOpacity(), 160);
    EXPECT_TRUE(screenLocked());
    StudioLayer* panel = home->getChoicePanel();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(showsAnimation(panel->getTimeline(), "standby"));
    // Read before another frame runs, while the panel is still at the bottom of its rise.
    const float lowered = panel->getPositionY();

    // The panel rises for a second, then stays; the choice is stored only as the map is asked.
    int frames = 0;
    // The limit of 480 frames makes a map that never comes end in a failed assertion instead of an
    // endless loop.
    while (!sceneChangeAsked() && frames < 8 * 60) {
        // Checked ahead of each step: storing the id early would mark a choice whose map has not
        // been asked for yet.
        EXPECT_EQ(GameData::getInstance()->getModelId(), 0) << "after " << frames << " frames";
        step();
        ++frames;
        // One frame more than a second at 60 frames a second, so the rise has run to its end.
        if (frames == 61) {
            EXPECT_NEAR(panel->getPositionY(), lowered + HomeScene::kPanelRise, 0.01f);
        }
    }
    ASSERT_TRUE(sceneChangeAsked());
    // With frames of 1/60 s the tolerance accepts 298 to 302 frames around the nominal 300.
    EXPECT_NEAR(frames * kFrame, 5.0f, 2.5f * kFrame) << "5 s after the choosing tap";
    EXPECT_EQ(GameData::getInstance()->getModelId(), c.chosen);

    // Nothing else reacts while the choice is being taken.
    tapModel(c.chosen == 1 ? 2 : 1);
    // The tap on the other model comes after the request but before the map runs; the id is
    // compared again afterwards to show that it was not overwritten.
    ASSERT_TRUE(stepUntil([] { return runningSceneName() == "MapScene"; }, 6.0f));
    EXPECT_EQ(GameData::getInstance()->getModelId(), c.chosen);
}

INSTANTIATE_TEST_SUITE_P(Taps, HomeChoiceTest,
                         ::testing::Values(ChoiceCase{"LeftTwice", {1}, 1},
                                           ChoiceCase{"RightTwice", {2}, 2},
                                           ChoiceCase{"RightLeftLeft", {2, 1}, 1},
                                           ChoiceCase{"RightLeftRight", {2, 1}, 2}),
                         [](const ::testing::TestParamInfo<ChoiceCase>& info) {
                             // GoogleTest builds the test name from this string, so case names
                             // must be unique and made of letters and digits.
                             return std::string(info.param.name);
                         });

// Pushing a scene keeps the home screen alive beneath it and popping enters the same object again.
// home therefore stays valid, and the model's flag and hint can be checked after the return.
TEST_F(HomeSceneTest, ASecondEntryUnlocksAfterOneAndAHalfSeconds) {
    ASSERT_NO_FATAL_FAILURE(enterHomeAndWaitForTaps());
    tapModel(1);
    director()->pushScene(engine::Scene::create());
    step(3);
    sound->clearRequests();
    director()->popScene();
    ASSERT_TRUE(stepUntil([this] { return screenReported() == 2; }, 2.0f));
    EXPECT_TRUE(screenLocked());
    EXPECT_FALSE(played("sound/model/Home/title.mp3")) << "the long entrance plays once";
    // 1.4 s and then 0.2 s more bracket the unlock at 1.5 s.
    wait(1.4f);
    EXPECT_TRUE(screenLocked());
    wait(0.2f);
    EXPECT_FALSE(screenLocked());
    EXPECT_TRUE(hintShown(1));
    // A single tap is enough to choose her here because her first one was made before the visit
    // away.
    tapModel(1);
    EXPECT_NE(dimLayer(), nullptr) << "the flag survived the visit away";
}

TEST_F(HomeSceneTest, TheBackKeyAsksAndNoLeavesTheScreenAsItWas) {
    ASSERT_NO_FATAL_FAILURE(enterHomeAndWaitForTaps());
    tapModel(2);
    pressBackKey();
    PopDialog* dialog = PopDialog::getShowingDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->findText("Text_dialog"), nullptr);
    EXPECT_EQ(dialog->findText("Text_dialog")->getString(), HomeScene::kQuitQuestion);
    wait(0.5f);
    tapNode(dialog->findButton("btn_no"));
    EXPECT_EQ(PopDialog::getShowingDialog(), nullptr);
    EXPECT_FALSE(director()->hasEnded());
    EXPECT_EQ(runningSceneName(), HomeScene::kSceneName);
    EXPECT_TRUE(hintShown(2));
    EXPECT_FALSE(hintShown(1));
    EXPECT_FALSE(screenLocked());

    // The flag from the tap before the dialog still stands, so this one tap chooses. A dialog that
    // cleared the flags would leave the dimming layer absent.
    tapModel(2);
    EXPECT_NE(dimLayer(), nullptr) << "the screen still chooses";
}

TEST_F(HomeSceneTest, TheBackKeysYesEndsTheGame) {
    ASSERT_NO_FATAL_FAILURE(enterHomeAndWaitForTaps());
    pressBackKey();
    PopDialog* dialog = PopDialog::getShowingDialog();
    ASSERT_NE(dialog, nullptr);
    wait(0.5f);
    tapNode(dialog->findButton("btn_yes"));
    // Checked with no further wait: the button's own handling has to end the game.
    EXPECT_TRUE(director()->hasEnded());
}

struct PrivacyCase {
    const char* name;
    const char* stored;  // null: nothing stored
    const char* opened;
};

class HomePrivacyTest : public HomeSceneTest, public ::testing::WithParamInterface<PrivacyCase> {};

TEST_P(HomePrivacyTest, ThePrivacyButtonOpensThePolicyPage) {
    const PrivacyCase& c = GetParam();
    // Written before the screen is built, so the setting is in place whenever the screen reads it.
    // With a null value nothing is written and the default address is expected.
    if (c.stored) engine::UserDefault::getInstance().setStringForKey("PrivacyPolicyUrl", c.stored);
    ASSERT_NO_FATAL_FAILURE(enterHomeAndWaitForTaps());
    auto* privacy =
        dynamic_cast<engine::ui::Button*>(StudioLayer::findNodeByName(home, "btn_Privacy"));
    ASSERT_NE(privacy, nullptr);
    // Its middle is on the screen's corner area; tap the quarter that shows.
    const Vec2 middle = privacy->convertToWorldSpaceAR(Vec2());
    // The middle lies 10 in from the top and right edges; 5 further down and left makes 15, inside
    // the quarter that shows.
    tap(middle - Vec2(5, 5));
    EXPECT_EQ(urlsOpened, std::vector<std::string>{c.opened});
}

INSTANTIATE_TEST_SUITE_P(
    Setting, HomePrivacyTest,
    ::testing::Values(PrivacyCase{"Default", nullptr, HomeScene::kDefaultPrivacyUrl},
                      PrivacyCase{"Stored", "https://example.org/privacy",
                                  "https://example.org/privacy"}),
    [](const ::testing::TestParamInfo<PrivacyCase>& info) { return std::string(info.param.name); });

TEST_F(HomeSceneTest, TheMoreGamesButtonOpensThePublishersPage) {
    ASSERT_NO_FATAL_FAILURE(enterHomeAndWaitForTaps());
    ZQVMoreGameButton* button = ZQVMoreGameManager::getInstance()->getCurrentButton();
    ASSERT_NE(button, nullptr);
    // The dimming layer hangs in the UI layer, so it matters that this button sits in the content
    // layer, where the dimming can cover it.
    EXPECT_EQ(button->getParent(), home->getContentLayer());
    tapNode(button);
    EXPECT_EQ(urlsOpened,
              std::vector<std::string>{ZQVMoreGameManager::getInstance()->getMoreGamesUrl()});
}

// The brightness of the screen at a point, as the player sees it.
int brightnessAt(const Vec2& point) {
    const engine::Image screen = engine::captureScene();
    // Image rows run from the top while world y runs from the bottom, hence the flip: in a picture
    // 100 high, y 0 reads row 99. World units are taken as pixels.
    const auto pixel = screen.getPixel(static_cast<int>(point.x),
                                       screen.getHeight() - 1 - static_cast<int>(point.y));
    // Sum of three channels, so the result runs from 0 to 765.
    return pixel.r + pixel.g + pixel.b;
}

TEST_F(HomeSceneTest, TheMoreGamesButtonDimsWithTheScreenWhenAModelIsChosen) {
    GL_TEST_REQUIRE();
    ASSERT_NO_FATAL_FAILURE(enterHomeForPixels());
    ZQVMoreGameButton* button = ZQVMoreGameManager::getInstance()->getCurrentButton();
    ASSERT_NE(button, nullptr);
    const engine::Size size = button->getContentSize();
    const Vec2 middle = button->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    const int before = brightnessAt(middle);
    // A spot that is dark from the start would make the ratio below meaningless. About 0.37 of the
    // light under the layer comes through, so the limit of one half leaves room for what the layer
    // itself adds.
    ASSERT_GT(before, 100);
    tapModel(1);
    tapModel(1);
    ASSERT_NE(dimLayer(), nullptr);
    // The dimming layer lets through (255 - 160) / 255 of what is under it.
    EXPECT_LT(brightnessAt(middle), before * 0.5f);
}

TEST_F(HomeSceneTest, ThePartOfThePrivacyButtonOnTheScreenIsTheWholeButton) {
    GL_TEST_REQUIRE();
    ASSERT_NO_FATAL_FAILURE(enterHomeForPixels());
    auto* privacy =
        dynamic_cast<engine::ui::Button*>(StudioLayer::findNodeByName(home, "btn_Privacy"));
    ASSERT_NE(privacy, nullptr);
    const engine::Size size = privacy->getContentSize();
    // Its lower-left quarter is on the screen: the button face fills it; the quarters beyond
    // the screen's edges hold nothing.
    const Vec2 shownMiddle = privacy->convertToWorldSpace(Vec2(size.width / 4, size.height / 4));
    const engine::Rect screen = CMVisibleRect::getVisibleRect();
    EXPECT_TRUE(screen.containsPoint(shownMiddle));
    // The texture has the button's own size, so fractions of the picture are fractions of the
    // button, including the parts that lie beyond the screen.
    engine::RefPtr<engine::RenderTexture> picture(
        engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height)));
    ASSERT_NE(picture.get(), nullptr);
    // The button is moved so that it fills the texture, drawn, and put back. Without the restore
    // the tap at the end would look for it in the wrong place.
    const Vec2 kept = privacy->getPosition();
    privacy->setPosition(size.width / 2, size.height / 2);
    picture->beginWithClear(0, 0, 0, 0);
    picture->visitNode(privacy);
    picture->end();
    privacy->setPosition(kept);
    const engine::Image image = picture->newImage();
    // Rows count from the top, so fy is turned over: in a picture 100 high, 0.25 reads row 74. A
    // fraction of 1 would give row -1, so callers stay inside the edges.
    const auto alphaAt = [&](float fx, float fy) {  // fractions across, from the bottom
        return image
            .getPixel(static_cast<int>(fx * image.getWidth()),
                      static_cast<int>((1 - fy) * image.getHeight()) - 1)
            .a;
    };
    EXPECT_EQ(alphaAt(0.25f, 0.25f), 255) << "the button face";
    EXPECT_EQ(alphaAt(0.75f, 0.25f), 0);
    EXPECT_EQ(alphaAt(0.25f, 0.75f), 0);
    EXPECT_EQ(alphaAt(0.75f, 0.75f), 0);

    tap(shownMiddle);
    EXPECT_EQ(urlsOpened, std::vector<std::string>{HomeScene::kDefaultPrivacyUrl});
}

// The scene is created but never run, which shows that building it does the reset and no entry is
// needed. The hair goes back to "bad1", not to an empty string, while the model id is kept.
TEST_F(HomeSceneTest, BuildingTheScreenEmptiesTheRecordButTheModel) {
    GameData::getInstance()->setModelId(2);
    GameData::getInstance()->setEyeId(5);
    GameData::getInstance()->setHairstr("good3");
    engine::RefPtr<engine::Scene> scene(HomeScene::createScene());
    ASSERT_NE(scene.get(), nullptr);
    EXPECT_EQ(GameData::getInstance()->getEyeId(), 0);
    EXPECT_EQ(GameData::getInstance()->getHairstr(), "bad1");
    EXPECT_EQ(GameData::getInstance()->getModelId(), 2);
}

TEST_F(HomeSceneTest, LeavingTheScreenForgetsItsMoreGamesButton) {
    ASSERT_NO_FATAL_FAILURE(enterHomeAndWaitForTaps());
    ASSERT_NE(ZQVMoreGameManager::getInstance()->getCurrentButton(), nullptr);
    // Replaces the home screen, so home must not be touched from here on. The manager has to drop
    // its pointer as well, or it would hand out a button that went with the screen.
    runWith(nullptr);
    step(2);
    EXPECT_EQ(ZQVMoreGameManager::getInstance()->getCurrentButton(), nullptr);
}

}  // namespace
}  // namespace game_test
