#pragma once

#include <cstdint>

namespace engine {

// One vertex as the renderer streams it to GL: position in world (design) points, a colour
// and a texture coordinate. Colour-only geometry leaves u, v at zero.
struct Vertex {
    float x = 0, y = 0, z = 0;
    uint8_t r = 255, g = 255, b = 255, a = 255;
    float u = 0, v = 0;
};

// Four corners; drawn as the triangles (bl, br, tl) and (tl, br, tr).
struct Quad {
    Vertex bl, br, tl, tr;
};

// What the renderer has drawn since its counters were last reset.
struct RenderStats {
    uint64_t drawCalls = 0;
    uint64_t quads = 0;      // textured or coloured quads
    uint64_t triangles = 0;  // every triangle, quads included
};

}  // namespace engine
