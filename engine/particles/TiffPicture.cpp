#include "engine/particles/TiffPicture.h"

#include <tiffio.h>

#include <algorithm>
#include <cstring>
#include <mutex>

#include "engine/render/Image.h"

namespace engine {
namespace {

// libtiff reads through these from a block of memory.
struct MemoryFile {
    const unsigned char* data;
    toff_t length;
    toff_t position;
};

tsize_t readMemory(thandle_t handle, tdata_t buffer, tsize_t size) {
    auto* file = static_cast<MemoryFile*>(handle);
    if (size <= 0 || file->position >= file->length) return 0;
    const toff_t count = std::min<toff_t>(static_cast<toff_t>(size), file->length - file->position);
    std::memcpy(buffer, file->data + file->position, static_cast<size_t>(count));
    file->position += count;
    return static_cast<tsize_t>(count);
}

tsize_t writeNothing(thandle_t, tdata_t, tsize_t) {
    return 0;
}

toff_t seekMemory(thandle_t handle, toff_t offset, int whence) {
    auto* file = static_cast<MemoryFile*>(handle);
    toff_t base = 0;
    if (whence == SEEK_CUR) base = file->position;
    if (whence == SEEK_END) base = file->length;
    const toff_t target = base + offset;
    // Offsets are unsigned: a seek before the start wraps round and is refused like one past
    // the end.
    if (target > file->length) return static_cast<toff_t>(-1);
    file->position = target;
    return target;
}

int closeNothing(thandle_t) {
    return 0;
}

toff_t sizeOf(thandle_t handle) {
    return static_cast<MemoryFile*>(handle)->length;
}

int mapNothing(thandle_t, tdata_t*, toff_t*) {
    return 0;
}

void unmapNothing(thandle_t, tdata_t, toff_t) {}

// libtiff would print its complaints to the terminal; a failed picture is reported by the
// caller in one log line instead.
void silenceLibtiff() {
    static std::once_flag once;
    std::call_once(once, [] {
        TIFFSetErrorHandler(nullptr);
        TIFFSetWarningHandler(nullptr);
    });
}

// libtiff hands every pixel packed (A B G R from the high byte down) with its colour
// multiplied by its alpha; images keep straight colour, which the texture multiplies itself.
void unpackStraight(uint32_t packed, unsigned char* out) {
    const unsigned alpha = TIFFGetA(packed);
    const unsigned colour[3] = {TIFFGetR(packed), TIFFGetG(packed), TIFFGetB(packed)};
    for (int c = 0; c < 3; ++c) {
        unsigned value = colour[c];
        if (alpha > 0 && alpha < 255) value = std::min(255u, (value * 255 + alpha / 2) / alpha);
        out[c] = static_cast<unsigned char>(value);
    }
    out[3] = static_cast<unsigned char>(alpha);
}

}  // namespace

bool looksLikeTiff(const unsigned char* data, std::size_t length) {
    if (!data || length < 4) return false;
    return (data[0] == 'I' && data[1] == 'I' && data[2] == 42 && data[3] == 0) ||
           (data[0] == 'M' && data[1] == 'M' && data[2] == 0 && data[3] == 42);
}

bool decodeTiff(const unsigned char* data, std::size_t length, Image& image) {
    if (!looksLikeTiff(data, length)) return false;
    silenceLibtiff();
    MemoryFile file{data, static_cast<toff_t>(length), 0};
    TIFF* tiff = TIFFClientOpen("particle picture", "rm", &file, readMemory, writeNothing,
                                seekMemory, closeNothing, sizeOf, mapNothing, unmapNothing);
    if (!tiff) return false;
    uint32_t width = 0, height = 0;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
    bool decoded = false;
    if (width > 0 && height > 0 && width <= kMaxTiffSide && height <= kMaxTiffSide) {
        std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
        if (TIFFReadRGBAImageOriented(tiff, width, height, pixels.data(), ORIENTATION_TOPLEFT, 0)) {
            std::vector<unsigned char> rgba(pixels.size() * 4);
            for (size_t i = 0; i < pixels.size(); ++i)
                unpackStraight(pixels[i], &rgba[i * 4]);
            decoded = image.initWithRawData(rgba.data(), rgba.size(), static_cast<int>(width),
                                            static_cast<int>(height), PixelFormat::RGBA8888);
        }
    }
    TIFFClose(tiff);
    return decoded;
}

}  // namespace engine
