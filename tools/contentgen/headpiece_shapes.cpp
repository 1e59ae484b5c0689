/*
 * Builds shapes as closures that tell whether a point lies inside, and turns them into pixels. The
 * basic outlines test the point by formula or by counting edges; the combining functions wrap
 * other shapes and keep copies of them, so a result outlives its arguments. Nothing is computed
 * until fillShape asks coverage about each pixel, which runs the whole nest of closures for every
 * sample, so deep nesting costs time at drawing.
 */
#include "headpiece_shapes.h"

#include <algorithm>
#include <cmath>

namespace contentgen {
namespace headpiece {
namespace {

constexpr float kPi = 3.14159265358979f;
// Samples each way, so coverage moves in steps of 1/16.
constexpr int kSamples = 4;

}  // namespace

Shape circle(float cu, float cv, float r) {
    return ellipse(cu, cv, r, r);
}

// The radii divide, so neither may be zero. The border counts as inside.
Shape ellipse(float cu, float cv, float ru, float rv) {
    return [=](float u, float v) {
        const float x = (u - cu) / ru, y = (v - cv) / rv;
        return x * x + y * y <= 1.0f;
    };
}

Shape polygon(std::vector<Point> corners) {
    return [corners = std::move(corners)](float u, float v) {
        bool inside = false;
        // j trails i and starts at the last corner, which closes the outline. With no corners the
        // loop doesn't run and nothing is inside.
        for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const Point& a = corners[i];
            const Point& b = corners[j];
            // Counts the edges crossed to the right of the point; an odd count means inside. The
            // first test skips level edges, so the division never meets zero, and a corner shared
            // by two edges is not counted twice.
            if ((a.v > v) != (b.v > v) && u < (b.u - a.u) * (v - a.v) / (b.v - a.v) + a.u) {
                inside = !inside;
            }
        }
        return inside;
    };
}

Shape star(float cu, float cv, float outer, float inner, int points) {
    std::vector<Point> corners;
    for (int i = 0; i < points * 2; ++i) {
        // Corners alternate between the radii from straight up; 5 points give ten corners 36
        // degrees apart.
        const float angle = kPi / 2 + i * kPi / points;
        const float r = i % 2 == 0 ? outer : inner;
        corners.push_back({cu + r * std::cos(angle), cv + r * std::sin(angle)});
    }
    return polygon(std::move(corners));
}

Shape heart(float cu, float cv, float size) {
    return [=](float u, float v) {
        // (x² + y² - 1)³ - x² y³ <= 0 spans about 1.14 either side and 1.0 down, 1.2 up.
        const float x = (u - cu) / size * 1.15f;
        // The 0.1 lowers the heart: on its axis it runs from 0.96 of size below cv to the notch
        // 0.78 above.
        const float y = (v - cv) / size * 1.15f + 0.1f;
        const float a = x * x + y * y - 1.0f;
        return a * a * a - x * x * y * y * y <= 0.0f;
    };
}

// The numbers must agree with pendantShapeName and kPendantShapes; 1 and unknown numbers give the
// circle.
Shape pendantShape(int number) {
    switch (number) {
        case 2:
            return heart(0, -0.02f, 0.8f);
        case 3:
            return [](float u, float v) {
                const float x = u / 0.82f, y = v / 0.82f;
                return x * x * x * x + y * y * y * y <= 1.0f;
            };
        case 4:
            return ellipse(0, 0, 0.66f, 0.86f);
        case 5:
            return [](float u, float v) {
                const float y = v / 0.86f;
                // Round below, tapering above. Both halves are 0.8 wide either side at y = 0, so
                // they join without a step.
                if (y <= 0) return u * u + y * y <= 0.64f;
                if (y >= 1) return false;
                return std::fabs(u) <= 0.8f * (1 - y) * std::sqrt(1 + y);
            };
        case 6: {
            std::vector<Point> corners;
            for (int i = 0; i < 6; ++i) {
                const float angle = kPi / 2 + i * kPi / 3;
                corners.push_back({0.86f * std::cos(angle), 0.86f * std::sin(angle)});
            }
            return polygon(std::move(corners));
        }
        case 7:
            return [](float u, float v) {
                const float r = std::sqrt(u * u + v * v);
                // The radius swings between 0.58 and 0.86. Straight up is a dip, so the frame's
                // bail sits near 0.58.
                return r <= 0.72f + 0.14f * std::cos(6 * std::atan2(v, u));
            };
        default:
            return circle(0, 0, 0.86f);
    }
}

const char* pendantShapeName(int number) {
    const char* const names[] = {"circle", "heart", "square", "oval", "drop", "hexagon", "flower"};
    return number >= 1 && number <= kPendantShapes ? names[number - 1] : "circle";
}

Shape scaled(const Shape& shape, float factor) {
    // Dividing the point enlarges the shape about the origin, not about its own centre. The factor
    // must not be zero.
    return [=](float u, float v) { return shape(u / factor, v / factor); };
}

Shape shifted(const Shape& shape, float du, float dv) {
    return [=](float u, float v) { return shape(u - du, v - dv); };
}

Shape unite(std::vector<Shape> shapes) {
    return [shapes = std::move(shapes)](float u, float v) {
        for (const Shape& shape : shapes) {
            if (shape(u, v)) return true;
        }
        return false;
    };
}

Shape subtract(const Shape& shape, const Shape& hole) {
    return [=](float u, float v) { return shape(u, v) && !hole(u, v); };
}

Shape ring(const Shape& shape, float thickness) {
    // The thickness is a share of the shape's own size: 0.11 on the circle of radius 0.86 gives a
    // band about 0.095 wide.
    return subtract(shape, scaled(shape, 1.0f - thickness));
}

float coverage(const Shape& shape, RectF square, int x, int y) {
    int inside = 0;
    for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
            const float px = x + (sx + 0.5f) / kSamples - square.x;
            const float py = y + (sy + 0.5f) / kSamples - square.y;
            // Maps the square to -1 to 1 and flips y, since v points up.
            inside += shape(px / square.w * 2 - 1, 1 - py / square.h * 2) ? 1 : 0;
        }
    }
    return float(inside) / (kSamples * kSamples);
}

void fillShape(Canvas& canvas, const Shape& shape, RectF square, Rgba color) {
    // Clipping lets the square overhang the canvas; rounding the far edges up keeps partly covered
    // pixels.
    const int x0 = std::max(0, int(square.x)), y0 = std::max(0, int(square.y));
    const int x1 = std::min(canvas.width(), int(std::ceil(square.x + square.w)));
    const int y1 = std::min(canvas.height(), int(std::ceil(square.y + square.h)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const float amount = coverage(shape, square, x, y);
            if (amount > 0) canvas.blend(x, y, color, amount);
        }
    }
}

}  // namespace headpiece
}  // namespace contentgen
