#pragma once

#include "engine/core/Node.h"
#include "engine/math/BlendFunc.h"

namespace engine {

// A full-screen container (design size), anchored at the bottom-left corner.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
};

// A layer filled with one colour; opacity comes from the colour's alpha.
class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    bool initWithColor(const Color4B& color);
    bool initWithColor(const Color4B& color, float width, float height);

    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    // The colour as drawn: displayed colour and displayed opacity.
    Color4B getDisplayedColor4B() const;
    // The four corners in world space: bottom-left, bottom-right, top-left, top-right.
    void getWorldCorners(const AffineTransform& nodeToWorld, Vec2 corners[4]) const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint32_t flags) override;

private:
    BlendFunc _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
};

}  // namespace engine
