/*
 * Sets up screen-sized container nodes and the variant that carries a fill colour. The colour
 * initialisers all funnel into the one taking an explicit size, which runs the plain layer setup
 * first and then overrides the size. The size comes from the director, so a view's design
 * resolution should be set before layers are created.
 */
#include "engine/core/Layer.h"

#include "engine/core/Director.h"

namespace engine {

Layer* Layer::create() {
    return createAutoreleased<Layer>();
}

bool Layer::init() {
    if (!Node::init()) return false;
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

LayerColor* LayerColor::create() {
    return createAutoreleased<LayerColor>();
}

LayerColor* LayerColor::create(const Color4B& color) {
    auto* layer = new (std::nothrow) LayerColor();
    if (layer && layer->initWithColor(color)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new (std::nothrow) LayerColor();
    if (layer && layer->initWithColor(color, width, height)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool LayerColor::init() {
    return initWithColor(Color4B::TRANSPARENT_BLACK);
}

bool LayerColor::initWithColor(const Color4B& color) {
    const Size size = Director::getInstance()->getWinSize();
    return initWithColor(color, size.width, size.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // The qualified call is needed: a plain init() would reach LayerColor::init(), which calls
    // back into here without end. It must also precede setContentSize(), because it sets the full
    // design size.
    if (!Layer::init()) return false;
    setColor(Color3B(color));
    // Color3B has no alpha, so it is carried over separately as the node's opacity.
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

Color4B LayerColor::getDisplayedColor4B() const {
    return Color4B(getDisplayedColor(), getDisplayedOpacity());
}

// Corners go row by row, not around the edge: a 100x50 layer under an identity transform gives
// (0,0), (100,0), (0,50), (100,50). Each is transformed on its own, so rotation and skew are kept.
void LayerColor::getWorldCorners(const AffineTransform& nodeToWorld, Vec2 corners[4]) const {
    const Size& size = getContentSize();
    corners[0] = nodeToWorld.apply(Vec2(0, 0));
    corners[1] = nodeToWorld.apply(Vec2(size.width, 0));
    corners[2] = nodeToWorld.apply(Vec2(0, size.height));
    corners[3] = nodeToWorld.apply(Vec2(size.width, size.height));
}

}  // namespace engine
