#pragma once

#include <algorithm>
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

// Pixels of a picture, as a rectangle counted from the top-left corner.
struct PixelArea {
    int left = 0, top = 0, right = 1 << 30, bottom = 1 << 30;  // right and bottom excluded
};

// The share of sampled pixels in `area` that differ between two pictures of one size.
inline double changedShare(const engine::Image& a, const engine::Image& b,
                           const PixelArea& area = {}) {
    int samples = 0, changed = 0;
    const int bottom = std::min(area.bottom, a.getHeight());
    const int right = std::min(area.right, a.getWidth());
    for (int y = area.top; y < bottom; y += 4) {
        for (int x = area.left; x < right; x += 4) {
            const auto p = a.getPixel(x, y), q = b.getPixel(x, y);
            changed += p.r != q.r || p.g != q.g || p.b != q.b;
            ++samples;
        }
    }
    return samples ? double(changed) / samples : 0;
}

}  // namespace hosttest
