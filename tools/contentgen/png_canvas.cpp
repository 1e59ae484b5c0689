/*
 * Draws antialiased shapes into a row-by-row RGBA byte buffer and encodes the result as PNG or
 * JPEG. Most shapes supply a function that tells how much of a pixel they cover; fillCoverage runs
 * it over the clipped bounds and passes the result to blend, which mixes the colour into the
 * buffer. Gradients and canvas copies call blend directly. Colours are stored with straight alpha,
 * not multiplied by it, and later shapes lie over earlier ones, so the order of the calls decides
 * the picture.
 */
#include "png_canvas.h"

#include <algorithm>
#include <cmath>

#include <stb_image_write.h>

namespace contentgen {
namespace {

// The constant stands first in both calls, so a NaN compares false and comes out as 0.
float clamp01(float v) {
    return std::min(1.0f, std::max(0.0f, v));
}

// The bytes are promoted to int, so b - a may be negative: from 200 to 100 at t = 0.25 gives 175.
// Clamping t keeps the result between a and b.
uint8_t lerpByte(uint8_t a, uint8_t b, float t) {
    return static_cast<uint8_t>(std::lround(a + (b - a) * clamp01(t)));
}

// Signed distance from p to a rectangle with rounded corners (negative inside).
float roundedRectDistance(float px, float py, RectF r, float radius) {
    // Folds the plane into one quadrant around the centre and measures from the centre of the
    // corner arc. For a 100 x 40 rectangle at the origin with radius 10, the point (100, 20) has
    // qx = 10 and qy = -10, so the result is 10 + 0 - 10 = 0, exactly on the outline. The radius
    // is cut to half the shorter side, so a larger one yields a pill shape.
    const float halfW = r.w / 2, halfH = r.h / 2;
    radius = std::min(radius, std::min(halfW, halfH));
    const float qx = std::fabs(px - (r.x + halfW)) - (halfW - radius);
    const float qy = std::fabs(py - (r.y + halfH)) - (halfH - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Approximate signed distance to an ellipse, good enough for a one-pixel edge.
float ellipseDistance(float px, float py, float cx, float cy, float rx, float ry) {
    // Both radii must be non-zero. k is 1 on the outline, and dividing k - 1 by the length of its
    // gradient turns it into pixels. For a circle this is exact: radius 150 at distance 75 gives k
    // = 0.5 and a result of -75.
    const float nx = (px - cx) / rx, ny = (py - cy) / ry;
    const float k = std::hypot(nx, ny);
    const float gradient = std::hypot(nx / rx, ny / ry);
    // At the centre the gradient is zero and the division below would fail; the depth there is the
    // shorter radius.
    if (gradient <= 0.0f) return -std::min(rx, ry);
    return (k - 1.0f) * k / gradient;
}

// Twice the signed area of the triangle a, b, p. The sign tells on which side of the line from a
// to b the point lies, and zero means on the line.
float edge(float ax, float ay, float bx, float by, float px, float py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

// Write callback for stb_image_write, with the output vector as context. It appends because the
// encoder may deliver the data in several pieces.
void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

Rgba mix(Rgba from, Rgba to, float t) {
    return {lerpByte(from.r, to.r, t), lerpByte(from.g, to.g, t), lerpByte(from.b, to.b, t),
            lerpByte(from.a, to.a, t)};
}

Rgba withAlpha(Rgba c, uint8_t a) {
    return {c.r, c.g, c.b, a};
}
// The white target takes the alpha of c, so mixing changes the colour and leaves the opacity
// alone: a channel of 100 at amount 0.5 becomes 178.
Rgba lighter(Rgba c, float amount) {
    return mix(c, withAlpha({255, 255, 255}, c.a), amount);
}
Rgba darker(Rgba c, float amount) {
    return mix(c, withAlpha({0, 0, 0}, c.a), amount);
}

// Sizes below 1 are raised to 1, so a canvas built this way has at least one pixel; a
// default-constructed one has none.
Canvas::Canvas(int width, int height, Rgba fill)
    : width_(std::max(1, width)), height_(std::max(1, height)) {
    // The cast comes before the multiplication, so the byte count is computed as size_t and not as
    // int.
    pixels_.resize(static_cast<size_t>(width_) * height_ * 4);
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = fill.r;
        pixels_[i + 1] = fill.g;
        pixels_[i + 2] = fill.b;
        pixels_[i + 3] = fill.a;
    }
}

// Reading outside the canvas yields a transparent pixel instead of touching the buffer.
Rgba Canvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Canvas::blend(int x, int y, Rgba color, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const float srcA = color.a / 255.0f * clamp01(coverage);
    // Leaves the pixel as it is, and also keeps outA above zero for the division in channel.
    if (srcA <= 0.0f) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    const float dstA = p[3] / 255.0f;
    const float outA = srcA + dstA * (1.0f - srcA);
    // The colours are weighted by their alphas and divided by the resulting alpha, as straight
    // alpha needs. Over an empty pixel dstA is 0, so the source colour is kept unchanged; white
    // with alpha 128 over opaque black gives 128.
    auto channel = [&](uint8_t src, uint8_t dst) {
        const float v = (src * srcA + dst * dstA * (1.0f - srcA)) / outA;
        return static_cast<uint8_t>(std::lround(std::min(255.0f, v)));
    };
    p[0] = channel(color.r, p[0]);
    p[1] = channel(color.g, p[1]);
    p[2] = channel(color.b, p[2]);
    p[3] = static_cast<uint8_t>(std::lround(outA * 255.0f));
}

template <typename Coverage>
void Canvas::fillCoverage(RectF bounds, Rgba color, Coverage coverage) {
    // One extra pixel on each side leaves room for soft edges, then the range is clipped to the
    // canvas. x1 and y1 are exclusive.
    const int x0 = std::max(0, static_cast<int>(std::floor(bounds.x)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(bounds.y)) - 1);
    const int x1 = std::min(width_, static_cast<int>(std::ceil(bounds.x + bounds.w)) + 1);
    const int y1 = std::min(height_, static_cast<int>(std::ceil(bounds.y + bounds.h)) + 1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // Coverage is sampled at the pixel's centre, hence the half-pixel offset.
            const float c = coverage(x + 0.5f, y + 0.5f);
            if (c > 0.0f) blend(x, y, color, c);
        }
    }
}

void Canvas::fillRect(RectF rect, Rgba color) {
    fillCoverage(rect, color, [&](float px, float py) {
        // Coverage per axis grows from 0 to 1 across the pixel the edge runs through. With the
        // left edge at 10, pixel 10 (centre 10.5) is full and pixel 9 is empty; with the edge at
        // 10.5, pixel 10 gets one half.
        const float cx = clamp01(std::min(px - rect.x, rect.x + rect.w - px) + 0.5f);
        const float cy = clamp01(std::min(py - rect.y, rect.y + rect.h - py) + 0.5f);
        return cx * cy;
    });
}

void Canvas::fillVerticalGradient(RectF rect, Rgba top, Rgba bottom) {
    // Bounds are cut to whole pixels here, so unlike the other shapes this one has no softened
    // edges.
    const int y0 = std::max(0, static_cast<int>(rect.y));
    const int y1 = std::min(height_, static_cast<int>(rect.y + rect.h));
    const int x0 = std::max(0, static_cast<int>(rect.x));
    const int x1 = std::min(width_, static_cast<int>(rect.x + rect.w));
    for (int y = y0; y < y1; ++y) {
        // Dividing by the height minus one makes the last row reach the bottom colour: at height
        // 960, row 959 gives t = 1. A height of 1 or less would divide by zero or less, so it uses
        // the top colour.
        const Rgba c = mix(top, bottom, rect.h > 1 ? (y - rect.y) / (rect.h - 1) : 0.0f);
        for (int x = x0; x < x1; ++x)
            blend(x, y, c);
    }
}

void Canvas::fillRoundedRect(RectF rect, float radius, Rgba color) {
    fillCoverage(rect, color, [&](float px, float py) {
        // Turns distance into coverage: half a pixel inside is full, on the outline is one half,
        // half a pixel outside is nothing.
        return clamp01(0.5f - roundedRectDistance(px, py, rect, radius));
    });
}

void Canvas::strokeRoundedRect(RectF rect, float radius, float thickness, Rgba color) {
    fillCoverage(rect, color, [&](float px, float py) {
        const float d = roundedRectDistance(px, py, rect, radius);
        // The band lies inside the outline, so a stroke does not enlarge the shape. With thickness
        // 8, coverage is 1 at d = -4, one half at d = -8 and 0 at d = -9.
        return clamp01(0.5f - d) * clamp01(d + thickness + 0.5f);
    });
}

void Canvas::fillEllipse(float cx, float cy, float rx, float ry, Rgba color) {
    fillCoverage({cx - rx, cy - ry, 2 * rx, 2 * ry}, color, [&](float px, float py) {
        return clamp01(0.5f - ellipseDistance(px, py, cx, cy, rx, ry));
    });
}

void Canvas::strokeEllipse(float cx, float cy, float rx, float ry, float thickness, Rgba color) {
    fillCoverage({cx - rx, cy - ry, 2 * rx, 2 * ry}, color, [&](float px, float py) {
        const float d = ellipseDistance(px, py, cx, cy, rx, ry);
        return clamp01(0.5f - d) * clamp01(d + thickness + 0.5f);
    });
}

void Canvas::fillGlow(float cx, float cy, float radius, Rgba color) {
    fillCoverage({cx - radius, cy - radius, 2 * radius, 2 * radius}, color,
                 [&](float px, float py) {
                     const float t = 1.0f - std::hypot(px - cx, py - cy) / radius;
                     // Squaring makes the fall-off steeper near the centre and gentle at the rim:
                     // halfway out, the coverage is 0.25.
                     return t <= 0.0f ? 0.0f : t * t;
                 });
}

void Canvas::fillTriangle(float x0, float y0, float x1, float y1, float x2, float y2, Rgba color) {
    const float minX = std::min({x0, x1, x2}), maxX = std::max({x0, x1, x2});
    const float minY = std::min({y0, y1, y2}), maxY = std::max({y0, y1, y2});
    const float area = edge(x0, y0, x1, y1, x2, y2);
    // With zero area the products below would all be 0 and pass the tests, painting the whole
    // bounding box.
    if (area == 0.0f) return;
    // Four samples a pixel keep the slanted edges smooth.
    static const float offsets[4][2] = {
        {0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}};
    fillCoverage({minX, minY, maxX - minX, maxY - minY}, color, [&](float px, float py) {
        int inside = 0;
        for (const auto& o : offsets) {
            // px and py are the pixel's centre, so subtracting 0.5 goes back to its corner before
            // the sample offset is added.
            const float sx = px - 0.5f + o[0], sy = py - 0.5f + o[1];
            // Multiplying by the area makes the sign positive inside for either winding, so
            // corners may be given in any order.
            const float w0 = edge(x1, y1, x2, y2, sx, sy) * area;
            const float w1 = edge(x2, y2, x0, y0, sx, sy) * area;
            const float w2 = edge(x0, y0, x1, y1, sx, sy) * area;
            if (w0 >= 0 && w1 >= 0 && w2 >= 0) ++inside;
        }
        return inside / 4.0f;
    });
}

// blend drops what falls outside, so x and y may be negative or the other canvas larger than this
// one.
void Canvas::draw(const Canvas& other, int x, int y) {
    for (int sy = 0; sy < other.height(); ++sy) {
        for (int sx = 0; sx < other.width(); ++sx) {
            blend(x + sx, y + sy, other.pixel(sx, sy));
        }
    }
}

std::vector<uint8_t> Canvas::encodePng() const {
    std::vector<uint8_t> out;
    stbi_write_png_to_func(appendBytes, &out, width_, height_, 4, pixels_.data(), width_ * 4);
    return out;
}

// Scaling each colour by its alpha equals laying it over black: 200 with alpha 128 becomes 100. i
// steps over four source bytes while j steps over three.
std::vector<uint8_t> Canvas::encodeJpg(int quality) const {
    std::vector<uint8_t> rgb(static_cast<size_t>(width_) * height_ * 3);
    for (size_t i = 0, j = 0; i < pixels_.size(); i += 4, j += 3) {
        const float a = pixels_[i + 3] / 255.0f;
        for (int c = 0; c < 3; ++c)
            rgb[j + c] = static_cast<uint8_t>(std::lround(pixels_[i + c] * a));
    }
    std::vector<uint8_t> out;
    stbi_write_jpg_to_func(appendBytes, &out, width_, height_, 3, rgb.data(), quality);
    return out;
}

}  // namespace contentgen
