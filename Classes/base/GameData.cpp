/*
 * Keeps the shared makeover record, built on the first getInstance() call. The two node pointers
 * are changed only through holdReference(), which keeps the retain and release counts balanced,
 * and passing null there lets a node go.
 */
#include "base/GameData.h"

#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace {

// Keeps exactly one reference on whatever the field points at.
template <typename T>
void holdReference(T*& field, T* value) {
    if (field == value) return;
    // Retaining first matters when releasing the old object could free the new one, as with a
    // parent and its child.
    if (value) value->retain();
    if (field) field->release();
    field = value;
}

}  // namespace

GameData* GameData::m_pGameData = nullptr;

GameData* GameData::getInstance() {
    if (!m_pGameData) m_pGameData = new GameData();
    return m_pGameData;
}

GameData::~GameData() {
    holdReference<engine::Sprite>(_makeUpSprite, nullptr);
    holdReference<engine::spine::SkeletonAnimation>(_gameSpine, nullptr);
}

void GameData::setMakeUpSprite(engine::Sprite* sprite) {
    holdReference(_makeUpSprite, sprite);
}

void GameData::setGameSpine(engine::spine::SkeletonAnimation* spine) {
    holdReference(_gameSpine, spine);
}

void GameData::clearAllData() {
    _eyeId = 0;
    _earringId = 0;
    _necklaceId = 0;
    _headwearId = 0;
    _hairName = kDefaultHair;
    _eyeName.clear();
    _earringName.clear();
    _headwearName.clear();
    _necklaceName.clear();
    holdReference<engine::spine::SkeletonAnimation>(_gameSpine, nullptr);
    holdReference<engine::Sprite>(_makeUpSprite, nullptr);
}
