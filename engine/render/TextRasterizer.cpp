/*
 * Turns UTF-8 text into an RGBA bitmap with premultiplied alpha. The text is decoded to code
 * points, split into paragraphs at newlines, wrapped to lines, measured, and then drawn glyph by
 * glyph into a zeroed buffer. Measuring and drawing must add kerning and advances in the same way,
 * or alignment and wrapping would no longer match the picture.
 */
#include "engine/render/TextRasterizer.h"

#include <algorithm>

#include "engine/render/FontFace.h"

namespace engine {
namespace {

constexpr uint32_t kReplacement = 0xFFFD;

using Line = std::vector<uint32_t>;

// Kerning applies between neighbours, never before the first character: advances 10 and 8 with
// kerning -1 give 17.
int lineWidth(FontFace& face, const Line& line) {
    int width = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (i > 0) width += face.kerning(line[i - 1], line[i]);
        width += face.glyph(line[i]).advance;
    }
    return width;
}

// Just these two allow a break; a no-break space (U+00A0) therefore stays inside its word.
bool isSpace(uint32_t c) {
    return c == ' ' || c == '\t';
}

void trimTrailingSpaces(Line& line) {
    while (!line.empty() && isSpace(line.back()))
        line.pop_back();
}

// Greedy wrapping at spaces; a word longer than the width breaks between characters.
std::vector<Line> wrap(FontFace& face, const Line& paragraph, int maxWidth) {
    std::vector<Line> lines;
    // A width of zero or less means no wrapping. An empty paragraph also leaves here, as one empty
    // line, which is how blank lines keep their height.
    if (maxWidth <= 0 || lineWidth(face, paragraph) <= maxWidth) {
        lines.push_back(paragraph);
        return lines;
    }
    Line current;
    size_t i = 0;
    while (i < paragraph.size()) {
        size_t end = i;
        while (end < paragraph.size() && !isSpace(paragraph[end]))
            ++end;
        while (end < paragraph.size() && isSpace(paragraph[end]))
            ++end;
        // A word carries the spaces after it, so the gap is already in place when the next word is
        // appended.
        Line word(paragraph.begin() + i, paragraph.begin() + end);
        Line candidate = current;
        candidate.insert(candidate.end(), word.begin(), word.end());
        // Measured without trailing spaces, so a space hanging over the edge does not push its
        // word to the next line.
        Line trimmed = candidate;
        trimTrailingSpaces(trimmed);
        if (lineWidth(face, trimmed) <= maxWidth) {
            current = std::move(candidate);
        } else if (!current.empty()) {
            trimTrailingSpaces(current);
            lines.push_back(std::move(current));
            // A moved-from vector has no guaranteed content; clearing makes it empty for sure.
            current.clear();
            // `i` has not moved, so the same word is tried again. This cannot loop forever:
            // `current` is now empty, and the next pass either fits the word or breaks it.
            continue;  // the word starts the next line
        } else {
            for (uint32_t c : word) {
                Line next = current;
                next.push_back(c);
                // The emptiness check gives each line at least one character, even if that
                // character alone is too wide. The rest of the word stays in `current` for the
                // next word to join: with every advance 1, no kerning and a width of 5, "abcdefg
                // hi" becomes "abcde" and "fg hi".
                if (!current.empty() && lineWidth(face, next) > maxWidth) {
                    lines.push_back(current);
                    current.clear();
                }
                current.push_back(c);
            }
        }
        i = end;
    }
    trimTrailingSpaces(current);
    // A paragraph of nothing but spaces trims to nothing and still has to yield one line.
    if (!current.empty() || lines.empty()) lines.push_back(std::move(current));
    return lines;
}

}  // namespace

// Malformed input never fails: a byte that cannot start or complete a sequence becomes U+FFFD, and
// decoding resumes at the byte after it.
std::vector<uint32_t> decodeUtf8(const std::string& text) {
    std::vector<uint32_t> out;
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
        const unsigned char lead = s[i];
        int extra = lead < 0x80           ? 0
                    : (lead >> 5) == 0x6  ? 1
                    : (lead >> 4) == 0xE  ? 2
                    : (lead >> 3) == 0x1E ? 3
                                          : -1;
        // The last continuation byte is at i + extra, which must be below n; this keeps the loop
        // below inside the string.
        const bool truncated = extra > 0 && i + static_cast<size_t>(extra) >= n;
        if (extra < 0 || truncated) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three extra
        // bytes. For C3 A9, 0x03 shifted by six and joined with 0x29 gives U+00E9.
        uint32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            if ((s[i + k] & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        if (!ok) {
            out.push_back(kReplacement);
            // Skips the lead byte alone, so the byte that broke the sequence is decoded by itself:
            // C3 41 gives U+FFFD and then 'A'.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

TextBitmap rasterizeText(FontFace& face, const std::string& text, const TextStyle& style) {
    std::vector<Line> lines;
    Line paragraph;
    for (uint32_t c : decodeUtf8(text)) {
        // Dropped so that CRLF line ends behave like LF.
        if (c == '\r') continue;
        if (c == '\n') {
            for (Line& l : wrap(face, paragraph, style.maxWidth))
                lines.push_back(std::move(l));
            paragraph.clear();
        } else {
            paragraph.push_back(c);
        }
    }
    // The last paragraph has no newline to end it. Empty text therefore gives one line, and a
    // trailing newline adds an empty one.
    for (Line& l : wrap(face, paragraph, style.maxWidth))
        lines.push_back(std::move(l));

    std::vector<int> widths;
    int widest = 0;
    for (const Line& line : lines) {
        widths.push_back(lineWidth(face, line));
        widest = std::max(widest, widths.back());
    }
    TextBitmap bitmap;
    bitmap.lineCount = static_cast<int>(lines.size());
    const int textHeight = face.lineHeight() * bitmap.lineCount;
    bitmap.width = style.maxWidth > 0 ? style.maxWidth : widest;
    bitmap.height = style.boxHeight > 0 ? style.boxHeight : textHeight;
    // lineCount and the sizes are already set, but `pixels` stays empty.
    if (bitmap.width <= 0 || bitmap.height <= 0) return bitmap;
    bitmap.pixels.assign(static_cast<size_t>(bitmap.width) * bitmap.height * 4, 0);

    int top = 0;
    // Text taller than its box makes `top` negative: 30 pixels of text in a box of 20 start at -5
    // when centred, losing 5 at each end, and at -10 when aligned to the bottom.
    if (style.vAlignment == TextVAlignment::CENTER) top = (bitmap.height - textHeight) / 2;
    if (style.vAlignment == TextVAlignment::BOTTOM) top = bitmap.height - textHeight;
    const Color4B& color = style.color;
    for (size_t l = 0; l < lines.size(); ++l) {
        int pen = 0;
        if (style.hAlignment == TextHAlignment::CENTER) pen = (bitmap.width - widths[l]) / 2;
        if (style.hAlignment == TextHAlignment::RIGHT) pen = bitmap.width - widths[l];
        const int baseline = top + static_cast<int>(l) * face.lineHeight() + face.ascender();
        for (size_t i = 0; i < lines[l].size(); ++i) {
            if (i > 0) pen += face.kerning(lines[l][i - 1], lines[l][i]);
            const FontFace::Glyph& g = face.glyph(lines[l][i]);
            for (int gy = 0; gy < g.height; ++gy) {
                // g.top is how far the glyph's first row lies above the baseline, and y grows
                // downwards.
                const int y = baseline - g.top + gy;
                if (y < 0 || y >= bitmap.height) continue;
                for (int gx = 0; gx < g.width; ++gx) {
                    const int x = pen + g.left + gx;
                    if (x < 0 || x >= bitmap.width) continue;
                    const unsigned coverage = g.coverage[static_cast<size_t>(gy) * g.width + gx];
                    unsigned char* p =
                        &bitmap.pixels[(static_cast<size_t>(y) * bitmap.width + x) * 4];
                    // Taking the larger alpha keeps a glyph's empty or faint pixels from wiping
                    // out a neighbour they overlap. The colour is then rebuilt from that alpha, so
                    // it stays premultiplied: red 200 at alpha 128 is stored as 100.
                    const unsigned alpha = std::max<unsigned>(p[3], coverage * color.a / 255);
                    p[0] = static_cast<unsigned char>(color.r * alpha / 255);
                    p[1] = static_cast<unsigned char>(color.g * alpha / 255);
                    p[2] = static_cast<unsigned char>(color.b * alpha / 255);
                    p[3] = static_cast<unsigned char>(alpha);
                }
            }
            pen += g.advance;
        }
    }
    return bitmap;
}

}  // namespace engine
