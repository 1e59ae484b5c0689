/*
 * Works out where a canvas point falls on a sprite by inverting the two edges of its quad, and
 * gives the sprite's colour in the form the dab shader takes.
 */
#include "depends/component/scribble/CanvasPicture.h"

#include <cmath>

namespace scribble {

bool CanvasPicture::map(Map& out) const {
    if (!texture()) return false;
    const engine::Quad quad = _sprite->makeWorldQuad(_sprite->getNodeToParentTransform());
    const engine::Vertex& origin = quad.bl;
    const float e1x = quad.br.x - origin.x, e1y = quad.br.y - origin.y;
    const float e2x = quad.tl.x - origin.x, e2y = quad.tl.y - origin.y;
    // The quad's signed area, near 0 for a sprite scaled to nothing, which cannot be inverted. For
    // a quad at (100, 50), 200 wide and 100 high, det is 20000 and s becomes {0.005, 0, -0.5}, so
    // x = 200 gives s = 0.5.
    const float det = e1x * e2y - e1y * e2x;
    if (std::fabs(det) < 1e-6f) return false;
    // (s, t) solves point - origin = s * e1 + t * e2.
    out.s = {e2y / det, -e2x / det, (e2x * origin.y - e2y * origin.x) / det};
    out.t = {-e1y / det, e1x / det, (e1y * origin.x - e1x * origin.y) / det};
    // Blends a corner value as at0 + s * (atS - at0) + t * (atT - at0). Three corners are enough
    // because the map is affine, and flipped texture coordinates need no special case.
    const auto along = [&](float at0, float atS, float atT) {
        std::array<float, 3> row{};
        for (int i = 0; i < 3; ++i)
            row[i] = (atS - at0) * out.s[i] + (atT - at0) * out.t[i];
        row[2] += at0;
        return row;
    };
    out.u = along(quad.bl.u, quad.br.u, quad.tl.u);
    out.v = along(quad.bl.v, quad.br.v, quad.tl.v);
    return true;
}

engine::Color4F CanvasPicture::tint() const {
    if (!_sprite) return engine::Color4F::WHITE;
    const engine::Color3B& color = _sprite->getDisplayedColor();
    const float alpha = _sprite->getDisplayedOpacity() / 255.0f;
    // Full red at opacity 51 gives alpha 0.2 and the tint (0.2, 0, 0, 0.2).
    return {color.r / 255.0f * alpha, color.g / 255.0f * alpha, color.b / 255.0f * alpha, alpha};
}

engine::Sprite* centredPicture(const std::string& path, const engine::Size& canvasSize) {
    engine::Sprite* sprite = engine::Sprite::create(path);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    sprite->setPosition(canvasSize.width / 2, canvasSize.height / 2);
    return sprite;
}

}  // namespace scribble
