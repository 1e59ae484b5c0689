#pragma once

#include <array>

#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace scribble {

// A picture laid on a painting canvas: a sprite whose position, scale and rotation are read
// in the canvas's pixel coordinates (its node-to-parent transform), as the dab shader sees it.
//
// map() gives the affine maps from a canvas point (x, y, 1) to the place across the sprite's
// quad (s, t in 0..1) and to its texture coordinate (u, v), for the shader's
// u_targetS/T/U/V or u_maskS/T/U/V.
class CanvasPicture {
public:
    struct Map {
        std::array<float, 3> s{}, t{}, u{}, v{};
    };

    CanvasPicture() = default;
    explicit CanvasPicture(engine::Sprite* sprite) : _sprite(sprite) {}

    engine::Sprite* sprite() const { return _sprite.get(); }
    engine::Texture2D* texture() const { return _sprite ? _sprite->getTexture() : nullptr; }
    // False without a sprite, a texture, or when the sprite's quad has no area.
    bool map(Map& out) const;
    // The sprite's colour and opacity, premultiplied, as the tint of what it lays.
    engine::Color4F tint() const;

private:
    engine::RefPtr<engine::Sprite> _sprite;
};

// A sprite of the picture at `path`, centred on a canvas of `canvasSize`; null (logged by the
// engine) when the picture is missing.
engine::Sprite* centredPicture(const std::string& path, const engine::Size& canvasSize);

}  // namespace scribble
