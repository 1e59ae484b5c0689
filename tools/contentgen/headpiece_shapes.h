// Shapes of the headpiece place's pictures: pendant outlines, decoration regions, pattern
// motifs. A shape is a test of a point in its own unit square (u and v from -1 to 1, v up), so
// one shape gives a filled picture, a ring, a region map or a line drawing at any size.
#pragma once

#include <functional>
#include <vector>

#include "png_canvas.h"

namespace contentgen {
namespace headpiece {

using Shape = std::function<bool(float u, float v)>;

struct Point {
    float u = 0, v = 0;
};

Shape circle(float cu, float cv, float r);
Shape ellipse(float cu, float cv, float ru, float rv);
Shape polygon(std::vector<Point> corners);
// A star of `points` points around (cu, cv), one pointing up.
Shape star(float cu, float cv, float outer, float inner, int points);
Shape heart(float cu, float cv, float size);
// The pendant outlines the designer's frames are made from (1 to kPendantShapes).
Shape pendantShape(int number);
constexpr int kPendantShapes = 7;
const char* pendantShapeName(int number);

Shape scaled(const Shape& shape, float factor);
Shape shifted(const Shape& shape, float du, float dv);
Shape unite(std::vector<Shape> shapes);
Shape subtract(const Shape& shape, const Shape& hole);
// The band between the shape and the shape shrunk by `thickness` (of the unit square).
Shape ring(const Shape& shape, float thickness);

// Fills the shape, laid over the square (x, y, size) of the canvas (y down), with 4x4 samples
// a pixel for smooth edges.
void fillShape(Canvas& canvas, const Shape& shape, RectF square, Rgba color);
// The fraction of a pixel's samples inside the shape.
float coverage(const Shape& shape, RectF square, int x, int y);

}  // namespace headpiece
}  // namespace contentgen
