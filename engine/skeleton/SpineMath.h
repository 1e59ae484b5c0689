/*
 * Lets skeleton code work in degrees on top of the radian functions of <cmath>; atan2Degrees takes
 * y first and returns -180 to 180.
 */
#pragma once

#include <cmath>

namespace engine {
namespace spine {

constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;
constexpr float kRadiansToDegrees = 180.0f / 3.14159265358979323846f;

inline float cosDegrees(float degrees) {
    return std::cos(degrees * kDegreesToRadians);
}
inline float sinDegrees(float degrees) {
    return std::sin(degrees * kDegreesToRadians);
}
inline float atan2Degrees(float y, float x) {
    return std::atan2(y, x) * kRadiansToDegrees;
}

}  // namespace spine
}  // namespace engine
