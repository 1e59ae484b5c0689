/*
 * Turns base64 text into picture bytes: decodeTextureImageData decodes the text, looks at the
 * first two bytes and inflates the rest only when they form a gzip or zlib header. Other bytes are
 * handed over as they are, so a plain picture needs no marking. Nothing is kept between calls.
 */
#include "engine/particles/ParticleTextureData.h"

#include <zlib.h>

namespace engine {

namespace {

int base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool isSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

bool inflateAll(const std::vector<unsigned char>& in, std::vector<unsigned char>& out) {
    z_stream stream{};
    // 15 + 32: accept both gzip and zlib headers.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) return false;
    stream.next_in = const_cast<Bytef*>(in.data());
    stream.avail_in = static_cast<uInt>(in.size());
    unsigned char chunk[16384];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = chunk;
        stream.avail_out = sizeof(chunk);
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) break;
        out.insert(out.end(), chunk, chunk + (sizeof(chunk) - stream.avail_out));
        // Input used up with room left in the chunk means the stream stopped before its end
        // marker, which gives false. A full chunk may still have output waiting, so the loop goes
        // on.
        if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) break;
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END;
}

}  // namespace

bool decodeBase64(const std::string& text, std::vector<unsigned char>& bytes) {
    bytes.clear();
    unsigned buffer = 0;
    int bits = 0;
    int padding = 0;
    for (char c : text) {
        if (isSpace(c)) continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        const int value = base64Value(c);
        if (value < 0 || padding > 0) return false;
        // Older bits shift out at the top unused. For "TWFu", T (19) and W (22) make 12 bits: 0x4D
        // goes out and 4 bits wait for F.
        buffer = (buffer << 6) | static_cast<unsigned>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<unsigned char>((buffer >> bits) & 0xFF));
        }
    }
    return padding <= 2 && !bytes.empty();
}

bool decodeTextureImageData(const std::string& base64, std::vector<unsigned char>& picture) {
    std::vector<unsigned char> bytes;
    if (!decodeBase64(base64, bytes)) return false;
    const bool gzip = bytes.size() > 2 && bytes[0] == 0x1f && bytes[1] == 0x8b;
    // The two bytes, read as one big-endian number, must divide by 31: 0x78 0x9C is 30876, which
    // is 31 * 996.
    const bool zlib =
        bytes.size() > 2 && (bytes[0] & 0x0f) == 8 && ((bytes[0] << 8) | bytes[1]) % 31 == 0;
    if (!gzip && !zlib) {
        picture = std::move(bytes);
        return true;
    }
    picture.clear();
    return inflateAll(bytes, picture);
}

}  // namespace engine
