#pragma once

#include <vector>

#include "engine/core/Node.h"
#include "engine/math/BlendFunc.h"
#include "engine/math/Color.h"
#include "engine/render/RenderTypes.h"

namespace engine {

// Coloured shapes in the node's own space, kept until clear(). Colours are straight (not
// premultiplied); the node's displayed opacity multiplies them.
class DrawNode : public Node {
public:
    ENGINE_CREATE_FUNC(DrawNode)

    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color,
                  float lineWidth = 1.0f);
    // A convex polygon; the border (when borderWidth > 0) straddles the edges.
    void drawPolygon(const std::vector<Vec2>& points, const Color4F& fill, float borderWidth,
                     const Color4F& border);
    void drawSolidPoly(const std::vector<Vec2>& points, const Color4F& color);
    void drawTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color);
    void drawSolidCircle(const Vec2& centre, float radius, const Color4F& color, int segments = 32);
    void drawDot(const Vec2& centre, float radius, const Color4F& color);
    // A thick line with square ends.
    void drawSegment(const Vec2& from, const Vec2& to, float halfWidth, const Color4F& color);
    void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
    void clear();

    void setBlendFunc(const BlendFunc& blend) { _blend = blend; }
    const BlendFunc& getBlendFunc() const { return _blend; }
    size_t getVertexCount() const { return _vertices.size(); }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint32_t flags) override;

protected:
    DrawNode() = default;
    template <typename T, typename... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    struct ColoredVertex {
        Vec2 position;
        Color4F color;
    };
    void addTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color);

    std::vector<ColoredVertex> _vertices;  // three per triangle
    BlendFunc _blend = BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace engine
