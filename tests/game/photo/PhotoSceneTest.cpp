// The photo scene as a player meets it: reached through the loading road, its first entrance,
// the backdrop chooser, the back key and dragging the model.
#include <string>
#include <vector>

#include "PhotoStage.h"
#include "SceneEnterController.h"
#include "UIButtonLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/Slot.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace photo_test {
namespace {

constexpr const char* kMusic = "sound/bg/home_map_shop_photo_bg.mp3";
constexpr const char* kBackdropVoice = "sound/model/show/photo_background.mp3";

using engine::spine::SkeletonAnimation;

class PhotoSceneTest : public PhotoStage {
protected:
    // Path of the backdrop's picture, or an empty string when there is no background or it has no
    // texture, so a missing picture fails a name search without a crash.
    std::string backdropShown() const {
        engine::Sprite* background = photo->getBackground();
        return background && background->getTexture() ? background->getTexture()->getPath() : "";
    }
    // Ids of the effects stopped since the requests were last cleared.
    std::vector<int> effectsStopped() const {
        // The ids stay in the order of the requests, so comparing the whole list checks how many
        // effects were stopped as well as which ones.
        std::vector<int> ids;
        for (const engine::AudioRequest& request : sound->requests()) {
            if (request.kind == engine::AudioRequest::Kind::StopEffect) ids.push_back(request.id);
        }
        return ids;
    }
    // A model the record holds as the dress-up scene leaves it: on its own, animated.
    static SkeletonAnimation* storeDressedModel() {
        // Must run before the scene is opened, because the scene looks in the record for a model
        // to take over. Returns null without touching the record if the skeleton does not load.
        // The animation goes on track 1, which a later test reads back.
        SkeletonAnimation* model = SkeletonAnimation::createWithJsonFile(
            "home/model1/model_1.json", "home/model1/model_1.atlas");
        if (!model) return nullptr;
        model->setAnimation(1, "model1", true);
        GameData::getInstance()->setGameSpine(model);
        return model;
    }
};

TEST_F(PhotoSceneTest, IsReachedThroughTheLoadingRoad) {
    runWith(nullptr);
    SceneEnterController::getInstance()->enterPhotoScene();
    ASSERT_TRUE(stepUntil([] { return runningSceneName() == PhotoScene::kSceneName; }, 8.0f))
        << "running: " << runningSceneName();
    // Comparing the whole list means that a second report of the same screen would fail too.
    EXPECT_EQ(analytics->screens(), std::vector<std::string>{PhotoScene::kScreenName});
}

TEST_F(PhotoSceneTest, TheFirstEntranceOpensTheParticleBarAndFoldsItHalfASecondLater) {
    ASSERT_NO_FATAL_FAILURE(openPhotoScene());
    EXPECT_EQ(analytics->screens(), std::vector<std::string>{PhotoScene::kScreenName});
    EXPECT_TRUE(played("sound/model/show/photo_guide.mp3"));
    // "in" has taken over from "open" at once; the bar counts as open until "close".
    EXPECT_TRUE(photo->isParticleBarOpen());
    EXPECT_TRUE(showsAnimation(photo->getTimeline(), "in"));
    // Stops two frames short of the half second, where the bar must still be open, then steps
    // those two frames. This pins the folding to its moment instead of merely showing that it
    // happens sometime.
    wait(0.5f - 2 * kFrame);
    EXPECT_TRUE(photo->isParticleBarOpen());
    step(2);
    EXPECT_FALSE(photo->isParticleBarOpen());
    EXPECT_TRUE(showsAnimation(photo->getTimeline(), "close"));
    // The flag drops when "close" starts, but the boxes are hidden by the animation, so it gets
    // time to play out.
    wait(0.5f);
    for (int n = 1; n <= 6; ++n) {
        // shownOnScreen returns true for null, so a box missing from the layout fails here instead
        // of passing as hidden.
        EXPECT_FALSE(shownOnScreen(widget("btn_particle_" + std::to_string(n)))) << n;
    }
}

TEST_F(PhotoSceneTest, TheMusicStartsAfreshEvenWhenItIsAlreadyPlaying) {
    // The same track is already playing when the scene opens. Clearing the requests afterwards
    // makes the front entry the scene's own first request.
    CMAudioUtil::getInstance()->playBackGroundMusic(kMusic);
    sound->clearRequests();
    ASSERT_NO_FATAL_FAILURE(openPhotoScene());
    ASSERT_FALSE(sound->requests().empty());
    // A starts-with test: the description must begin with the request and the path, and whatever
    // follows is left open.
    EXPECT_EQ(sound->requests().front().describe().rfind("playMusic " + std::string(kMusic), 0), 0u)
        << sound->requests().front().describe();
    EXPECT_EQ(sound->currentMusic(), kMusic);
}

TEST_F(PhotoSceneTest, ThePeopleButtonBecomesTheBackdropButtonAndPulses) {
    ASSERT_NO_FATAL_FAILURE(openSettledPhotoScene());
    // The button is renamed, not copied: the old name must find nothing and the new one must find
    // a visible button with the backdrop picture.
    EXPECT_EQ(widget("btn_people"), nullptr);
    auto* backdrop = dynamic_cast<engine::ui::Button*>(widget("btn_bg"));
    ASSERT_NE(backdrop, nullptr);
    ASSERT_TRUE(shownOnScreen(backdrop)) << "the visible btn_bg is the former btn_people";
    ASSERT_NE(backdrop->getShownPicture(), nullptr);
    EXPECT_NE(backdrop->getShownPicture()->getPath().find("studio_ui/show/btn_bg.png"),
              std::string::npos);
    EXPECT_FALSE(shownOnScreen(widget("public_btn_next")));
    // Both start outside the expected range of 1.0 to 1.1, so the first sample replaces them. Had
    // smallest started at 0, it would stay there and the check would mean nothing.
    float smallest = 2, largest = 0;
    for (int i = 0; i < 100; ++i) {
        step();
        smallest = std::min(smallest, backdrop->getScale());
        largest = std::max(largest, backdrop->getScale());
    }
    // The scale is sampled once per frame and may miss the exact turning points, hence the
    // tolerance of 0.02.
    EXPECT_NEAR(smallest, 1.0f, 0.02f);
    EXPECT_NEAR(largest, 1.1f, 0.02f);
}

TEST_F(PhotoSceneTest, TheTopBarIsOnTopAndSlidesIn) {
    ASSERT_NO_FATAL_FAILURE(openPhotoScene());
    UIButtonLayer* bar = photo->getButtonLayer();
    ASSERT_NE(bar, nullptr);
    // The bar belongs to the interface layer, so dragging the model in the content layer does not
    // carry it along.
    EXPECT_EQ(bar->getParent(), photo->getUILayer());
    EXPECT_EQ(bar->getLocalZOrder(), 100);
    EXPECT_TRUE(showsAnimation(bar->getTimeline(), "in"));
}

TEST_F(PhotoSceneTest, TheParticleButtonTogglesTheBar) {
    ASSERT_NO_FATAL_FAILURE(openSettledPhotoScene());
    tapWidget(widget("btn_particle"));
    EXPECT_TRUE(photo->isParticleBarOpen());
    EXPECT_TRUE(showsAnimation(photo->getTimeline(), "open"));
    EXPECT_TRUE(played("sound/ui/button_common2.mp3"));
    // The flag changes with the tap, but the boxes need the "open" animation to run before they
    // can be seen.
    wait(0.5f);
    EXPECT_TRUE(shownOnScreen(widget("btn_particle_6")));
    tapWidget(widget("btn_particle"));
    EXPECT_FALSE(photo->isParticleBarOpen());
    EXPECT_TRUE(showsAnimation(photo->getTimeline(), "close"));
}

TEST_F(PhotoSceneTest, ChoosingBackdropThreeShowsItAndHidesTheChooserAfterItsExit) {
    ASSERT_NO_FATAL_FAILURE(openSettledPhotoScene());
    EXPECT_NE(backdropShown().find("content/photo/show_bg_1.png"), std::string::npos);
    engine::Node* chooser = photo->getBackdropChooser();
    ASSERT_NE(chooser, nullptr);
    EXPECT_FALSE(chooser->isVisible());

    tapWidget(widget("btn_bg"));
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_TRUE(played(kBackdropVoice));
    // Gives the chooser time to come in before one of its buttons is tapped.
    wait(0.4f);
    tapWidget(inChooser("show_btn_bg3"));
    // The picture changes with the tap itself and does not wait for the chooser to leave.
    EXPECT_NE(backdropShown().find("content/photo/show_bg_3.png"), std::string::npos)
        << backdropShown();
    // The two waits bracket the exit: the chooser is still visible after 0.2 seconds and gone
    // after 0.35 in total.
    wait(0.2f);
    EXPECT_TRUE(chooser->isVisible()) << "still playing its exit";
    wait(0.15f);
    EXPECT_FALSE(chooser->isVisible());
}

TEST_F(PhotoSceneTest, TheChoosersCloseButtonHidesItAtOnce) {
    ASSERT_NO_FATAL_FAILURE(openSettledPhotoScene());
    tapWidget(widget("btn_bg"));
    wait(0.4f);
    // Opening the chooser makes sounds of its own. Clearing them ensures that the click found
    // below comes from the close button.
    sound->clearRequests();
    tapWidget(inChooser("show_btn_close"));
    // Checked without a wait, unlike after choosing a backdrop, where the exit is played first.
    EXPECT_FALSE(photo->getBackdropChooser()->isVisible());
    EXPECT_TRUE(played("sound/ui/button_common2.mp3"));
    EXPECT_NE(backdropShown().find("show_bg_1.png"), std::string::npos);
}

TEST_F(PhotoSceneTest, EachBackdropButtonShowsItsOwnPicture) {
    ASSERT_NO_FATAL_FAILURE(openSettledPhotoScene());
    for (int n = 1; n <= 6; ++n) {
        tapWidget(widget("btn_bg"));
        wait(0.4f);
        tapWidget(inChooser("show_btn_bg" + std::to_string(n)));
        EXPECT_NE(backdropShown().find("show_bg_" + std::to_string(n) + ".png"), std::string::npos)
            << n;
        // Longer than the chooser's exit, so the next round finds it closed and the backdrop
        // button free to tap.
        wait(0.4f);
    }
}

TEST_F(PhotoSceneTest, ABackdropNumberThatNamesNoBackdropChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(openSettledPhotoScene());
    const std::string before = backdropShown();
    // Zero, a letter in place of a digit, and a number above the six buttons of the chooser.
    for (const char* name : {"show_btn_bg0", "show_btn_bgX", "show_btn_bg8"}) {
        engine::ui::Button* stray = engine::ui::Button::create();
        stray->setName(name);
        // The stray button is never added to the scene. The handler goes by the sender's name, so
        // calling it directly reaches names that no real button has.
        photo->onButtonClick(stray, engine::ui::Widget::TouchEventType::ENDED);
        step();
        EXPECT_EQ(backdropShown(), before) << name;
    }
    EXPECT_TRUE(logged("show_btn_bg0 names no backdrop"));
    EXPECT_TRUE(logged("show_btn_bgX names no backdrop"));
}

TEST_F(PhotoSceneTest, ANewVoiceStopsTheLastOneTheSceneStarted) {
    ASSERT_NO_FATAL_FAILURE(openSettledPhotoScene());
    tapWidget(widget("btn_bg"));
    const int first = photo->getVoiceId();
    ASSERT_GT(first, 0);
    tapWidget(inChooser("show_btn_close"));
    // Cleared after the chooser is closed, so the list below holds the stops caused by the second
    // opening. It must contain the first voice's id exactly once and nothing else.
    sound->clearRequests();
    tapWidget(widget("btn_bg"));
    EXPECT_EQ(effectsStopped(), std::vector<int>{first});
    EXPECT_NE(photo->getVoiceId(), first);
}

TEST_F(PhotoSceneTest, TheBackKeyAsksAndYesGoesToTheMapThroughTheLoadingRoad) {
    ASSERT_NO_FATAL_FAILURE(openSettledPhotoScene());
    // A value other than zero, so that the reset checked at the end of the test can be seen.
    GameData::getInstance()->setEyeId(5);
    pressBackKey();
    PopDialog* dialog = PopDialog::getShowingDialog();
    ASSERT_NE(dialog, nullptr);
    auto* question = dynamic_cast<engine::ui::Text*>(dialog->findViewByName("Text_dialog"));
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getString(), PhotoScene::kBackQuestion);
    // The dialog takes the next press as "no": one change at most, however often it is pressed.
    pressBackKey();
    EXPECT_EQ(PopDialog::getShowingDialog(), nullptr);
    EXPECT_FALSE(sceneChangeAsked());

    // After the "no" the key must work again: this third press opens a new dialog, which is then
    // answered with yes.
    pressBackKey();
    ASSERT_NE(PopDialog::getShowingDialog(), nullptr);
    PopDialog::getShowingDialog()->answerYes();
    step();
    EXPECT_TRUE(sceneChangeAsked());
    ASSERT_TRUE(stepUntil([] { return runningSceneName() == "MapScene"; }, 8.0f))
        << runningSceneName();
    // Going back to the map has cleared the eye choice from the record.
    EXPECT_EQ(GameData::getInstance()->getEyeId(), 0);
}

TEST_F(PhotoSceneTest, TheStoredModelStandsAtItsPlaceExactlyAsDressed) {
    SkeletonAnimation* stored = storeDressedModel();
    ASSERT_NE(stored, nullptr);
    // A mark on the stored model: dressing it again could bring the hair back, so an alpha still
    // at 0 shows that the scene left the slot alone.
    stored->findSlot("hair")->color.a = 0;
    ASSERT_NO_FATAL_FAILURE(openSettledPhotoScene());
    EXPECT_EQ(photo->getModel(), stored);
    EXPECT_EQ(stored->getParent(), photo->getContentLayer());
    EXPECT_EQ(stored->getPosition(), CMVisibleRect::getPosition(320, 150, 1, 1));
    EXPECT_EQ(stored->findSlot("hair")->color.a, 0.0f) << "no slot changed here";
    ASSERT_NE(stored->getCurrent(1), nullptr);
    EXPECT_EQ(GameData::getInstance()->getGameSpine(), stored);
}

TEST_F(PhotoSceneTest, ATouchAnywhereOutsideTheButtonsDragsTheModel) {
    SkeletonAnimation* stored = storeDressedModel();
    ASSERT_NE(stored, nullptr);
    ASSERT_NO_FATAL_FAILURE(openSettledPhotoScene());
    const Vec2 start = stored->getPosition();
    // Far from the model itself: the whole layer is the handle.
    touchDown(Vec2(600, 500));
    touchMove(Vec2(570, 520));
    touchMove(Vec2(540, 450));
    touchUp(Vec2(540, 450));
    // The moves add up: (-30, 20) and then (-30, -70) make (-60, -50). The model follows the
    // finger's travel and does not jump to the touched point.
    EXPECT_EQ(stored->getPosition(), start + Vec2(-60, -50));
    // A tap on a button does not move her.
    tapWidget(widget("btn_particle"));
    EXPECT_EQ(stored->getPosition(), start + Vec2(-60, -50));
}

TEST_F(PhotoSceneTest, TheStoredModelOutlivesTheSceneWithoutItsListener) {
    SkeletonAnimation* stored = storeDressedModel();
    ASSERT_NE(stored, nullptr);
    ASSERT_NO_FATAL_FAILURE(openSettledPhotoScene());
    // Checks first that a listener exists; otherwise finding none later would prove nothing.
    ASSERT_FALSE(director()->getEventDispatcher()->getEventListenersForTarget(stored).empty());
    // Dropped before the scene is replaced, because the layer goes with its scene and the pointer
    // would dangle.
    photo = nullptr;
    runWith(nullptr);
    step(2);
    EXPECT_EQ(GameData::getInstance()->getGameSpine(), stored);
    // The model has left the old scene's tree but lives on through the record, so it can be given
    // a new parent below.
    EXPECT_EQ(stored->getParent(), nullptr);
    EXPECT_TRUE(director()->getEventDispatcher()->getEventListenersForTarget(stored).empty());
    // On stage again elsewhere, a touch finds nothing of the old scene.
    runWith(nullptr)->addChild(stored);
    step();
    touchDown(Vec2(320, 480));
    touchMove(Vec2(330, 480));
    touchUp(Vec2(330, 480));
    // Still the place where the photo scene put it, although a touch went down and moved by ten.
    EXPECT_EQ(stored->getPosition(), CMVisibleRect::getPosition(320, 150, 1, 1));
}

// A pack without the chooser's and the photo panel's layouts.
class PhotoSceneWithoutItsPanelsTest : public PhotoSceneTest {
protected:
    // The reduced pack is set up after the base stage, since it is linked from the resource root
    // in force at that time, and before any test opens the scene, which loads the layouts.
    void SetUp() override {
        PhotoSceneTest::SetUp();
        usePackWithout({"studio/show_2.csb", "studio/show_4.csb"});
    }
};

TEST_F(PhotoSceneWithoutItsPanelsTest, TheSceneRunsAndSaysWhatIsMissingWhereItIsNeeded) {
    ASSERT_NO_FATAL_FAILURE(openSettledPhotoScene());
    // Both missing layouts are reported while the scene opens. The messages further down come when
    // a button needs the part that is absent.
    EXPECT_TRUE(logged("layout show_2.csb did not load"));
    EXPECT_TRUE(logged("layout show_4.csb did not load"));
    EXPECT_EQ(photo->getBackdropChooser(), nullptr);
    EXPECT_EQ(photo->getPhotoPanel(), nullptr);

    tapWidget(widget("btn_bg"));
    EXPECT_TRUE(logged("there is no backdrop chooser to open"));
    ASSERT_NO_FATAL_FAILURE(takePhotoWithPermission(true));
    wait(0.5f);
    EXPECT_TRUE(logged("the photo panel has no show_Panel"));
    // Permission was granted, so it is the missing panel that keeps a photo from being saved.
    EXPECT_TRUE(internalLib->saves().empty());
    // These buttons belong to the layouts left out, so stand-alone ones with the same names are
    // handed to the handler. None may crash, send mail or raise an alert, and choosing backdrop 2
    // must leave picture 1 in place.
    for (const char* name : {"btn_mail", "popup_btn_close", "show_btn_close", "show_btn_bg2"}) {
        engine::ui::Button* stray = engine::ui::Button::create();
        stray->setName(name);
        photo->onButtonClick(stray, engine::ui::Widget::TouchEventType::ENDED);
    }
    step();
    EXPECT_TRUE(logged("the photo panel has no show_frame"));
    EXPECT_TRUE(internalLib->emails().empty());
    EXPECT_TRUE(internalLib->alerts().empty());
    EXPECT_NE(backdropShown().find("show_bg_1.png"), std::string::npos);
}

}  // namespace
}  // namespace photo_test
