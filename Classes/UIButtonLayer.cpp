/*
 * Runs the button bar laid over a screen: taps arrive by widget name, and the name decides what
 * happens. Home and map go through a yes/no dialog before SceneEnterController is asked for the
 * scene, while rate and more games act at once. The settings list is tracked by _settingOpen,
 * which closeSetting() and the toggle's own event keep in step with the "open" and "close"
 * animations.
 */
#include "UIButtonLayer.h"

#include "SceneEnterController.h"
#include "depends/PopDialog.h"
#include "depends/component/CMAudioUtil.h"
#include "depends/device/ZQVInternalLibManager.h"
#include "depends/device/ZQVMoreGameManager.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/ui/CheckBox.h"
#include "myutils/UtilSet.h"

namespace {

constexpr int kMoreGamesAnimation = 2;

void enterHome() {
    SceneEnterController::getInstance()->enterHomeScene();
}
void enterMap() {
    SceneEnterController::getInstance()->enterMapScene();
}

}  // namespace

// Gives null when the layout cannot be loaded. The bar returned is autoreleased, so the caller has
// to add it to a node or retain it to keep it.
UIButtonLayer* UIButtonLayer::create(const std::string& layoutPath, bool flag) {
    auto* layer = new (std::nothrow) UIButtonLayer();
    if (layer && layer->init(layoutPath, flag)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool UIButtonLayer::init(const std::string& layoutPath, bool /*flag*/) {
    if (!StudioLayer::initWithCSBFile(layoutPath)) return false;
    setContentSize(engine::Director::getInstance()->getVisibleSize());
    setAnchorPoint(engine::Vec2(0, 0));
    setPosition(0, 0);
    // A selected switch means the sound is off.
    if (engine::ui::CheckBox* music = findCheckBox(kMusicSwitch)) {
        music->setSelected(!CMAudioUtil::getInstance()->getAudioState());
    }
    return true;
}

void UIButtonLayer::closeSetting() {
    engine::ui::CheckBox* toggle = findCheckBox(kSettingToggle);
    if (!toggle) {
        engine::log("UIButtonLayer: the layout has no %s", kSettingToggle);
        return;
    }
    toggle->setSelected(false);
    playUIAction("close", false);
    _settingOpen = false;
}

void UIButtonLayer::playUIAction(const std::string& name, bool loop) {
    playAction(name, loop);
}

void UIButtonLayer::playEnterAction() {
    playUIAction("in", false);
    // The half-second wait lets "in" run before "close" takes over. _settingOpen is left alone
    // here, since it starts false and the list ends up shut.
    scheduleOnce([this](float) { playUIAction("close", false); }, kEnterCloseDelay,
                 kEnterActionKey);
}

void UIButtonLayer::setWidgetVisible(const std::string& name, bool visible) {
    if (engine::ui::Widget* widget = findViewByName(name)) widget->setVisible(visible);
}

void UIButtonLayer::onButtonClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    if (type != engine::ui::Widget::TouchEventType::ENDED) return;
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    const std::string& name = button->getName();
    if (name == kHomeButton) {
        askBeforeLeaving(button, kHomeQuestion, enterHome);
    } else if (name == kMapButton) {
        askBeforeLeaving(button, kMapQuestion, enterMap);
    } else if (name == kRateButton) {
        ZQVInternalLibManager::rateUs();
    } else if (name == kMoreButton) {
        ZQVMoreGameManager::getInstance()->show(kMoreGamesAnimation);
    }
}

void UIButtonLayer::askBeforeLeaving(engine::Node* button, const char* question, void (*leave)()) {
    // The dialog lives on the scene, not on the bar; keep the bar until the answer comes.
    engine::RefPtr<UIButtonLayer> self(this);
    auto yes = [self, leave] {
        // Locked first, so no tap reaches the scene while it fades out.
        UtilSet::getInstance()->lockScreen();
        self->playUIAction("out", false);
        leave();
    };
    // The null last argument means a No simply closes the dialog. While another dialog is showing,
    // showInNode() returns null and this question is dropped, so a second tap cannot stack a copy.
    PopDialog::showInNode(engine::Director::getInstance()->getRunningScene(), question, button, yes,
                          nullptr);
}

void UIButtonLayer::onCheckBoxClick(engine::Ref* sender, engine::ui::CheckBox::EventType type) {
    auto* box = dynamic_cast<engine::Node*>(sender);
    if (!box) return;
    const std::string& name = box->getName();
    if (name == kSettingToggle) {
        if (type == engine::ui::CheckBox::EventType::SELECTED) {
            playUIAction("open", false);
            // The callback runs before the flag changes, so on a first opening isSettingOpen()
            // still answers false inside it.
            if (settingOpenCallback) settingOpenCallback();
            _settingOpen = true;
        } else {
            playUIAction("close", false);
            _settingOpen = false;
        }
    } else if (name == kMusicSwitch) {
        // Selecting and unselecting make the same call; the box's starting state was matched to
        // the audio in init().
        CMAudioUtil::getInstance()->switchAllAudio();
    }
}
