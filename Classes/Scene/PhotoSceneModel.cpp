// The photo scene's model: the dressed model of the dress-up scene when the record holds
// one, otherwise a fresh model dressed from the record; dragged by any touch on the scene
// that no button takes.
#include <cstdio>

#include "Scene/PhotoScene.h"
#include "base/GameData.h"
#include "depends/CMVisibleRect.h"
#include "depends/component/SpineUtils.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/Slot.h"

using engine::spine::SkeletonAnimation;

namespace {

// The hair looks "good1" to "good9" and "bad1" to "bad9" and the clothes that start hidden:
// every name that does not hold the recorded hair name is hidden on a fresh model.
const char* const kStartSlots[] = {
    "good9_1", "good8_1", "good8_2", "good7_1", "good6_1", "good5_1", "good5_2", "good4_1",
    "good3_1", "good3_2", "good2_1", "good2_2", "good1_1", "bad9_1",  "bad9_2",  "bad8_2",
    "bad8_1",  "bad7_1",  "bad7_2",  "bad6_2",  "bad6_1",  "bad5_1",  "bad4_1",  "bad3_1",
    "bad2_1",  "bad2_2",  "bad1_1",  "bad1_2",  "bad1_3",  "bag",     "handle",  "dress",
};

// The look without an animation of its own.
constexpr const char* kStillHair = "good1";
constexpr float kFaceScale = 0.5f;

}  // namespace

void PhotoScene::initModel() {
    _model = GameData::getInstance()->getGameSpine();
    const bool dressed = _model != nullptr;
    if (dressed) {
        // Still the dress-up scene's child when that scene is alive; it keeps every slot,
        // picture and animation as dressed.
        _model->removeFromParentAndCleanup(false);
        placeModel();
    } else {
        buildFreshModel();
    }
    addModelDrag();
    if (!dressed && _model) replaceModel();
}

void PhotoScene::buildFreshModel() {
    _model = SkeletonAnimation::createWithJsonFile(kModelSkeleton, kModelAtlas, 1.0f);
    if (!_model) {
        engine::log("PhotoScene: the model %s did not load", kModelSkeleton);
        return;
    }
    const std::string hair = GameData::getInstance()->getHairstr();
    if (hair != kStillHair) _model->setAnimation(1, hair, true);
    placeModel();
}

void PhotoScene::placeModel() {
    addToContentLayer(_model, 0, 0);
    CMVisibleRect::setPosition(_model, kModelX, kModelY, CMVisibleRect::kBorderDesign,
                               CMVisibleRect::kBorderDesign);
}

void PhotoScene::addModelDrag() {
    if (!_model) return;
    _touchListener = engine::EventListenerTouchOneByOne::create();
    _touchListener->setSwallowTouches(true);
    _touchListener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        const engine::Rect layer(convertToWorldSpace(engine::Vec2(0, 0)), getContentSize());
        return layer.containsPoint(touch->getLocation());
    };
    _touchListener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) {
        _model->setPosition(_model->getPosition() + touch->getDelta());
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        _touchListener.get(), _model);
}

void PhotoScene::replaceModel() {
    const std::string hair = GameData::getInstance()->getHairstr();
    engine::log("Hair------------%s", hair.c_str());
    for (const char* slotName : kStartSlots) {
        if (std::string(slotName).find(hair) == std::string::npos) {
            slotShow(_model, slotName, false);
        } else if (engine::spine::Slot* slot = _model->findSlot(slotName)) {
            engine::log("show %f--------", static_cast<double>(slot->color.a));
        }
    }
    if (engine::Sprite* face = GameData::getInstance()->getMakeUpSprite()) {
        if (engine::Sprite* scaled = getScaleSprite(face, kFaceScale)) {
            SpineUtils::changeDisplay(_model, "make", scaled->getTexture());
        }
    }
    GameData* record = GameData::getInstance();
    applyRecordedItem(record->getHeadwearId(), record->getHeadwearStr(), "headwear",
                      "替换headwear");
    applyRecordedItem(record->getNecklaceId(), record->getNecklaceStr(), "necklace",
                      "替换necklace");
    applyRecordedItem(record->getEarringId(), record->getEarringStr(), "earings", "替换earrings");
}

void PhotoScene::applyRecordedItem(long itemId, const std::string& category, const char* slot,
                                   const char* logLine) {
    if (itemId == 0) {
        slotShow(_model, slot, false);
        return;
    }
    char path[256];
    std::snprintf(path, sizeof path, "content/makeup/%s/%ld.png", category.c_str(), itemId);
    SpineUtils::changeDisplay(_model, slot, path);
    engine::log("%s", logLine);
}

void PhotoScene::slotShow(SkeletonAnimation* skeleton, const std::string& slotName, bool show) {
    if (!skeleton) return;
    if (engine::spine::Slot* slot = skeleton->findSlot(slotName)) slot->color.a = show ? 1 : 0;
}

engine::Sprite* PhotoScene::getScaleSprite(engine::Sprite* sprite, float scale) {
    if (!sprite || !sprite->getTexture()) return nullptr;
    engine::Sprite* drawn = engine::Sprite::createWithTexture(sprite->getTexture());
    if (!drawn) return nullptr;
    drawn->setAnchorPoint(engine::Vec2(0, 0));
    drawn->setPosition(0, 0);
    const engine::Size size = drawn->getContentSize();
    drawn->setScale(scale);
    const int width = static_cast<int>(size.width * scale);
    const int height = static_cast<int>(size.height * scale);
    engine::RenderTexture* canvas = engine::RenderTexture::create(width, height);
    if (!canvas) {
        engine::log("PhotoScene: the face cannot be drawn at %dx%d", width, height);
        return nullptr;
    }
    canvas->beginWithClear(0, 0, 0, 0);
    canvas->visitNode(drawn);
    canvas->end();
    if (engine::Texture2D* texture = canvas->getTexture()) texture->setAntiAliasTexParameters();
    return canvas->getSprite();
}
