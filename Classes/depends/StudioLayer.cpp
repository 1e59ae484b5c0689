#include "depends/StudioLayer.h"

#include <vector>

#include "depends/CMVisibleRect.h"
#include "depends/component/CMAudioUtil.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ActionTimeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIHelper.h"

using namespace engine;
using engine::ui::Widget;

namespace {

// Calls `visit` on every node under `root` (root excluded), depth first in
// drawing order.
void forEachDescendant(Node* root, const std::function<void(Node*)>& visit) {
    if (!root) return;
    for (Node* child : root->getChildren()) {
        visit(child);
        forEachDescendant(child, visit);
    }
}

bool hasLayoutRules(const Node* node) {
    const ui::LayoutParameter* rules = ui::Helper::layoutParameterOf(node);
    return rules && rules->hasRules();
}

}  // namespace

StudioLayer* StudioLayer::create() {
    return createAutoreleased<StudioLayer>();
}

StudioLayer* StudioLayer::createWithCSB(const std::string& path) {
    auto* layer = new (std::nothrow) StudioLayer();
    if (layer && layer->initWithCSBFile(path)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

StudioLayer::~StudioLayer() {
    if (m_pTimeline) m_pTimeline->release();
}

bool StudioLayer::initWithCSBFile(const std::string& path) {
    // A subclass may already have run the base init through another path.
    if (!getUILayer() && !CFLayer::init()) return false;
    return loadLayout(path);
}

bool StudioLayer::initWithFile(const std::string& path) {
    return initWithCSBFile(path);
}

bool StudioLayer::loadLayout(const std::string& path) {
    forgetLayout();
    Node* root = ui::LayoutReader::createNode(path);
    if (!root) {
        log("StudioLayer: layout %s did not load", path.c_str());
        return false;
    }
    fitToVisibleArea(root);
    addToUILayer(root, 0);
    m_pCsbNode = root;
    setClickForBtns(root);
    setClickForCheckBoxs(root);

    m_pTimeline = ui::LayoutReader::createTimeline(path);
    if (m_pTimeline) {
        m_pTimeline->retain();
        root->runAction(m_pTimeline);
    }
    return true;
}

void StudioLayer::forgetLayout() {
    if (m_pCsbNode) m_pCsbNode->removeFromParent();
    m_pCsbNode = nullptr;
    if (m_pTimeline) m_pTimeline->release();
    m_pTimeline = nullptr;
}

void StudioLayer::fitToVisibleArea(Node* root) {
    if (!root) return;
    const Rect visible = CMVisibleRect::getVisibleRect();
    const std::vector<Node*> children = root->getChildren();
    const std::vector<RefPtr<Node>> kept(children.begin(), children.end());
    std::vector<Vec2> designPositions;
    for (const RefPtr<Node>& child : kept)
        designPositions.push_back(child->getPosition());

    root->setAnchorPoint(Vec2(0, 0));
    root->setPosition(visible.origin);
    ui::LayoutReader::doLayout(root, visible.size);

    // How far each child moved from its place in the file: design content by the design
    // offset, pinned content by what the layout rules did. Each moved child goes back to its
    // design position inside a holder that carries the move, so the file's timelines, which
    // are written in design coordinates, keep working. Rebuilt in drawing order so holders
    // keep each child's place among its siblings.
    const Vec2 designOffset = CMVisibleRect::getDesignOffset() - visible.origin;
    root->removeAllChildrenWithCleanup(false);
    for (size_t i = 0; i < kept.size(); ++i) {
        Node* child = kept[i].get();
        const Vec2 moved =
            hasLayoutRules(child) ? child->getPosition() - designPositions[i] : designOffset;
        if (moved.x == 0.0f && moved.y == 0.0f) {
            root->addChild(child, child->getLocalZOrder());
            continue;
        }
        Node* holder = Node::create();
        holder->setContentSize(visible.size);
        holder->setPosition(moved);
        child->setPosition(designPositions[i]);
        holder->addChild(child, child->getLocalZOrder());
        root->addChild(holder, child->getLocalZOrder());
    }
}

bool StudioLayer::playAction(const std::string& name, bool loop) {
    if (!m_pTimeline) {
        log("StudioLayer: no timeline to play %s", name.c_str());
        return false;
    }
    if (!m_pTimeline->IsAnimationInfoExists(name)) {
        log("StudioLayer: the timeline has no animation %s", name.c_str());
        return false;
    }
    m_pTimeline->play(name, loop);
    return true;
}

bool StudioLayer::isTimelinePlaying() const {
    return m_pTimeline && m_pTimeline->isPlaying();
}

void StudioLayer::setBackground(const std::string& path) {
    if (_background) {
        _background->setTexture(path);
        return;
    }
    _background = Sprite::create(path);
    if (!_background) {
        log("StudioLayer: background %s did not load", path.c_str());
        return;
    }
    _background->setPosition(CMVisibleRect::getDesignCenter());
    addToBgLayer(_background, 0);
}

Node* StudioLayer::findNodeByName(Node* root, const std::string& name) {
    if (!root) return nullptr;
    for (Node* child : root->getChildren()) {
        if (child->getName() == name) return child;
        if (Node* found = findNodeByName(child, name)) return found;
    }
    return nullptr;
}

Widget* StudioLayer::findViewByName(const std::string& name) const {
    return dynamic_cast<Widget*>(findNodeByName(m_pCsbNode, name));
}

ui::Button* StudioLayer::findButton(const std::string& name) const {
    return findViewByName<ui::Button>(name);
}

ui::CheckBox* StudioLayer::findCheckBox(const std::string& name) const {
    return findViewByName<ui::CheckBox>(name);
}

ui::Text* StudioLayer::findText(const std::string& name) const {
    return findViewByName<ui::Text>(name);
}

ui::ImageView* StudioLayer::findImageView(const std::string& name) const {
    return findViewByName<ui::ImageView>(name);
}

void StudioLayer::setClickForBtns(Node* root, ButtonHandler handler) {
    forEachDescendant(root, [this, &handler](Node* node) {
        auto* button = dynamic_cast<ui::Button*>(node);
        if (!button) return;
        if (handler) {
            button->addTouchEventListener(handler);
        } else {
            button->addTouchEventListener(
                [this](Ref* sender, Widget::TouchEventType type) { onClick(sender, type); });
        }
    });
}

void StudioLayer::setClickForCheckBoxs(Node* root, CheckBoxHandler handler) {
    forEachDescendant(root, [this, &handler](Node* node) {
        auto* box = dynamic_cast<ui::CheckBox*>(node);
        if (!box) return;
        if (handler) {
            box->addEventListener(handler);
        } else {
            box->addEventListener([this](Ref* sender, ui::CheckBox::EventType type) {
                onCheckBoxClick(sender, type);
            });
        }
    });
}

void StudioLayer::onClick(Ref* sender, Widget::TouchEventType type) {
    if (type == Widget::TouchEventType::ENDED) {
        auto* button = dynamic_cast<ui::Button*>(sender);
        if (button && !button->getClickSound().empty()) {
            CMAudioUtil::getInstance()->playEffect(button->getClickSound());
        }
    }
    onButtonClick(sender, type);
}

void StudioLayer::onButtonClick(Ref*, Widget::TouchEventType) {}

void StudioLayer::onCheckBoxClick(Ref*, ui::CheckBox::EventType) {}
