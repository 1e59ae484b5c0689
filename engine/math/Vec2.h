/*
 * Supplies the 2D vector arithmetic that Size and the particle drawing code build on. Binary
 * operators and the geometry helpers return new values, while the compound assignments change the
 * object in place and return it for chaining. Equality compares floats exactly; fuzzyEquals takes
 * a tolerance for computed values. The anchor constants are fractions, with (0, 0) at the bottom
 * left and (1, 1) at the top right.
 */
#pragma once

#include <cmath>

namespace engine {

// A point or a displacement in 2D, in points.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    constexpr Vec2 operator+(const Vec2& other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(const Vec2& other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    Vec2& operator+=(const Vec2& other) {
        x += other.x;
        y += other.y;
        return *this;
    }
    Vec2& operator-=(const Vec2& other) {
        x -= other.x;
        y -= other.y;
        return *this;
    }
    Vec2& operator*=(float factor) {
        x *= factor;
        y *= factor;
        return *this;
    }
    constexpr bool operator==(const Vec2& other) const { return x == other.x && y == other.y; }
    constexpr bool operator!=(const Vec2& other) const { return !(*this == other); }

    float length() const { return std::sqrt(x * x + y * y); }
    constexpr float lengthSquared() const { return x * x + y * y; }
    float distance(const Vec2& other) const { return (*this - other).length(); }
    constexpr float dot(const Vec2& other) const { return x * other.x + y * other.y; }
    // Positive when `other` lies counter-clockwise from this vector: (1, 0) with (0, 1) gives 1,
    // and swapping the two gives -1.
    constexpr float cross(const Vec2& other) const { return x * other.y - y * other.x; }
    // The length test avoids dividing by zero, so a zero vector comes back as (0, 0) and not as a
    // unit vector. (3, 4) gives (0.6, 0.8).
    Vec2 getNormalized() const {
        const float len = length();
        return len > 0.0f ? Vec2(x / len, y / len) : Vec2();
    }
    // Angle from the x axis, counter-clockwise, in radians.
    float getAngle() const { return std::atan2(y, x); }
    // Rotated counter-clockwise by `radians` around the origin.
    Vec2 rotated(float radians) const {
        const float c = std::cos(radians);
        const float s = std::sin(radians);
        return {x * c - y * s, x * s + y * c};
    }
    // `alpha` is not clamped. From (0, 0) to (10, 20), 0.25 gives (2.5, 5) and 1.5 overshoots to
    // (15, 30).
    constexpr Vec2 lerp(const Vec2& target, float alpha) const {
        return {x + (target.x - x) * alpha, y + (target.y - y) * alpha};
    }
    // The axes are tested separately, so the accepted area is a square: with a tolerance of 1, (0,
    // 0) and (1, 1) match although they are about 1.41 apart.
    bool fuzzyEquals(const Vec2& other, float tolerance) const {
        return std::fabs(x - other.x) <= tolerance && std::fabs(y - other.y) <= tolerance;
    }

    static const Vec2 ZERO;
    static const Vec2 ONE;
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;
    static const Vec2 ANCHOR_TOP_LEFT;
    static const Vec2 ANCHOR_BOTTOM_RIGHT;
    static const Vec2 ANCHOR_TOP_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_LEFT;
    static const Vec2 ANCHOR_MIDDLE_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_TOP;
    static const Vec2 ANCHOR_MIDDLE_BOTTOM;
};

inline constexpr Vec2 operator*(float factor, const Vec2& v) {
    return v * factor;
}

inline constexpr Vec2 Vec2::ZERO{0.0f, 0.0f};
inline constexpr Vec2 Vec2::ONE{1.0f, 1.0f};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
inline constexpr Vec2 Vec2::ANCHOR_BOTTOM_LEFT{0.0f, 0.0f};
inline constexpr Vec2 Vec2::ANCHOR_TOP_LEFT{0.0f, 1.0f};
inline constexpr Vec2 Vec2::ANCHOR_BOTTOM_RIGHT{1.0f, 0.0f};
inline constexpr Vec2 Vec2::ANCHOR_TOP_RIGHT{1.0f, 1.0f};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE_LEFT{0.0f, 0.5f};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE_RIGHT{1.0f, 0.5f};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE_TOP{0.5f, 1.0f};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE_BOTTOM{0.5f, 0.0f};

}  // namespace engine
