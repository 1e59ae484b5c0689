#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/PixelFormat.h"

namespace engine {

// A picture in memory, rows top first, 8 bits per channel (RGBA8888 or RGB888). A value type:
// copy it, move it, keep it in a container. A failed decode leaves the image empty and logs why.
class Image {
public:
    Image() = default;

    // Decodes PNG or JPEG; `name` goes through FileUtils' search paths.
    bool initWithImageFile(const std::string& name);
    // Decodes PNG or JPEG bytes; `what` names the source in the log line.
    bool initWithImageData(const unsigned char* data, size_t length,
                           const std::string& what = "image data");
    // Takes raw pixels, rows top first, tightly packed.
    bool initWithRawData(const unsigned char* data, size_t length, int width, int height,
                         PixelFormat format);

    static Image fromFile(const std::string& name);

    bool isEmpty() const { return _pixels.empty(); }
    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    PixelFormat getPixelFormat() const { return _format; }
    bool hasAlpha() const { return formatHasAlpha(_format); }
    size_t getBytesPerPixel() const { return bytesPerPixel(_format); }
    size_t getBitsPerPixel() const { return getBytesPerPixel() * 8; }
    const unsigned char* getData() const { return _pixels.data(); }
    unsigned char* getData() { return _pixels.data(); }
    size_t getDataLen() const { return _pixels.size(); }

    struct Pixel {
        uint8_t r = 0, g = 0, b = 0, a = 0;
        bool operator==(const Pixel& o) const {
            return r == o.r && g == o.g && b == o.b && a == o.a;
        }
        bool operator!=(const Pixel& o) const { return !(*this == o); }
    };
    // The pixel in column x of row y counted from the top; alpha 255 for RGB888. Out of range
    // gives a transparent black pixel.
    Pixel getPixel(int x, int y) const;

    // The same picture with the other layout (alpha dropped, or 255 added).
    Image convertedTo(PixelFormat format) const;
    // Rows reversed in place (GL reads rows bottom first).
    void flipVertically();
    // Colour divided by alpha (rounded; fully transparent pixels become transparent black).
    // What a render texture holds is premultiplied, what a picture file holds is not: a
    // texture saved without this comes back darker at its translucent edges. Pictures
    // without alpha are returned as they are.
    Image unpremultiplied() const;

    // Writes a PNG at exactly `path` (no search), with or without the alpha channel.
    bool saveToFile(const std::string& path, bool withAlpha = true) const;

private:
    std::vector<unsigned char> _pixels;
    int _width = 0;
    int _height = 0;
    PixelFormat _format = PixelFormat::RGBA8888;
};

}  // namespace engine
