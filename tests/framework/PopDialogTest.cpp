/*
 * Opens PopDialog over a screen that would take touches and the back key itself, and checks who
 * receives them. The fixture builds the screen, opens dialogs through ask() and collects their
 * answers in a list, while the screen counts the input that gets past the dialog. The showing
 * dialog is static state, so only one can be open and every test has to end with it cleared. Most
 * taps on buttons come after a wait of half a second, because the box is still growing before
 * that. The cases run from closing and growing to other layouts, a missing layout and a scrolled
 * parent.
 */
#include <string>
#include <vector>

#include "FrameworkStage.h"
#include "depends/PopDialog.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/GLTestContext.h"

using namespace engine;

namespace framework_test {
namespace {

// The screen under the dialog: takes the back key itself and counts what reaches it.
class ScreenBelow : public CFLayer {
public:
    static ScreenBelow* create() { return createAutoreleased<ScreenBelow>(); }

    bool init() override {
        if (!CFLayer::init()) return false;
        auto* listener = EventListenerTouchOneByOne::create();
        // Returning true claims the touch, so a touch that reaches the screen is counted once and
        // goes no further in this listener's favour than its beginning.
        listener->onTouchBegan = [this](Touch*, Event*) {
            ++touches;
            return true;
        };
        // With scene graph priority, nodes drawn on top are offered the touch first. That is what
        // lets a dialog above the screen keep touches away from it.
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
        return true;
    }
    bool onBackKeyDown() override {
        ++backKeys;
        return true;
    }

    int touches = 0;
    int backKeys = 0;
};

class PopDialogTest : public FrameworkStage {
protected:
    void SetUp() override {
        FrameworkStage::SetUp();
        // GoogleTest still calls TearDown after a skip, so clearDialog also runs when no dialog
        // was ever opened.
        if (!testsupport::GLTestContext::renderer()) GTEST_SKIP() << "no headless GL";
        _screen = ScreenBelow::create();
        runWith(_screen);
        _origin = Node::create();
        // Well away from the middle of the 640 by 960 design, so that growing out of this node can
        // be told from growing in place.
        _origin->setPosition(560, 900);
        _screen->addToUILayer(_origin);
    }
    void TearDown() override {
        // The showing dialog outlives a test unless it is cleared, and would then make the next
        // ask() return null.
        PopDialog::clearDialog();
        FrameworkStage::TearDown();
    }

    // Gives null while another dialog shows. The callbacks write into the fixture's list, so the
    // order and the number of answers can both be checked.
    PopDialog* ask(const std::string& text = "Leave?", Node* origin = nullptr) {
        return PopDialog::showInNode(
            _screen, text, origin, [this] { _answers.push_back("yes"); },
            [this] { _answers.push_back("no"); });
    }

    // Passes a null dialog on as a null button.
    Node* button(PopDialog* dialog, const std::string& name) {
        return dialog ? dialog->findButton(name) : nullptr;
    }

    ScreenBelow* _screen = nullptr;
    Node* _origin = nullptr;
    std::vector<std::string> _answers;
};

TEST_F(PopDialogTest, ShowsTheQuestionInTheDefaultLayout) {
    PopDialog* dialog = ask("Are you sure?");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(PopDialog::getShowingDialog(), dialog);
    EXPECT_EQ(dialog->getParent(), _screen);
    ui::Text* text = dialog->findText("Text_dialog");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "Are you sure?");
}

TEST_F(PopDialogTest, OnlyOneDialogShowsAtATime) {
    PopDialog* first = ask("first");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ask("second"), nullptr);
    EXPECT_EQ(PopDialog::getShowingDialog(), first);
    // Counts the children as well, because a null result alone would not show whether a second
    // dialog had been added to the screen.
    size_t dialogs = 0;
    for (Node* child : _screen->getChildren())
        dialogs += dynamic_cast<PopDialog*>(child) != nullptr;
    EXPECT_EQ(dialogs, 1u);
}

TEST_F(PopDialogTest, EachAnswerClosesTheDialogAndThenRunsItsCallback) {
    for (const std::string answer : {"yes", "no"}) {
        _answers.clear();
        bool closedFirst = false;
        // Runs inside the dialog's own callback and records what is true at that moment. The flag
        // starts as false, so a callback that never runs fails the test too.
        auto whenAnswered = [&closedFirst, this] {
            closedFirst = PopDialog::getShowingDialog() == nullptr &&
                          _screen->getChildByName("dialog") == nullptr;
        };
        // Only the button under test gets a callback. The other stays empty, so pressing the wrong
        // one could not set the flag.
        PopDialog* dialog = PopDialog::showInNode(
            _screen, "?", nullptr, answer == "yes" ? std::function<void()>(whenAnswered) : nullptr,
            answer == "no" ? std::function<void()>(whenAnswered) : nullptr);
        ASSERT_NE(dialog, nullptr);
        // The callback looks the dialog up by this name, so it has to be set before the button is
        // tapped.
        dialog->setName("dialog");
        // The growth has to finish first, so that the button is hit at its final place and size.
        wait(0.5f);
        tapNode(button(dialog, "btn_" + answer));
        EXPECT_TRUE(closedFirst) << answer;
        EXPECT_EQ(PopDialog::getShowingDialog(), nullptr);
        EXPECT_EQ(_screen->getChildByName("dialog"), nullptr);
        EXPECT_EQ(effectsPlayed().back(), "sound/ui/button_common2.mp3");
    }
}

TEST_F(PopDialogTest, YesAndNoRunOnlyTheirOwnCallbackOnce) {
    struct Case {
        const char* buttonName;
        const char* expected;
    };
    for (const Case& c : {Case{"btn_yes", "yes"}, Case{"btn_no", "no"}}) {
        _answers.clear();
        PopDialog* dialog = ask();
        wait(0.5f);
        Node* pressed = button(dialog, c.buttonName);
        tapNode(pressed);
        // A second tap, in the middle of the design area after the dialog has closed, must not add
        // another answer.
        tap(Vec2(320, 480));
        EXPECT_EQ(_answers, std::vector<std::string>{c.expected}) << c.buttonName;
    }
}

TEST_F(PopDialogTest, TouchesBelowTheDialogReachNothingWhileItShows) {
    ask();
    wait(0.5f);
    // The first tap lands near the corner, beside the box, and the second in the middle of the
    // design area. Neither may reach the screen or count as an answer.
    tap(Vec2(30, 30));
    tap(Vec2(320, 480));
    EXPECT_EQ(_screen->touches, 0);
    EXPECT_NE(PopDialog::getShowingDialog(), nullptr) << "a tap beside the buttons answers nothing";
    EXPECT_TRUE(_answers.empty());

    PopDialog::clearDialog();
    step();
    tap(Vec2(30, 30));
    // Exactly one: this tap arrives again, and the two made while the dialog showed were not kept
    // for later.
    EXPECT_EQ(_screen->touches, 1);
}

TEST_F(PopDialogTest, TheBackKeyAnswersNoBeforeTheScreenGetsIt) {
    ask();
    // No wait comes before it, so the key has to be answered without the growth having had its
    // half second.
    pressBackKey();
    EXPECT_EQ(_answers, std::vector<std::string>{"no"});
    EXPECT_EQ(_screen->backKeys, 0);
    EXPECT_EQ(PopDialog::getShowingDialog(), nullptr);
    // With the dialog gone the screen is next in line for the key, and the closed dialog must not
    // answer again.
    pressBackKey();
    EXPECT_EQ(_screen->backKeys, 1);
    EXPECT_EQ(_answers.size(), 1u);
}

TEST_F(PopDialogTest, ClearDialogRemovesItWithoutAnAnswer) {
    PopDialog* dialog = ask();
    ASSERT_NE(dialog, nullptr);
    PopDialog::clearDialog();
    step();
    EXPECT_EQ(PopDialog::getShowingDialog(), nullptr);
    EXPECT_TRUE(_answers.empty());
    PopDialog::clearDialog();  // nothing showing: nothing happens
    EXPECT_NE(ask("again"), nullptr) << "a new dialog can open";
}

TEST_F(PopDialogTest, GrowsOutOfTheOriginNode) {
    PopDialog* dialog = ask("?", _origin);
    ASSERT_NE(dialog, nullptr);
    Node* box = StudioLayer::findNodeByName(dialog->getRootNode(), "bg");
    ASSERT_NE(box, nullptr);
    const Vec2 start = box->convertToWorldSpaceAR(Vec2(0, 0));
    EXPECT_NEAR(start.x, 560, 0.5f);
    EXPECT_NEAR(start.y, 900, 0.5f);
    // The growth starts at no more than a fifth of the full size. The small addition absorbs
    // rounding.
    EXPECT_LE(box->getScaleX(), 0.2f + 0.001f);

    wait(0.5f);
    const Vec2 end = box->convertToWorldSpaceAR(Vec2(0, 0));
    // After the growth the box has left the origin for the center of the design area, at full
    // scale.
    EXPECT_NEAR(end.x, CMVisibleRect::getDesignCenter().x, 0.5f);
    EXPECT_NEAR(end.y, CMVisibleRect::getDesignCenter().y, 0.5f);
    EXPECT_NEAR(box->getScaleX(), 1.0f, 0.001f);
    EXPECT_NEAR(box->getScaleY(), 1.0f, 0.001f);
}

TEST_F(PopDialogTest, AScreenAsTheOriginGrowsItFromTheMiddleOfTheScreen) {
    // The origin is the parent itself here. The box is expected at the middle of the visible area,
    // not at the position of the layer.
    PopDialog* dialog = ask("?", _screen);
    Node* box = StudioLayer::findNodeByName(dialog->getRootNode(), "bg");
    ASSERT_NE(box, nullptr);
    const Vec2 start = box->convertToWorldSpaceAR(Vec2(0, 0));
    const Rect visible = CMVisibleRect::getVisibleRect();
    EXPECT_NEAR(start.x, visible.getMidX(), 0.5f);
    EXPECT_NEAR(start.y, visible.getMidY(), 0.5f);
}

TEST_F(PopDialogTest, WithoutAnOriginItGrowsInPlace) {
    PopDialog* dialog = ask();
    Node* box = StudioLayer::findNodeByName(dialog->getRootNode(), "bg");
    ASSERT_NE(box, nullptr);
    const Vec2 start = box->convertToWorldSpaceAR(Vec2(0, 0));
    // The box is at its final place from the start, so only its size has to change.
    EXPECT_NEAR(start.x, CMVisibleRect::getDesignCenter().x, 0.5f);
    EXPECT_NEAR(start.y, CMVisibleRect::getDesignCenter().y, 0.5f);
}

TEST_F(PopDialogTest, AnotherLayoutWithoutAnimationsGrowsByScalingItsBox) {
    testsupport::ScopedTempDir files;
    // This layout has no animations, so the dialog has to scale the box itself. The box is set to
    // 0.9 and placed at height 300, neither of which matches the default, so the test can tell
    // whether the layout's own values are kept.
    const std::string layout = files.write("plain_dialog.csb", R"({
      "format": "makeover-layout", "version": 1,
      "root": { "type": "Node", "name": "root", "size": [640, 960], "children": [
        { "type": "Panel", "name": "bg", "position": [320, 300], "anchor": [0.5, 0.5],
          "size": [400, 200], "scale": [0.9, 0.9], "children": [
          { "type": "Text", "name": "Text_dialog", "position": [200, 150] },
          { "type": "Button", "name": "btn_yes", "position": [100, 50], "anchor": [0.5, 0.5],
            "normal": "studio/studio_ui/dialog/btn_yes.png" },
          { "type": "Button", "name": "btn_no", "position": [300, 50], "anchor": [0.5, 0.5],
            "normal": "studio/studio_ui/dialog/btn_no.png" } ] } ] }
    })");
    PopDialog* dialog = PopDialog::showInNode(
        _screen, "Plain?", _origin, [this] { _answers.push_back("yes"); }, nullptr, layout);
    ASSERT_NE(dialog, nullptr);
    Node* box = StudioLayer::findNodeByName(dialog->getRootNode(), "bg");
    EXPECT_NEAR(box->getScaleX(), 0.0f, 0.001f);
    wait(0.5f);
    // The scale runs from 0 up to the layout's 0.9. Stopping at 1 would enlarge the box beyond its
    // design.
    EXPECT_NEAR(box->getScaleX(), 0.9f, 0.001f);
    const Vec2 end = box->convertToWorldSpaceAR(Vec2(0, 0));
    // The box ends at its own height of 300 plus the design offset, not at the center of the
    // design area.
    EXPECT_NEAR(end.y, CMVisibleRect::getDesignOffset().y + 300, 0.5f);
    EXPECT_EQ(dialog->findText("Text_dialog")->getString(), "Plain?");
    tapNode(button(dialog, "btn_no"));
    EXPECT_TRUE(_answers.empty()) << "an empty answer is allowed";
    EXPECT_EQ(PopDialog::getShowingDialog(), nullptr);
}

TEST_F(PopDialogTest, NoParentOpensNothing) {
    EXPECT_EQ(PopDialog::showInNode(nullptr, "?", nullptr, nullptr, nullptr), nullptr);
    EXPECT_TRUE(logged("PopDialog"));
    EXPECT_EQ(PopDialog::getShowingDialog(), nullptr);
    // The refused call must not leave the class believing that a dialog is showing, or this one
    // would be refused as well.
    EXPECT_NE(ask(), nullptr);
}

// A question the player cannot answer would strand them: without its layout the dialog is
// drawn plainly and answers all the same.
TEST_F(PopDialogTest, WithoutItsLayoutAPlainDialogAsksAndAnswers) {
    // The second round can open its dialog only because the answer in the first round closed the
    // one before.
    for (const std::string answer : {"yes", "no"}) {
        PopDialog* dialog = PopDialog::showInNode(
            _screen, "Leave now?", nullptr, [this] { _answers.push_back("yes"); },
            [this] { _answers.push_back("no"); }, "studio/no_such_dialog.csb");
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(
            logged("PopDialog: showing a plain dialog in place of studio/no_such_dialog.csb"));
        ASSERT_NE(dialog->findText("Text_dialog"), nullptr);
        EXPECT_EQ(dialog->findText("Text_dialog")->getString(), "Leave now?");
        wait(0.5f);
        tapNode(_screen);
        EXPECT_EQ(_screen->touches, 0) << "it swallows what its buttons do not take";
        tapNode(button(dialog, "btn_" + answer));
        EXPECT_EQ(PopDialog::getShowingDialog(), nullptr);
    }
    EXPECT_EQ(_answers, (std::vector<std::string>{"yes", "no"}));
}

TEST_F(PopDialogTest, AScrolledParentStillGetsAFullScreenDialog) {
    // The dialog is a child of the screen and moves with it, so its own position has to make up
    // for the shift of 250 to the left.
    _screen->setPosition(-250, 0);
    PopDialog* dialog = ask();
    ASSERT_NE(dialog, nullptr);
    const Vec2 corner = dialog->convertToWorldSpace(Vec2(0, 0));
    EXPECT_NEAR(corner.x, CMVisibleRect::getVisibleRect().getMinX(), 0.01f);
    wait(0.5f);
    // The button has to be reachable as well: touches must follow the corrected position.
    tapNode(button(dialog, "btn_yes"));
    EXPECT_EQ(_answers, std::vector<std::string>{"yes"});
}

}  // namespace
}  // namespace framework_test
