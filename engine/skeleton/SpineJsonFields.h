/*
 * Turns loosely typed JSON values into the numbers, strings, colours and curves of a skeleton. The
 * JSON readers check a value's type before converting it, because get() throws on a mismatch, so a
 * bad field costs its own value and not the whole load. parseCurve builds on asFloat and number,
 * and no helper keeps state between calls.
 */
#pragma once

// Reading the values of Spine JSON files: missing or mistyped values take the fallback.

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/skeleton/Animation.h"
#include "engine/skeleton/Color.h"

namespace engine {
namespace spine {
namespace json_fields {

using Json = nlohmann::json;
inline float asFloat(const Json& value, float fallback) {
    return value.is_number() ? value.get<float>() : fallback;
}

// find() on a value that is not an object gives end(), so a parent of the wrong kind also yields
// the fallback.
inline float number(const Json& object, const char* key, float fallback) {
    const auto it = object.find(key);
    return it != object.end() && it->is_number() ? it->get<float>() : fallback;
}

// A whole number in [low, high]; values outside are clamped (and never overflow a cast).
inline int clampedInt(float value, int low, int high) {
    // Written as a negated test so that NaN lands here and returns low. In between, the cast drops
    // the fraction: 2.9 becomes 2.
    if (!(value >= static_cast<float>(low))) return low;
    if (value >= static_cast<float>(high)) return high;
    return static_cast<int>(value);
}

inline std::string text(const Json& object, const char* key, const std::string& fallback = "") {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : fallback;
}

inline bool flag(const Json& object, const char* key, bool fallback) {
    const auto it = object.find(key);
    return it != object.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

// "RRGGBBAA" (alpha optional).
inline Color parseColor(const std::string& hex) {
    Color color;
    // Channel i reads the two digits at 2 * i. "FF8000" gives r = 1, g = 128 / 255 (about 0.502),
    // b = 0 and, with no fourth pair, a = 1.
    const auto channel = [&](size_t i, float fallback) {
        if (hex.size() < i * 2 + 2) return fallback;
        char* end = nullptr;
        const std::string part = hex.substr(i * 2, 2);
        const long value = std::strtol(part.c_str(), &end, 16);
        return end == part.c_str() + 2 ? value / 255.0f : fallback;
    };
    color.r = channel(0, 1);
    color.g = channel(1, 1);
    color.b = channel(2, 1);
    color.a = channel(3, 1);
    return color;
}

inline std::vector<float> floats(const Json& object, const char* key) {
    std::vector<float> values;
    const auto it = object.find(key);
    if (it == object.end() || !it->is_array()) return values;
    // A bad entry becomes 0 instead of being skipped, so later values keep their indexes.
    for (const auto& v : *it)
        values.push_back(v.is_number() ? v.get<float>() : 0.0f);
    return values;
}

// A key with no curve, or with an array of fewer than four entries, keeps the default Curve.
inline Curve parseCurve(const Json& key) {
    Curve curve;
    const auto it = key.find("curve");
    if (it == key.end()) return curve;
    if (it->is_string() && *it == "stepped") {
        curve.kind = Curve::Kind::Stepped;
    } else if (it->is_array() && it->size() >= 4) {
        curve.kind = Curve::Kind::Bezier;
        curve.cx1 = asFloat((*it)[0], 0);
        curve.cy1 = asFloat((*it)[1], 0);
        curve.cx2 = asFloat((*it)[2], 1);
        curve.cy2 = asFloat((*it)[3], 1);
    } else if (it->is_number()) {
        // Later 3.x files spell the Bezier as curve, c2, c3, c4.
        curve.kind = Curve::Kind::Bezier;
        // With curve 0.25 and c3 0.75 alone, the control points are (0.25, 0) and (0.75, 1).
        curve.cx1 = it->get<float>();
        curve.cy1 = number(key, "c2", 0);
        curve.cx2 = number(key, "c3", 1);
        curve.cy2 = number(key, "c4", 1);
    }
    return curve;
}

}  // namespace json_fields
}  // namespace spine
}  // namespace engine
