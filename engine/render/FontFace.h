#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// One TrueType face at one pixel size, through FreeType. Faces are shared: get() hands out
// the same face for the same file and size.
class FontFace {
public:
    static constexpr const char* kDefaultFontPath =
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // Null (and a log line) when the file is missing or is not a font. `path` is a file name
    // found through FileUtils or an absolute path; "" means the default face.
    static std::shared_ptr<FontFace> get(const std::string& path, int pixelSize);
    ~FontFace();

    struct Glyph {
        int width = 0, height = 0;      // bitmap size
        int left = 0, top = 0;          // bitmap offset from the pen (top is up from the baseline)
        int advance = 0;                // pen advance in pixels
        std::vector<uint8_t> coverage;  // rows top first
    };
    const Glyph& glyph(uint32_t codepoint);
    int kerning(uint32_t left, uint32_t right) const;

    int ascender() const { return _ascender; }
    int descender() const { return _descender; }  // negative: below the baseline
    int lineHeight() const { return _lineHeight; }
    int pixelSize() const { return _pixelSize; }

    struct Impl;

private:
    FontFace() = default;
    std::unique_ptr<Impl> _impl;
    int _ascender = 0;
    int _descender = 0;
    int _lineHeight = 0;
    int _pixelSize = 0;
};

}  // namespace engine
