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

// The share of sampled pixels that differ between two pictures of one size, within the
// rectangle from (left, top) to (right, bottom) in pixels (the whole picture by default).
inline double changedShare(const engine::Image& a, const engine::Image& b, int left = 0,
                           int top = 0, int right = -1, int bottom = -1) {
    if (right < 0) right = a.getWidth();
    if (bottom < 0) bottom = a.getHeight();
    int samples = 0, changed = 0;
    for (int y = top; y < bottom; y += 4) {
        for (int x = left; x < right; x += 4) {
            const auto p = a.getPixel(x, y), q = b.getPixel(x, y);
            changed += p.r != q.r || p.g != q.g || p.b != q.b;
            ++samples;
        }
    }
    return samples ? double(changed) / samples : 0;
}

}  // namespace hosttest
