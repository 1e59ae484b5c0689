/*
 * Converts between byte and float color channels.
 */
#include "engine/math/Color.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
uint8_t toByte(float channel) {
    // Clamping comes first, since a value outside 0 to 255 would not survive the cast to a byte.
    // Rounding to nearest turns 0.5 into 128 and lets a byte converted to float come back
    // unchanged.
    const float clamped = std::clamp(channel, 0.0f, 1.0f);
    return static_cast<uint8_t>(std::lround(clamped * 255.0f));
}
}  // namespace

Color3B::Color3B(const Color4B& color) : r(color.r), g(color.g), b(color.b) {}
// Alpha is dropped, not multiplied into the channels.
Color3B::Color3B(const Color4F& color)
    : r(toByte(color.r)), g(toByte(color.g)), b(toByte(color.b)) {}

Color4B::Color4B(const Color4F& color)
    : r(toByte(color.r)), g(toByte(color.g)), b(toByte(color.b)), a(toByte(color.a)) {}

Color4F::Color4F(const Color3B& color, float alpha)
    : r(color.r / 255.0f), g(color.g / 255.0f), b(color.b / 255.0f), a(alpha) {}
Color4F::Color4F(const Color4B& color)
    : r(color.r / 255.0f), g(color.g / 255.0f), b(color.b / 255.0f), a(color.a / 255.0f) {}

}  // namespace engine
