/*
 * Shows one yes/no question at a time over a parent node. showInNode() builds the dialog, adds it
 * and lets it grow out of an origin node; a button or the back key then leads to close(), which
 * takes the dialog down and runs the chosen callback. The showingDialog pointer is the shared
 * state: it blocks a second dialog while set, and is cleared when the dialog exits, is destroyed
 * or is removed by clearDialog().
 */
#include "depends/PopDialog.h"

#include <utility>

#include "depends/CMVisibleRect.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Layer.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/ui/ActionTimeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr const char* kTextName = "Text_dialog";
constexpr const char* kYesName = "btn_yes";
constexpr const char* kNoName = "btn_no";
constexpr const char* kBoxName = "bg";
constexpr const char* kGrowAnimation = "in";
constexpr float kFramesPerSecond = 60.0f;
constexpr float kPlainWidth = 520;
constexpr float kPlainHeight = 340;

// Not a reference: the parent holds the dialog, and the dialog clears this when
// it leaves.
PopDialog* showingDialog = nullptr;

}  // namespace

PopDialog* PopDialog::showInNode(Node* parent, const std::string& text, Node* originNode,
                                 Answer yes, Answer no, const std::string& layoutPath) {
    // The new question and both its callbacks are dropped, so callers have to cope with null.
    if (showingDialog) return nullptr;
    if (!parent) {
        log("PopDialog: no parent to show \"%s\" in", text.c_str());
        return nullptr;
    }
    auto* dialog = new (std::nothrow) PopDialog();
    const std::string layout = layoutPath.empty() ? kDefaultLayout : layoutPath;
    if (!dialog || !dialog->initDialog(text, std::move(yes), std::move(no), layout)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    parent->addChild(dialog, kDialogZOrder);
    // Over the whole screen even when the parent has scrolled.
    dialog->setPosition(parent->convertToNodeSpace(CMVisibleRect::getVisibleRect().origin));
    showingDialog = dialog;
    // Comes after addChild() and setPosition(), because the starting point of the growth is
    // converted through the dialog's place in the tree.
    dialog->growFrom(originNode);
    return dialog;
}

// Neither callback runs on this path.
void PopDialog::clearDialog() {
    if (showingDialog) showingDialog->removeFromParent();
    showingDialog = nullptr;
}

PopDialog* PopDialog::getShowingDialog() {
    return showingDialog;
}

PopDialog::~PopDialog() {
    // Covers a dialog freed without onExit() having run, for instance under a parent that was
    // never on stage.
    if (showingDialog == this) showingDialog = nullptr;
}

bool PopDialog::initDialog(const std::string& text, Answer yes, Answer no,
                           const std::string& layout) {
    // A question the player cannot answer would leave them stuck: without its layout the
    // dialog is drawn plainly, with the same names.
    if (!initWithCSBFile(layout)) {
        // Without a UI layer there is nothing to hang the plain box on, so the dialog gives up.
        if (!getUILayer()) return false;
        log("PopDialog: showing a plain dialog in place of %s", layout.c_str());
        buildPlainLayout();
    }
    _yes = std::move(yes);
    _no = std::move(no);
    if (auto* label = findText(kTextName)) {
        label->setString(text);
    } else {
        log("PopDialog: layout %s has no %s", layout.c_str(), kTextName);
    }
    swallowTouchesBelow();
    return true;
}

void PopDialog::buildPlainLayout() {
    const Size visible = CMVisibleRect::getVisibleRect().size;
    auto* root = ui::Layout::create();
    root->setName("root");
    root->setContentSize(visible);
    auto* mask = ui::Layout::create();
    mask->setName("mask");
    mask->setContentSize(visible);
    mask->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
    mask->setBackGroundColor(Color3B(0, 0, 0));
    mask->setBackGroundColorOpacity(150);
    root->addChild(mask);

    auto* box = ui::Layout::create();
    box->setName(kBoxName);
    box->setContentSize(Size(kPlainWidth, kPlainHeight));
    box->setAnchorPoint(Vec2(0.5f, 0.5f));
    box->setPosition(Vec2(visible.width / 2, visible.height / 2));
    box->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
    box->setBackGroundColor(Color3B(255, 255, 255));
    root->addChild(box);

    auto* label = ui::Text::create("", "", 28);
    label->setName(kTextName);
    label->setTextAreaSize(Size(kPlainWidth - 80, 160));
    label->setTextHorizontalAlignment(TextHAlignment::CENTER);
    label->setTextColor(Color4B(60, 60, 60, 255));
    label->setPosition(Vec2(kPlainWidth / 2, kPlainHeight - 110));
    box->addChild(label);
    const std::pair<const char*, const char*> buttons[] = {{kYesName, "Yes"}, {kNoName, "No"}};
    for (int i = 0; i < 2; ++i) {
        auto* button = ui::Button::create();
        button->setName(buttons[i].first);
        button->setTitleText(buttons[i].second);
        button->setTitleFontSize(34);
        button->setTitleColor(Color3B(48, 63, 159));
        button->setContentSize(Size(180, 80));
        // The buttons sit at x 145.6 and 374.4 of 520, equally far from the middle at 260.
        button->setPosition(Vec2(kPlainWidth * (i == 0 ? 0.28f : 0.72f), 60));
        box->addChild(button);
    }
    addToUILayer(root, 0);
    // Takes the place of the loaded layout's root, so it must be set before initDialog() looks up
    // the text label.
    m_pCsbNode = root;
    setClickForBtns(root);
}

void PopDialog::swallowTouchesBelow() {
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // A hidden dialog claims no touch, so the screen below stays usable.
    listener->onTouchBegan = [this](Touch*, Event*) { return isVisible(); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void PopDialog::growFrom(Node* originNode) {
    Node* box = findNodeByName(getRootNode(), kBoxName);
    if (!box) box = getUILayer();
    if (!box->getParent()) return;

    // A layout with its own "in" animation grows the box its way; the move out of the origin
    // runs alongside for as long.
    ui::ActionTimeline* timeline = getTimeline();
    const bool layoutGrows = timeline && timeline->IsAnimationInfoExists(kGrowAnimation);
    float seconds = kGrowSeconds;
    if (layoutGrows) {
        const ui::AnimationInfo in = timeline->getAnimationInfo(kGrowAnimation);
        // A range of frames 0 to 30 gives 0.5 seconds.
        seconds = static_cast<float>(in.endIndex - in.startIndex) / kFramesPerSecond;
        playAction(kGrowAnimation, false);
    } else {
        // Read before the box is shrunk to nothing, since the layout's own scale is what it grows
        // back to.
        const float scaleX = box->getScaleX();
        const float scaleY = box->getScaleY();
        box->setScale(0.0f);
        box->runAction(EaseBackOut::create(ScaleTo::create(seconds, scaleX, scaleY)));
    }
    if (originNode) {
        // The resting place has to be saved before the box jumps to the origin, as it is where the
        // move ends.
        const Vec2 place = box->getPosition();
        // The middle of the origin's content: a button's face, or the middle of a screen.
        const Size size = originNode->getContentSize();
        const Vec2 origin = originNode->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
        box->setPosition(box->getParent()->convertToNodeSpace(origin));
        box->runAction(EaseSineOut::create(MoveTo::create(seconds, place)));
    }
}

void PopDialog::answerYes() {
    close(_yes);
}

void PopDialog::answerNo() {
    close(_no);
}

void PopDialog::close(const Answer& answer) {
    // One answer per dialog: a second tap or a back key in the same frame is ignored, and the
    // callback cannot run twice.
    if (_answered) return;
    _answered = true;
    // The callback may outlive the dialog (it often changes the scene), and the
    // button that answered is still inside its own touch handling: the dialog
    // goes at the end of the frame.
    const Answer callback = answer;
    // The pair adds one reference and hands its release to the autorelease pool, which keeps
    // removeFromParent() from freeing the dialog on the spot.
    retain();
    autorelease();
    // Removed before the callback runs, so onExit() has cleared showingDialog and the callback may
    // show another dialog.
    removeFromParent();
    if (callback) callback();
}

bool PopDialog::onBackKeyDown() {
    // Back counts as No; returning true keeps layers older in the chain from seeing the key.
    answerNo();
    return true;
}

void PopDialog::onButtonClick(Ref* sender, ui::Widget::TouchEventType type) {
    if (type != ui::Widget::TouchEventType::ENDED) return;
    auto* node = dynamic_cast<Node*>(sender);
    if (!node) return;
    if (node->getName() == kYesName) {
        answerYes();
    } else if (node->getName() == kNoName) {
        answerNo();
    }
}

void PopDialog::onExit() {
    // The check keeps a dialog that is leaving from clearing the pointer of another one.
    if (showingDialog == this) showingDialog = nullptr;
    StudioLayer::onExit();
}
