// Drawing on the dress-up model in body coordinates, cutting parts to what they show, and
// scaling pictures down into icons.
#include <algorithm>
#include <cmath>

#include "dress_assets.h"
#include "picture_label.h"

namespace contentgen {
namespace dress {

// The canvas size is rounded to the nearest pixel, so a product just under a whole number loses no
// row or column.
Figure::Figure(Box area, float zoom)
    : area_(area),
      zoom_(zoom),
      canvas_(int(std::lround(area.width * zoom)), int(std::lround(area.height * zoom))) {}

void Figure::ellipse(float x, float y, float rx, float ry, Rgba color) {
    canvas_.fillEllipse(px(x), py(y), rx * zoom_, ry * zoom_, color);
}

void Figure::ring(float x, float y, float rx, float ry, float thickness, Rgba color) {
    canvas_.strokeEllipse(px(x), py(y), rx * zoom_, ry * zoom_, thickness * zoom_, color);
}

void Figure::rect(float left, float bottom, float right, float top, Rgba color, float radius) {
    const RectF r{px(left), py(top), (right - left) * zoom_, (top - bottom) * zoom_};
    if (radius > 0) {
        canvas_.fillRoundedRect(r, radius * zoom_, color);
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
    // The scratch origin is a whole pixel, so the masks share the canvas's pixel grid and their
    // edge coverage carries over unchanged. The 2 pixels added on each side leave room for soft
    // edges.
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
            // One blend per pixel, with the summed coverage capped at full, keeps a translucent
            // colour from being laid on twice where the halves meet.
            if (coverage) canvas_.blend(ox + x, oy + y, color, std::min(coverage, 255) / 255.0f);
        }
    }
}

void Figure::capsule(float x0, float y0, float x1, float y1, float radius, Rgba color) {
    const float dx = x1 - x0, dy = y1 - y0;
    const float length = std::hypot(dx, dy);
    // Start and end at the same point would divide by zero below, so this draws a dot instead.
    if (length <= 0) return ellipse(x0, y0, radius, radius, color);
    // The direction turned by a quarter and stretched to the radius: from (0, 0) to (10, 0) with
    // radius 3 it is (0, 3), so the quad spans y from 3 to -3 and the circles round its ends.
    const float nx = -dy / length * radius, ny = dx / length * radius;
    quad(x0 + nx, y0 + ny, x1 + nx, y1 + ny, x1 - nx, y1 - ny, x0 - nx, y0 - ny, color);
    ellipse(x0, y0, radius, radius, color);
    ellipse(x1, y1, radius, radius, color);
}

void Figure::label(const std::string& text, float x, float y, int size, Rgba color) {
    drawLabel(canvas_, text, px(x), py(y), int(size * zoom_), (area_.width - 8) * zoom_, color);
}

namespace {

// The smallest rectangle holding every drawn pixel: x0, y0, x1, y1 (inclusive); x1 < 0 when
// nothing is drawn.
struct Bounds {
    int x0, y0, x1, y1;
};

Bounds drawnBounds(const Canvas& c, int left = 0, int right = 1 << 20) {
    // Starts inside out, so the first drawn pixel sets all four sides through min and max, and x1
    // stays -1 when there is none.
    Bounds b{c.width(), c.height(), -1, -1};
    for (int y = 0; y < c.height(); ++y) {
        for (int x = std::max(0, left); x < std::min(c.width(), right); ++x) {
            if (c.pixel(x, y).a == 0) continue;
            b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y)};
        }
    }
    return b;
}

// Needs bounds with at least one drawn pixel; both callers test x1 first, as empty bounds give no
// usable size.
Canvas copyOf(const Canvas& c, const Bounds& b) {
    Canvas picture(b.x1 - b.x0 + 1, b.y1 - b.y0 + 1);
    for (int y = b.y0; y <= b.y1; ++y) {
        for (int x = b.x0; x <= b.x1; ++x) {
            const Rgba p = c.pixel(x, y);
            if (p.a) picture.blend(x - b.x0, y - b.y0, p);
        }
    }
    return picture;
}

}  // namespace

Cut cutToContent(const Figure& figure) {
    const Bounds b = drawnBounds(figure.canvas());
    if (b.x1 < 0) return {figure.area(), figure.canvas()};
    const Canvas picture = copyOf(figure.canvas(), b);
    const Box& a = figure.area();
    // Rows count down from the area's top, so the bottom lies under row y1. With a top of 675 and
    // rows 20 to 49, the cut runs from 625 up to 655. Pixels are added to points here, which holds
    // for figures at zoom 1, as partOf makes them.
    const Box area{a.left + b.x0, a.top() - (b.y1 + 1), float(picture.width()),
                   float(picture.height())};
    return {area, picture};
}

Canvas trimmed(const Canvas& picture, int left, int width) {
    const Bounds b = drawnBounds(picture, left, left + width);
    if (b.x1 < 0) return picture;
    return copyOf(picture, b);
}

Canvas fitInto(const Canvas& picture, int width, int height, int margin) {
    Canvas out(width, height);
    // The tighter side decides: a 250 x 340 picture in 100 x 100 with margin 4 gets min(0.368,
    // 0.271), so it becomes about 68 x 92 and starts near column 16, row 4. The cap at 1 below
    // means small pictures are centred but not enlarged.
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
            // Every source pixel that the output pixel touches counts in full, however little of
            // it is covered.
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
            // Colour is divided by the alpha sum but alpha by the sample count: two opaque red
            // samples and two clear ones give pure red at alpha 127, so edges soften without
            // darkening.
            out.blend(x, y, {uint8_t(r / a), uint8_t(g / a), uint8_t(b / a), uint8_t(a / samples)});
        }
    }
    return out;
}

}  // namespace dress
}  // namespace contentgen
