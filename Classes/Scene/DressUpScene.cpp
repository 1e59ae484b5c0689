/*
 * Builds the dress-up screen on top of the layout layer and turns its taps into changes of the
 * model, the table and the two item grids. Ticking a category box loads that category into the
 * grids and opens them; a picked item reaches the model through the dressmodel functions, which do
 * the slot work. The next button hands the model to GameData and enters the following scene.
 * Handlers that start an animation lock the screen first, and the matching release goes through
 * unlock(), which does nothing once the scene is leaving. Grid building and item picks are in
 * DressUpSceneGrids.cpp.
 */
#include "Scene/DressUpScene.h"

#include "Scene/DressModel.h"
#include "SceneEnterController.h"
#include "UIButtonLayer.h"
#include "base/GameData.h"
#include "depends/CMVisibleRect.h"
#include "depends/PopDialog.h"
#include "depends/component/CMAudioUtil.h"
#include "depends/device/Analytics.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ScrollView.h"
#include "myutils/SceneHolding.h"
#include "myutils/UtilSet.h"

using engine::ui::CheckBox;
using engine::ui::Widget;

namespace {

// Two keys for two delayed unlocks, so the guide's timer and the timer of a category tap stay
// separate entries in the scheduler.
constexpr const char* kGuideUnlockKey = "dress.guideUnlock";
constexpr const char* kTapUnlockKey = "dress.tapUnlock";
constexpr float kCategoryBarLift = 20.0f;
constexpr float kCategoryBarWidening = 100.0f;
// Part of the table's height that moveTable() leaves out of the travel.
constexpr float kTableRest = 20.0f;

}  // namespace

engine::Scene* DressUpScene::scene() {
    return sceneHolding<DressUpScene>(kSceneName);
}

const std::vector<std::string>& DressUpScene::categoryBoxNames() {
    static const std::vector<std::string> names = {"hair",  "headwear",   "necklace", "earings",
                                                   "hand",  "dress",      "top",      "bottom",
                                                   "shoes", "accessories"};
    return names;
}

std::string DressUpScene::categoryOf(const std::string& boxName) {
    if (boxName == "handle") return "hand";
    if (boxName == "accessories") return "bag";
    return boxName;
}

// The layout must load first, because the steps below look up its nodes by name. A missing node or
// top bar is logged and skipped; only a failed layout makes init fail.
bool DressUpScene::init() {
    if (!DressLayer::initWithCSBFile(kLayout)) return false;
    setBackground(kBackground);
    initNeedHiddenPanel();
    initUi();
    _buttonLayer = UIButtonLayer::create("btn_2.csb", false);
    if (_buttonLayer) {
        addToUILayer(_buttonLayer, 100, 0);
        _buttonLayer->settingOpenCallback = [this] { onSettingOpen(); };
    } else {
        engine::log("DressUpScene: no top bar");
    }
    // Shortens the table's travel: moveTable() adds this to the height, so a raise or a lowering
    // covers the height less 120 points.
    _tableOffset = -100.0f;
    if (auto* bar = findViewByName<engine::ui::ScrollView>(kCategoryBar)) {
        const engine::Size size = bar->getContentSize();
        bar->setContentSize(engine::Size(size.width + kCategoryBarWidening, size.height));
    }
    initRandMusic();
    return true;
}

void DressUpScene::initNeedHiddenPanel() {
    _tableBox = findCheckBox(kTableBox);
    _table = findViewByName(kTable);
    if (!_tableBox) engine::log("DressUpScene: the layout has no %s", kTableBox);
    if (!_table) engine::log("DressUpScene: the layout has no %s", kTable);
    // Replaces the layout layer's wiring: the tab never reaches onCheckBoxClick.
    if (_tableBox) {
        _tableBox->addEventListener(
            [this](engine::Ref*, CheckBox::EventType type) { onTableBoxClick(type); });
    }
}

void DressUpScene::initUi() {
    if (auto* bar = findViewByName<engine::ui::ScrollView>(kCategoryBar)) {
        bar->setPositionY(bar->getPositionY() + kCategoryBarLift);
        bar->setScrollBarEnabled(false);
    } else {
        engine::log("DressUpScene: the layout has no %s", kCategoryBar);
    }
    if (engine::ui::Button* next = findButton(kNextButton)) {
        // Endless three-second pulse between scales 0.8 and 0.9; only the first step starts from
        // the layout's own scale.
        next->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::ScaleTo::create(1.5f, 0.9f), engine::ScaleTo::create(1.5f, 0.8f))));
    } else {
        engine::log("DressUpScene: the layout has no %s", kNextButton);
    }
}

// The lines are appended to one common list, from which playPickVoice() draws at random, so the
// voice does not depend on the category of the picked item.
void DressUpScene::initRandMusic() {
    _voiceList.insert(
        _voiceList.end(),
        {"sound/model/Dress/dress_bottom.mp3", "sound/model/Dress/dress_bottom2.mp3",
         "sound/model/Dress/dressup_top1.mp3", "sound/model/Dress/dressup_top2.mp3",
         "sound/model/Dress/dressup_dress.mp3", "sound/model/Dress/dressup_hairwear.mp3",
         "sound/model/Dress/dressup_necklace.mp3", "sound/model/Dress/dressup_shoes.mp3",
         "sound/model/Dress/dressup_accessory1.mp3", "sound/model/Dress/dressup_accessory2.mp3",
         "sound/model/Dress/dressup_dressbad.mp3"});
}

void DressUpScene::onEnter() {
    DressLayer::onEnter();
    CMAudioUtil::getInstance()->playBackGroundMusic(kMusic);
}

void DressUpScene::onEnterTransitionDidFinish() {
    Analytics::sendScreenEvent(kScreenName);
    DressLayer::onEnterTransitionDidFinish();
    // The screen event goes out on every entry, while the entrance, the guide voice and the lock
    // of two seconds belong to the first one alone.
    if (!_isFirstEnter) return;
    _isFirstEnter = false;
    UtilSet::getInstance()->lockScreen();
    if (_buttonLayer) _buttonLayer->playEnterAction();
    playAction("in", false);
    scheduleOnce([this](float) { unlock(); }, kGuideLockSeconds, kGuideUnlockKey);
    CMAudioUtil::getInstance()->playEffect(kGuideVoice);
}

void DressUpScene::onExit() {
    DressLayer::onExit();
}

// Reports the key as handled at once; the answer comes later through the dialog's callback, and
// only a yes leads to the map.
bool DressUpScene::onBackKeyDown() {
    PopDialog::showInNode(
        this, kBackQuestion, this, [] { SceneEnterController::getInstance()->enterMapScene(); },
        nullptr);
    return true;
}

void DressUpScene::onButtonClick(engine::Ref* sender, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED) return;
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button || button->getName() != kNextButton) return;
    // Locked before anything else, so no further tap can alter the model while it is being handed
    // over.
    UtilSet::getInstance()->lockScreen();
    // The lock stays until the scene is replaced.
    _leaving = true;
    // Stored before the next scene is entered, so the record already has the model when that scene
    // is built. The pointer is null if the model never loaded.
    GameData::getInstance()->setGameSpine(_model);
    CMAudioUtil::getInstance()->playEffect(kNextSound);
    if (_buttonLayer) _buttonLayer->playUIAction("out", false);
    SceneEnterController::getInstance()->enterMiniOne();
}

void DressUpScene::onCheckBoxClick(engine::Ref* sender, CheckBox::EventType type) {
    auto* box = dynamic_cast<CheckBox*>(sender);
    // The table tab is excluded by name as well, since it has its own listener, and taps during a
    // running timeline are dropped.
    if (!box || box->getName() == kTableBox || isTimelinePlaying()) return;
    CMAudioUtil::getInstance()->playEffect(kCategorySound);
    if (type == CheckBox::EventType::SELECTED) {
        // Makes the boxes act as a radio group: clearing unticks the tapped box too, so it has to
        // be ticked again.
        clearCategoryBoxes();
        box->setSelected(true);
        _currentType = categoryOf(box->getName());
        // The data goes in before showGrid(), so the grids open with the new category's cells.
        changeGridData(_currentType);
        showGrid();
        if (box->getName() == "shoes") {
            // The shoes stand under the table: lower it, once.
            if (_tableLowered) return;
            // This lock pairs with the unlock at the end of the table's move after 0.25 seconds;
            // the one below pairs with the one-second timer.
            UtilSet::getInstance()->lockScreen();
            moveTable(true);
        }
    } else {
        hideGrid();
    }
    UtilSet::getInstance()->lockScreen();
    scheduleOnce([this](float) { unlock(); }, kTapLockSeconds, kTapUnlockKey);
}

void DressUpScene::clearCategoryBoxes() {
    for (const std::string& name : categoryBoxNames()) {
        if (CheckBox* box = findCheckBox(name)) box->setSelected(false);
    }
}

void DressUpScene::onTableBoxClick(CheckBox::EventType type) {
    UtilSet::getInstance()->lockScreen();
    CMAudioUtil::getInstance()->playEffect(kTableSound);
    moveTable(type == CheckBox::EventType::SELECTED);
}

// Expects the screen to be locked by the caller, because each path ends in unlock(): at once when
// there is nothing to move, otherwise after the slide.
void DressUpScene::moveTable(bool lowered) {
    if (!_table || lowered == _tableLowered) {
        syncTableBox();
        unlock();
        return;
    }
    const float height = _table->getContentSize().height;
    // With a table 500 points high, 500 - 20 - 100 gives a travel of 380. Lowering and raising use
    // the same distance, so the table returns to where it began.
    const float rise = height - kTableRest + _tableOffset;
    // Changed before the slide starts, so the flag names the position the table is heading for and
    // a repeated request for it is not run twice.
    _tableLowered = lowered;
    syncTableBox();
    _table->runAction(engine::Sequence::create(
        engine::MoveBy::create(kTableMoveSeconds, engine::Vec2(0, lowered ? -rise : rise)),
        engine::CallFunc::create([this] { unlock(); })));
}

void DressUpScene::syncTableBox() {
    if (_tableBox) _tableBox->setSelected(_tableLowered);
}

// Counterpart of showGrid(), which closes the settings: the two panels are not meant to be open
// together. With no grid open the boxes are left alone.
void DressUpScene::onSettingOpen() {
    if (!gridsShown()) return;
    hideGrid();
    clearCategoryBoxes();
}

void DressUpScene::unlock() {
    // A tap timer or a table move may still be running when next is pressed; without this test its
    // end would lift the lock during the scene change.
    if (!_leaving) UtilSet::getInstance()->unlockScreen();
}

void DressUpScene::initModel() {
    GameData* record = GameData::getInstance();
    // The recorded hair look and body are needed at creation; the rest of the record is put on by
    // replaceModel().
    _model = dressmodel::create(record->getHairstr(), record->getModelId());
    if (!_model) {
        engine::log("DressUpScene: the model did not load; the scene goes on without her");
        return;
    }
    CMVisibleRect::setPosition(_model, 320, 150, CMVisibleRect::kBorderDesign,
                               CMVisibleRect::kBorderDesign);
    addToContentLayer(_model, 0, 0);
}

void DressUpScene::replaceModel() {
    dressmodel::applyRecord(_model, *GameData::getInstance());
}

void DressUpScene::changeClothes(const std::string& kind, long index) {
    dressmodel::changeClothes(_model, kind, index, getDressRootPath());
}

void DressUpScene::showHair(const std::string& kind, long index) {
    dressmodel::showHair(_model, kind, index);
}

void DressUpScene::slotShow(engine::spine::SkeletonAnimation* model, const std::string& name,
                            bool show) {
    dressmodel::slotShow(model, name, show);
}

engine::Sprite* DressUpScene::getScaleSprite(engine::Sprite* sprite, float scale) {
    return dressmodel::scaledSprite(sprite, scale);
}
