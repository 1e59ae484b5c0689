// The necklace scene's item list: chains, pendants (saved designs first) and beads, taps and
// drops onto the armature's bones, the scroll sound and the necklace picture.
#include "Scene/headwear/FileManager.h"
#include "Scene/headwear/HeadwearItems.h"
#include "Scene/headwear/NecklaceScene.h"
#include "Scene/headwear/component/CircularAdapter.h"
#include "Scene/headwear/component/DecorationListView.h"
#include "depends/CMVisibleRect.h"
#include "depends/component/CMAudioUtil.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/armature/Armature.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "myutils/UtilSet.h"

namespace {

// itemPicture fills this in two steps, the category first and then the stock number, which starts
// at 1.
constexpr const char* kItemPictures = "content/necklace/%s/%ld.png";
constexpr const char* kTapSparkle = "particle/stars_click.plist";
constexpr const char* kDesignSparkle = "particle/diy_pendant_appear_in_ui.plist";
constexpr const char* kPoppingSound = "sound/ui/popping.mp3";
constexpr const char* kGearsSound = "sound/ui/gears.mp3";
constexpr float kListHeight = 112;
constexpr float kListSpace = 10;
constexpr float kListDrop = -20;
// The shortest time between two gear sounds, however fast the list moves.
constexpr float kGearsSeconds = 1.0f;
constexpr float kSparkleScale = 0.5f;
constexpr int kSparkleZOrder = 32767;
const engine::Size kNecklacePicture(147, 108);
const engine::Vec2 kNecklaceOffset(0, -60);

}  // namespace

// Builds the list once and the adapter once, each behind its own null check. The list has to come
// first, because the adapter registers with it on creation and hands it items as soon as setDatas
// runs.
void NecklaceScene::initCircularScrollView() {
    _category = "chain";
    std::vector<engine::Node*> items = loadItemData(_category);
    if (!_itemList) {
        engine::ui::ImageView* stripe = findImageView("stripe");
        const float width = engine::Director::getInstance()->getVisibleSize().width;
        _itemList = DecorationListView::create(engine::Size(width, kListHeight));
        if (stripe) {
            _itemList->setPosition(0.5f * stripe->getContentSize().width, kListDrop);
            stripe->addChild(_itemList);
        } else {
            engine::log("NecklaceScene: the layout has no stripe for the item list");
            CMVisibleRect::setPosition(_itemList, 320, 96);
            addToUILayer(_itemList, 0);
        }
        _itemList->setSpace(kListSpace);
        // These callbacks capture a plain `this`, so the list must not fire them once the scene is
        // gone.
        _itemList->setItemClickBack(
            [this](CircularScrollView* view, long index) { itemClick(view, index); });
        _itemList->setItemMoveCallback(
            [this](long index, const engine::Vec2& point) { itemMoveCallback(index, point); });
        _itemList->setScrollCallback([this] { circularScrollViewback(); });
        _itemList->setItemEndCallback(
            [this](long index, const engine::Vec2& point) { itemEndCallback(index, point); });
    }
    if (!_itemAdapter) {
        _itemAdapter = CircularAdapter::create(_itemList);
        _itemAdapter->setType(_category);
        _itemAdapter->setDatas(items);
    }
}

std::vector<engine::Node*> NecklaceScene::loadItemData(const std::string& category) {
    return loadItemIcons(getRootPath(), category);
}

std::vector<engine::Node*> NecklaceScene::loadDIYItemData() {
    _designImages.clear();
    _designIcons.clear();
    FileManager::getInstance()->loadFile(_designImages, _designIcons, kDesignFolder);
    std::vector<engine::Node*> items;
    for (const std::string& icon : _designIcons) {
        // The store writes new designs under old names.
        engine::TextureCache::getInstance().removeTextureForKey(icon);
        // With its cache entry dropped, the icon is read from disk again, so an overwritten design
        // shows its new picture.
        engine::Sprite* sprite = engine::Sprite::create(icon);
        if (!sprite) continue;
        sprite->setName(kDesignItemName);
        items.push_back(sprite);
    }
    return items;
}

// Puts the saved designs in front of the stock items of the current category. itemPicture relies
// on this order and on the size of _designItems to turn a list position into a picture, so the
// three steps must stay in step with it.
void NecklaceScene::addDIYItems() {
    const std::vector<engine::Node*> designs = loadDIYItemData();
    _designItems.assign(designs.begin(), designs.end());
    if (!_itemAdapter) return;
    _itemAdapter->setDatas(designs);
    _itemAdapter->setType(_category);
    // Appended rather than set, so the designs keep positions 1 to n and the stock items follow
    // from n + 1.
    _itemAdapter->addDatas(loadItemData(_category));
    if (designs.empty()) return;
    engine::Node* first = designs.front();
    if (auto* sparkle = engine::ParticleSystemQuad::create(kDesignSparkle)) {
        const engine::Size size = first->getContentSize();
        sparkle->setPosition(size.width / 2, size.height / 2);
        first->addChild(sparkle);
    }
}

// Maps a 1-based list position to a picture path. With two designs, position 3 gives stock 1 and
// so the first stock picture; position 2 gives stock 0 and falls through to _designImages[1].
// Position 0 or below matches neither case and gives an empty string, which applyItem takes as
// nothing to show.
std::string NecklaceScene::itemPicture(long index) const {
    const long designs = static_cast<long>(_designItems.size());
    const long stock = index - designs;
    if (stock >= 1) return numberedPath(categoryPath(kItemPictures, _category), stock);
    if (index >= 1 && index <= static_cast<long>(_designImages.size())) {
        return _designImages[index - 1];
    }
    return "";
}

bool NecklaceScene::applyItem(long index) {
    const std::string picture = itemPicture(index);
    if (picture.empty()) return false;
    return showPictureOnBone(_armature, _category, picture, true);
}

// From step 3 on a tap adds a bead, and the list position is used directly as the bead's picture
// number. The left side fills first: with five slots a side, the sixth bead is the first to go
// right. When both sides are full the tap does nothing, not even a sound. Before step 3 the tap
// puts the picture on the armature.
void NecklaceScene::itemClick(CircularScrollView*, long index) {
    if (_step >= 3) {
        const bool full = _leftBeads.size() >= kBeadsPerSide && _rightBeads.size() >= kBeadsPerSide;
        if (full) return;
        if (_leftBeads.size() < kBeadsPerSide) {
            addLeftBead(index);
        } else {
            addRightBead(index);
        }
        CMAudioUtil::getInstance()->playEffect(kPoppingSound);
        return;
    }
    applyItem(index);
    addSparkle();
    CMAudioUtil::getInstance()->playEffect(kPoppingSound);
}

void NecklaceScene::addSparkle() {
    auto* sparkle = engine::ParticleSystemQuad::create(kTapSparkle);
    if (!sparkle) return;
    addToContentLayer(sparkle, kSparkleZOrder);
    sparkle->setPosition(toContent(CMVisibleRect::getPosition(320, 650)));
    // Each tap creates a new sparkle; removing itself when finished keeps them from piling up in
    // the layer.
    sparkle->setAutoRemoveOnFinish(true);
    sparkle->setScale(kSparkleScale);
}

// Only the world point is kept here. detectedItemPosition reads it to find the side and open the
// gap. Beads picked off the necklace arrive here too, through onTouchBegan and onTouchMoved.
void NecklaceScene::itemMoveCallback(long, const engine::Vec2& point) {
    _dragPoint = point;
}

// In the bead steps `point` plays no part: dropBead goes by the side that detectedItemPosition
// last recorded. In the earlier steps the drop counts only if it lands on the picture the bone now
// shows.
void NecklaceScene::itemEndCallback(long index, const engine::Vec2& point) {
    _dragPoint = engine::Vec2();
    if (_step >= 3) {
        dropBead(index);
        return;
    }
    engine::Sprite* display = boneDisplay();
    if (!display) return;
    // Built in world space because `point` is a world position.
    const engine::Rect area(display->convertToWorldSpace(engine::Vec2()),
                            display->getContentSize());
    if (area.containsPoint(point)) applyItem(index);
}

// Null without an armature, without a bone named after the category, or when its first display is
// not a sprite; itemEndCallback then ignores the drop.
engine::Sprite* NecklaceScene::boneDisplay() const {
    engine::Bone* bone = _armature ? _armature->getBone(_category) : nullptr;
    return bone ? dynamic_cast<engine::Sprite*>(bone->getDisplayAt(0)) : nullptr;
}

// The list reports every movement, which can be once a frame, so the lock lets one sound through
// and swallows the rest until it reopens. Scrolling for 2.5 seconds plays the sound at the start
// and after about one and two seconds.
void NecklaceScene::circularScrollViewback() {
    if (_gearsLock) return;
    _gearsLock = true;
    CMAudioUtil::getInstance()->playEffect(kGearsSound);
    runAction(engine::Sequence::create(engine::DelayTime::create(kGearsSeconds),
                                       engine::CallFunc::create([this] { _gearsLock = false; })));
}

void NecklaceScene::saveNecklace() {
    engine::RenderTexture* picture = UtilSet::getInstance()->captureScreenHZ(
        {getContentLayer()}, kNecklacePicture, kNecklaceOffset);
    if (!picture) {
        engine::log("NecklaceScene: the necklace could not be captured, nothing is saved");
        return;
    }
    FileManager::getInstance()->saveFile(picture, kNecklaceFolder, 1.0f, engine::Vec2());
}
