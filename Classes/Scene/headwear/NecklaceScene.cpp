// The necklace scene's set-up, its steps, the designer, sounds, entry and the back key.
#include "Scene/headwear/NecklaceScene.h"

#include "Scene/headwear/DIYLayer.h"
#include "Scene/headwear/HeadwearItems.h"
#include "Scene/headwear/component/CircularAdapter.h"
#include "Scene/headwear/component/DecorationListView.h"
#include "Scene/nailpreset/core/TouchHooks.h"
#include "SceneEnterController.h"
#include "UIButtonLayer.h"
#include "depends/CMVisibleRect.h"
#include "depends/PopDialog.h"
#include "depends/component/CMAudioUtil.h"
#include "depends/device/Analytics.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/armature/Armature.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ActionTimeline.h"
#include "engine/ui/Button.h"
#include "myutils/SceneHolding.h"
#include "myutils/UtilSet.h"

namespace {

constexpr const char* kFrameIcons = "content/DIY/frame/icon/%d.png";
constexpr const char* kNextPicture = "ui/public/btn_next.png";
constexpr const char* kTopBarLayout = "btn_2.csb";
constexpr const char* kGuideVoice = "sound/model/necklace_guide.mp3";
constexpr const char* kEntryVoice = "sound/model/headpiece/headpiece_guide.mp3";
constexpr const char* kMusic = "sound/bg/headpiece_bg.mp3";
constexpr const char* kDesignerSound = "sound/ui/button_common2.mp3";
constexpr const char* kNextSound = "sound/ui/button_next.mp3";
constexpr int kFrameIconCount = 7;
constexpr float kIconScale = 0.8f;
constexpr float kIconTurnSeconds = 1.0f;
// Below kDesignerZOrder (200) in the same UI layer, so an open designer covers the top bar.
constexpr int kTopBarZOrder = 101;

}  // namespace

engine::Scene* NecklaceScene::scene() {
    return sceneHolding<NecklaceScene>(kSceneName);
}

// The header only forward-declares engine::Sprite, which the bead lists hold through RefPtr; here
// the type is complete when the members' destructors are generated.
NecklaceScene::~NecklaceScene() = default;

bool NecklaceScene::init() {
    // The layout has to be loaded before initUI, which looks up the designer button by name. A
    // failure here makes init fail.
    if (!StudioLayer::initWithCSBFile(kLayout)) return false;
    if (m_pTimeline) m_pTimeline->gotoFrameAndPause(0);
    setBackground(kBackground);

    // Bead picking; a cancelled touch drops the bead as a lifted one does.
    _touchListener =
        addTouchHooks(this, this, &NecklaceScene::onTouchBegan, &NecklaceScene::onTouchMoved,
                      &NecklaceScene::onTouchEnded, &NecklaceScene::onTouchEnded);

    initUI();
    initNecklace();
    initPath();
    initCircularScrollView();
    CMAudioUtil::getInstance()->playEffect(kGuideVoice);
    return true;
}

void NecklaceScene::initUI() {
    _designerButton = findButton(kDesignerButton);
    if (_designerButton) {
        // Hidden during the chain step; nextStep shows it for the pendant step and hides it again
        // for the beads.
        _designerButton->setVisible(false);
        const engine::Size size = _designerButton->getContentSize();
        if (engine::Sprite* icon = engine::Sprite::create(numberedPath(kFrameIcons, 1))) {
            icon->setScale(kIconScale);
            // Left of the middle: on a button 200 by 100 the icon sits at (80, 50).
            icon->setPosition(0.4f * size.width, 0.5f * size.height);
            _designerButton->addChild(icon);
            // The icon shrinks away and comes back as another frame, for ever.
            icon->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::ScaleTo::create(kIconTurnSeconds, 0.0f), engine::CallFunc::create([icon] {
                    // Runs when the icon has shrunk to scale 0, so the swap itself is not seen.
                    // One round takes two seconds, and the random number may repeat the current
                    // frame. The action runs on the icon itself, so the captured pointer is valid
                    // whenever this is called.
                    const int frame = UtilSet::getInstance()->random(1, kFrameIconCount);
                    if (engine::Sprite* next =
                            engine::Sprite::create(numberedPath(kFrameIcons, frame))) {
                        icon->setSpriteFrame(next->getSpriteFrame());
                    }
                }),
                engine::ScaleTo::create(kIconTurnSeconds, kIconScale))));
        }
    }

    _topBar = UIButtonLayer::create(kTopBarLayout, false);
    if (_topBar) addToUILayer(_topBar, kTopBarZOrder);

    _nextButton = engine::ui::Button::create(kNextPicture);
    if (_nextButton) {
        // onButtonClick tells buttons apart by name, so without this name the press would be
        // ignored.
        _nextButton->setName(kNextButton);
        // Placed by its top-right corner: inside the screen, below the settings toggle.
        _nextButton->setAnchorPoint(engine::Vec2(1.0f, 1.0f));
        CMVisibleRect::setPosition(_nextButton, 16, _nextButton->getContentSize().height + 32,
                                   CMVisibleRect::kBorderRight, CMVisibleRect::kBorderTop);
        // This button is made in code and not by the layout, so its touches are passed on to
        // onButtonClick here.
        _nextButton->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                onButtonClick(sender, type);
            });
        addToUILayer(_nextButton, 0);
    }
}

void NecklaceScene::initNecklace() {
    _armature = UtilSet::getInstance()->createArmature(kArmatureFile, kArmatureName);
    // Without the armature the scene still opens, with _armature left null, so code using it must
    // check.
    if (!_armature) return;
    _armature->setPosition(CMVisibleRect::getDesignCenter());
    _armature->getAnimation()->playWithIndex(0);
    addToContentLayer(_armature, 0);
    // The chain shows the armature's own until one is picked; the pendant nothing.
    if (engine::Bone* pendant = _armature->getBone("pendant")) {
        // showPictureOnBone makes a bone's display visible again when it puts a picture there.
        if (engine::Node* display = pendant->getDisplayRenderNode()) display->setVisible(false);
    }
}

void NecklaceScene::onButtonClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    // Acts on release alone; began, moved and cancelled touches are ignored.
    if (type != engine::ui::Widget::TouchEventType::ENDED) return;
    auto* widget = dynamic_cast<engine::Node*>(sender);
    if (!widget) return;
    const std::string& name = widget->getName();
    if (name == kNextButton) {
        nextStep();
    } else if (name == kDesignerButton) {
        openDesigner();
    } else if (name == kSaveButton) {
        saveNecklace();
    }
}

// _step starts at 1, the chain, and is raised before the switch: the first press enters case 2
// (pendant), the second case 3 (beads), the third case 4, which leaves the scene. A later value
// would play the sound and change nothing else.
void NecklaceScene::nextStep() {
    ++_step;
    CMAudioUtil::getInstance()->playEffect(kNextSound);
    switch (_step) {
        case 2:
            _category = "pendant";
            if (_designerButton) _designerButton->setVisible(true);
            if (_itemAdapter) _itemAdapter->setType(_category);
            addDIYItems();
            break;
        case 3:
            _category = "bead";
            // The bead check starts with this step, so it does not run while the chain or pendant
            // is being chosen. The key names the schedule, so it can be cancelled by it.
            schedule([this](float dt) { detectedItemPosition(dt); }, kBeadCheckKey);
            if (_designerButton) _designerButton->setVisible(false);
            if (_itemAdapter) {
                _itemAdapter->setType(_category);
                _itemAdapter->setDatas(loadItemData(_category));
            }
            break;
        case 4:
            // Hidden before the scene change starts, so further presses cannot raise the step
            // again while the scenes switch.
            if (_nextButton) _nextButton->setVisible(false);
            SceneEnterController::getInstance()->enterDressScene();
            break;
        default:
            break;
    }
}

void NecklaceScene::openDesigner() {
    CMAudioUtil::getInstance()->playEffect(kDesignerSound);
    DIYLayer* designer = DIYLayer::create();
    if (!designer) return;
    // The designer calls this after its save attempt and just before it removes itself, so a new
    // design is already on the disk when the list is rebuilt.
    designer->setCallback([this] { diyCallback(); });
    addToUILayer(designer, kDesignerZOrder);
}

// Also runs when the designer closed without saving; the designs are then simply listed again.
void NecklaceScene::diyCallback() {
    addDIYItems();
}

// Returns true at once to keep the key; leaving happens later, if the dialog's first callback
// runs. While the designer is open it answers true itself until it starts closing.
bool NecklaceScene::onBackKeyDown() {
    PopDialog::showInNode(
        this, kBackQuestion, this, [] { SceneEnterController::getInstance()->enterMapScene(); },
        [] {}, "");
    return true;
}

void NecklaceScene::onEnter() {
    StudioLayer::onEnter();
    // Started on each entry, not in init, so the music is set again when the player returns to
    // this scene from another one.
    CMAudioUtil::getInstance()->playBackGroundMusic(kMusic);
}

void NecklaceScene::onEnterTransitionDidFinish() {
    // Sent before the first-entry test, so return visits are reported too.
    Analytics::sendScreenEvent(kScreenName);
    StudioLayer::onEnterTransitionDidFinish();
    // This method runs after every entering transition; the flag limits the top bar's entrance and
    // the spoken welcome to the first one.
    if (!_firstEntry) return;
    _firstEntry = false;
    if (_topBar) _topBar->playEnterAction();
    CMAudioUtil::getInstance()->playEffect(kEntryVoice);
}
