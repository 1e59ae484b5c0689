/*
 * Provides pi and the conversions between degrees and radians, in single precision.
 */
#pragma once

namespace engine {

constexpr float kPi = 3.14159265358979323846f;

constexpr float degreesToRadians(float degrees) {
    return degrees * kPi / 180.0f;
}
constexpr float radiansToDegrees(float radians) {
    return radians * 180.0f / kPi;
}

}  // namespace engine
