/*
 * Loads fonts through FreeType and shares them by name and pixel size, rendering glyphs only when
 * first asked for. get() finds a live face or builds one from the file's bytes; glyph() then fills
 * a per-face cache with 8-bit coverage bitmaps. FreeType measures in 1/64 pixel here, so metrics
 * are converted to whole pixels on the way out.
 */
#include "engine/render/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <unordered_map>
#include <utility>

#include "engine/base/Log.h"
#include "engine/render/AssetFiles.h"

namespace engine {
namespace {

FT_Library library() {
    // Started once; a failure is remembered as null and not tried again.
    static FT_Library instance = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) {
            log("FontFace: FreeType does not start");
            return static_cast<FT_Library>(nullptr);
        }
        return lib;
    }();
    return instance;
}

}  // namespace

struct FontFace::Impl {
    // FreeType does not copy this buffer, so it must stay alive and unmoved as long as the face.
    std::vector<unsigned char> fileBytes;  // FreeType reads the face from here
    FT_Face face = nullptr;
    std::unordered_map<uint32_t, Glyph> glyphs;
};

std::shared_ptr<FontFace> FontFace::get(const std::string& path, int pixelSize) {
    // Weak pointers let a face die with its last user; an expired entry is replaced on the next
    // request.
    static std::map<std::pair<std::string, int>, std::weak_ptr<FontFace>> faces;
    const std::string name = path.empty() ? kDefaultFontPath : path;
    if (pixelSize <= 0) {
        log("FontFace: bad size %d for '%s'", pixelSize, name.c_str());
        return nullptr;
    }
    const auto key = std::make_pair(name, pixelSize);
    if (auto existing = faces[key].lock()) return existing;

    FT_Library lib = library();
    if (!lib) return nullptr;
    auto impl = std::make_unique<Impl>();
    impl->fileBytes = render_files::readAll(name);
    if (impl->fileBytes.empty()) {
        log("FontFace: font '%s' not found", name.c_str());
        return nullptr;
    }
    if (FT_New_Memory_Face(lib, impl->fileBytes.data(),
                           static_cast<FT_Long>(impl->fileBytes.size()), 0, &impl->face) != 0) {
        log("FontFace: '%s' is not a font FreeType reads", name.c_str());
        return nullptr;
    }
    // A width of 0 tells FreeType to use the same value as the height.
    FT_Set_Pixel_Sizes(impl->face, 0, static_cast<FT_UInt>(pixelSize));
    std::shared_ptr<FontFace> face(new FontFace());
    const FT_Size_Metrics& metrics = impl->face->size->metrics;
    // Rounded outwards so that glyphs fit: an ascender of 800 (12.5 pixels) gives 13, a descender
    // of -200 (-3.125) gives -4.
    face->_ascender = static_cast<int>((metrics.ascender + 63) >> 6);
    face->_descender = static_cast<int>(metrics.descender >> 6);
    face->_lineHeight = static_cast<int>((metrics.height + 63) >> 6);
    face->_pixelSize = pixelSize;
    face->_impl = std::move(impl);
    faces[key] = face;
    return face;
}

FontFace::~FontFace() {
    // Runs before _impl is destroyed, so the font bytes are still there while FreeType closes the
    // face.
    if (_impl && _impl->face) FT_Done_Face(_impl->face);
}

const FontFace::Glyph& FontFace::glyph(uint32_t codepoint) {
    auto found = _impl->glyphs.find(codepoint);
    if (found != _impl->glyphs.end()) return found->second;
    // Inserted before loading, so a character that fails is cached as an empty glyph with no
    // advance. References to unordered_map values survive later insertions, so returned glyphs
    // stay valid while the face lives.
    Glyph& glyph = _impl->glyphs[codepoint];
    FT_Face face = _impl->face;
    if (FT_Load_Char(face, codepoint, FT_LOAD_RENDER) != 0) return glyph;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    // Rounded to the nearest pixel: 600 (9.375) gives 9, 608 (9.5) gives 10.
    glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    glyph.coverage.resize(static_cast<size_t>(glyph.width) * glyph.height);
    for (int row = 0; row < glyph.height; ++row) {
        // Rows in FreeType's bitmap may be padded, so they are copied one by one into a tightly
        // packed array. The copy is needed because the next load reuses the slot.
        const unsigned char* source = bitmap.buffer + row * bitmap.pitch;
        std::copy(source, source + glyph.width, glyph.coverage.begin() + row * glyph.width);
    }
    return glyph;
}

int FontFace::kerning(uint32_t left, uint32_t right) const {
    FT_Face face = _impl->face;
    if (!FT_HAS_KERNING(face)) return 0;
    FT_Vector delta{};
    FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right),
                   FT_KERNING_DEFAULT, &delta);
    return static_cast<int>(delta.x >> 6);
}

}  // namespace engine
