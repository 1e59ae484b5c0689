/*
 * Helpers for tests that check rendered pixels: one builds a solid-colour quad, one compares a
 * pixel read back with an expected colour, and one prints a pixel when an expectation fails.
 */
#pragma once

#include <cstdint>
#include <cstdlib>
#include <ostream>

#include "engine/render/Image.h"
#include "engine/render/RenderTypes.h"

namespace render_test {

struct RGBA {
    int r, g, b, a;
};

inline engine::Quad makeQuad(float x, float y, float w, float h, RGBA c, float u0 = 0, float v0 = 0,
                             float u1 = 1, float v1 = 1) {
    auto vertex = [&](float vx, float vy, float u, float v) {
        engine::Vertex out;
        out.x = vx;
        out.y = vy;
        // The cast keeps the low eight bits, so channels must stay in 0..255: 256 would turn into
        // 0.
        out.r = static_cast<uint8_t>(c.r);
        out.g = static_cast<uint8_t>(c.g);
        out.b = static_cast<uint8_t>(c.b);
        out.a = static_cast<uint8_t>(c.a);
        out.u = u;
        out.v = v;
        return out;
    };
    // Texture row 0 is the picture's top row, so the top edge samples v0.
    return {vertex(x, y, u0, v1), vertex(x + w, y, u1, v1), vertex(x, y + h, u0, v0),
            vertex(x + w, y + h, u1, v0)};
}

// Alpha counts like the colours: with tolerance 2, a channel of 128 matches an expected 126 to
// 130.
inline bool near(const engine::Image::Pixel& p, RGBA expected, int tolerance = 2) {
    return std::abs(p.r - expected.r) <= tolerance && std::abs(p.g - expected.g) <= tolerance &&
           std::abs(p.b - expected.b) <= tolerance && std::abs(p.a - expected.a) <= tolerance;
}

}  // namespace render_test

namespace engine {
// Declared in the namespace of Image so argument-dependent lookup finds it from GoogleTest's
// printing code.
inline std::ostream& operator<<(std::ostream& out, const Image::Pixel& p) {
    return out << "(" << int(p.r) << "," << int(p.g) << "," << int(p.b) << "," << int(p.a) << ")";
}
}  // namespace engine
