/*
 * Describes a rectangle by origin and size and derives its edges, hit tests and unions from them.
 * The comparisons assume that width and height are not negative, since the maximum edges are
 * origin plus size and nothing here normalizes them.
 */
#pragma once

#include <algorithm>

#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace engine {

// An axis-aligned rectangle: origin is the bottom-left corner (y up).
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMidX() const { return origin.x + size.width * 0.5f; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMidY() const { return origin.y + size.height * 0.5f; }
    constexpr float getMaxY() const { return origin.y + size.height; }

    // Edges count as inside, so a tap on a border still hits.
    constexpr bool containsPoint(const Vec2& p) const {
        // A rectangle of zero size still contains its own origin, while a negative width or height
        // contains no point.
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    constexpr bool intersectsRect(const Rect& other) const {
        // Tests for a gap on either axis and negates it. Strict comparisons make touching edges
        // count: {0, 0, 10, 10} and {10, 0, 5, 5} intersect.
        return !(getMaxX() < other.getMinX() || other.getMaxX() < getMinX() ||
                 getMaxY() < other.getMinY() || other.getMaxY() < getMinY());
    }
    constexpr bool intersects(const Rect& other) const { return intersectsRect(other); }
    // An empty rectangle is not skipped, so its origin still stretches the result: ZERO joined
    // with {5, 5, 1, 1} gives {0, 0, 6, 6}.
    Rect unionWithRect(const Rect& other) const {
        const float minX = std::min(getMinX(), other.getMinX());
        const float minY = std::min(getMinY(), other.getMinY());
        const float maxX = std::max(getMaxX(), other.getMaxX());
        const float maxY = std::max(getMaxY(), other.getMaxY());
        return {minX, minY, maxX - minX, maxY - minY};
    }
    constexpr bool equals(const Rect& other) const {
        return origin == other.origin && size == other.size;
    }
    constexpr bool operator==(const Rect& other) const { return equals(other); }
    constexpr bool operator!=(const Rect& other) const { return !equals(other); }

    static const Rect ZERO;
};

inline constexpr Rect Rect::ZERO{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace engine
