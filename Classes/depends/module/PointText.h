#pragma once

#include <optional>
#include <string>

#include "engine/math/Vec2.h"

// The engine's point text "{x,y}" (for example "{0.5,0.2}"): braces around two numbers
// separated by a comma, spaces allowed around each part. Nothing when the text is no point.
std::optional<engine::Vec2> parsePointText(const std::string& text);
