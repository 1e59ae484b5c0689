/*
 * Decodes, converts and writes pictures as one tightly packed pixel vector with its size and
 * format. Files go through initWithImageData and stb; pixels already in memory go through
 * initWithRawData, which convertedTo also uses to build its result. Both paths reset the image
 * first and set size and format only after the pixels are in place, so a failure leaves an empty
 * image. Saving converts to the wanted layout and hands the rows to stb's PNG writer.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/render/AssetFiles.h"

// The engine's own copy of stb, kept static so a program that links another copy (the asset
// generator) never meets two definitions.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace engine {

bool Image::initWithImageFile(const std::string& name) {
    const std::vector<unsigned char> bytes = render_files::readAll(name);
    if (bytes.empty()) {
        *this = Image();
        log("Image: cannot read '%s'", name.c_str());
        return false;
    }
    return initWithImageData(bytes.data(), bytes.size(), name);
}

bool Image::initWithImageData(const unsigned char* data, size_t length, const std::string& what) {
    *this = Image();
    // stb takes the length as an int, so anything above INT32_MAX is refused before the cast
    // below.
    if (!data || length == 0 || length > static_cast<size_t>(INT32_MAX)) {
        log("Image: no bytes to decode in %s", what.c_str());
        return false;
    }
    int width = 0, height = 0, channels = 0;
    const int len = static_cast<int>(length);
    // The header is read first because the channel count in it decides which layout to ask the
    // decoder for.
    if (!stbi_info_from_memory(data, len, &width, &height, &channels)) {
        log("Image: cannot decode %s (%s)", what.c_str(), stbi_failure_reason());
        return false;
    }
    // Grey and grey+alpha pictures widen to RGB/RGBA so everything downstream sees two layouts.
    const bool alpha = channels == 2 || channels == 4;
    // Grey (1 channel) becomes 3 and grey+alpha (2 channels) becomes 4.
    const int wanted = alpha ? 4 : 3;
    unsigned char* decoded = stbi_load_from_memory(data, len, &width, &height, &channels, wanted);
    if (!decoded) {
        log("Image: cannot decode %s (%s)", what.c_str(), stbi_failure_reason());
        return false;
    }
    // Sized by `wanted`, not `channels`: stb reports the file's own channel count there even when
    // it has widened the pixels. A 10x10 grey picture gives channels 1 but 300 decoded bytes.
    const size_t size = static_cast<size_t>(width) * height * wanted;
    _pixels.assign(decoded, decoded + size);
    stbi_image_free(decoded);
    _width = width;
    _height = height;
    _format = alpha ? PixelFormat::RGBA8888 : PixelFormat::RGB888;
    return true;
}

// `data` must not point into this image's own pixels, because the reset below drops them before
// the copy.
bool Image::initWithRawData(const unsigned char* data, size_t length, int width, int height,
                            PixelFormat format) {
    *this = Image();
    if (format == PixelFormat::A8) {
        log("Image: alpha-only pixels are not an image layout");
        return false;
    }
    // Negative sizes are clamped to 0 so they cannot turn into huge unsigned values. A 2x2 RGB888
    // picture needs 12 bytes; a longer buffer is accepted and its tail ignored.
    const size_t expected =
        static_cast<size_t>(std::max(width, 0)) * std::max(height, 0) * bytesPerPixel(format);
    if (!data || width <= 0 || height <= 0 || length < expected) {
        log("Image: raw data of %zu bytes does not hold %dx%d pixels", length, width, height);
        return false;
    }
    _pixels.assign(data, data + expected);
    _width = width;
    _height = height;
    _format = format;
    return true;
}

// The result of the load is not passed on, so callers tell a failure by isEmpty().
Image Image::fromFile(const std::string& name) {
    Image image;
    image.initWithImageFile(name);
    return image;
}

Image::Pixel Image::getPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return {};
    // Rows have no padding: in an RGB888 image 4 pixels wide, x 1 and y 2 start at byte (2 * 4 +
    // 1) * 3 = 27.
    const unsigned char* at =
        _pixels.data() + (static_cast<size_t>(y) * _width + x) * getBytesPerPixel();
    return {at[0], at[1], at[2], hasAlpha() ? at[3] : uint8_t(255)};
}

Image Image::convertedTo(PixelFormat format) const {
    // A request for A8 returns the picture unchanged, as an Image does not hold that layout.
    if (format == _format || isEmpty() || format == PixelFormat::A8) return *this;
    const size_t count = static_cast<size_t>(_width) * _height;
    const size_t from = getBytesPerPixel();
    const size_t to = bytesPerPixel(format);
    // Filling with 255 supplies the alpha when going from RGB to RGBA, since the loop copies just
    // the three colour bytes.
    std::vector<unsigned char> pixels(count * to, 255);
    for (size_t i = 0; i < count; ++i) {
        std::memcpy(&pixels[i * to], &_pixels[i * from], 3);
    }
    Image result;
    result.initWithRawData(pixels.data(), pixels.size(), _width, _height, format);
    return result;
}

Image Image::unpremultiplied() const {
    if (_format != PixelFormat::RGBA8888) return *this;
    Image result = *this;
    unsigned char* pixel = result._pixels.data();
    for (size_t i = 0, count = result._pixels.size() / 4; i < count; ++i, pixel += 4) {
        const unsigned alpha = pixel[3];
        for (int c = 0; c < 3; ++c) {
            // Adding alpha / 2 rounds to nearest: colour 64 at alpha 128 gives (16320 + 64) / 128
            // = 128. The cap covers colour greater than alpha, such as 200 at alpha 100, which
            // would give 510.
            pixel[c] = alpha == 0 ? 0
                                  : static_cast<unsigned char>(
                                        std::min(255u, (pixel[c] * 255u + alpha / 2) / alpha));
        }
    }
    return result;
}

void Image::flipVertically() {
    const size_t stride = static_cast<size_t>(_width) * getBytesPerPixel();
    // The middle row of an odd height stays put: with 5 rows, 0 swaps with 4 and 1 with 3. An
    // empty image starts with bottom at -1 and skips the loop.
    for (int top = 0, bottom = _height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(_pixels.begin() + top * stride, _pixels.begin() + (top + 1) * stride,
                         _pixels.begin() + bottom * stride);
    }
}

bool Image::saveToFile(const std::string& path, bool withAlpha) const {
    if (isEmpty()) {
        log("Image: nothing to save to '%s'", path.c_str());
        return false;
    }
    // An RGB888 image is written without alpha even when withAlpha is true.
    const bool keepAlpha = withAlpha && hasAlpha();
    const Image source = convertedTo(keepAlpha ? PixelFormat::RGBA8888 : PixelFormat::RGB888);
    const int channels = keepAlpha ? 4 : 3;
    if (!stbi_write_png(path.c_str(), _width, _height, channels, source.getData(),
                        _width * channels)) {
        log("Image: cannot write '%s'", path.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
