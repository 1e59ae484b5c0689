#pragma once

#include <string>

#include "engine/math/Vec2.h"

namespace engine {

// The engine's point text, as tables and layouts write points: "{x,y}", two numbers between
// braces separated by a comma, with spaces allowed around each part ("{0.5,0.2}",
// "{ 12 , -3.5 }").
//
// False, leaving `out` as it was, for anything else: a missing brace, one or three numbers,
// text after the closing brace, a number that is not finite.
bool parsePoint(const std::string& text, Vec2& out);

// The point the text gives, or (0, 0) when it does not parse.
Vec2 pointFromString(const std::string& text);

}  // namespace engine
