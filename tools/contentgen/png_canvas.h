// An RGBA picture in memory with the few antialiased shapes the placeholder art needs.
// Coordinates are pixels with y going down, as in the written image.
#pragma once

#include <cstdint>
#include <vector>

namespace contentgen {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

struct RectF {
    float x = 0, y = 0, w = 0, h = 0;
};

Rgba mix(Rgba from, Rgba to, float t);
Rgba withAlpha(Rgba c, uint8_t a);
Rgba lighter(Rgba c, float amount);
Rgba darker(Rgba c, float amount);

class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height, Rgba fill = {0, 0, 0, 0});

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    Rgba pixel(int x, int y) const;

    // Source-over blending of one pixel with the given coverage (0..1).
    void blend(int x, int y, Rgba color, float coverage = 1.0f);
    void fillRect(RectF rect, Rgba color);
    void fillVerticalGradient(RectF rect, Rgba top, Rgba bottom);
    void fillRoundedRect(RectF rect, float radius, Rgba color);
    void strokeRoundedRect(RectF rect, float radius, float thickness, Rgba color);
    void fillEllipse(float cx, float cy, float rx, float ry, Rgba color);
    void strokeEllipse(float cx, float cy, float rx, float ry, float thickness, Rgba color);
    // A soft disc whose alpha falls from the centre to the rim.
    void fillGlow(float cx, float cy, float radius, Rgba color);
    void fillTriangle(float x0, float y0, float x1, float y1, float x2, float y2, Rgba color);
    // Copies another canvas in with its top-left corner at (x, y), blending.
    void draw(const Canvas& other, int x, int y);

    std::vector<uint8_t> encodePng() const;
    // JPEG has no alpha: the picture is flattened over opaque black.
    std::vector<uint8_t> encodeJpg(int quality) const;

private:
    template <typename Coverage>
    void fillCoverage(RectF bounds, Rgba color, Coverage coverage);

    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace contentgen
