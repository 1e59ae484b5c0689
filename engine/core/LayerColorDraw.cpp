// The colour layer's quad goes through the renderer of engine/render.
#include "engine/core/Layer.h"
#include "engine/render/Renderer.h"

namespace engine {

void LayerColor::draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint32_t) {
    Vec2 corners[4];
    getWorldCorners(nodeToWorld, corners);
    renderer.drawSolidQuad(corners, getDisplayedColor4B(), _blendFunc, getGlobalZOrder());
}

}  // namespace engine
