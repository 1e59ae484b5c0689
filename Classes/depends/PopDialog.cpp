#include "depends/PopDialog.h"

#include <utility>

#include "depends/CMVisibleRect.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Layer.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/ui/ActionTimeline.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr const char* kTextName = "Text_dialog";
constexpr const char* kYesName = "btn_yes";
constexpr const char* kNoName = "btn_no";
constexpr const char* kBoxName = "bg";
constexpr const char* kGrowAnimation = "in";
constexpr float kFramesPerSecond = 60.0f;

// Not a reference: the parent holds the dialog, and the dialog clears this when
// it leaves.
PopDialog* showingDialog = nullptr;

}  // namespace

PopDialog* PopDialog::showInNode(Node* parent, const std::string& text, Node* originNode,
                                 Answer yes, Answer no, const std::string& layoutPath) {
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
    dialog->growFrom(originNode);
    return dialog;
}

void PopDialog::clearDialog() {
    if (showingDialog) showingDialog->removeFromParent();
    showingDialog = nullptr;
}

PopDialog* PopDialog::getShowingDialog() {
    return showingDialog;
}

PopDialog::~PopDialog() {
    if (showingDialog == this) showingDialog = nullptr;
}

bool PopDialog::initDialog(const std::string& text, Answer yes, Answer no,
                           const std::string& layout) {
    if (!initWithCSBFile(layout)) return false;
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

void PopDialog::swallowTouchesBelow() {
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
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
        seconds = static_cast<float>(in.endIndex - in.startIndex) / kFramesPerSecond;
        playAction(kGrowAnimation, false);
    } else {
        const float scaleX = box->getScaleX();
        const float scaleY = box->getScaleY();
        box->setScale(0.0f);
        box->runAction(EaseBackOut::create(ScaleTo::create(seconds, scaleX, scaleY)));
    }
    if (originNode) {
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
    if (_answered) return;
    _answered = true;
    // The callback may outlive the dialog (it often changes the scene), and the
    // button that answered is still inside its own touch handling: the dialog
    // goes at the end of the frame.
    const Answer callback = answer;
    retain();
    autorelease();
    removeFromParent();
    if (callback) callback();
}

bool PopDialog::onBackKeyDown() {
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
    if (showingDialog == this) showingDialog = nullptr;
    StudioLayer::onExit();
}
