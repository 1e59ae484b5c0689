// The quad goes through the renderer of engine/render; until that folder provides it,
// a colour layer has nothing to draw with.
#include "engine/core/Layer.h"

#if __has_include("engine/render/Renderer.h")
#include "engine/render/Renderer.h"
#define ENGINE_CORE_HAS_RENDERER 1
#endif

namespace engine {

void LayerColor::draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint32_t) {
#ifdef ENGINE_CORE_HAS_RENDERER
    Vec2 corners[4];
    getWorldCorners(nodeToWorld, corners);
    renderer.drawSolidQuad(corners, getDisplayedColor4B(), _blendFunc, getGlobalZOrder());
#else
    (void)renderer;
    (void)nodeToWorld;
#endif
}

}  // namespace engine
