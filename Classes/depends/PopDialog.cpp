#include "depends/PopDialog.h"

#include <utility>

#include "depends/CMVisibleRect.h"


#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Layer.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr const char* kTextName = "Text_dialog";
constexpr const char* kYesName = "btn_yes";
constexpr const char* kNoName = "btn_no";
constexpr uint8_t kDimOpacity = 150;
constexpr int kGrowActionTag = 0x5044;

// Not a reference: the parent holds the dialog, and the dialog clears this when it leaves.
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

PopDialog* PopDialog::getShowingDialog() { return showingDialog; }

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
    const Size visible = CMVisibleRect::getVisibleRect().size;
    addToBgLayer(LayerColor::create(Color4B(0, 0, 0, kDimOpacity), visible.width, visible.height),
                 -1);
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
    Layer* content = getUILayer();
    const Size size = content->getContentSize();
    Vec2 start = CMVisibleRect::getVisibleRect().origin +
                 Vec2(size.width * 0.5f, size.height * 0.5f);
    if (originNode) start = originNode->convertToWorldSpaceAR(Vec2(0, 0));
    const Vec2 local = convertToNodeSpace(start);
    if (size.width <= 0 || size.height <= 0) return;
    // Scaling about the origin point: anchor and position both on it.
    content->setIgnoreAnchorPointForPosition(false);
    content->setAnchorPoint(Vec2(local.x / size.width, local.y / size.height));
    content->setPosition(local);
    content->setScale(0.0f);
    Action* grow = EaseBackOut::create(ScaleTo::create(kGrowSeconds, 1.0f));
    grow->setTag(kGrowActionTag);
    content->runAction(grow);
}

void PopDialog::answerYes() { close(_yes); }

void PopDialog::answerNo() { close(_no); }

void PopDialog::close(const Answer& answer) {
    if (_answered) return;
    _answered = true;
    // The callback may outlive the dialog (it often changes the scene), and the button that
    // answered is still inside its own touch handling: the dialog goes at the end of the frame.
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
