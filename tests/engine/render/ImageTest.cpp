/*
 * Checks image loading, saving, conversion and pixel access without a rendering fixture. Many
 * tests start from gradient, whose channels depend on x and y in different ways, so a swapped
 * axis, row or channel shows up as a wrong value. Files go to the temp folder and are deleted at
 * the end of the test that wrote them. Failed loads are checked for their result, for the state
 * they leave in the image and for the number of lines they log.
 */
#include "engine/render/Image.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "RenderTestUtil.h"
#include "SolidJpeg.h"
#include "engine/base/Log.h"
#include "support/LogCapture.h"

using engine::Image;
using engine::PixelFormat;

namespace {

// The process id keeps test processes that run side by side from overwriting each other's files.
std::string tempPath(const std::string& name) {
    return ::testing::TempDir() + "image_test_" + std::to_string(getpid()) + "_" + name;
}

// Builds rows from y = 0 down, tightly packed, with 3 or 4 bytes per pixel. Red stays in byte
// range up to x = 6 (240) and green up to y = 5 (250); larger images would wrap around and repeat
// values.
Image gradient(int w, int h, PixelFormat format) {
    std::vector<unsigned char> pixels;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            pixels.push_back(static_cast<unsigned char>(x * 40));
            pixels.push_back(static_cast<unsigned char>(y * 50));
            pixels.push_back(static_cast<unsigned char>(100 + x + y));
            if (format == PixelFormat::RGBA8888)
                pixels.push_back(static_cast<unsigned char>(255 - x * 30 - y));
        }
    }
    Image image;
    // This has to be EXPECT: the ASSERT macros return without a value and so cannot be used in a
    // function that returns an image.
    EXPECT_TRUE(image.initWithRawData(pixels.data(), pixels.size(), w, h, format));
    return image;
}

TEST(Image, RawDataIsAddressedTopRowFirst) {
    const Image image = gradient(5, 3, PixelFormat::RGBA8888);
    EXPECT_EQ(image.getWidth(), 5);
    EXPECT_EQ(image.getHeight(), 3);
    EXPECT_EQ(image.getBytesPerPixel(), 4u);
    EXPECT_EQ(image.getBitsPerPixel(), 32u);
    EXPECT_EQ(image.getDataLen(), 5u * 3 * 4);
    // For x = 2 and y = 1 the gradient gives 2 * 40 = 80, 1 * 50 = 50, 100 + 2 + 1 = 103 and alpha
    // 194.
    EXPECT_EQ(image.getPixel(2, 1), (Image::Pixel{80, 50, 103, 255 - 60 - 1}));
    EXPECT_EQ(image.getPixel(5, 0), Image::Pixel{}) << "outside is transparent black";

    const Image rgb = gradient(5, 3, PixelFormat::RGB888);
    EXPECT_FALSE(rgb.hasAlpha());
    EXPECT_EQ(rgb.getBytesPerPixel(), 3u);
    // A format without alpha reports 255, so callers can treat every pixel as RGBA.
    EXPECT_EQ(rgb.getPixel(4, 2), (Image::Pixel{160, 100, 106, 255}));
}

TEST(Image, PngRoundTripKeepsPixelsWithOrWithoutAlpha) {
    const Image rgba = gradient(7, 4, PixelFormat::RGBA8888);
    struct Case {
        const char* name;
        bool withAlpha;
        PixelFormat reloaded;
    };
    for (const Case& c : {Case{"alpha.png", true, PixelFormat::RGBA8888},
                          Case{"opaque.png", false, PixelFormat::RGB888}}) {
        SCOPED_TRACE(c.name);
        const std::string path = tempPath(c.name);
        ASSERT_TRUE(rgba.saveToFile(path, c.withAlpha));
        const Image loaded = Image::fromFile(path);
        ASSERT_FALSE(loaded.isEmpty());
        EXPECT_EQ(loaded.getPixelFormat(), c.reloaded);
        ASSERT_EQ(loaded.getWidth(), 7);
        ASSERT_EQ(loaded.getHeight(), 4);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 7; ++x) {
                Image::Pixel expected = rgba.getPixel(x, y);
                // Saving without alpha drops the channel and leaves the colours alone; they are
                // not multiplied by the alpha that is lost.
                if (!c.withAlpha) expected.a = 255;
                ASSERT_EQ(loaded.getPixel(x, y), expected) << x << "," << y;
            }
        }
        std::remove(path.c_str());
    }
}

TEST(Image, DecodesJpegAsRgb) {
    Image decoded;
    ASSERT_TRUE(decoded.initWithImageData(kSolidJpeg, sizeof(kSolidJpeg), "test jpeg"));
    EXPECT_EQ(decoded.getPixelFormat(), PixelFormat::RGB888);
    EXPECT_EQ(decoded.getWidth(), 8);
    // JPEG is lossy, so the colour is compared with a tolerance of 4, at a pixel away from the
    // border.
    EXPECT_TRUE(render_test::near(decoded.getPixel(4, 4), {200, 40, 90, 255}, 4))
        << decoded.getPixel(4, 4);
}

TEST(Image, ConversionAddsOrDropsAlpha) {
    const Image rgb = gradient(3, 2, PixelFormat::RGB888);
    const Image rgba = rgb.convertedTo(PixelFormat::RGBA8888);
    EXPECT_EQ(rgba.getPixelFormat(), PixelFormat::RGBA8888);
    EXPECT_EQ(rgba.getPixel(2, 1), rgb.getPixel(2, 1));
    const Image back = rgba.convertedTo(PixelFormat::RGB888);
    EXPECT_EQ(back.getDataLen(), rgb.getDataLen());
}

TEST(Image, UnpremultipliedDividesColourByAlpha) {
    struct Case {
        Image::Pixel premultiplied, straight;
    };
    // Each colour channel becomes c * 255 / a, rounded and capped at 255. In the first row 64 *
    // 255 / 128 is 127.5, which rounds up to 128.
    const Case cases[] = {
        {{128, 64, 0, 128}, {255, 128, 0, 128}},  // half-covered red-orange
        {{10, 20, 30, 255}, {10, 20, 30, 255}},   // opaque: unchanged
        {{0, 0, 0, 0}, {0, 0, 0, 0}},             // transparent stays black
        {{9, 9, 9, 0}, {0, 0, 0, 0}},             // stray colour without coverage is dropped
        {{1, 0, 0, 3}, {85, 0, 0, 3}},            // rounded: 1 * 255 / 3
        {{200, 0, 0, 100}, {255, 0, 0, 100}},     // more colour than coverage is clamped
    };
    std::vector<unsigned char> bytes;
    for (const Case& c : cases)
        bytes.insert(bytes.end(),
                     {c.premultiplied.r, c.premultiplied.g, c.premultiplied.b, c.premultiplied.a});
    Image image;
    // All cases go into one image a single row high, so the x position of a pixel is also its case
    // index.
    ASSERT_TRUE(image.initWithRawData(bytes.data(), bytes.size(), int(std::size(cases)), 1,
                                      PixelFormat::RGBA8888));
    const Image straight = image.unpremultiplied();
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(straight.getPixel(int(i), 0), cases[i].straight) << i;
    EXPECT_EQ(image.getPixel(0, 0), cases[0].premultiplied) << "the original is left as it was";

    const Image rgb = gradient(3, 2, PixelFormat::RGB888);
    // Without an alpha channel there is nothing to divide by, so both the format and the pixels
    // come back unchanged.
    const Image same = rgb.unpremultiplied();
    EXPECT_EQ(same.getPixelFormat(), PixelFormat::RGB888);
    EXPECT_EQ(same.getPixel(2, 1), rgb.getPixel(2, 1));
}

TEST(Image, FlipReversesRows) {
    Image image = gradient(2, 3, PixelFormat::RGBA8888);
    // Both pixels are copied before the flip, since it changes the image in place. With three rows
    // the outer two swap and the middle one stays.
    const Image::Pixel top = image.getPixel(1, 0);
    const Image::Pixel bottom = image.getPixel(1, 2);
    image.flipVertically();
    EXPECT_EQ(image.getPixel(1, 0), bottom);
    EXPECT_EQ(image.getPixel(1, 2), top);
}

TEST(Image, BadInputGivesAnEmptyImageAndOneLogLine) {
    const std::string garbagePath = tempPath("garbage.png");
    {
        // The enclosing block closes the stream, so the text is on disk before a case tries to
        // load it.
        std::ofstream out(garbagePath, std::ios::binary);
        out << "certainly not a png";
    }
    struct Case {
        const char* name;
        std::function<bool(Image&)> load;
    };
    // Starts with the PNG signature but ends almost at once, so the decoder has to notice the
    // missing data itself.
    const unsigned char truncatedPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0};
    // Some loaders capture the path and the byte array by reference, so both must be declared
    // before this table and outlive it.
    const Case cases[] = {
        {"missing file", [](Image& i) { return i.initWithImageFile("/nonexistent/none.png"); }},
        {"garbage file", [&](Image& i) { return i.initWithImageFile(garbagePath); }},
        {"truncated bytes",
         [&](Image& i) { return i.initWithImageData(truncatedPng, sizeof(truncatedPng)); }},
        {"short raw data",
         [](Image& i) {
             // A 2x2 RGBA image needs 16 bytes. The length check has to refuse 3, or the copy
             // would read past the array.
             const unsigned char few[3] = {};
             return i.initWithRawData(few, 3, 2, 2, PixelFormat::RGBA8888);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for every case starts the line count at zero, so each failure must log
        // exactly once.
        testsupport::LogCapture log;
        Image image = gradient(2, 2, PixelFormat::RGBA8888);  // a failed load clears it
        EXPECT_FALSE(c.load(image));
        EXPECT_TRUE(image.isEmpty());
        EXPECT_EQ(image.getWidth(), 0);
        EXPECT_EQ(log.lines.size(), 1u);
    }
    // An empty image has no pixels to write, so saving reports failure.
    EXPECT_FALSE(Image().saveToFile(tempPath("empty.png")));
    std::remove(garbagePath.c_str());
}

}  // namespace
