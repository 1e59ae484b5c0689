// The photo scene's model: the dressed model of the dress-up scene when the record holds
// one, otherwise a fresh model dressed from the record; dragged by any touch on the scene
// that no button takes.
#include "Scene/DressModel.h"
#include "Scene/PhotoScene.h"
#include "base/GameData.h"
#include "depends/CMVisibleRect.h"
#include "depends/component/SpineUtils.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/Slot.h"

using engine::spine::SkeletonAnimation;

namespace {

// Puts the model on the scene's content layer and lets the player drag it. initModel takes the
// model held by GameData if there is one, and otherwise builds one and dresses it from the
// recorded ids and names. Both ways share placeModel and addModelDrag, but only a fresh model goes
// through replaceModel, since a dressed one already carries its look. When no model loads, _model
// stays null and the drag and dressing steps are skipped.
constexpr float kFaceScale = 0.5f;

}  // namespace

// The order is fixed: the model must leave its old parent before placeModel gives it a new one,
// and it must be in place before the touch listener is tied to it.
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
    // The dress-up scene's own model, with the chosen model's body.
    const GameData* record = GameData::getInstance();
    _model = dressmodel::create(record->getHairstr(), record->getModelId());
    if (!_model) {
        engine::log("PhotoScene: the model %s did not load", dressmodel::kSkeletonFile);
        return;
    }
    placeModel();
}

void PhotoScene::placeModel() {
    addToContentLayer(_model, 0, 0);
    CMVisibleRect::setPosition(_model, kModelX, kModelY, CMVisibleRect::kBorderDesign,
                               CMVisibleRect::kBorderDesign);
}

// The listener takes its priority from the model's place in the scene graph, so nodes drawn above
// the model are offered a touch first.
void PhotoScene::addModelDrag() {
    if (!_model) return;
    _touchListener = engine::EventListenerTouchOneByOne::create();
    _touchListener->setSwallowTouches(true);
    _touchListener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        // The test is against the whole scene's rectangle, not the model's outline, so a drag may
        // begin beside the model.
        const engine::Rect layer(convertToWorldSpace(engine::Vec2(0, 0)), getContentSize());
        return layer.containsPoint(touch->getLocation());
    };
    _touchListener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) {
        // Adds the finger's movement to the position, so the model does not jump to the touch:
        // from (300, 200), a move of (5, -3) leads to (305, 197).
        _model->setPosition(_model->getPosition() + touch->getDelta());
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        _touchListener.get(), _model);
}

// Expects a loaded model, which initModel checks before the call.
void PhotoScene::replaceModel() {
    const GameData* record = GameData::getInstance();
    const std::string hair = record->getHairstr();
    engine::log("Hair------------%s", hair.c_str());
    for (const std::string& slotName : dressmodel::startSlotNames()) {
        // Start slots whose name does not contain the recorded hair name are hidden. With hair
        // "hair2", a slot "hair2_back" would stay and "hair1_back" would go.
        if (slotName.find(hair) == std::string::npos) {
            slotShow(_model, slotName, false);
        } else if (engine::spine::Slot* slot = _model->findSlot(slotName)) {
            engine::log("show %f--------", static_cast<double>(slot->color.a));
        }
    }
    // Without recorded make-up the "make" slot keeps what the skeleton gave it.
    if (engine::Sprite* face = record->getMakeUpSprite()) {
        if (engine::Sprite* scaled = getScaleSprite(face, kFaceScale)) {
            SpineUtils::changeDisplay(_model, "make", scaled->getTexture());
        }
    }
    applyRecordedItem(record->getHeadwearId(), record->getHeadwearStr(), "headwear",
                      "替换headwear");
    applyRecordedItem(record->getNecklaceId(), record->getNecklaceStr(), "necklace",
                      "替换necklace");
    // The slot name has a single r in the middle, unlike the log text, and is the string passed on
    // to find the slot.
    applyRecordedItem(record->getEarringId(), record->getEarringStr(), "earings", "替换earrings");
}

void PhotoScene::applyRecordedItem(long itemId, const std::string& category, const char* slot,
                                   const char* logLine) {
    // Id 0 means nothing is worn, so the slot is hidden. Any other id names a picture: id 12 in
    // category "necklace" leads to "/necklace/12.png" below the item root.
    if (itemId == 0) {
        slotShow(_model, slot, false);
        return;
    }
    const std::string path =
        std::string(dressmodel::kItemRoot) + "/" + category + "/" + std::to_string(itemId) + ".png";
    SpineUtils::changeDisplay(_model, slot, path);
    engine::log("%s", logLine);
}

void PhotoScene::slotShow(SkeletonAnimation* skeleton, const std::string& slotName, bool show) {
    dressmodel::slotShow(skeleton, slotName, show);
}

engine::Sprite* PhotoScene::getScaleSprite(engine::Sprite* sprite, float scale) {
    return dressmodel::scaledSprite(sprite, scale);
}
