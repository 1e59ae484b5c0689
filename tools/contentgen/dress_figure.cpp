// Drawing on the dress-up model in body coordinates, cutting parts to what they show, and
// scaling pictures down into icons.
#include <algorithm>
#include <cmath>

#include "dress_assets.h"
#include "picture_label.h"

namespace contentgen {
namespace dress {

Figure::Figure(Box area)
    : area_(area), canvas_(int(std::lround(area.width)), int(std::lround(area.height))) {}

void Figure::ellipse(float x, float y, float rx, float ry, Rgba color) {
    canvas_.fillEllipse(px(x), py(y), rx, ry, color);
}

void Figure::ring(float x, float y, float rx, float ry, float thickness, Rgba color) {
    canvas_.strokeEllipse(px(x), py(y), rx, ry, thickness, color);
}

void Figure::rect(float left, float bottom, float right, float top, Rgba color, float radius) {
    const RectF r{px(left), py(top), right - left, top - bottom};
    if (radius > 0) {
        canvas_.fillRoundedRect(r, radius, color);
    } else {
        canvas_.fillRect(r, color);
    }
}

void Figure::triangle(float x0, float y0, float x1, float y1, float x2, float y2, Rgba color) {
    canvas_.fillTriangle(px(x0), py(y0), px(x1), py(y1), px(x2), py(y2), color);
}

void Figure::quad(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3,
                  Rgba color) {
    // Both halves are measured on scratch masks first, so the shared diagonal shows no seam.
    const float left = std::min({px(x0), px(x1), px(x2), px(x3)}) - 2;
    const float top = std::min({py(y0), py(y1), py(y2), py(y3)}) - 2;
    const float right = std::max({px(x0), px(x1), px(x2), px(x3)}) + 2;
    const float bottom = std::max({py(y0), py(y1), py(y2), py(y3)}) + 2;
    const int ox = int(std::floor(left)), oy = int(std::floor(top));
    const int w = int(std::ceil(right)) - ox, h = int(std::ceil(bottom)) - oy;
    Canvas first(w, h), second(w, h);
    const Rgba solid{255, 255, 255, 255};
    auto mx = [&](float x) { return px(x) - ox; };
    auto my = [&](float y) { return py(y) - oy; };
    first.fillTriangle(mx(x0), my(y0), mx(x1), my(y1), mx(x2), my(y2), solid);
    second.fillTriangle(mx(x0), my(y0), mx(x2), my(y2), mx(x3), my(y3), solid);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Along the shared diagonal the two halves' coverages add up to one.
            const int coverage = first.pixel(x, y).a + second.pixel(x, y).a;
            if (coverage) canvas_.blend(ox + x, oy + y, color, std::min(coverage, 255) / 255.0f);
        }
    }
}

void Figure::capsule(float x0, float y0, float x1, float y1, float radius, Rgba color) {
    const float dx = x1 - x0, dy = y1 - y0;
    const float length = std::hypot(dx, dy);
    if (length <= 0) return ellipse(x0, y0, radius, radius, color);
    const float nx = -dy / length * radius, ny = dx / length * radius;
    quad(x0 + nx, y0 + ny, x1 + nx, y1 + ny, x1 - nx, y1 - ny, x0 - nx, y0 - ny, color);
    ellipse(x0, y0, radius, radius, color);
    ellipse(x1, y1, radius, radius, color);
}

void Figure::label(const std::string& text, float x, float y, int size, Rgba color) {
    drawLabel(canvas_, text, px(x), py(y), size, area_.width - 8, color);
}

Cut cutToContent(const Figure& figure) {
    const Canvas& c = figure.canvas();
    int x0 = c.width(), y0 = c.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            if (c.pixel(x, y).a == 0) continue;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return {figure.area(), c};
    Canvas picture(x1 - x0 + 1, y1 - y0 + 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const Rgba p = c.pixel(x, y);
            if (p.a) picture.blend(x - x0, y - y0, p);
        }
    }
    const Box& a = figure.area();
    const Box area{a.left + x0, a.top() - (y1 + 1), float(picture.width()),
                   float(picture.height())};
    return {area, picture};
}

Canvas fitInto(const Canvas& picture, int width, int height, int margin) {
    Canvas out(width, height);
    const float room = std::min(float(width - 2 * margin) / picture.width(),
                                float(height - 2 * margin) / picture.height());
    const float scale = std::min(1.0f, room);
    const float w = picture.width() * scale, h = picture.height() * scale;
    const float left = (width - w) / 2, top = (height - h) / 2;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The source pixels under this one, averaged with their alpha as weight.
            const float sx0 = (x - left) / scale, sx1 = (x + 1 - left) / scale;
            const float sy0 = (y - top) / scale, sy1 = (y + 1 - top) / scale;
            float r = 0, g = 0, b = 0, a = 0;
            int samples = 0;
            for (int sy = int(std::floor(sy0)); sy < int(std::ceil(sy1)); ++sy) {
                for (int sx = int(std::floor(sx0)); sx < int(std::ceil(sx1)); ++sx) {
                    const Rgba p = picture.pixel(sx, sy);
                    r += p.r * p.a;
                    g += p.g * p.a;
                    b += p.b * p.a;
                    a += p.a;
                    ++samples;
                }
            }
            if (a <= 0 || samples == 0) continue;
            out.blend(x, y, {uint8_t(r / a), uint8_t(g / a), uint8_t(b / a), uint8_t(a / samples)});
        }
    }
    return out;
}

}  // namespace dress
}  // namespace contentgen
