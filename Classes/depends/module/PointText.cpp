/*
 * Reads the text from left to right with one cursor, which each helper moves past what it matched;
 * the first mismatch ends the parse.
 */
#include "depends/module/PointText.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace {

void skipSpaces(const char*& p) {
    while (*p && std::isspace(static_cast<unsigned char>(*p)))
        ++p;
}

bool expect(const char*& p, char c) {
    skipSpaces(p);
    if (*p != c) return false;
    ++p;
    return true;
}

bool readNumber(const char*& p, float& out) {
    skipSpaces(p);
    char* end = nullptr;
    const float value = std::strtof(p, &end);
    // strtof also reads "inf" and "nan", and turns "1e99" into infinity, so finiteness is checked
    // separately.
    if (end == p || !std::isfinite(value)) return false;
    out = value;
    p = end;
    return true;
}

}  // namespace

std::optional<engine::Vec2> parsePointText(const std::string& text) {
    const char* p = text.c_str();
    float x = 0.0f;
    float y = 0.0f;
    if (!expect(p, '{') || !readNumber(p, x) || !expect(p, ',') || !readNumber(p, y) ||
        !expect(p, '}')) {
        return std::nullopt;
    }
    skipSpaces(p);
    // Only spaces may follow the brace: "{1,2}x" is no point.
    if (*p != '\0') return std::nullopt;
    return engine::Vec2(x, y);
}
