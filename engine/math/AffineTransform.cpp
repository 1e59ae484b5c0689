/*
 * Implements the parts of the 2D affine map that need more than a line: bounding boxes,
 * composition, inversion and rotation.
 */
#include "engine/math/AffineTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/math/MathUtil.h"

namespace engine {

Rect AffineTransform::applyToRect(const Rect& rect) const {
    // All four corners are needed, because under rotation or skew any of them can become an
    // extreme. A 2 by 1 rectangle at the origin turned by 90 degrees becomes {0, -2, 1, 2}, within
    // rounding.
    const Vec2 corners[4] = {
        apply({rect.getMinX(), rect.getMinY()}), apply({rect.getMaxX(), rect.getMinY()}),
        apply({rect.getMinX(), rect.getMaxY()}), apply({rect.getMaxX(), rect.getMaxY()})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

AffineTransform AffineTransform::concat(const AffineTransform& t1, const AffineTransform& t2) {
    return {t1.a * t2.a + t1.b * t2.c,           t1.a * t2.b + t1.b * t2.d,
            t1.c * t2.a + t1.d * t2.c,           t1.c * t2.b + t1.d * t2.d,
            t1.tx * t2.a + t1.ty * t2.c + t2.tx, t1.tx * t2.b + t1.ty * t2.d + t2.ty};
}

AffineTransform AffineTransform::invert() const {
    const float determinant = a * d - b * c;
    // A map that flattens the plane has no inverse; callers get the identity and no error.
    if (determinant == 0.0f) return IDENTITY;
    const float inv = 1.0f / determinant;
    return {inv * d, -inv * b, -inv * c, inv * a, inv * (c * ty - d * tx), inv * (b * tx - a * ty)};
}

AffineTransform AffineTransform::rotation(float degrees) {
    // Negated because a positive angle in this matrix turns counterclockwise with y up.
    const float radians = -degreesToRadians(degrees);
    const float cs = std::cos(radians);
    const float sn = std::sin(radians);
    return {cs, sn, -sn, cs, 0, 0};
}

}  // namespace engine
