/*
 * Draws short text onto a Canvas with FreeType. One face is opened at the first call and reused
 * until the program ends; drawLabel sets its pixel size, measures the text, shrinks it if needed,
 * then renders and blends it glyph by glyph. The face holds the current size and the last loaded
 * glyph, so calls must not overlap.
 */
#include "picture_label.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace contentgen {
namespace {

constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// One FreeType library and face for the whole run.
class LabelFont {
public:
    LabelFont() {
        if (FT_Init_FreeType(&library_) != 0) {
            library_ = nullptr;
        } else if (FT_New_Face(library_, kFontPath, 0, &face_) != 0) {
            face_ = nullptr;
        }
        // Covers both failures, since a library that didn't start leaves the face null too.
        if (!face_) std::fprintf(stderr, "contentgen: font %s not loaded; no labels\n", kFontPath);
    }
    ~LabelFont() {
        // The face belongs to the library, so it has to be released first.
        if (face_) FT_Done_Face(face_);
        if (library_) FT_Done_FreeType(library_);
    }
    LabelFont(const LabelFont&) = delete;
    LabelFont& operator=(const LabelFont&) = delete;

    FT_Face face() const { return face_; }

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

FT_Face sharedFace() {
    // Built at the first label, so a missing font is reported once and not for every picture.
    static LabelFont font;
    return font.face();
}

// Labels are ASCII names and short words; anything else is shown as '?'.
unsigned long glyphCode(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 32 && u < 127) ? u : '?';
}

float textWidth(FT_Face face, const std::string& text) {
    float width = 0;
    for (char c : text) {
        if (FT_Load_Char(face, glyphCode(c), FT_LOAD_DEFAULT) == 0) {
            // Advances are in 1/64 pixel.
            width += face->glyph->advance.x / 64.0f;
        }
    }
    return width;
}

void drawGlyph(Canvas& canvas, const FT_Bitmap& bitmap, int left, int top, Rgba color) {
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        for (unsigned col = 0; col < bitmap.width; ++col) {
            // Rows are `pitch` bytes apart, which can be more than the width.
            const uint8_t value = bitmap.buffer[row * bitmap.pitch + col];
            if (value) canvas.blend(left + col, top + row, color, value / 255.0f);
        }
    }
}

}  // namespace

void drawLabel(Canvas& canvas, const std::string& text, float cx, float cy, int pixelSize,
               float maxWidth, Rgba color) {
    FT_Face face = sharedFace();
    if (!face || text.empty()) return;
    int size = std::max(6, pixelSize);
    FT_Set_Pixel_Sizes(face, 0, size);
    const float fullWidth = textWidth(face, text);
    if (fullWidth > maxWidth && maxWidth > 0) {
        // Size 40 with a width of 300 and a limit of 150 becomes 20. Below 6 it stops shrinking,
        // so long text may still exceed the limit.
        size = std::max(6, static_cast<int>(size * maxWidth / fullWidth));
        FT_Set_Pixel_Sizes(face, 0, size);
    }
    const float width = textWidth(face, text);
    const float ascender = face->size->metrics.ascender / 64.0f;
    const float descender = face->size->metrics.descender / 64.0f;
    float penX = cx - width / 2;
    // The descender is negative: with 20 and -5 the baseline lies 7.5 below cy, which centres the
    // line's height on it.
    const float baseline = cy + (ascender + descender) / 2;
    for (char c : text) {
        if (FT_Load_Char(face, glyphCode(c), FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot glyph = face->glyph;
        drawGlyph(canvas, glyph->bitmap, static_cast<int>(std::lround(penX)) + glyph->bitmap_left,
                  static_cast<int>(std::lround(baseline)) - glyph->bitmap_top, color);
        penX += glyph->advance.x / 64.0f;
    }
}

}  // namespace contentgen
