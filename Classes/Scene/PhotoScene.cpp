// The photo scene itself: construction, the stage hooks, the back key, the button and check
// box dispatch, the particle bar and the backdrop chooser. The model is in
// PhotoSceneModel.cpp, the effects in PhotoSceneEffects.cpp, the camera and the mail in
// PhotoSceneCamera.cpp.
#include "Scene/PhotoScene.h"

#include "SceneEnterController.h"
#include "UIButtonLayer.h"
#include "depends/PopDialog.h"
#include "depends/component/CMAudioUtil.h"
#include "depends/device/Analytics.h"
#include "depends/device/RuntimePermissionManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/events/EventDispatcher.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/LayoutReader.h"
#include "myutils/SceneHolding.h"
#include "myutils/UtilSet.h"

namespace {

// Runs the photo scene: init builds it from a backdrop, the model and several layouts, and later
// events steer it through named timelines. Button presses arrive in one handler and are told apart
// by node name, which is why renaming a button changes what it does. The particle bar plays on the
// scene's own timeline and keeps an open flag; the backdrop chooser has a separate timeline and a
// tagged delayed hide. Entering sets up fresh state for device work, and leaving drops the stage
// token and the pending photo.
constexpr const char* kMusic = "sound/bg/home_map_shop_photo_bg.mp3";
constexpr const char* kGuideVoice = "sound/model/show/photo_guide.mp3";
constexpr const char* kBackdropVoice = "sound/model/show/photo_background.mp3";
constexpr const char* kButtonSound = "sound/ui/button_common2.mp3";
constexpr const char* kFirstBackdrop = "content/photo/show_bg_1.png";
constexpr const char* kBackdropPattern = "content/photo/show_bg_%d.png";
constexpr const char* kBackdropButtonPicture = "studio_ui/show/btn_bg.png";
constexpr const char* kTopBarLayout = "btn_2.csb";
constexpr float kPulseSeconds = 0.75f;
constexpr float kPulseScale = 1.1f;
constexpr float kFoldBarAfter = 0.5f;
constexpr float kHideChooserAfter = 0.3f;
constexpr int kTopBarZOrder = 100;
constexpr int kChooserZOrder = 105;
constexpr int kFoldBarActionTag = 21301;
constexpr int kHideChooserActionTag = 21302;

bool touchEnded(engine::ui::Widget::TouchEventType type) {
    return type == engine::ui::Widget::TouchEventType::ENDED;
}

// Empty for a null sender or one that is not a node; no branch in onButtonClick matches an empty
// name.
std::string nameOf(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    return node ? node->getName() : std::string();
}

}  // namespace

engine::Scene* PhotoScene::scene() {
    return sceneHolding<PhotoScene>(kSceneName);
}

PhotoScene::~PhotoScene() {
    // First: the model's cleanup has already dropped the dispatcher's hold on the listener,
    // and the dressed model outlives the scene in the record.
    if (_touchListener) {
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(
            _touchListener.get());
    }
    // Children go first: the textures they hold count as used until then and would survive the
    // purge.
    removeAllChildren();
    engine::TextureCache::getInstance().removeUnusedTextures();
}

bool PhotoScene::init() {
    if (!StudioLayer::initWithCSBFile(kLayout)) return false;
    _visibleSize = engine::Director::getInstance()->getVisibleSize();
    setBackground(kFirstBackdrop);
    initModel();
    addPhotoPanel();
    if (engine::ui::Button* people = findButton("btn_people")) {
        // One beat lasts 1.5 seconds: 0.75 up to 1.1 and 0.75 back to 1.0. The action stays on the
        // button when it becomes the backdrop button.
        people->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::ScaleTo::create(kPulseSeconds, kPulseScale),
                                     engine::ScaleTo::create(kPulseSeconds, 1.0f))));
    }
    addButtonLayer();
    _runningParticles.clear();
    fillParticleFiles();
    addBackdropChooser();
    // Must run before the rename below: the layout's own "btn_bg" is hidden here, and after the
    // rename the lookup could find and hide the new backdrop button instead.
    for (const char* hidden : {"public_btn_next", "btn_bg"}) {
        if (engine::ui::Widget* widget = findViewByName(hidden)) widget->setVisible(false);
    }
    turnPeopleButtonIntoBackdropButton();
    return true;
}

// Returns null and leaves `timeline` untouched when the layout fails. A missing timeline alone is
// no failure: the layout is still added, and playTimeline logs instead of playing.
engine::Node* PhotoScene::addHiddenLayout(const char* path, int zOrder,
                                          engine::RefPtr<engine::ui::ActionTimeline>& timeline) {
    engine::Node* root = engine::ui::LayoutReader::createNode(path);
    if (!root) {
        engine::log("PhotoScene: layout %s did not load", path);
        return nullptr;
    }
    fitToVisibleArea(root);
    setClickForBtns(root);
    setClickForCheckBoxs(root);
    timeline =
        engine::RefPtr<engine::ui::ActionTimeline>(engine::ui::LayoutReader::createTimeline(path));
    if (timeline) root->runAction(timeline.get());
    addToUILayer(root, zOrder, 0);
    root->setVisible(false);
    return root;
}

void PhotoScene::playTimeline(engine::ui::ActionTimeline* timeline, const char* name, bool loop) {
    if (!timeline || !timeline->IsAnimationInfoExists(name)) {
        engine::log("PhotoScene: no animation %s to play", name);
        return;
    }
    timeline->play(name, loop);
}

void PhotoScene::addButtonLayer() {
    _buttonLayer = UIButtonLayer::create(kTopBarLayout, false);
    if (!_buttonLayer) {
        engine::log("PhotoScene: the top bar did not load");
        return;
    }
    addToUILayer(_buttonLayer, kTopBarZOrder, 0);
}

void PhotoScene::addBackdropChooser() {
    _bgChooser = addHiddenLayout(kChooserLayout, kChooserZOrder, _bgChooserTimeline);
}

void PhotoScene::turnPeopleButtonIntoBackdropButton() {
    engine::ui::Button* people = findButton("btn_people");
    if (!people) {
        engine::log("PhotoScene: no btn_people to turn into the backdrop button");
        return;
    }
    people->loadTextureNormal(kBackdropButtonPicture);
    people->setName("btn_bg");
}

void PhotoScene::onEnter() {
    StudioLayer::onEnter();
    // Device work of an earlier stay does not carry over.
    _isTakingPhoto = false;
    _isMailing = false;
    // A new object, not a reset one: an album answer still pending from an earlier stay holds the
    // old flag and cannot change this one.
    _isSavingToAlbum = std::make_shared<bool>(false);
    _stageToken = std::make_shared<PhotoScene*>(this);
    CMAudioUtil* audio = CMAudioUtil::getInstance();
    audio->setBgMusicName("");
    audio->playBackGroundMusic(kMusic);
}

void PhotoScene::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    Analytics::sendScreenEvent(kScreenName);
    // The screen event above is sent at each entry, while the opening show below belongs to the
    // first one only.
    if (!_isFirstEnter) return;
    _isFirstEnter = false;
    // The bar opens now and folds 0.5 seconds later, which also clears its open flag, so the next
    // press of btn_particle opens it again.
    showHideButton();
    if (_buttonLayer) _buttonLayer->playEnterAction();
    CMAudioUtil::getInstance()->playEffect(kGuideVoice);
    // Takes over from "open" at once; "close" takes over in turn.
    playAction("in", false);
    engine::Action* fold = runAction(
        engine::Sequence::create(engine::DelayTime::create(kFoldBarAfter),
                                 engine::CallFunc::create([this] { hideParticleButton(); })));
    if (fold) fold->setTag(kFoldBarActionTag);
}

void PhotoScene::onExit() {
    // A permission answer that comes later finds nobody; the photo is not kept for a panel
    // that will not show.
    _stageToken.reset();
    // The manager is shared and outlives the scene, so it must not keep a callback into it.
    RuntimePermissionManager::getInstance()->setPermissionResultCallback(nullptr);
    _pendingPhoto = nullptr;
    StudioLayer::onExit();
}

bool PhotoScene::onBackKeyDown() {
    PopDialog::showInNode(
        this, kBackQuestion, this, [] { SceneEnterController::getInstance()->enterMapScene(); },
        nullptr);
    return true;
}

void PhotoScene::onButtonClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    if (!touchEnded(type)) return;
    const std::string name = nameOf(sender);
    if (name == "btn_particle") {
        CMAudioUtil::getInstance()->playEffect(kButtonSound);
        if (_isParticleBarOpen) {
            hideParticleButton();
        } else {
            showHideButton();
        }
    } else if (name == "btn_bg") {
        openBackdropChooser();
    } else if (name == "show_btn_close") {
        CMAudioUtil::getInstance()->playEffect(kButtonSound);
        closeBackdropChooser();
    } else if (name.find("show_btn_bg") != std::string::npos) {
        // Matches any name containing the text, as the chooser's buttons end in a number; the
        // whole name goes along because chooseBackdrop reads its last character.
        chooseBackdrop(name);
    } else if (name == "btn_camera") {
        askForCameraPermission();
    } else if (name == "btn_mail") {
        setMailButtonsVisible(false);
        sendeMail();
    } else if (name == "popup_btn_close") {
        closePhotoPanel();
    }
}

void PhotoScene::showHideButton() {
    // The flag turns at once while the animation has only begun, so a second press midway already
    // folds the bar.
    _isParticleBarOpen = true;
    playAction("open", false);
}

void PhotoScene::hideParticleButton() {
    _isParticleBarOpen = false;
    playAction("close", false);
}

void PhotoScene::openBackdropChooser() {
    if (!_bgChooser) {
        engine::log("PhotoScene: there is no backdrop chooser to open");
        return;
    }
    // Without this, a choice followed by reopening within 0.3 seconds would let the old hide close
    // the chooser again.
    _bgChooser->stopActionByTag(kHideChooserActionTag);
    _bgChooser->setVisible(true);
    playTimeline(_bgChooserTimeline.get(), "in", false);
    playVoice(kBackdropVoice);
}

void PhotoScene::closeBackdropChooser() {
    if (!_bgChooser) return;
    _bgChooser->setVisible(false);
}

void PhotoScene::chooseBackdrop(const std::string& buttonName) {
    // "show_btn_bg_4" gives '4' - '0' = 4 and so show_bg_4.png. One character is read: a name
    // ending in 'g' gives 55 and one ending in "10" gives 0, both refused below. An empty name is
    // not allowed here, as back() needs a character.
    const int number = buttonName.back() - '0';
    if (number < 1 || number > kHighestBackdrop) {
        engine::log("PhotoScene: %s names no backdrop", buttonName.c_str());
        return;
    }
    if (!_bgChooser) return;
    CMAudioUtil::getInstance()->setBgMusicName("");
    char path[64];
    std::snprintf(path, sizeof path, kBackdropPattern, number);
    setBackground(path);
    playTimeline(_bgChooserTimeline.get(), "out", false);
    // Captured as a plain node, without the scene: the action runs on that node, so the pointer is
    // valid when the callback fires.
    engine::Node* chooser = _bgChooser;
    engine::Action* hide = _bgChooser->runAction(engine::Sequence::create(
        engine::DelayTime::create(kHideChooserAfter),
        engine::CallFunc::create([chooser] { chooser->setVisible(false); })));
    if (hide) hide->setTag(kHideChooserActionTag);
}

void PhotoScene::playVoice(const std::string& path) {
    CMAudioUtil* audio = CMAudioUtil::getInstance();
    // The last voice is stopped by its id first, so a chooser opened twice in a row does not talk
    // over itself.
    audio->stopEffectBySoundId(_voiceId);
    _voiceId = audio->playEffect(path);
}
