// The salon's building, entry, panels and items, the hand and its nails.
#include "Scene/nailpreset/NailPresetScene.h"

#include <cstdio>

#include "Scene/nailpreset/NailDesignLayer.h"
#include "Scene/nailpreset/finger/NailController.h"
#include "Scene/nailpreset/ui/CornerButtons.h"
#include "SceneEnterController.h"
#include "UIButtonLayer.h"
#include "base/GameData.h"
#include "depends/CMVisibleRect.h"
#include "depends/PopDialog.h"
#include "depends/component/CMAudioUtil.h"
#include "depends/component/FileUtility.h"
#include "depends/device/Analytics.h"
#include "depends/device/RuntimePermissionManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/UIHelper.h"
#include "myutils/SceneHolding.h"

namespace {

constexpr const char* kIcons = "content/nailpreset/%s/icon/%d.png";
constexpr const char* kRootPath = "content/nailpreset";
constexpr const char* kHandPicture = "content/nailpreset/hands/hand_%d.png";
// The form comes first, then the length: form 2 with length 3 reads "2_3.png". kNailLight follows
// the same order, so shape and highlight stay a pair.
constexpr const char* kNailShape = "content/nailpreset/form&length/%d_%d.png";
constexpr const char* kNailLight = "content/nailpreset/form_light/%d_%d.png";
constexpr const char* kGuideRing = "content/nailpreset/guide_quan.png";
constexpr const char* kMusic = "sound/bg/nail_bg.mp3";
constexpr const char* kGuideVoice = "sound/model/nail/nail_guide.mp3";
constexpr const char* kSlideInSound = "sound/slide_in.mp3";
constexpr const char* kPanelSound = "sound/tool/select7.mp3";
constexpr const char* kItemSound = "sound/ui/button_common2.mp3";
constexpr const char* kCameraPicture = "ui/public/btn_photo.png";
constexpr const char* kNextPicture = "ui/public/btn_next.png";
// Each name is at once the name of a check box in the layout, the panel the strip is asked for and
// a case in showPanelItem. The first one is opened by the entry.
const char* const kPanels[] = {"length", "form", "ring"};

// A path pattern of one or two "%d".
std::string formatted(const char* pattern, int a, int b) {
    char path[256];
    // printf functions ignore surplus arguments, so a pattern with a single "%d" takes a and drops
    // b.
    std::snprintf(path, sizeof path, pattern, a, b);
    return path;
}

std::string nailBone(int number) {
    return NailPresetScene::kNailBonePrefix + std::to_string(number);
}

}  // namespace

const engine::Vec2 NailPresetScene::kHandPosition{330.76f, 398.2f};
bool NailPresetScene::_saving = false;

engine::Scene* NailPresetScene::scene() {
    engine::Scene* scene = sceneHolding<NailPresetScene>(kSceneName);
    if (!scene)
        engine::log("NailPresetScene: the salon could not be built (%s did not load)", kLayoutFile);
    return scene;
}

// The children go before the texture sweep, since a living sprite keeps its texture in use and the
// sweep would pass it over.
NailPresetScene::~NailPresetScene() {
    NailController::getInstance()->clearData();
    engine::ArmatureDataManager::getInstance()->removeArmatureFileInfo(kArmatureFile);
    removeAllChildrenWithCleanup(true);
    engine::TextureCache::getInstance().removeUnusedTextures();
}

// Only a missing layout makes this fail; the top bar, the panel buttons, the table and the hand
// are each logged when absent and the salon opens without them. The order matters at the end: the
// controller's data is loaded before a nail is rendered, and the hand exists before the first
// render is passed on.
bool NailPresetScene::init() {
    if (!initWithFile(kLayoutFile)) return false;
    setBackground(kBackground);

    _topBar = UIButtonLayer::create(kTopBarFile, false);
    if (_topBar) {
        addToUILayer(_topBar, kTopBarZOrder);
    } else {
        engine::log("NailPresetScene: no top bar from %s", kTopBarFile);
    }
    addCornerButtons();
    NailController::getInstance()->loadData();
    initPanels();

    NailItemStrip::Style style;
    style.iconPattern = kIcons;
    _strip.build(this, style, [this](GridView* grid, long number) { itemClick(grid, number); });

    initArmature();
    // The same three values a finished design screen delivers: finger, render and whether it is
    // for all. Here the render of FINGER_3 is passed on with true, so no single finger is named.
    nailDesignCallBack(FingerLayer::FINGER_NONE,
                       NailController::getInstance()->renderDesignNail(FingerLayer::FINGER_3),
                       true);
    return true;
}

// The leading :: in the body reaches the free function; inside the class the plain name would find
// this member instead.
void NailPresetScene::addCornerButtons() {
    ::addCornerButtons(this, {kCameraPicture, kCameraButton}, {kNextPicture, kNextButton}, 16,
                       [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                           uiClick(sender, type);
                       });
}

// Looked up afresh on each call and null when the layout has no such widget, so callers check it.
engine::ui::Widget* NailPresetScene::getTable() const {
    return findViewByName(kTableWidget);
}

void NailPresetScene::initPanels() {
    engine::Node* holder = findNodeByName(getRootNode(), kPanelHolder);
    for (const char* panel : kPanels) {
        // Without the holder each panel ends up as null and is logged, and the list of buttons
        // stays empty.
        engine::ui::CheckBox* box =
            holder ? dynamic_cast<engine::ui::CheckBox*>(findNodeByName(holder, panel)) : nullptr;
        if (!box) {
            engine::log("NailPresetScene: the layout has no panel button %s", panel);
            continue;
        }
        // Filled in the order of kPanels. With all three found, the front button is "length", the
        // one raiseTable selects together with kPanels[0].
        _panelButtons.push_back(box);
    }
    NodeHelper::getInstance()->setButtonsEvent(
        getRootNode(), [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            uiClick(sender, type);
        });
    // The table waits just below the screen until the entry raises it.
    if (engine::ui::Widget* table = getTable()) {
        // The scale counts: a table 200 high at scale 0.8 gets a bottom margin of -160. raiseTable
        // computes the same value to lift it exactly into view.
        const float height = table->getContentSize().height * table->getScaleY();
        NodeHelper::getInstance()->widgetMarginTo(table, NodeHelper::kKeepMargin,
                                                  NodeHelper::kKeepMargin, NodeHelper::kKeepMargin,
                                                  -height);
        // A changed margin moves the widget only when its parent is laid out, so this is done at
        // once and the rise starts from below the screen.
        engine::ui::Helper::doLayout(table->getParent());
    } else {
        engine::log("NailPresetScene: the layout has no %s", kTableWidget);
    }
}

void NailPresetScene::initArmature() {
    // The file has to be registered before Armature::create can find the hand by its name.
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kArmatureFile);
    _hand = engine::Armature::create(kArmatureName);
    if (!_hand) {
        engine::log("NailPresetScene: no hand armature %s in %s", kArmatureName, kArmatureFile);
        return;
    }
    NodeHelper* helper = NodeHelper::getInstance();
    helper->setBonesBlendFuncAlpha(_hand);
    CMVisibleRect::setPositionAdapted(_hand, kHandPosition.x, kHandPosition.y,
                                      CMVisibleRect::kBorderDesign, CMVisibleRect::kBorderDesign);
    addToContentLayer(_hand, 0);
    // Ring 1 is worn from the start.
    changeClothes(_hand, kRingPrefix, 1, true);
    for (int k = 1; k <= 5; ++k) {
        helper->addBoneEvent(getUILayer(), _hand, nailBone(k),
                             [this](const NodeHelper::_EventParams& event) { nailClick(event); });
    }
    // Model ids are shifted by one for the file name: model 0 gets hand_1.png. The 0 at the end is
    // a filler, as the pattern has one "%d".
    helper->changeBoneSkin(_hand, kHandBone,
                           formatted(kHandPicture, GameData::getInstance()->getModelId() + 1, 0));
    addGuideRings();
}

// Puts a pulsing ring on each of the five nails. A missing bone, display or picture all lead to
// the same log line, and the other nails still get theirs.
void NailPresetScene::addGuideRings() {
    for (int k = 1; k <= 5; ++k) {
        engine::Bone* bone = _hand->getBone(nailBone(k));
        engine::Node* display = bone ? bone->getDisplayRenderNode() : nullptr;
        engine::Sprite* guide = display ? engine::Sprite::create(kGuideRing) : nullptr;
        if (!guide) {
            engine::log("NailPresetScene: no guide ring for %s", nailBone(k).c_str());
            continue;
        }
        const engine::Size size = display->getContentSize();
        // The ring is a child of the hand, not of the bone, so the middle of the nail's picture is
        // taken to world space and then back into the hand's own space.
        const engine::Vec2 world =
            display->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        guide->setName(kGuidePrefix + std::to_string(k));
        guide->setPosition(_hand->convertToNodeSpace(world));
        _hand->addChild(guide, kGuideZOrder);
        // The first pulse grows from the ring's natural size; after that it moves between 0.9 and
        // 1.25 for ever.
        guide->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::ScaleTo::create(kGuidePulseSeconds, 1.25f),
                                     engine::ScaleTo::create(kGuidePulseSeconds, 0.9f))));
    }
}

void NailPresetScene::onEnter() {
    StudioLayer::onEnter();
    CMAudioUtil::getInstance()->playBackGroundMusic(kMusic);
    CMAudioUtil::getInstance()->playEffect(kGuideVoice);
}

void NailPresetScene::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    Analytics::sendScreenEvent(kScreenName);
    // The screen event is sent each time a transition ends, but the entry runs once: a second rise
    // would lift the table by another full height.
    if (!_entryPending) return;
    _entryPending = false;
    if (_topBar) _topBar->playEnterAction();
    raiseTable();
}

void NailPresetScene::raiseTable() {
    engine::ui::Widget* table = getTable();
    if (!table) return;
    const float height = table->getContentSize().height * table->getScaleY();
    // MoveBy changes the position only, while the margin still says "below the screen". Setting
    // the bottom margin to 0 on arrival keeps a later layout from sending the table back down.
    auto* arrived = engine::CallFunc::create([this, table] {
        CMAudioUtil::getInstance()->playEffect(kSlideInSound);
        NodeHelper::getInstance()->widgetMarginTo(
            table, NodeHelper::kKeepMargin, NodeHelper::kKeepMargin, NodeHelper::kKeepMargin, 0);
        if (!_panelButtons.empty()) _panelButtons.front()->setSelected(true);
        showItemPanel(kPanels[0]);
    });
    table->runAction(engine::Sequence::create(
        engine::MoveBy::create(kTableRiseSeconds, engine::Vec2(0, height)), arrived));
}

void NailPresetScene::onExit() {
    // An answer that comes after the salon has gone must not reach it.
    RuntimePermissionManager::getInstance()->setPermissionResultCallback(nullptr);
    StudioLayer::onExit();
}

// The map is entered only from the first answer; the other one does nothing. Returning true marks
// the key as handled here.
bool NailPresetScene::onBackKeyDown() {
    PopDialog::showInNode(
        this, kMapQuestion, this, [] { SceneEnterController::getInstance()->enterMapScene(); },
        [] {}, "");
    return true;
}

void NailPresetScene::onCheckBoxClick(engine::Ref* sender, engine::ui::CheckBox::EventType type) {
    menuClick(sender, type);
}

void NailPresetScene::menuClick(engine::Ref* sender, engine::ui::CheckBox::EventType type) {
    auto* box = dynamic_cast<engine::ui::CheckBox*>(sender);
    if (!box) return;
    // A tap on the box of the open panel unselects it, and that closes the strip.
    if (type == engine::ui::CheckBox::EventType::UNSELECTED) {
        hideItemPanel();
        return;
    }
    CMAudioUtil::getInstance()->playEffect(kPanelSound);
    // Clears all the boxes, the tapped one too, so it must come before the line that selects it
    // again. That leaves one box selected at a time.
    setMenusState(false);
    box->setSelected(true);
    showItemPanel(box->getName());
}

void NailPresetScene::setMenusState(bool selected) {
    for (engine::ui::CheckBox* box : _panelButtons)
        box->setSelected(selected);
}

// Passes the table's height as scaled on screen, or 0 when the layout has no table.
void NailPresetScene::showItemPanel(const std::string& panel) {
    engine::ui::Widget* table = getTable();
    _strip.show(panel, table ? table->getContentSize().height * table->getScaleY() : 0);
}

void NailPresetScene::hideItemPanel() {
    _strip.hide();
}

void NailPresetScene::itemClick(GridView*, long number) {
    CMAudioUtil::getInstance()->playEffect(kItemSound);
    if (!_strip.getAdapter()) return;
    _strip.choose(number);
    // The panel's name comes from the list on show, not from whichever box is selected.
    showPanelItem(_strip.getAdapter()->getType(), number);
}

// Length and form are remembered separately because a nail shape needs both: picking form 2 while
// the length is 4 loads "2_4.png". A ring touches only the hand and needs no new render.
void NailPresetScene::showPanelItem(const std::string& panel, long number) {
    if (panel == "length") {
        _length = static_cast<int>(number);
        changeNailFormsAndLength();
    } else if (panel == "form") {
        _form = static_cast<int>(number);
        changeNailFormsAndLength();
    } else if (panel == "ring") {
        changeClothes(_hand, kRingPrefix, number, true);
    }
}

void NailPresetScene::changeNailFormsAndLength() {
    NailController* nails = NailController::getInstance();
    // Stencil and highlight are both set before rendering, so that the new renders are made with
    // the new shape.
    nails->setFingersStencil(formatted(kNailShape, _form, _length));
    nails->setFingerHighLight(formatted(kNailLight, _form, _length));
    // Each render goes back to its own finger, hence false, unlike the single render that init
    // passes on for all.
    for (const auto& [type, render] : nails->renderAllDesignNail())
        nailDesignCallBack(type, render, false);
}

// Dresses the bones prefix_1, prefix_2 and so on, stopping at the first number that has no bone. A
// gap therefore ends the walk: with _1 and _3 present, _3 is never reached.
void NailPresetScene::changeClothes(engine::Armature* armature, const std::string& prefix,
                                    long number, bool hide) {
    if (!armature) {
        engine::log("%s", NodeHelper::kNoArmatureMessage);
        return;
    }
    const std::string folder = std::string(kRootPath) + "/" + prefix + "/";
    for (int k = 1;; ++k) {
        const std::string boneName = prefix + "_" + std::to_string(k);
        engine::Bone* bone = armature->getBone(boneName);
        if (!bone) break;
        std::string picture = folder + std::to_string(number) + "_" + std::to_string(k) + ".png";
        // A one-piece item may leave out the part number: for item 2 the first bone tries
        // "2_1.png" and then "2.png". Later bones have no such second choice.
        if (!FileUtility::isFileExist(picture) && k == 1)
            picture = folder + std::to_string(number) + ".png";
        if (FileUtility::isFileExist(picture)) {
            NodeHelper::getInstance()->changeBoneSkin(armature, boneName, picture);
        } else if (hide) {
            // Display index -1 shows nothing, which takes off a part the new item lacks. With hide
            // false the bone keeps what it wore.
            bone->changeDisplayWithIndex(-1, true);
        }
    }
    // Pictures just replaced may have lost their last user, so they are dropped from the cache
    // here and do not pile up with each change.
    engine::TextureCache::getInstance().removeUnusedTextures();
}
