#pragma once

#include <cstddef>
#include <cstdint>
#include <set>

#include "engine/render/Image.h"

namespace hosttest {

// How many colours a sample of the picture's pixels shows: a screenshot counts as showing
// something when it has more than a handful.
inline size_t colourCount(const engine::Image& image) {
    std::set<uint32_t> colours;
    for (int y = 0; y < image.getHeight(); y += 3) {
        for (int x = 0; x < image.getWidth(); x += 3) {
            const auto p = image.getPixel(x, y);
            colours.insert(uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b);
        }
    }
    return colours.size();
}

}  // namespace hosttest
