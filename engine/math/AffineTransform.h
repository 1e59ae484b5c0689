#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace engine {

// 2D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
    float tx = 0.0f, ty = 0.0f;

    constexpr AffineTransform() = default;
    constexpr AffineTransform(float aa, float bb, float cc, float dd, float x, float y)
        : a(aa), b(bb), c(cc), d(dd), tx(x), ty(y) {}

    constexpr Vec2 apply(const Vec2& p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    // Applies only the linear part (for directions and offsets).
    constexpr Vec2 applyToVector(const Vec2& v) const {
        return {a * v.x + c * v.y, b * v.x + d * v.y};
    }
    // The axis-aligned box around the transformed rectangle.
    Rect applyToRect(const Rect& rect) const;

    // `first` then `then`: concat(first, then).apply(p) == then.apply(first.apply(p)).
    static AffineTransform concat(const AffineTransform& first, const AffineTransform& then);
    AffineTransform invert() const;
    constexpr bool operator==(const AffineTransform& o) const {
        return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
    }
    constexpr bool operator!=(const AffineTransform& o) const { return !(*this == o); }

    static AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static AffineTransform scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Clockwise by `degrees`, as node rotation.
    static AffineTransform rotation(float degrees);

    static const AffineTransform IDENTITY;
};

inline constexpr AffineTransform AffineTransform::IDENTITY{1, 0, 0, 1, 0, 0};

}  // namespace engine
