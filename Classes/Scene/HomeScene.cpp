/*
 * Runs the home screen, where one of two models is chosen for a new makeover. init() clears the
 * record and places the models to the left and right, and the first entry plays a timed entrance
 * that slides them in. A model's first tap marks her and shows her hint; a second tap chooses her,
 * raises the choice panel and, five seconds later, stores her id and enters the map. The entrance
 * holds the screen lock until a delayed call releases it, whereas a choice keeps it through to the
 * scene change. Models, hints and the panel may each be null when their files do not load, and the
 * code works around them.
 */
#include "Scene/HomeScene.h"

#include "SceneEnterController.h"
#include "base/GameData.h"
#include "depends/CMVisibleRect.h"
#include "depends/PopDialog.h"
#include "depends/component/CMAudioUtil.h"
#include "depends/device/Analytics.h"
#include "depends/device/ZQVMoreGameButton.h"
#include "depends/device/ZQVMoreGameManager.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/platform/Application.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "myutils/SceneHolding.h"
#include "myutils/UtilSet.h"

using engine::spine::SkeletonAnimation;

namespace {

constexpr const char* kChoiceLayout = "home_1.csb";
constexpr const char* kBackground = "content/home/home_bg.png";
constexpr const char* kMusic = "sound/bg/home_map_shop_photo_bg.mp3";
constexpr const char* kTitleVoice = "sound/model/Home/title.mp3";
constexpr const char* kDing = "sound/bg/ding.mp3";
constexpr const char* kHeartSound = "sound/model/Home/patical.mp3";
constexpr const char* kHearts = "studio/studio_ui/home/heart_5.plist";
constexpr const char* kChoiceSound = "sound/Genie Magic.mp3";
constexpr const char* kPrivacyPicture = "studio_ui/home/btn_PrivacyPolicy.png";
constexpr int kMoreGamesAnimation = 2;
constexpr float kHeartsSeconds = 0.2f;
constexpr float kSlideSeconds = 1.0f;
constexpr float kPanelRiseSeconds = 1.0f;
constexpr float kPanelHoldSeconds = 4.0f;
const engine::Color4B kDimColor(0, 0, 0, 160);

// What a model carries once she has been tapped.
class TappedMark : public engine::Ref {
public:
    explicit TappedMark(std::string text) : _text(std::move(text)) {}
    const std::string& getText() const { return _text; }

private:
    std::string _text;
};

// The voice line each model answers her first tap with.
const char* voiceOf(int modelId) {
    // The numbers in the file names are not model ids: model 1 speaks model4.mp3, and any other id
    // model1.mp3.
    return modelId == 1 ? "sound/model/Home/model4.mp3" : "sound/model/Home/model1.mp3";
}

// A bubble placed near an edge is moved in just far enough to show whole (the layers of the
// screen sit at the origin, so the node's box is in screen points).
void keepOnScreen(engine::Node* node) {
    const engine::Rect screen = CMVisibleRect::getVisibleRect();
    const engine::Rect box = node->getBoundingBox();
    float dx = 0, dy = 0;
    // On a screen from 0 to 640, a box from 560 to 700 gets dx = 640 - 700 = -60 and ends at 500
    // to 640.
    if (box.getMaxX() > screen.getMaxX()) dx = screen.getMaxX() - box.getMaxX();
    // Tested with the shift already applied, so the left edge wins for a box wider than the
    // screen: from -50 to 750, dx is first -110 and then 50, which puts the left edge at 0. The
    // vertical pair below favours the bottom edge in the same way.
    if (box.getMinX() + dx < screen.getMinX()) dx = screen.getMinX() - box.getMinX();
    if (box.getMaxY() > screen.getMaxY()) dy = screen.getMaxY() - box.getMaxY();
    if (box.getMinY() + dy < screen.getMinY()) dy = screen.getMinY() - box.getMinY();
    node->setPosition(node->getPositionX() + dx, node->getPositionY() + dy);
}

}  // namespace

engine::Scene* HomeScene::createScene() {
    engine::Scene* scene = sceneHolding<HomeScene>(kSceneName);
    if (!scene) {
        engine::log("HomeScene: the home screen could not be built (%s did not load)", kLayoutFile);
    }
    return scene;
}

bool HomeScene::init() {
    if (!StudioLayer::initWithCSBFile(kLayoutFile)) return false;
    setBackground(kBackground);
    // The models start far to the left and right; playFirstEntrance() slides them towards each
    // other. The last number is the model id, used as tag and in the touch callback.
    _model1 =
        addModel({"home/model1/model_1.json", "home/model1/model_1.atlas", "model1", -590, 1});
    _model2 =
        addModel({"home/model2/model_2.json", "home/model2/model_2.atlas", "model2", 1280, 2});
    // Every visit to the home screen starts a new makeover.
    GameData::getInstance()->clearAllData();
    addChoicePanel();
    _hint1 = addHint("home/model_1.png", 110, 410);
    _hint2 = addHint("home/model_2.png", 540, 380);
    addMoreGamesButton();
    addPrivacyButton();
    return true;
}

// Returns null when the skeleton does not load; the screen then goes on with the other model, and
// the users of the pointer check it.
SkeletonAnimation* HomeScene::addModel(const ModelSetup& setup) {
    SkeletonAnimation* model = SkeletonAnimation::createWithJsonFile(setup.skeleton, setup.atlas);
    if (!model) return nullptr;
    addToContentLayer(model, 0);
    CMVisibleRect::setPosition(model, setup.designX, 0, CMVisibleRect::kBorderDesign,
                               CMVisibleRect::kBorderDesign);
    model->setAnimation(1, setup.animation, true);
    model->setTag(setup.tag);
    const int modelId = setup.tag;
    // The callback carries the id instead of the pointer, and onModelTouch() looks the model up
    // again with getModel().
    UtilSet::getInstance()->addNodeEvent(
        model, engine::Director::getInstance()->getEventDispatcher(),
        [this, modelId](engine::Node*, int phase) { onModelTouch(modelId, phase); });
    return model;
}

void HomeScene::addChoicePanel() {
    _choicePanel = StudioLayer::createWithCSB(kChoiceLayout);
    if (!_choicePanel) return;
    addToUILayer(_choicePanel, kChoicePanelZOrder);
    // The loop is started while the panel is still hidden, so it is already moving when the panel
    // appears.
    _choicePanel->playAction("standby", true);
    _choicePanel->setVisible(false);
    // Parked kPanelRise below its layout position; chooseModel() moves it up by the same distance,
    // so it comes to rest where the layout put it.
    _choicePanel->setPositionY(_choicePanel->getPositionY() - kPanelRise);
}

engine::Sprite* HomeScene::addHint(const char* picture, float designX, float designY) {
    engine::Sprite* hint = engine::Sprite::create(picture);
    if (!hint) return nullptr;
    CMVisibleRect::setPosition(hint, designX, designY, CMVisibleRect::kBorderDesign,
                               CMVisibleRect::kBorderDesign);
    // Has to follow the positioning, because it corrects the place the hint has just been given.
    keepOnScreen(hint);
    addToUILayer(hint, 0);
    hint->setVisible(false);
    return hint;
}

void HomeScene::addMoreGamesButton() {
    ZQVMoreGameButton* button = ZQVMoreGameButton::create(false);
    if (!button) return;
    // Under the UI layer, so the dimming layer of a choice dims it with everything else.
    button->showButton(getContentLayer(), false);
    button->setClickCall([this] { clickedMoreGameButton(); });
}

void HomeScene::addPrivacyButton() {
    engine::ui::Button* button = engine::ui::Button::create(kPrivacyPicture);
    if (!button) return;
    button->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // onButtonClick() recognises the button by this name; without it the tap would be ignored.
    button->setName(kPrivacyButton);
    button->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            onButtonClick(sender, type);
        });
    CMVisibleRect::setPosition(button, 10, 10, CMVisibleRect::kBorderRight,
                               CMVisibleRect::kBorderTop);
    addToUILayer(button, 100);
}

void HomeScene::onEnter() {
    StudioLayer::onEnter();
    CMAudioUtil::getInstance()->playBackGroundMusic(kMusic);
}

void HomeScene::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    Analytics::sendScreenEvent(kScreenName);
    // Locked on every entry; both branches release it through unlockAfter(), the later visits
    // after a shorter programme without the entrance.
    UtilSet::getInstance()->lockScreen();
    if (_firstEntry) {
        _firstEntry = false;
        playFirstEntrance();
    } else {
        unlockAfter(kLaterEntranceSeconds);
    }
}

// Two sequences run side by side: the ding comes at 1.0 seconds, hearts and slides at 1.6, the
// slides end at 2.6, and the "standby" loop takes over from "in" at 3.0. A change to one delay has
// to be checked against the others and against kFirstEntranceSeconds, which ends the lock.
void HomeScene::playFirstEntrance() {
    playAction("in", false);
    CMAudioUtil::getInstance()->playEffect(kTitleVoice);
    runAction(engine::Sequence::create(
        engine::DelayTime::create(1.0f),
        engine::CallFunc::create([] { CMAudioUtil::getInstance()->playEffect(kDing); }),
        engine::DelayTime::create(0.6f), engine::CallFunc::create([this] {
            CMAudioUtil::getInstance()->playEffect(kHeartSound);
            addHeartBurst();
            // Paired with the models by index: model 1 moves right and model 2 left by the same
            // distance. A model that did not load is skipped.
            const engine::Vec2 slides[] = {{kSlideDistance, 0}, {-kSlideDistance, 0}};
            SkeletonAnimation* models[] = {_model1, _model2};
            for (int i = 0; i < 2; ++i) {
                if (!models[i]) continue;
                // This easing draws back a little before the move and overshoots slightly before
                // it settles.
                models[i]->runAction(engine::EaseBackInOut::create(
                    engine::MoveBy::create(kSlideSeconds, slides[i])));
            }
        })));
    runAction(engine::Sequence::create(
        engine::DelayTime::create(3.0f),
        engine::CallFunc::create([this] { playAction("standby", true); })));
    unlockAfter(kFirstEntranceSeconds);
}

void HomeScene::unlockAfter(float seconds) {
    // The delayed call is bound to no node: keep the screen alive until it has run.
    engine::RefPtr<HomeScene> self(this);
    UtilSet::getInstance()->delayInvoked(seconds, [self](float) {
        // The busy flag and the screen lock end together, so taps on the models and on the widgets
        // come back at the same moment.
        self->_busy = false;
        UtilSet::getInstance()->unlockScreen();
    });
}

void HomeScene::addHeartBurst() {
    engine::ParticleSystemQuad* hearts = engine::ParticleSystemQuad::create(kHearts);
    if (!hearts) return;
    hearts->setDuration(kHeartsSeconds);
    // The burst emits for 0.2 seconds and leaves the tree by itself once its particles are gone,
    // so no pointer to it is kept.
    hearts->setAutoRemoveOnFinish(true);
    // Half the height beyond 960 is added to the y position: at a visible height of 1136 the extra
    // is 176 and y becomes 791.4 + 88 = 879.4, while at 960 it stays 791.4.
    const float extraHeight = engine::Director::getInstance()->getVisibleSize().height - 960.0f;
    CMVisibleRect::setPosition(hearts, 310, 791.4f + extraHeight / 2, CMVisibleRect::kBorderDesign,
                               CMVisibleRect::kBorderDesign);
    addToUILayer(hearts, 100);
}

void HomeScene::onModelTouch(int modelId, int phase) {
    // Only phase 2 of a touch counts, so one tap is handled once.
    if (phase != 2) return;
    engine::log("%s", modelId == 1 ? "model11 click" : "model222 click");
    if (isBusy()) return;
    SkeletonAnimation* model = getModel(modelId);
    if (!model) return;
    // Set means she was tapped before, so this tap is the choice. Each model carries her own mark:
    // tapping one and then the other gives two first taps and no choice.
    if (model->getUserObject()) {
        chooseModel(modelId);
        return;
    }
    if (engine::Sprite* hint = getHint(modelId)) hint->setVisible(true);
    CMAudioUtil::getInstance()->playEffect(voiceOf(modelId));
    auto* mark = new (std::nothrow) TappedMark(kTappedMark);
    // Without a mark the next tap simply counts as a first tap again.
    if (!mark) return;
    model->setUserObject(mark);
    // The new object starts with one reference and setUserObject() adds its own; giving up the
    // first leaves the model as sole owner, so the mark goes when she does.
    mark->release();
}

void HomeScene::chooseModel(int modelId) {
    // The first choice wins: a second finger lifted on the other model a frame later (its touch
    // began before the lock went up) chooses nothing.
    _chosen = true;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    if (auto* dim = engine::LayerColor::create(kDimColor, visible.width, visible.height)) {
        // The visible area need not begin at (0, 0), so the layer is moved to its origin to cover
        // it.
        dim->setPosition(engine::Director::getInstance()->getVisibleOrigin());
        addToUILayer(dim, kDimZOrder);
    }
    // Not released in this method: the lock spans the five seconds until the map is entered.
    UtilSet::getInstance()->lockScreen();
    CMAudioUtil::getInstance()->playEffect(kChoiceSound);
    if (!_choicePanel) {
        engine::log("HomeScene: no choice panel; the map follows without it");
    }
    // Without a panel the screen itself runs the sequence with a move of zero, so the map still
    // follows after 1 + 4 seconds.
    engine::Node* mover = _choicePanel ? static_cast<engine::Node*>(_choicePanel) : this;
    mover->runAction(engine::Sequence::create(
        engine::Show::create(),
        engine::MoveBy::create(kPanelRiseSeconds, engine::Vec2(0, _choicePanel ? kPanelRise : 0)),
        engine::DelayTime::create(kPanelHoldSeconds), engine::CallFunc::create([modelId] {
            // Stored before the scene change, so the record already names the model when the map
            // is built.
            GameData::getInstance()->setModelId(modelId);
            SceneEnterController::getInstance()->enterMapScene();
        })));
}

void HomeScene::onButtonClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    if (type != engine::ui::Widget::TouchEventType::ENDED) return;
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button || button->getName() != kPrivacyButton) return;
    engine::Application* application = engine::Application::getInstance();
    if (!application) {
        engine::log("HomeScene: no application to open the privacy policy");
        return;
    }
    application->openURL(privacyPolicyUrl());
}

void HomeScene::clickedMoreGameButton() {
    ZQVMoreGameManager::getInstance()->show(kMoreGamesAnimation);
}

bool HomeScene::onBackKeyDown() {
    // A dialog under the screen lock could not be answered: the key waits for the screen.
    if (isBusy() || UtilSet::getInstance()->isScreenLocked()) return true;
    PopDialog::showInNode(
        this, kQuitQuestion, nullptr, [] { engine::Director::getInstance()->end(); }, nullptr);
    return true;
}

void HomeScene::onExit() {
    StudioLayer::onExit();
    // The manager is a singleton that outlives this screen, so it must not keep pointing at a
    // button that goes away with it.
    ZQVMoreGameManager::getInstance()->setCurrentButton(nullptr);
}

SkeletonAnimation* HomeScene::getModel(int modelId) const {
    // Ids other than 1 and 2 give null, the same result as a model that did not load, so callers
    // need a single check.
    return modelId == 1 ? _model1 : modelId == 2 ? _model2 : nullptr;
}

engine::Sprite* HomeScene::getHint(int modelId) const {
    return modelId == 1 ? _hint1 : modelId == 2 ? _hint2 : nullptr;
}

std::string HomeScene::privacyPolicyUrl() {
    // A stored address takes precedence; the built-in one serves when the key has no value.
    return engine::UserDefault::getInstance().getStringForKey(kPrivacyUrlKey, kDefaultPrivacyUrl);
}
