#include "Scene/map/MapScene.h"

#include "Scene/map/CycleScrollView.h"
#include "Scene/nailpreset/core/NodeHelper.h"
#include "SceneEnterController.h"
#include "UIButtonLayer.h"
#include "depends/PopDialog.h"
#include "depends/component/CMAudioUtil.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "myutils/SceneHolding.h"
#include "myutils/UtilSet.h"

engine::Scene* MapScene::scene() {
    engine::Scene* scene = sceneHolding<MapScene>(kSceneName);
    if (!scene) engine::log("MapScene: the map could not be built (%s did not load)", kLayoutFile);
    return scene;
}

MapScene::~MapScene() {
    for (engine::spine::SkeletonAnimation* model : _models)
        model->removeFromParent();
    _models.clear();
    removeAllChildren();
    // The strip and the booths are large; a place needs the room.
    engine::TextureCache::getInstance().removeUnusedTextures();
}

bool MapScene::init() {
    if (!initWithCSBFile(kLayoutFile)) return false;
    initScrollView();
    initModels();
    initParts();
    addEventListener();

    _buttonLayer = UIButtonLayer::create(kTopBarFile, false);
    if (_buttonLayer) {
        _buttonLayer->setWidgetVisible(kMapButton, false);
        addToUILayer(_buttonLayer, 0, 0);
    } else {
        engine::log("MapScene: no top bar from %s", kTopBarFile);
    }
    return true;
}

void MapScene::initScrollView() {
    _scrollView = CycleScrollView::create({"content/bg/map/2.png", "content/bg/map/3.png"},
                                          CycleScrollView::Direction::HORIZONTAL);
    if (!_scrollView) return;
    _scrollView->addExtraLeft("content/bg/map/1.png");
    _scrollView->addExtraRight("content/bg/map/4.png");
    addToBgLayer(_scrollView, 0, 0);

    engine::ui::ScrollView* view = _scrollView->getScrollView();
    // The first map of a run opens at the right end, where the guided pan starts.
    if (_isFirst) _vScrollOffset = view->getMinContainerOffset();
    view->setContentOffset(_vScrollOffset, false);
}

void MapScene::initModels() {
    if (!_scrollView) return;
    for (int i = 0; i < kPlaceCount; ++i) {
        const _ModelInfo& info = _modelInfos[i];
        auto* model = engine::spine::SkeletonAnimation::createWithJsonFile(info.skeletonFile(),
                                                                           info.atlasFile(), 1.0f);
        if (!model) continue;
        model->setLocalZOrder(info.localZ);
        model->setName(std::to_string(i));
        model->setPosition(info.position);
        model->setScale(info.scale);
        _scrollView->addChildToContainer(model);
        model->setAnimation(0, kPlaceAnimation, true);
        _models.push_back(model);
    }
}

void MapScene::onEnter() {
    StudioLayer::onEnter();
    CMAudioUtil::getInstance()->playBackGroundMusic(kMusic);
}

void MapScene::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    if (_firstEnter) {
        _firstEnter = false;
        if (_buttonLayer) _buttonLayer->playEnterAction();
    }
    if (!_isFirst) return;
    _isFirst = false;
    startGuidedPan();
}

// The strip pans from its right end to its left end while the guide speaks, turns back a
// little, and only then gives the player the screen.
void MapScene::startGuidedPan() {
    runAction(engine::CallFunc::create([] { NodeHelper::getInstance()->lockScreen(); }));
    if (!_scrollView) return;

    engine::RefPtr<engine::ui::ScrollView> view(_scrollView->getScrollView());
    const engine::Vec2 leftEnd = view->getMaxContainerOffset();
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kGuideDelay), engine::CallFunc::create([view, leftEnd] {
            view->setContentOffsetInDuration(leftEnd, kGuidePanSeconds);
            CMAudioUtil::getInstance()->playEffect(kGuideVoice);
        })));

    NodeHelper* helper = NodeHelper::getInstance();
    // Timers of no node: they outlive the map, so the view is held and left alone once it is
    // off the stage.
    helper->delayInvoked(
        kGuidePanSeconds,
        [view] {
            if (view->isRunning())
                view->setContentOffsetInDuration(kGuideReturnOffset, kGuideReturnSeconds);
        },
        nullptr);
    helper->delayInvoked(
        kGuideUnlockAfter, [] { NodeHelper::getInstance()->unlockScreen(); }, nullptr);
}

bool MapScene::onBackKeyDown() {
    // While a place is being entered, or the guided pan holds the lock, a dialog could not be
    // answered: the key is taken and does nothing.
    if (_isBusy || UtilSet::getInstance()->isScreenLocked()) return true;
    PopDialog::showInNode(
        this, kHomeQuestion, this, [] { SceneEnterController::getInstance()->enterHomeScene(); },
        [] {}, "");
    return true;
}
