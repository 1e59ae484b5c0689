// Taps on the places and the zoom that enters one.
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Scene/map/CycleScrollView.h"
#include "Scene/map/MapScene.h"
#include "Scene/nailpreset/core/NodeHelper.h"
#include "depends/component/CMAudioUtil.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/Slot.h"

// The strip scrolls under the same finger, so the listener takes nothing away from it: it
// only decides at the release whether the touch was a tap on a place.
void MapScene::addEventListener() {
    _tapLayer = engine::LayerColor::create(engine::Color4B(255, 0, 0, 0));
    NodeHelper::getInstance()->setLayerColorCenterOfScreen(_tapLayer);
    _tapLayer->setContentSize(engine::Director::getInstance()->getVisibleSize());
    addToUILayer(_tapLayer, 0, 0);

    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        if (!NodeHelper::getInstance()->isAncestorsVisible(_tapLayer)) return false;
        _isMoved = false;
        return true;
    };
    // Each step is measured on its own: a slow drag never becomes a drag.
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) {
        if (!_isMoved && std::fabs(touch->getDelta().x) > kDragThreshold) _isMoved = true;
    };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
        if (_isMoved || !_scrollView) return;
        const engine::Vec2 point =
            _scrollView->getContainer()->convertToNodeSpace(touch->getLocation());
        // Copied: a tap starts the zoom, which must not change the list being walked.
        const std::vector<engine::spine::SkeletonAnimation*> models = _models;
        for (engine::spine::SkeletonAnimation* model : models) {
            if (getSkeletonBoundingBox(model).containsPoint(point))
                modelClick(model, engine::ui::Widget::TouchEventType::ENDED);
        }
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, _tapLayer);
}

engine::Rect MapScene::getSkeletonBoundingBox(engine::spine::SkeletonAnimation* skeleton) const {
    float minX = 32767, minY = 32767, maxX = -32768, maxY = -32768;
    const engine::Vec2 origin = skeleton->getPosition();
    for (const auto& slot : skeleton->getSkeleton()->getSlots()) {
        const std::array<float, 8>& drawn = slot->getLastDrawnQuad();
        float corners[8] = {};
        float sum = 0;
        bool everDrawn = false;
        for (float value : drawn)
            everDrawn = everDrawn || value != 0;
        if (!everDrawn) continue;
        for (int i = 0; i < 8; i += 2) {
            corners[i] = drawn[i] + origin.x;
            corners[i + 1] = drawn[i + 1] + origin.y;
            sum += corners[i] + corners[i + 1];
        }
        if (sum == 0) continue;
        for (int i = 0; i < 8; i += 2) {
            minX = std::fmin(minX, corners[i]);
            maxX = std::fmax(maxX, corners[i]);
            minY = std::fmin(minY, corners[i + 1]);
            maxY = std::fmax(maxY, corners[i + 1]);
        }
    }
    return engine::Rect(minX, minY, maxX - minX, maxY - minY);
}

void MapScene::modelClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    if (_isBusy || type != engine::ui::Widget::TouchEventType::ENDED) return;
    auto* model = dynamic_cast<engine::Node*>(sender);
    if (!model) return;
    // The first place wins: a second finger lifted on another place (its touch began before
    // the lock went up) enters nothing. The map stays busy until the place replaces it.
    _isBusy = true;
    _enterScene(std::atoi(model->getName().c_str()));
}

void MapScene::_enterScene(int index) {
    if (index < 0 || index >= kPlaceCount || !_scrollView) return;
    const _ModelInfo& info = _modelInfos[index];
    CMAudioUtil::getInstance()->playEffect(info.voiceFile(), false);
    NodeHelper::getInstance()->lockScreen();
    _vScrollOffset = _scrollView->getScrollView()->getContentOffset();

    engine::LayerColor* container = _scrollView->getContainer();
    engine::Node* model = container->getChildByName(std::to_string(index));
    if (!model) return;
    // Scaling is centred on the place; the container keeps its corner where it is.
    const engine::Vec2 place = model->getPosition();
    const engine::Size size = container->getContentSize();
    container->setAnchorPoint(engine::Vec2(place.x / size.width, place.y / size.height));

    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::Vec2 move =
        engine::Vec2(visible.width / 2, visible.height / 2) - container->convertToWorldSpace(place);
    if (!(place.y > visible.height / 2)) move.y = 0;

    const std::function<void()> enter = info.enter;
    container->runAction(engine::Spawn::create(
        {engine::ScaleTo::create(kZoomSeconds, kZoomScale),
         engine::MoveBy::create(kZoomSeconds, move), engine::FadeOut::create(kZoomSeconds),
         engine::Sequence::create(engine::DelayTime::create(kEnterAfterSeconds),
                                  engine::CallFunc::create(enter))}));
}
