// A screen the way the game builds one: its own layout, the shared top bar from the pack on top,
// and confirmation dialogs asked by the bar's buttons and by the back key.

#include <string>
#include <vector>

#include "FrameworkStage.h"
#include "depends/PopDialog.h"
#include "depends/StudioLayer.h"
#include "engine/ui/Button.h"
#include "support/GLTestContext.h"

using namespace engine;
using engine::ui::CheckBox;
using engine::ui::Widget;

namespace framework_test {
namespace {

// Kept to a single button, so that an event named btn_play can come only from the screen and not
// from the bar.
const char* const kScreenLayout = R"({
  "format": "makeover-layout", "version": 1,
  "root": { "type": "Node", "name": "root", "size": [640, 960], "children": [
    { "type": "Button", "name": "btn_play", "position": [320, 400], "anchor": [0.5, 0.5],
      "normal": "studio/studio_ui/public/public_btn_rate.png" } ] }
})";

// Writes what its controls do into a list shared with the screen, so the tests see the events of
// both in the order they happened. The list is borrowed and has to outlive the bar.
class TopBar : public StudioLayer {
public:
    static TopBar* create(std::vector<std::string>* events) {
        auto* bar = new TopBar();
        bar->_events = events;
        // The bar is not in the autorelease pool yet, so a layout that fails to load means
        // deleting it here.
        if (!bar->initWithCSBFile("studio/btn_2.csb")) {
            delete bar;
            return nullptr;
        }
        bar->autorelease();
        return bar;
    }

    void onButtonClick(Ref* sender, Widget::TouchEventType type) override {
        // A button reports the other phases of a touch too. Without this check one tap would ask
        // more than once.
        if (type != Widget::TouchEventType::ENDED) return;
        auto* button = static_cast<Node*>(sender);
        if (button->getName() != "public_btn_home") return;
        // The running scene is the parent, so the dialog lies over the whole screen and not just
        // inside the bar. The button is passed as the origin to grow from, and "no" needs no
        // callback.
        PopDialog::showInNode(
            Director::getInstance()->getRunningScene(), "Back to the home screen?", button,
            [this] { _events->push_back("home"); }, nullptr);
    }
    void onCheckBoxClick(Ref* sender, CheckBox::EventType type) override {
        auto* box = static_cast<Node*>(sender);
        _events->push_back(box->getName() +
                           (type == CheckBox::EventType::SELECTED ? " on" : " off"));
        if (box->getName() == "public_btn_list") {
            // The new state of the box picks the animation: selected plays "open", anything else
            // plays "close". Neither is looped.
            playAction(type == CheckBox::EventType::SELECTED ? "open" : "close", false);
        }
    }

private:
    std::vector<std::string>* _events = nullptr;
};

// Stands for a game screen that owns a bar and asks before it is left. The bar and the screen
// report into the same list.
class PlayScreen : public StudioLayer {
public:
    static PlayScreen* create(const std::string& layout, std::vector<std::string>* events) {
        auto* screen = new PlayScreen();
        screen->_events = events;
        if (!screen->initWithCSBFile(layout)) {
            delete screen;
            return nullptr;
        }
        screen->bar = TopBar::create(events);
        // The order of 100 puts the bar above the screen's own layout, so its buttons are offered
        // touches first.
        screen->addToUILayer(screen->bar, 100);
        screen->autorelease();
        return screen;
    }

    // Takes the key in every case. While a dialog shows, the dialog is newer in the chain and gets
    // the key before this method does.
    bool onBackKeyDown() override {
        PopDialog::showInNode(
            this, "Leave?", this, [this] { _events->push_back("left"); },
            [this] { _events->push_back("stayed"); });
        return true;
    }
    void onButtonClick(Ref* sender, Widget::TouchEventType type) override {
        if (type == Widget::TouchEventType::ENDED) {
            _events->push_back(static_cast<Node*>(sender)->getName());
        }
    }

    // Borrowed: the node tree owns the bar once it has been added to the UI layer.
    TopBar* bar = nullptr;

private:
    std::vector<std::string>* _events = nullptr;
};

class ScreenWithTopBarTest : public FrameworkStage {
protected:
    void SetUp() override {
        FrameworkStage::SetUp();
        if (!testsupport::GLTestContext::renderer()) GTEST_SKIP() << "no headless GL";
        // Taller in proportion than the design: 1334 / 750 is about 1.78, against 960 / 640 = 1.5.
        // The top corners of the screen therefore differ from those of the layout.
        useScreen(750, 1334);
        _screen = PlayScreen::create(_files.write("play.csb", kScreenLayout), &_events);
        ASSERT_NE(_screen, nullptr);
        ASSERT_NE(_screen->bar, nullptr);
        runWith(_screen);
        // The bar's entry animation has to finish before positions are measured or buttons tapped.
        _screen->bar->playAction("in", false);
        wait(1.0f);
    }
    void TearDown() override {
        PopDialog::clearDialog();
        FrameworkStage::TearDown();
    }

    // Looks the dialog up afresh each time, since every question opens a new one. Gives null when
    // none shows.
    Node* dialogButton(const std::string& name) {
        PopDialog* dialog = PopDialog::getShowingDialog();
        return dialog ? dialog->findButton(name) : nullptr;
    }

    testsupport::ScopedTempDir _files;
    PlayScreen* _screen = nullptr;
    std::vector<std::string> _events;
};

TEST_F(ScreenWithTopBarTest, TheBarSitsInTheTopCornersOfATallScreen) {
    const Rect visible = CMVisibleRect::getVisibleRect();
    const Vec2 home = _screen->bar->findButton("public_btn_home")->convertToWorldSpaceAR(Vec2());
    // The button's center is expected 60 units in from the left edge and 60 down from the top of
    // the visible area, whatever the shape of the screen.
    EXPECT_NEAR(home.x, visible.getMinX() + 60, 0.5f);
    EXPECT_NEAR(home.y, visible.getMaxY() - 60, 0.5f);
    const Vec2 toggle =
        _screen->bar->findCheckBox("public_btn_list")->convertToWorldSpaceAR(Vec2());
    EXPECT_NEAR(toggle.x, visible.getMaxX() - 60, 0.5f);
    EXPECT_NEAR(toggle.y, visible.getMaxY() - 60, 0.5f);
}

TEST_F(ScreenWithTopBarTest, TheHomeButtonAsksAndYesAnswers) {
    tapNode(_screen->bar->findButton("public_btn_home"));
    ASSERT_NE(PopDialog::getShowingDialog(), nullptr);
    // One tap gives one sound, although the button passes through several touch phases.
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"sound/ui/button_common2.mp3"});
    wait(0.5f);

    // The button lies under the dialog. An entry in the list would mean that the touch got
    // through.
    tapNode(_screen->findButton("btn_play"));
    EXPECT_TRUE(_events.empty()) << "the screen takes no touch while the dialog shows";

    tapNode(dialogButton("btn_yes"));
    EXPECT_EQ(_events, std::vector<std::string>{"home"});
    EXPECT_EQ(PopDialog::getShowingDialog(), nullptr);
    // The same button works again once the dialog has closed, which shows that the earlier tap was
    // blocked and had not simply missed.
    tapNode(_screen->findButton("btn_play"));
    EXPECT_EQ(_events, (std::vector<std::string>{"home", "btn_play"}));
}

TEST_F(ScreenWithTopBarTest, TheBackKeyAsksTheScreenThenAnswersNo) {
    pressBackKey();
    ASSERT_NE(PopDialog::getShowingDialog(), nullptr);
    // The second press goes to the dialog and counts as "no", so the list gets "stayed" and the
    // screen does not ask again.
    pressBackKey();
    EXPECT_EQ(_events, std::vector<std::string>{"stayed"});
    EXPECT_EQ(PopDialog::getShowingDialog(), nullptr);

    // A third press opens a new dialog, and its "yes" adds "left" after the earlier answer.
    pressBackKey();
    wait(0.5f);
    tapNode(dialogButton("btn_yes"));
    EXPECT_EQ(_events, (std::vector<std::string>{"stayed", "left"}));
}

TEST_F(ScreenWithTopBarTest, TheSettingsToggleOpensAndClosesTheList) {
    CheckBox* toggle = _screen->bar->findCheckBox("public_btn_list");
    tapNode(toggle);
    // Gives the "open" animation time to bring the list out before its button is looked at.
    wait(0.5f);
    Node* rate = _screen->bar->findButton("public_btn_rate");
    ASSERT_NE(rate, nullptr);
    EXPECT_TRUE(rate->isVisible());
    // The second tap unselects the box. The list then holds both states in order, each reported
    // once.
    tapNode(toggle);
    EXPECT_EQ(_events, (std::vector<std::string>{"public_btn_list on", "public_btn_list off"}));
}

}  // namespace
}  // namespace framework_test
