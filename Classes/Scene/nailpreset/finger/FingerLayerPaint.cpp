// Painting the nail: the paint canvas, brush and polish, strokes from the player's finger, the
// cotton pad that wipes, and the copy of another finger's paint.
#include "Scene/nailpreset/finger/FingerLayer.h"
#include "depends/component/scribble/ScribbleShapeNode.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"

namespace {

const engine::Vec2 kParked(-500, -500);
constexpr float kPadReturnSeconds = 0.15f;

}  // namespace

// Without a canvas (no renderer to paint with) the nail shows its bare shape and strokes do
// nothing.
void FingerLayer::initScribble() {
    const engine::Size nail = nailSize();
    _scribbleShapeNode = ScribbleShapeNode::create(nail);
    if (!_scribbleShapeNode) {
        engine::log("FingerLayer: no paint canvas, the nail cannot be painted");
        return;
    }
    _scribbleShapeNode->setPosition(nail.width / 2, nail.height / 2);
    _scribbleShapeNode->antiAliasing();
    _scribbleShapeNode->setBrushAlphaTestValue(0.5f);
    _scribbleShapeNode->setShape(kNailArea);
    _scribbleShapeNode->useTargetColor(engine::Color4F(0, 0, 0, 0));
    _clipingNode->addChild(_scribbleShapeNode);
}

void FingerLayer::setUseBrush(const std::string& path) {
    _brushPath = path;
    if (_scribbleShapeNode) _scribbleShapeNode->useBrush(path, Scribble::BrushType::Replace, 1.0f);
}

void FingerLayer::setUseTargetColor(const engine::Color4B& color) {
    _targetColor = color;
    const engine::Color4F target(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f,
                                 color.a / 255.0f);
    engine::log("FingerLayer: target colour (%d, %d, %d, %d) = (%.3f, %.3f, %.3f, %.3f)", color.r,
                color.g, color.b, color.a, target.r, target.g, target.b, target.a);
    if (_scribbleShapeNode) _scribbleShapeNode->useTargetColor(target);
}

// A polish that does not load keeps the one in use.
void FingerLayer::setStickerScribble(const std::string& path) {
    engine::Sprite* polish = engine::Sprite::create(path);
    if (!polish) {
        engine::log("FingerLayer: no polish %s", path.c_str());
        return;
    }
    if (_scribbleShapeNode) {
        const engine::Size size = _scribbleShapeNode->getContentSize();
        polish->setPosition(size.width * 0.5f, size.height * 0.5f);
        _scribbleShapeNode->useTarget(polish);
    }
    showScribbleTips();
}

void FingerLayer::paintStroke(const engine::Vec2& from, const engine::Vec2& to) {
    if (_scribbleShapeNode) _scribbleShapeNode->paint(from, to);
}

bool FingerLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    engine::Node* parent = getParent();
    const engine::Vec2 location = touch->getLocation();
    const engine::Vec2 inParent = parent ? parent->convertToNodeSpace(location) : location;
    if (!getBoundingBox().containsPoint(inParent)) return false;
    if (_paintEnable) {
        moveParticleTo(location);
        paintStroke(location, location);
    }
    return true;
}

void FingerLayer::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (!_paintEnable) return;
    paintStroke(touch->getPreviousLocation(), touch->getLocation());
    moveParticleTo(touch->getLocation());
}

void FingerLayer::onTouchEnded(engine::Touch*, engine::Event*) {
    if (_touchParticle) _touchParticle->setPosition(kParked);
}

void FingerLayer::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    onTouchEnded(touch, event);
}

// With the anti-aliasing brush off, type 0 replaces canvas pixels: the transparent colour
// wipes the paint.
void FingerLayer::setRemover() {
    if (!_scribbleShapeNode) return;
    _scribbleShapeNode->setAntiAliasingBrush(false);
    _scribbleShapeNode->useBrush(kRemoverBrush, Scribble::BrushType::Replace, 1.0f);
    setUseTargetColor(engine::Color4B(0, 0, 0, 0));
}

// Back to laying over, with the brush the player had. The target stays the transparent colour:
// strokes change nothing until a polish is picked again.
void FingerLayer::backRemover() {
    if (!_scribbleShapeNode) return;
    _scribbleShapeNode->setAntiAliasingBrush(true);
    if (_brushPath.empty()) {
        // No brush to go back to: still lay over, so strokes no longer wipe.
        _scribbleShapeNode->useBrush(Scribble::BrushType::Replace);
    } else {
        _scribbleShapeNode->useBrush(_brushPath, Scribble::BrushType::Replace, 1.0f);
    }
}

void FingerLayer::onCottonPadTouch(int phase, engine::Touch* touch) {
    switch (phase) {
        case 0:
            setRemover();
            break;
        case 1:
            paintStroke(touch->getPreviousLocation(), touch->getLocation());
            break;
        default:
            backRemover();
            _cottonPad->runAction(engine::MoveTo::create(
                kPadReturnSeconds, engine::Vec2(_remover->getContentSize().width * 0.5f, 0)));
            break;
    }
}

void FingerLayer::changeScribbleNodeSkin(ScribbleShapeNode* source) {
    if (!source || !_scribbleShapeNode || source == _scribbleShapeNode) return;
    const engine::Vec2 position = source->getPosition();
    const engine::Size size = _scribbleShapeNode->getContentSize();
    source->setPosition(size.width * 0.5f, size.height * 0.5f);
    engine::RenderTexture* canvas = _scribbleShapeNode->getCanvas();
    canvas->beginWithClear(0, 0, 0, 0);
    canvas->visitNode(source);
    canvas->end();
    source->setPosition(position);
}
