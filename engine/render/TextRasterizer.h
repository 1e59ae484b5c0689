#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class FontFace;

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// UTF-8 to code points; malformed bytes become U+FFFD.
std::vector<uint32_t> decodeUtf8(const std::string& text);

// Lays out text (explicit line breaks, and word wrapping at maxWidth when above 0) and draws it
// into premultiplied RGBA pixels, top row first.
struct TextBitmap {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;
    int lineCount = 0;
};

struct TextStyle {
    Color4B color = Color4B::WHITE;
    TextHAlignment hAlignment = TextHAlignment::LEFT;
    TextVAlignment vAlignment = TextVAlignment::TOP;
    int maxWidth = 0;   // 0: no wrapping, the bitmap is as wide as the longest line
    int boxHeight = 0;  // 0: as tall as the lines
};

TextBitmap rasterizeText(FontFace& face, const std::string& text, const TextStyle& style);

}  // namespace engine
