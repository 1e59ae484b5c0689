/*
 * Pairs a width and a height with component-wise arithmetic that returns new values; conversions
 * to and from Vec2 are explicit, so a size cannot silently stand in for a point.
 */
#pragma once

#include "engine/math/Vec2.h"

namespace engine {

struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr explicit Size(const Vec2& v) : width(v.x), height(v.y) {}

    constexpr Size operator+(const Size& other) const {
        return {width + other.width, height + other.height};
    }
    constexpr Size operator-(const Size& other) const {
        return {width - other.width, height - other.height};
    }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    constexpr bool operator==(const Size& other) const {
        return width == other.width && height == other.height;
    }
    constexpr bool operator!=(const Size& other) const { return !(*this == other); }
    constexpr explicit operator Vec2() const { return {width, height}; }

    static const Size ZERO;
};

// Size is incomplete inside its own body, so the constant is only declared there; inline lets
// several sources include this definition.
inline constexpr Size Size::ZERO{0.0f, 0.0f};

}  // namespace engine
