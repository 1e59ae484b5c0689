#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace engine {
class Image;
}

// Colour look-ups in decoded pictures, on one instance for the whole process.
class ScribbleUtil {
public:
    static ScribbleUtil* getInstance();

    // The 8-bit colour of the pixel at `point` of `image`, with y counted from the picture's
    // bottom as nodes place points: column floor(x), row height - 1 - floor(y) from the top,
    // both clamped to the picture. Pixels without alpha read as opaque; an empty image gives
    // transparent black.
    engine::Color4B getColor(const engine::Image& image, const engine::Vec2& point) const;

private:
    ScribbleUtil() = default;
};
