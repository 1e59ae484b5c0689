// The top bar on a play screen: the sound switch, the settings list, the home and map
// buttons with their dialogs, rate and more games, and the back key passing to the screen.

#include <cstdlib>
#include <string>
#include <vector>

#include "SceneEnterController.h"
#include "UIButtonLayer.h"
#include "depends/device/ZQVMoreGameManager.h"
#include "engine/core/Layer.h"
#include "engine/render/Image.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Text.h"
#include "game/home/GameStage.h"

using engine::Vec2;
using engine::ui::CheckBox;

namespace game_test {
namespace {

constexpr const char* kBarLayout = "studio/btn_2.csb";
// Fills the whole play screen, so that a pixel of another colour shows that something was drawn
// over it. The drawing test at the end compares against it.
const engine::Color4B kScreenColor(40, 90, 60, 255);

// A play screen with one button of its own; it answers the back key itself.
class PlayScreen : public StudioLayer {
public:
    static PlayScreen* create() {
        auto* screen = new PlayScreen();
        // A screen whose layout fails to load is not yet in the autorelease pool, so it is deleted
        // by hand.
        if (!screen->initWithCSBFile("studio/empty.csb")) {
            delete screen;
            return nullptr;
        }
        const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        screen->addToBgLayer(
            engine::LayerColor::create(kScreenColor, visible.width, visible.height));
        auto* play = engine::ui::Button::create("studio/studio_ui/public/public_btn_rate.png");
        play->setName("btn_play");
        play->setPosition(Vec2(320, 300));
        // Counts only the end of a touch, so one complete tap adds exactly one.
        play->addTouchEventListener([screen](engine::Ref*, engine::ui::Widget::TouchEventType t) {
            if (t == engine::ui::Widget::TouchEventType::ENDED) ++screen->playTaps;
        });
        screen->addToContentLayer(play);
        screen->playButton = play;
        // The caller gets a pointer without ownership and has to put the screen into a scene
        // before the pool is drained.
        screen->autorelease();
        return screen;
    }

    // Returning true reports the key as handled; the counter shows how often it got here.
    bool onBackKeyDown() override {
        ++backKeys;
        return true;
    }

    // Belongs to the content layer, so it is valid only as long as the screen is.
    engine::ui::Button* playButton = nullptr;
    int playTaps = 0;
    int backKeys = 0;
};

// Where the bar lies on the play scene: inside the screen's UI layer (as the play scenes put
// it) or on the scene above the screen.
enum class BarPlace { InTheScreen, OnTheScene };

// Most tests start with openPlayScreen, which fills screen and bar, and then reach the bar's
// widgets by name through box and button. Neither pointer owns its object: both are good only
// while the play scene lives.
class UIButtonLayerTest : public GameStage {
protected:
    void SetUp() override {
        GameStage::SetUp();
        // Without the variable the folder stays empty and no screenshot is written.
        if (const char* keep = std::getenv("MAKEOVER_KEEP_SCREENSHOTS")) _shotFolder = keep;
    }

    // The play scene with its bar, the bar slid in.
    void openPlayScreen(BarPlace place = BarPlace::InTheScreen) {
        // The assertions in here end only this helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop before they use a null screen or bar.
        screen = PlayScreen::create();
        ASSERT_NE(screen, nullptr);
        engine::Scene* scene = nullptr;
        if (place == BarPlace::InTheScreen) {
            bar = UIButtonLayer::create(kBarLayout, false);
            ASSERT_NE(bar, nullptr);
            // Here the bar is in place before the scene runs and enters together with it. In the
            // other branch it joins a scene that is already running, which is why that branch
            // takes an extra step.
            screen->addToUILayer(bar, 100);
            scene = runWith(screen);
        } else {
            scene = runWith(screen);
            bar = UIButtonLayer::create(kBarLayout, false);
            ASSERT_NE(bar, nullptr);
            scene->addChild(bar, 10);
            step();
        }
        // The leave test compares against this name to show that the scene has not changed yet.
        scene->setName("PlayScene");
        bar->playEnterAction();
        // Long enough for the slide and for the fold that follows half a second after its start,
        // so tests begin with the list closed.
        wait(1.0f);
    }

    CheckBox* box(const char* name) const { return bar->findCheckBox(name); }
    engine::ui::Button* button(const char* name) const { return bar->findButton(name); }

    void openList() {
        // The tap flips the toggle, so this opens the list only when it is folded; a second call
        // would close it. The wait lets the list unfold before a test taps what is in it.
        tapNode(box(UIButtonLayer::kSettingToggle));
        wait(0.5f);
    }

    PopDialog* dialogWhenGrown() {
        // Null when no dialog is showing, which callers assert on. Otherwise the wait gives the
        // dialog time to reach full size before its buttons are tapped.
        PopDialog* dialog = PopDialog::getShowingDialog();
        if (dialog) wait(0.5f);
        return dialog;
    }

    PlayScreen* screen = nullptr;
    UIButtonLayer* bar = nullptr;
    std::string _shotFolder;
};

TEST_F(UIButtonLayerTest, TheSoundSwitchShowsTheStoredState) {
    for (bool soundOn : {false, true}) {
        CMAudioUtil::getInstance()->setAudioState(soundOn);
        // Built anew for each state, because the switch has to pick up the stored setting when the
        // bar is created, without a tap.
        UIButtonLayer* fresh = UIButtonLayer::create(kBarLayout, true);
        ASSERT_NE(fresh, nullptr);
        CheckBox* music = fresh->findCheckBox(UIButtonLayer::kMusicSwitch);
        ASSERT_NE(music, nullptr);
        EXPECT_EQ(music->isSelected(), !soundOn) << "selected means the sound is off";
        EXPECT_EQ(fresh->getContentSize().width, director()->getVisibleSize().width);
    }
}

TEST_F(UIButtonLayerTest, TheSoundSwitchTurnsAllSoundOffAndOnAndStoresIt) {
    ASSERT_NO_FATAL_FAILURE(openPlayScreen());
    openList();
    CheckBox* music = box(UIButtonLayer::kMusicSwitch);
    ASSERT_NE(music, nullptr);
    ASSERT_TRUE(music->isVisible());
    EXPECT_FALSE(music->isSelected());

    tapNode(music);
    EXPECT_TRUE(music->isSelected());
    EXPECT_FALSE(CMAudioUtil::getInstance()->getAudioState());
    // The default passed is the opposite of the expected value, so the check fails if nothing was
    // stored. The check after the second tap does the same with false.
    EXPECT_FALSE(engine::UserDefault::getInstance().getBoolForKey("AllAudio", true));
    // Drops what was requested up to now, so that the list below can only hold the effect played
    // on the next line.
    sound->clearRequests();
    CMAudioUtil::getInstance()->playEffect("sound/ui/button_common2.mp3");
    EXPECT_TRUE(effectsPlayed().empty()) << "nothing plays with the sound off";

    tapNode(music);
    EXPECT_FALSE(music->isSelected());
    EXPECT_TRUE(CMAudioUtil::getInstance()->getAudioState());
    EXPECT_TRUE(engine::UserDefault::getInstance().getBoolForKey("AllAudio", false));
}

TEST_F(UIButtonLayerTest, TheEnterActionSlidesInThenFoldsTheListHalfASecondLater) {
    // Built by hand, since openPlayScreen would wait until the animation being tested is over.
    screen = PlayScreen::create();
    bar = UIButtonLayer::create(kBarLayout, false);
    ASSERT_NE(bar, nullptr);
    screen->addToUILayer(bar, 100);
    runWith(screen);

    bar->playEnterAction();
    EXPECT_TRUE(showsAnimation(bar->getTimeline(), "in"));
    EXPECT_TRUE(bar->isScheduled(UIButtonLayer::kEnterActionKey));
    // The two waits stand on either side of the half second: at 0.45 s the slide is still showing,
    // at 0.55 s the fold has taken over and its scheduled call is gone.
    wait(0.45f);
    EXPECT_TRUE(showsAnimation(bar->getTimeline(), "in"));
    wait(0.1f);
    EXPECT_TRUE(showsAnimation(bar->getTimeline(), "close"));
    EXPECT_FALSE(bar->isSettingOpen());
    EXPECT_FALSE(bar->isScheduled(UIButtonLayer::kEnterActionKey));
}

TEST_F(UIButtonLayerTest, ABarGoneBeforeItsFoldIsNeverFolded) {
    // The extra reference keeps the bar alive after it leaves its parent, so its schedule and
    // timeline can still be read.
    engine::RefPtr<UIButtonLayer> kept(UIButtonLayer::create(kBarLayout, false));
    ASSERT_NE(kept.get(), nullptr);
    runWith(kept.get());
    kept->playEnterAction();
    wait(0.2f);
    kept->removeFromParent();
    EXPECT_FALSE(kept->isScheduled(UIButtonLayer::kEnterActionKey));
    // Brings the total to 0.7 s, past the moment of the fold. The timeline still shows "in", so
    // the cancelled call did not run.
    wait(0.5f);
    EXPECT_TRUE(showsAnimation(kept->getTimeline(), "in"));
}

TEST_F(UIButtonLayerTest, OpeningTheListCallsTheCallbackEachTime) {
    ASSERT_NO_FATAL_FAILURE(openPlayScreen());
    int opened = 0;
    bar->settingOpenCallback = [&opened] { ++opened; };
    CheckBox* toggle = box(UIButtonLayer::kSettingToggle);
    ASSERT_NE(toggle, nullptr);

    tapNode(toggle);
    EXPECT_TRUE(bar->isSettingOpen());
    EXPECT_TRUE(showsAnimation(bar->getTimeline(), "open"));
    wait(0.5f);
    tapNode(toggle);
    EXPECT_FALSE(bar->isSettingOpen());
    EXPECT_TRUE(showsAnimation(bar->getTimeline(), "close"));
    wait(0.5f);
    tapNode(toggle);
    EXPECT_TRUE(bar->isSettingOpen());
    // Three taps open, close and open the list; only the two openings are reported.
    EXPECT_EQ(opened, 2);
}

TEST_F(UIButtonLayerTest, CloseSettingFoldsTheListWithoutReportingTheToggle) {
    ASSERT_NO_FATAL_FAILURE(openPlayScreen());
    int opened = 0;
    bar->settingOpenCallback = [&opened] { ++opened; };
    openList();
    ASSERT_TRUE(bar->isSettingOpen());
    bar->closeSetting();
    EXPECT_FALSE(bar->isSettingOpen());
    // The toggle has to follow the list, or the next tap would try to close a list that is already
    // folded.
    EXPECT_FALSE(box(UIButtonLayer::kSettingToggle)->isSelected());
    EXPECT_TRUE(showsAnimation(bar->getTimeline(), "close"));
    wait(0.5f);
    // The rate button stands for the whole list. It is checked after the wait, when the fold has
    // had time to finish.
    EXPECT_FALSE(button(UIButtonLayer::kRateButton)->isVisible()) << "folded away";
    EXPECT_EQ(opened, 1);
}

// One way out of the play screen: the test's suffix, the bar widget to tap, the text its dialog
// must show, and the name of the scene that must be running in the end.
struct LeaveCase {
    const char* name;
    const char* button;
    const char* question;
    const char* destination;
};

class UIButtonLayerLeaveTest : public UIButtonLayerTest,
                               public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(UIButtonLayerLeaveTest, YesLocksTheScreenBeforeTheFadeThenLeaves) {
    const LeaveCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(openPlayScreen());
    tapNode(button(c.button));
    PopDialog* dialog = dialogWhenGrown();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findText("Text_dialog")->getString(), c.question);

    // The answer, looked at before the next frame starts the fade.
    engine::Node* yes = dialog->findButton("btn_yes");
    // The middle of the button, half its content size from its own origin, converted to world
    // space.
    const Vec2 onYes = yes->convertToWorldSpace(
        Vec2(yes->getContentSize().width / 2, yes->getContentSize().height / 2));
    touchDown(onYes);
    // The release goes straight to the view with no step after it, so the expectations below see
    // what the button's handler did by itself: the play scene still runs, yet the lock, the bar's
    // "out" animation and the request to change scenes are already there.
    _view->dispatchTouches(engine::TouchPhase::ENDED, {{1, onYes}});
    EXPECT_EQ(runningSceneName(), "PlayScene");
    EXPECT_TRUE(screenLocked()) << "locked before the fade starts";
    EXPECT_TRUE(showsAnimation(bar->getTimeline(), "out"));
    EXPECT_TRUE(sceneChangeAsked());
    // Aimed at the screen's own button while the scene is being left; the lock has to absorb it,
    // or the player could act on a screen that is going away.
    tapNode(screen->playButton);
    EXPECT_EQ(screen->playTaps, 0) << "no tap reaches the screen";
    ASSERT_TRUE(stepUntil([&] { return runningSceneName() == c.destination; }, 8.0f));
}

INSTANTIATE_TEST_SUITE_P(Buttons, UIButtonLayerLeaveTest,
                         ::testing::Values(LeaveCase{"Home", UIButtonLayer::kHomeButton,
                                                     UIButtonLayer::kHomeQuestion, "HomeScene"},
                                           LeaveCase{"Map", UIButtonLayer::kMapButton,
                                                     UIButtonLayer::kMapQuestion, "MapScene"}),
                         [](const ::testing::TestParamInfo<LeaveCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(UIButtonLayerTest, NoOnlyClosesTheDialog) {
    ASSERT_NO_FATAL_FAILURE(openPlayScreen());
    // The second round also shows that a refused dialog leaves the bar usable, since the map
    // button has to open its own.
    for (const char* name : {UIButtonLayer::kHomeButton, UIButtonLayer::kMapButton}) {
        tapNode(button(name));
        PopDialog* dialog = dialogWhenGrown();
        ASSERT_NE(dialog, nullptr) << name;
        tapNode(dialog->findButton("btn_no"));
        EXPECT_EQ(PopDialog::getShowingDialog(), nullptr);
    }
    EXPECT_FALSE(screenLocked());
    EXPECT_FALSE(sceneChangeAsked());
    // Ends with a tap that must arrive, which proves that refusing left neither a lock nor a
    // dialog in the way.
    tapNode(screen->playButton);
    EXPECT_EQ(screen->playTaps, 1);
}

TEST_F(UIButtonLayerTest, RateAndMoreGamesGoToTheDeviceServices) {
    ASSERT_NO_FATAL_FAILURE(openPlayScreen());
    openList();
    tapNode(button(UIButtonLayer::kRateButton));
    EXPECT_EQ(internalLib->rateCount(), 1);
    // Checked between the two taps: rating goes through internalLib and opens no address, so the
    // single entry expected below can only come from the more-games button.
    EXPECT_TRUE(urlsOpened.empty());
    tapNode(button(UIButtonLayer::kMoreButton));
    EXPECT_EQ(urlsOpened,
              std::vector<std::string>{ZQVMoreGameManager::getInstance()->getMoreGamesUrl()});
    EXPECT_EQ(PopDialog::getShowingDialog(), nullptr);
    EXPECT_FALSE(sceneChangeAsked());
}

TEST_F(UIButtonLayerTest, AHiddenWidgetTakesNoTap) {
    ASSERT_NO_FATAL_FAILURE(openPlayScreen());
    engine::ui::Button* map = button(UIButtonLayer::kMapButton);
    // Remembered while the button is visible, so that both taps land on exactly the same point.
    const Vec2 where = map->convertToWorldSpaceAR(Vec2());
    bar->setWidgetVisible(UIButtonLayer::kMapButton, false);
    // A name that belongs to no widget is part of the check: the call has to return normally.
    bar->setWidgetVisible("no_such_widget", false);
    EXPECT_FALSE(map->isVisible());
    tap(where);
    EXPECT_EQ(PopDialog::getShowingDialog(), nullptr);
    bar->setWidgetVisible(UIButtonLayer::kMapButton, true);
    tap(where);
    // The same point works once the button is shown again, so the first tap failed because of the
    // hiding and not because of a wrong position.
    EXPECT_NE(PopDialog::getShowingDialog(), nullptr);
}

class UIButtonLayerBackKeyTest : public UIButtonLayerTest,
                                 public ::testing::WithParamInterface<BarPlace> {};

TEST_P(UIButtonLayerBackKeyTest, TheScreenAnswersTheBackKeyNeverTheBar) {
    ASSERT_NO_FATAL_FAILURE(openPlayScreen(GetParam()));
    // False tells the caller that the key was not handled. The key must then reach the screen
    // exactly once, whether the bar lies inside the screen or above it on the scene.
    EXPECT_FALSE(bar->onBackKeyDown());
    pressBackKey();
    EXPECT_EQ(screen->backKeys, 1);
    EXPECT_EQ(PopDialog::getShowingDialog(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Places, UIButtonLayerBackKeyTest,
                         ::testing::Values(BarPlace::InTheScreen, BarPlace::OnTheScene),
                         [](const ::testing::TestParamInfo<BarPlace>& info) {
                             return std::string(info.param == BarPlace::InTheScreen ? "InTheScreen"
                                                                                    : "OnTheScene");
                         });

// The bar as drawn: its buttons over the screen in the top corners, the folded list hidden.
TEST_F(UIButtonLayerTest, TheBarIsDrawnInTheTopCornersOfThePlayScreen) {
    GL_TEST_REQUIRE();
    drawFrames();
    ASSERT_NO_FATAL_FAILURE(openPlayScreen());
    // Captured before the optional screenshots open the list, so the checks below see the folded
    // bar whether or not pictures are kept.
    const engine::Image shot = engine::captureScene();
    ASSERT_FALSE(shot.isEmpty());
    if (!_shotFolder.empty()) {
        engine::saveScreenshot(_shotFolder + "/top-bar.png");
        openList();
        engine::saveScreenshot(_shotFolder + "/top-bar-open.png");
    }
    auto differsFromScreen = [&shot](const engine::Node* node) {
        const Vec2 at = node->convertToWorldSpaceAR(Vec2());
        // World y counts up from the bottom and image rows count down from the top, so y is
        // flipped: in a picture 960 high, y = 300 is row 659. One point is taken as one pixel.
        const auto pixel =
            shot.getPixel(static_cast<int>(at.x), shot.getHeight() - 1 - static_cast<int>(at.y));
        // Alpha is left out; a difference in any one colour channel is enough.
        return pixel.r != kScreenColor.r || pixel.g != kScreenColor.g || pixel.b != kScreenColor.b;
    };
    EXPECT_TRUE(differsFromScreen(button(UIButtonLayer::kHomeButton)));
    EXPECT_TRUE(differsFromScreen(button(UIButtonLayer::kMapButton)));
    EXPECT_TRUE(differsFromScreen(box(UIButtonLayer::kSettingToggle)));
    // Samples the anchor point of the button's parent, where the plain background colour must
    // show. This is the counter-check that the bar does not cover the whole screen.
    EXPECT_FALSE(differsFromScreen(screen->playButton->getParent()))
        << "the screen shows between the corners";
}

}  // namespace
}  // namespace game_test
