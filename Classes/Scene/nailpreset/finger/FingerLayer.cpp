// Building the finger canvas: the finger, the clipped nail, the highlight, the gem layer, the
// remover and the touch sparkle; the nail's shape and the pictures that can be swapped later.
#include "Scene/nailpreset/finger/FingerLayer.h"

#include "Scene/nailpreset/core/NodeHelper.h"
#include "Scene/nailpreset/core/TouchHooks.h"
#include "Scene/nailpreset/widget/NailDecoSprite.h"
#include "depends/CMVisibleRect.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace {

// The nail's size when its picture is missing, so the canvas still has a nail to show.
const engine::Size kFallbackNailSize(200, 320);
// Where the touch sparkle waits out of view until moveParticleTo brings it to a touch.
const engine::Vec2 kParked(-500, -500);

}  // namespace

bool FingerLayer::_bFirstTips = true;

FingerLayer* FingerLayer::create(FingerType type) {
    auto* layer = new (std::nothrow) FingerLayer();
    // Only a fully built layer is autoreleased; a failed one has no other owner yet and is deleted
    // here.
    if (layer && layer->initWithFingerType(type)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

FingerLayer::~FingerLayer() {
    // The particle is taken out while its pointer is still valid, before the remaining children
    // are removed.
    if (_touchParticle) _touchParticle->removeFromParent();
    engine::ArmatureDataManager* armatures = engine::ArmatureDataManager::getInstance();
    armatures->removeArmatureFileInfo(kGemZoomHint);
    armatures->removeArmatureFileInfo(kDecorationZoomHint);
    removeAllChildrenWithCleanup(true);
    // Comes last: textures still held by the children would count as used and stay in the cache.
    engine::TextureCache::getInstance().removeUnusedTextures();
}

bool FingerLayer::initWithFingerType(FingerType type) {
    if (!initWithColor(engine::Color4B(255, 255, 0, 0))) return false;
    _fingerType = type;
    engine::Director* director = engine::Director::getInstance();
    _visibleSize = director->getVisibleSize();
    setContentSize(director->getWinSize());
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setPosition(_visibleSize.width / 2, _visibleSize.height / 2);

    // Has to come before the touch hooks, which are registered on the clipping node created in
    // here.
    initFinger();
    initRemover();
    initParticle();

    addTouchHooks(this, _clipingNode, &FingerLayer::onTouchBegan, &FingerLayer::onTouchMoved,
                  &FingerLayer::onTouchEnded, &FingerLayer::onTouchCancelled);
    return true;
}

engine::Size FingerLayer::nailSize() const {
    // The clipping node's content size is the one record of the nail's size after initFinger, so
    // that node must exist before this is called.
    return _clipingNode->getContentSize();
}

// The first call creates the sprite and later ones only swap its texture, so the nail container
// hanging on it survives a change of finger.
void FingerLayer::setFingerSkin(const std::string& path) {
    if (_fingerSprite) {
        if (!_fingerSprite->setTexture(path))
            engine::log("FingerLayer: finger %s kept", path.c_str());
        return;
    }
    _fingerSprite = engine::Sprite::create(path);
    if (!_fingerSprite) {
        engine::log("FingerLayer: no finger picture %s, the nail shows alone", path.c_str());
        // An empty sprite stands in, because initFinger reads its size and attaches the nail to it
        // without a null check.
        _fingerSprite = engine::Sprite::create();
    }
    CMVisibleRect::setPositionAdapted(_fingerSprite, 320, 380, 1, 1);
    addChild(_fingerSprite);
}

void FingerLayer::initFinger() {
    setFingerSkin(kDefaultFinger);

    engine::Size nail = kFallbackNailSize;
    // This sprite only serves to measure the nail and is not added to the layer.
    if (engine::Sprite* area = engine::Sprite::create(kNailArea)) {
        nail = area->getContentSize();
    } else {
        engine::log("FingerLayer: no nail area %s, the nail is %gx%g", kNailArea, nail.width,
                    nail.height);
    }

    _nailContainer = engine::LayerColor::create(engine::Color4B(255, 255, 0, 0));
    // With the fallback nail of 200 by 320 the container is 200 by 520. The clipping node fills
    // its lower 320, and the 200 above it is room for gems that stick out.
    _nailContainer->setContentSize(engine::Size(nail.width, nail.height + kExtraHeight));
    _nailContainer->setIgnoreAnchorPointForPosition(false);
    _nailContainer->setAnchorPoint(engine::Vec2(0.5f, 0));
    _nailContainer->setPosition(_fingerSprite->getContentSize().width * 0.5f - 7, 445);
    _fingerSprite->addChild(_nailContainer);

    _clipingNode = engine::ClippingNode::create();
    // Stencil pixels count as nail only when their alpha is above 0.1, so the transparent
    // surroundings of the picture cut the content away.
    _clipingNode->setAlphaThreshold(0.1f);
    _clipingNode->setContentSize(nail);
    _clipingNode->setAnchorPoint(engine::Vec2(0.5f, 0));
    _clipingNode->setPosition(_nailContainer->getContentSize().width * 0.5f, 0);
    _nailContainer->addChild(_clipingNode);

    // The clipping node must already have its size and its place in the tree, because the shape is
    // centred by the one and its world rectangle is worked out from the other.
    setFingerStencil(kDefaultStencil);
    initScribble();

    _sticker = engine::Sprite::create();
    _sticker->setPosition(nail.width / 2, nail.height / 2);
    _clipingNode->addChild(_sticker);

    if (engine::Sprite* shadow = engine::Sprite::create(kShadow)) {
        shadow->setAnchorPoint(engine::Vec2(0.5f, 0));
        shadow->setPosition(nail.width * 0.5f, 90);
        _clipingNode->addChild(shadow);
    } else {
        engine::log("FingerLayer: no nail shadow %s", kShadow);
    }

    _decorateLayer =
        engine::LayerColor::create(engine::Color4B(255, 0, 0, 0), nail.width, nail.height);
    _decorateLayer->setPosition(0, 0);
    // Being a child of the clipping node is what cuts decorations at the outline. The gem layer
    // below goes into the container instead and so escapes the clipping.
    _clipingNode->addChild(_decorateLayer);

    // Created empty first, since setFingerHighLight uses the sprite unchecked. If the picture
    // fails to load, the sprite stays without one.
    _hightLight = engine::Sprite::create();
    _hightLight->setPosition(nail.width / 2, nail.height / 2);
    _nailContainer->addChild(_hightLight);
    setFingerHighLight(kDefaultHighlight);

    _gemLayer = engine::LayerColor::create(engine::Color4B(255, 0, 0, 0), nail.width, nail.height);
    _gemLayer->setPosition(0, 0);
    _nailContainer->addChild(_gemLayer);
}

void FingerLayer::initParticle() {
    _touchParticle = engine::ParticleSystemQuad::create(kTouchParticle);
    if (!_touchParticle) {
        engine::log("FingerLayer: no touch sparkle %s", kTouchParticle);
        return;
    }
    _touchParticle->setPosition(kParked);
    addChild(_touchParticle, kTopZOrder);
}

void FingerLayer::moveParticleTo(const engine::Vec2& worldPoint) {
    // The sparkle is a child of this layer, so the world point is converted into the layer's
    // space. Without a loaded particle the call does nothing.
    if (_touchParticle) _touchParticle->setPosition(convertToNodeSpace(worldPoint));
}

// A missing picture keeps the shape the nail has: the nail never disappears for it.
void FingerLayer::setFingerStencil(const std::string& path) {
    engine::Sprite* stencil = engine::Sprite::create(path);
    if (!stencil) {
        engine::log("FingerLayer: no nail shape %s, the nail keeps its shape", path.c_str());
        // Reached on a failed first shape only; after that a stencil is in place and is kept. This
        // path leaves the active rectangle as it was.
        if (!_clipingNode->getStencil()) {
            // Nothing to keep: the whole nail area shows rather than nothing at all.
            const engine::Size nail = nailSize();
            _clipingNode->setStencil(
                engine::LayerColor::create(engine::Color4B::WHITE, nail.width, nail.height));
        }
        return;
    }
    const engine::Size nail = nailSize();
    stencil->setTag(kStencilTag);
    stencil->setPosition(nail.width / 2, nail.height / 2);
    // The first shape is both visible base and stencil. On later calls the base stays in the tree
    // and takes over the new picture, while the new sprite serves as the stencil alone. This keeps
    // the base at its place among the nail's other children.
    auto* shown = dynamic_cast<engine::Sprite*>(_clipingNode->getChildByTag(kStencilTag));
    if (shown) {
        shown->setTexture(stencil->getTexture());
        // The texture alone would leave the old rectangle, which is wrong for a picture of another
        // size.
        shown->setTextureRect(stencil->getTextureRect());
    } else {
        _clipingNode->addChild(stencil);
    }
    _clipingNode->setStencil(stencil);

    // The box is in the clipping node's space. A 180 by 300 picture centred in a 200 by 320 nail
    // starts at (100 - 90, 160 - 150) = (10, 10), and that corner is then converted to world
    // coordinates.
    engine::Rect box = stencil->getBoundingBox();
    box.origin = _clipingNode->convertToWorldSpace(box.origin);
    _activeRect = box;
    updateActiveRects();
}

void FingerLayer::updateActiveRects() {
    for (engine::LayerColor* layer : {_decorateLayer, _gemLayer}) {
        // The first shape is set in initFinger before either layer exists, so both are null then.
        if (!layer) continue;
        for (engine::Node* child : layer->getChildren()) {
            // The cast skips other children, such as the sparkles that placeDecoration adds to
            // these same layers.
            if (auto* deco = dynamic_cast<NailDecoSprite*>(child)) deco->setactiveRect(_activeRect);
        }
    }
}

void FingerLayer::setFingerHighLight(const std::string& path) {
    if (!_hightLight->setTexture(path)) {
        engine::log("FingerLayer: no nail highlight %s", path.c_str());
    }
}

void FingerLayer::initRemover() {
    _remover = engine::Sprite::create(kRemoverBottle);
    if (!_remover) {
        engine::log("FingerLayer: no remover bottle %s", kRemoverBottle);
        // The empty sprite keeps a parent for the cotton pad, so the pad can still be used without
        // its bottle picture.
        _remover = engine::Sprite::create();
    }
    CMVisibleRect::setPositionAdapted(_remover, 80, 430, 2, 1);
    addChild(_remover);

    _cottonPad = engine::Sprite::create(kCottonPad);
    if (!_cottonPad) {
        engine::log("FingerLayer: no cotton pad %s, no remover", kCottonPad);
        return;
    }
    _cottonPad->setAnchorPoint(engine::Vec2(0.5f, 0));
    _cottonPad->setPosition(_remover->getContentSize().width * 0.5f, 0);
    _remover->addChild(_cottonPad);
    // The helper moves the pad by itself and then reports, so onCottonPadTouch sees the pad
    // already at its new place. Capturing this works because the listener goes with the pad, which
    // hangs below this layer.
    NodeHelper::getInstance()->addNodeMoveEvent(
        _cottonPad,
        [this](NodeHelper::_EventParams params) { onCottonPadTouch(params.phase, params.touch); });
}
