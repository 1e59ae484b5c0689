/*
 * Builds particle definitions and their textures in memory, so a test needs no asset files. The
 * map from fountain() goes through plist() to become XML text. The byte vector from tinyTiff() can
 * be passed to gzip() and then to base64(), which gives text short enough to sit in a map value.
 * writeTemp() is the one step that touches the disk. The functions are inline, so several test
 * sources can include them, and they share no changing state.
 */
#pragma once

#include <zlib.h>

#include <map>
#include <string>
#include <vector>

#include "support/ScopedTempDir.h"

namespace particle_test {

inline std::string plist(const std::map<std::string, std::string>& values) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, value] : values) {
        xml += "  <key>" + key + "</key>";
        // The first character alone picks the element: "-50" and "10" become real, while "" and
        // ".5" become string. The two boolean words are tested first because a plist boolean is an
        // empty element with no text.
        if (value == "true" || value == "false") {
            xml += "<" + value + "/>\n";
        } else if (!value.empty() &&
                   (std::isdigit(static_cast<unsigned char>(value[0])) || value[0] == '-')) {
            xml += "<real>" + value + "</real>\n";
        } else {
            xml += "<string>" + value + "</string>\n";
        }
    }
    return xml + "</dict>\n</plist>\n";
}

// A fountain: 10 particles living 1 s each, so one is born every 0.1 s.
inline std::map<std::string, std::string> fountain() {
    return {{"maxParticles", "10"},
            {"duration", "-1"},
            {"emitterType", "0"},
            {"particleLifespan", "1"},
            {"angle", "90"},
            {"speed", "100"},
            {"startParticleSize", "8"},
            {"finishParticleSize", "2"},
            {"startColorRed", "1"},
            {"startColorAlpha", "1"},
            {"finishColorAlpha", "0"},
            {"gravityx", "0"},
            {"gravityy", "-50"},
            {"blendFuncSource", "770"},
            {"blendFuncDestination", "1"},
            {"sourcePositionVariancex", "4"}};
}

inline std::vector<unsigned char> gzip(const std::vector<unsigned char>& data) {
    z_stream stream{};
    // Window bits of 15 give the largest window, and adding 16 makes zlib write a gzip header and
    // trailer instead of the zlib ones.
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // deflateBound() needs the initialised stream. A buffer of at least that size lets the single
    // Z_FINISH call below take all the input, with no loop for more output.
    std::vector<unsigned char> out(deflateBound(&stream, data.size()) + 32);
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// A baseline TIFF as the particle editor writes one: uncompressed RGBA, 8 bits a sample, one
// strip, unassociated alpha; laid out by hand from the TIFF 6.0 baseline rules.
inline std::vector<unsigned char> tinyTiff(uint32_t width, uint32_t height,
                                           const std::vector<unsigned char>& rgba) {
    std::vector<unsigned char> out = {'I', 'I', 42, 0};
    const auto u16 = [&](uint32_t v) {
        out.push_back(v & 255);
        out.push_back((v >> 8) & 255);
    };
    const auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back((v >> (8 * i)) & 255);
    };
    constexpr uint16_t kShort = 3, kLong = 4, kEntries = 11;
    const uint32_t directory = 8;
    // Offsets count from the start of the file: 8 header bytes, a 2-byte entry count, 11 entries
    // of 12 bytes and a 4-byte next-directory offset put this at 146, and the pixels at 154.
    // Adding an entry means raising kEntries, or both offsets point to the wrong place.
    const uint32_t bitsAt = directory + 2 + kEntries * 12 + 4;
    const uint32_t pixelsAt = bitsAt + 8;
    const auto entry = [&](uint16_t tag, uint16_t type, uint32_t count, uint32_t value) {
        u16(tag);
        u16(type);
        u32(count);
        // The value field is 4 bytes wide. A lone short fills the first two and is padded; four
        // shorts do not fit, so that entry holds their offset instead.
        if (type == kShort && count == 1) {
            u16(value);
            u16(0);
        } else {
            u32(value);
        }
    };
    u32(directory);
    u16(kEntries);
    // TIFF wants entries in ascending tag order, so a new one goes in by its number.
    entry(256, kLong, 1, width);               // ImageWidth
    entry(257, kLong, 1, height);              // ImageLength
    entry(258, kShort, 4, bitsAt);             // BitsPerSample: 8, 8, 8, 8
    entry(259, kShort, 1, 1);                  // Compression: none
    entry(262, kShort, 1, 2);                  // PhotometricInterpretation: RGB
    entry(273, kLong, 1, pixelsAt);            // StripOffsets
    entry(277, kShort, 1, 4);                  // SamplesPerPixel
    entry(278, kLong, 1, height);              // RowsPerStrip
    entry(279, kLong, 1, width * height * 4);  // StripByteCounts
    entry(284, kShort, 1, 1);                  // PlanarConfiguration: chunky
    entry(338, kShort, 1, 2);                  // ExtraSamples: unassociated alpha
    u32(0);                                    // no next directory
    for (int i = 0; i < 4; ++i)
        u16(8);
    out.insert(out.end(), rgba.begin(), rgba.end());
    return out;
}

inline std::string base64(const std::vector<unsigned char>& data) {
    static const char* table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap round for unsigned sizes below 2.
    for (; i + 2 < data.size(); i += 3) {
        const unsigned n = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
        for (int s = 18; s >= 0; s -= 6)
            out += table[(n >> s) & 63];
    }
    // One byte left over gives two characters and "==", so 77 becomes "TQ=="; two give three
    // characters and "=". Empty input matches neither case and returns "".
    if (i + 1 == data.size()) {
        const unsigned n = data[i] << 16;
        out += table[(n >> 18) & 63];
        out += table[(n >> 12) & 63];
        out += "==";
    } else if (i + 2 == data.size()) {
        const unsigned n = (data[i] << 16) | (data[i + 1] << 8);
        out += table[(n >> 18) & 63];
        out += table[(n >> 12) & 63];
        out += table[(n >> 6) & 63];
        out += '=';
    }
    return out;
}

inline std::string writeTemp(const std::string& name, const std::string& text) {
    return testsupport::processTempDir().write(name, text);
}

}  // namespace particle_test
