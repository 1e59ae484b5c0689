/*
 * Turns each shape into plain triangles at the moment it is added, and stores them in one list in
 * local coordinates. draw() reads that list without changing it, applies the transform, tint and
 * opacity, and hands the renderer batches small enough for 16-bit indices. Thick lines and
 * outlines are built from drawSegment(), filled polygons and circles from a triangle fan.
 */
#include "engine/render/DrawNode.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

// 21845 triangles use 65535 vertices, so the highest index, 65534, fits in uint16_t.
constexpr size_t kTrianglesPerCommand = 65535 / 3;

uint8_t toByte(float value) {
    // Clamped first, so out-of-range colours saturate instead of wrapping; 0.5 becomes 127.5 and
    // rounds to 128.
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

void DrawNode::addTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color) {
    _vertices.push_back({a, color});
    _vertices.push_back({b, color});
    _vertices.push_back({c, color});
}

void DrawNode::drawTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color) {
    addTriangle(a, b, c, color);
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    const Vec2 a = origin, b(destination.x, origin.y), c = destination, d(origin.x, destination.y);
    addTriangle(a, b, c, color);
    addTriangle(a, c, d, color);
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color,
                        float lineWidth) {
    // Lines are centred on the edges: a rectangle from (0,0) to (10,10) with width 2 covers -1 to
    // 11 on both axes.
    const float h = lineWidth / 2;
    const Vec2 corners[4] = {origin, Vec2(destination.x, origin.y), destination,
                             Vec2(origin.x, destination.y)};
    for (int i = 0; i < 4; ++i)
        drawSegment(corners[i], corners[(i + 1) % 4], h, color);
}

void DrawNode::drawSolidPoly(const std::vector<Vec2>& points, const Color4F& color) {
    // A fan around the first point: five points give three triangles, fewer than three give none.
    // Writing i + 1 < size() rather than i < size() - 1 avoids unsigned wrap-around on an empty
    // list.
    for (size_t i = 1; i + 1 < points.size(); ++i)
        addTriangle(points[0], points[i], points[i + 1], color);
}

void DrawNode::drawPolygon(const std::vector<Vec2>& points, const Color4F& fill, float borderWidth,
                           const Color4F& border) {
    if (fill.a > 0) drawSolidPoly(points, fill);
    if (borderWidth <= 0 || border.a <= 0 || points.size() < 2) return;
    // The modulo joins the last point back to the first, closing the outline.
    for (size_t i = 0; i < points.size(); ++i) {
        drawSegment(points[i], points[(i + 1) % points.size()], borderWidth / 2, border);
    }
}

void DrawNode::drawSolidCircle(const Vec2& centre, float radius, const Color4F& color,
                               int segments) {
    // Fewer than three points enclose no area, so smaller counts are raised to a triangle.
    segments = std::max(segments, 3);
    std::vector<Vec2> points;
    for (int i = 0; i < segments; ++i) {
        const float angle = 2.0f * 3.14159265358979f * i / segments;
        points.emplace_back(centre.x + radius * std::cos(angle),
                            centre.y + radius * std::sin(angle));
    }
    drawSolidPoly(points, color);
}

void DrawNode::drawDot(const Vec2& centre, float radius, const Color4F& color) {
    drawSolidCircle(centre, radius, color, 24);
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float halfWidth,
                           const Color4F& color) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Also guards the division below: coincident end points have no direction and draw nothing.
    if (length <= 0 || halfWidth <= 0) return;
    // Unit direction and normal, scaled by the half width; ends extend by it too.
    const float ux = dx / length * halfWidth, uy = dy / length * halfWidth;
    // From (0,0) to (10,0) with half width 1, (ux, uy) is (1,0), and the corners are (-1,1),
    // (-1,-1), (11,-1) and (11,1).
    const Vec2 a(from.x - ux - uy, from.y - uy + ux);
    const Vec2 b(from.x - ux + uy, from.y - uy - ux);
    const Vec2 c(to.x + ux + uy, to.y + uy - ux);
    const Vec2 d(to.x + ux - uy, to.y + uy + ux);
    addTriangle(a, b, c, color);
    addTriangle(a, c, d, color);
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
    drawSegment(from, to, 0.5f, color);
}

void DrawNode::clear() {
    _vertices.clear();
}

void DrawNode::draw(Renderer& renderer, const AffineTransform& t, uint32_t /*flags*/) {
    if (_vertices.empty()) return;
    const float opacity = getDisplayedOpacity() / 255.0f;
    const Color3B& tint = getDisplayedColor();
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    // The step is a multiple of three, so no triangle is split between two batches.
    for (size_t start = 0; start < _vertices.size(); start += kTrianglesPerCommand * 3) {
        const size_t end = std::min(_vertices.size(), start + kTrianglesPerCommand * 3);
        vertices.clear();
        indices.clear();
        for (size_t i = start; i < end; ++i) {
            const ColoredVertex& source = _vertices[i];
            Vertex v;
            v.x = t.a * source.position.x + t.c * source.position.y + t.tx;
            v.y = t.b * source.position.x + t.d * source.position.y + t.ty;
            // Fades all four channels: opaque red at half opacity and white tint becomes about
            // (128, 0, 0, 128).
            const float alpha = source.color.a * opacity;
            // Premultiplied, to suit the default blend.
            v.r = toByte(source.color.r * tint.r / 255.0f * alpha);
            v.g = toByte(source.color.g * tint.g / 255.0f * alpha);
            v.b = toByte(source.color.b * tint.b / 255.0f * alpha);
            v.a = toByte(alpha);
            // Taken before the push, so it is this vertex's own position; numbering restarts at 0
            // in each batch.
            indices.push_back(static_cast<uint16_t>(vertices.size()));
            vertices.push_back(v);
        }
        renderer.addTriangles(vertices.data(), vertices.size(), indices.data(), indices.size(), 0,
                              _blend, getGlobalZOrder());
    }
}

}  // namespace engine
