/*
 * Parses point text with a cursor that small helpers move forward as each part is accepted.
 */
#include "engine/math/PointText.h"

#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

void skipSpaces(const char*& p) {
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n')
        ++p;
}

bool expect(const char*& p, char wanted) {
    skipSpaces(p);
    if (*p != wanted) return false;
    ++p;
    return true;
}

bool readNumber(const char*& p, float& value) {
    skipSpaces(p);
    char* end = nullptr;
    value = std::strtof(p, &end);
    // When strtof finds no number it leaves end at p. The finite check also rejects "inf", "nan"
    // and values too large for a float.
    if (end == p || !std::isfinite(value)) return false;
    p = end;
    return true;
}

}  // namespace

bool parsePoint(const std::string& text, Vec2& out) {
    const char* p = text.c_str();
    float x = 0;
    float y = 0;
    // Evaluation stops at the first part that fails, and `out` is untouched because x and y are
    // locals.
    if (!expect(p, '{') || !readNumber(p, x) || !expect(p, ',') || !readNumber(p, y) ||
        !expect(p, '}')) {
        return false;
    }
    skipSpaces(p);
    // Text with a NUL inside it stops strtof early; what follows still counts as trailing text.
    if (*p != '\0' || static_cast<size_t>(p - text.c_str()) != text.size()) return false;
    out = Vec2(x, y);
    return true;
}

Vec2 pointFromString(const std::string& text) {
    Vec2 point;
    // The result can be ignored: on failure the point keeps its default value.
    parsePoint(text, point);
    return point;
}

}  // namespace engine
