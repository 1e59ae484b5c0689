// What the player puts on a nail besides paint: the sticker, gems and decorations (with their
// arrival, sparkle and the one-time zoom hint), their removal, copies from another finger, the
// hand hint and the render of the finished nail.
#include <GLES2/gl2.h>

#include "Scene/nailpreset/core/NodeHelper.h"
#include "Scene/nailpreset/finger/FingerLayer.h"
#include "Scene/nailpreset/widget/NailDecoSprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace {

constexpr int kDeleteActionTag = 0x6e61;  // the shrink and fade of a removed decoration
constexpr float kArriveSeconds = 0.2f;
constexpr float kDeleteSeconds = 0.2f;
// The touch area of the zoom hint around its middle.
const engine::Size kZoomHintArea(160, 160);

void showPicture(engine::Sprite* sprite, engine::Sprite* source) {
    engine::Texture2D* texture = source ? source->getTexture() : nullptr;
    sprite->setTexture(texture);
    if (texture) sprite->setTextureRect(source->getTextureRect());
}

}  // namespace

void FingerLayer::setStickerSkin(const std::string& path) {
    if (_sticker->getName() == path) {
        if (!_sticker->setTexture(kNoSticker)) _sticker->setTexture(nullptr);
        _sticker->setName(kNoSticker);
        return;
    }
    if (!_sticker->setTexture(path)) {
        engine::log("FingerLayer: no sticker %s", path.c_str());
        return;
    }
    _sticker->setName(path);
}

void FingerLayer::changeStickerSkin(engine::Sprite* source) {
    // The name goes with the picture, so the next pick of that sticker here takes it off as it
    // would on the source; a source without a sticker leaves this one bare.
    showPicture(_sticker, source);
    _sticker->setName(source && source->getTexture() ? source->getName() : "");
}

void FingerLayer::showScribbleTips() {
    if (_fingerSprite->getChildByTag(kHandTipsTag)) return;
    engine::Sprite* hand = engine::Sprite::create(kHandTips);
    if (!hand) {
        engine::log("FingerLayer: no hand hint %s", kHandTips);
        return;
    }
    hand->setTag(kHandTipsTag);
    hand->setAnchorPoint(engine::Vec2(0, 1));
    hand->setPosition(80, _fingerSprite->getContentSize().height);
    _fingerSprite->addChild(hand);
    auto* stroke = engine::Sequence::create(engine::MoveBy::create(0.55f, engine::Vec2(200, -35)),
                                            engine::DelayTime::create(0.05f),
                                            engine::MoveBy::create(0.55f, engine::Vec2(-200, -35)));
    hand->runAction(
        engine::Sequence::create(engine::Repeat::create(stroke, 3), engine::RemoveSelf::create()));
}

NailDecoSprite* FingerLayer::makeDecoration(const std::string& path) {
    NailDecoSprite* deco = NailDecoSprite::create(path);
    if (!deco) {
        engine::log("FingerLayer: no decoration %s, nothing added", path.c_str());
        return nullptr;
    }
    deco->setactiveRect(_activeRect);
    deco->deleteCallback = [this](engine::Ref* object) { deleteSprite(object); };
    deco->setMaxScale(kGemMaxScale);
    deco->setMinScale(kGemMinScale);
    deco->setTouchEnable(true);
    return deco;
}

void FingerLayer::addGem(const std::string& path) {
    if (NailDecoSprite* gem = makeDecoration(path)) placeDecoration(gem, true);
}

void FingerLayer::addDecorate(const std::string& path) {
    if (NailDecoSprite* deco = makeDecoration(path)) placeDecoration(deco, false);
}

// A new one rises from below the nail to near its middle, with a sparkle where it lands.
void FingerLayer::placeDecoration(NailDecoSprite* deco, bool gem) {
    const engine::Size container = _nailContainer->getContentSize();
    const engine::Size nail = nailSize();
    engine::LayerColor* layer = gem ? _gemLayer : _decorateLayer;
    deco->setPosition(gem ? engine::Vec2(container.width * 0.5f, container.height * 0.5f - 200)
                          : engine::Vec2(nail.width * 0.5f, nail.height * 0.5f - 200));
    layer->addChild(deco);

    NodeHelper* helper = NodeHelper::getInstance();
    const int dx = gem ? helper->randomI(-20, 20) : helper->randomI(-10, 10);
    const int dy = gem ? helper->randomI(-40, 0) : helper->randomI(-10, 10);
    const engine::Vec2 target(container.width * 0.5f + dx, container.height * 0.5f + dy);
    deco->runAction(engine::Sequence::create(
        engine::MoveTo::create(kArriveSeconds, target),
        engine::CallFunc::create([this, deco, gem] { showZoomHint(deco, gem); })));

    if (engine::ParticleSystemQuad* sparkle = engine::ParticleSystemQuad::create(kAddParticle)) {
        sparkle->setAutoRemoveOnFinish(true);
        sparkle->setPosition(target);
        layer->addChild(sparkle);
    } else {
        engine::log("FingerLayer: no sparkle %s", kAddParticle);
    }
}

// Two fingers spreading, shown over the first gem or decoration of the process; a touch on it
// takes it away.
void FingerLayer::showZoomHint(NailDecoSprite* deco, bool gem) {
    if (!_bFirstTips) return;
    _bFirstTips = false;
    const char* file = gem ? kGemZoomHint : kDecorationZoomHint;
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(file);
    engine::Armature* hint = engine::Armature::create("zoom_motion");
    if (!hint) {
        engine::log("FingerLayer: no zoom hint in %s", file);
        return;
    }
    if (gem) hint->setScale(-1);
    // The armature has no size of its own: a holder gives the hint its touch area.
    engine::Node* holder = engine::Node::create();
    holder->setName("zoom_hint");
    holder->setContentSize(kZoomHintArea);
    holder->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size size = deco->getContentSize();
    holder->setPosition(convertToNodeSpace(
        deco->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2))));
    hint->setPosition(kZoomHintArea.width / 2, kZoomHintArea.height / 2);
    holder->addChild(hint);
    addChild(holder, kTopZOrder);
    hint->getAnimation()->play("zoom");
    NodeHelper::getInstance()->addNodeEvent(
        holder,
        [](NodeHelper::_EventParams params) {
            if (params.isTouchBegan()) static_cast<engine::Node*>(params.node)->removeFromParent();
        },
        true);
}

// Touches end at once, so the fading decoration is never held or dropped again.
void FingerLayer::deleteSprite(engine::Ref* object) {
    auto* deco = dynamic_cast<NailDecoSprite*>(object);
    if (!deco || deco->getActionByTag(kDeleteActionTag)) return;
    deco->setTouchEnable(false);
    auto* fade = engine::Sequence::create(
        engine::Spawn::create(engine::ScaleBy::create(kDeleteSeconds, 0.01f),
                              engine::FadeOut::create(kDeleteSeconds)),
        engine::RemoveSelf::create());
    fade->setTag(kDeleteActionTag);
    deco->runAction(fade);
}

void FingerLayer::changeDecorates(const std::vector<engine::Node*>& nodes) {
    replaceDecorations(_decorateLayer, nodes);
}

void FingerLayer::changeGems(const std::vector<engine::Node*>& nodes) {
    replaceDecorations(_gemLayer, nodes);
}

// Copies are made from the listed decorations' pictures and placement; sparkles and
// decorations on their way out are not copied.
void FingerLayer::replaceDecorations(engine::LayerColor* layer,
                                     const std::vector<engine::Node*>& nodes) {
    std::vector<engine::RefPtr<engine::Node>> kept(nodes.begin(), nodes.end());
    layer->removeAllChildren();
    for (const engine::RefPtr<engine::Node>& node : kept) {
        auto* source = dynamic_cast<NailDecoSprite*>(node.get());
        if (!source || source->getActionByTag(kDeleteActionTag)) continue;
        NailDecoSprite* copy = makeDecoration(source->filePath);
        if (!copy) continue;
        showPicture(copy, source);
        copy->setAnchorPoint(source->getAnchorPoint());
        copy->setPosition(source->getPosition());
        copy->setScaleX(source->getScaleX());
        copy->setScaleY(source->getScaleY());
        copy->setRotation(source->getRotation());
        layer->addChild(copy);
    }
}

engine::RenderTexture* FingerLayer::renderDesignNail() {
    const engine::Size size = _nailContainer->getContentSize();
    engine::RenderTexture* render =
        engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height),
                                      engine::PixelFormat::RGBA8888, true);
    if (!render) {
        engine::log("FingerLayer: the nail could not be rendered");
        return nullptr;
    }
    const engine::Vec2 position = _nailContainer->getPosition();
    const engine::Vec2 anchor = _nailContainer->getAnchorPoint();
    _nailContainer->setPosition(0, 0);
    _nailContainer->setAnchorPoint(engine::Vec2(0, 0));
    render->beginWithClear(0, 0, 0, 0);
    render->visitNode(_nailContainer);
    render->end();
    _nailContainer->setAnchorPoint(anchor);
    _nailContainer->setPosition(position);
    if (engine::Texture2D* texture = render->getTexture()) texture->setAntiAliasTexParameters();
    return render;
}
