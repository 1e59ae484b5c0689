/*
 * Joins a render texture to a painter of the same size and turns world points into canvas pixels.
 * Both paint overloads convert their points to node space and meet in paintAt, which hands the
 * painter the texture to draw on. The other methods rely on initWithSize having succeeded, as it
 * makes the texture and painter they use.
 */
#include "depends/component/scribble/ScribbleNode.h"

#include <cmath>
#include <new>

#include "engine/base/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

ScribbleNode* ScribbleNode::create(const engine::Size& size) {
    return startCanvas(new (std::nothrow) ScribbleNode(), size);
}

// The texture is still null when startCanvas deletes a node whose initialisation failed early.
ScribbleNode::~ScribbleNode() {
    if (_canvas) _canvas->release();
}

bool ScribbleNode::initWithSize(const engine::Size& size) {
    if (!Node::init()) return false;
    // Fractions round up so that the canvas covers the whole size asked for: 100.2 by 50 gives 101
    // by 50 pixels, and the content size takes those whole numbers too.
    const int width = static_cast<int>(std::ceil(size.width));
    const int height = static_cast<int>(std::ceil(size.height));
    if (width < 1 || height < 1) {
        engine::log("ScribbleNode: no canvas of %gx%g", size.width, size.height);
        return false;
    }
    _canvas = engine::RenderTexture::create(width, height);
    if (!_canvas) return false;
    // Pairs with the release in the destructor, so the pointer stays good even if the child is
    // removed from this node.
    _canvas->retain();
    _canvas->getTexture()->setAliasTexParameters();
    const engine::Size canvasSize(static_cast<float>(width), static_cast<float>(height));
    setContentSize(canvasSize);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _canvas->setPosition(canvasSize.width / 2, canvasSize.height / 2);
    addChild(_canvas);
    _scribble = std::make_unique<Scribble>(canvasSize);
    return true;
}

void ScribbleNode::useBrush(const std::string& path, Scribble::BrushType type, float scale) {
    _scribble->useBrush(path, type, scale);
}

void ScribbleNode::useBrush(Scribble::BrushType type) {
    _scribble->useBrush(type);
}

void ScribbleNode::useTarget(const std::string& path) {
    _scribble->useTarget(path);
}

void ScribbleNode::useTarget(engine::Sprite* sprite) {
    _scribble->useTarget(sprite);
}

void ScribbleNode::setBrushSolid(bool solid, float rate) {
    _scribble->setTargetSolid(solid, rate);
}

void ScribbleNode::setBrushAlphaTestValue(float value) {
    _scribble->setBrushAlphaTestValue(value);
}

void ScribbleNode::setAntiAliasingBrush(bool on) {
    _scribble->setAntiAliasingBrush(on);
}

void ScribbleNode::antiAliasing() {
    _canvas->getTexture()->setAntiAliasTexParameters();
}

int ScribbleNode::paint(const engine::Vec2& worldPoint) {
    return paintAt({convertToNodeSpace(worldPoint)});
}

int ScribbleNode::paint(const engine::Vec2& from, const engine::Vec2& to) {
    // Both ends are converted before the stroke is divided, so dab spacing counts in canvas
    // pixels: on a node scaled by 2, 40 world units make a stroke of 20.
    return paintAt(_scribble->dabsBetween(convertToNodeSpace(from), convertToNodeSpace(to)));
}

int ScribbleNode::paintAt(const std::vector<engine::Vec2>& canvasPoints) {
    return _scribble->paint(*_canvas, canvasPoints);
}

void ScribbleNode::resetCanvas() {
    _canvas->clear(0, 0, 0, 0);
    // The node and the sprite showing the texture each hold an opacity and a colour, so both are
    // reset. The painter keeps its brush, target and mask.
    for (engine::Node* shown :
         {static_cast<engine::Node*>(this), static_cast<engine::Node*>(_canvas->getSprite())}) {
        shown->setOpacity(255);
        shown->setColor(engine::Color3B::WHITE);
    }
}
