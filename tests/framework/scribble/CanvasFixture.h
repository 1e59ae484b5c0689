#pragma once

// Painting canvases on the shared headless GL context: pictures written to a temporary folder,
// canvases read back pixel by pixel.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "depends/component/scribble/ScribbleNode.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "support/GLTestContext.h"
#include "support/LogCapture.h"
#include "support/ScopedTempDir.h"

namespace canvas_test {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

inline std::ostream& operator<<(std::ostream& out, const Rgba& c) {
    return out << "(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}

inline bool near(const Rgba& got, const Rgba& want, int tolerance = 2) {
    return std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
           std::abs(got.b - want.b) <= tolerance && std::abs(got.a - want.a) <= tolerance;
}

constexpr Rgba kClear{0, 0, 0, 0};
constexpr Rgba kOpaqueWhite{255, 255, 255, 255};

class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance()->reset();
        GL_TEST_REQUIRE();
    }
    void TearDown() override {
        engine::Director::getInstance()->reset();
        engine::AutoreleasePool::current().clear();
        engine::TextureCache::getInstance().removeUnusedTextures();
    }

    // A PNG of w x h whose pixel (x, y), y counted from the bottom, is `color(x, y)`.
    std::string picture(const std::string& name, int w, int h,
                        const std::function<Rgba(int, int)>& color) const {
        std::vector<unsigned char> bytes;
        for (int row = 0; row < h; ++row) {
            for (int x = 0; x < w; ++x) {
                const Rgba c = color(x, h - 1 - row);
                bytes.insert(bytes.end(),
                             {static_cast<unsigned char>(c.r), static_cast<unsigned char>(c.g),
                              static_cast<unsigned char>(c.b), static_cast<unsigned char>(c.a)});
            }
        }
        engine::Image image;
        image.initWithRawData(bytes.data(), bytes.size(), w, h, engine::PixelFormat::RGBA8888);
        const std::string path = folder.path() + name;
        EXPECT_TRUE(image.saveToFile(path));
        return path;
    }
    std::string solid(const std::string& name, int w, int h, Rgba c) const {
        return picture(name, w, h, [c](int, int) { return c; });
    }
    // White whose alpha falls from 255 at the centre to 0 at the rim (w / 2 away).
    std::string radialBrush(const std::string& name, int w) const {
        return picture(name, w, w, [w](int x, int y) {
            const float r = std::hypot(x + 0.5f - w / 2.0f, y + 0.5f - w / 2.0f) / (w / 2.0f);
            const int alpha = static_cast<int>(std::lround(255 * std::max(0.0f, 1 - r)));
            return Rgba{255, 255, 255, alpha};
        });
    }

    // A canvas whose node space is the world: its bottom-left corner at the world origin.
    template <typename Canvas>
    Canvas* atOrigin(Canvas* canvas) {
        if (canvas) {
            canvas->setPosition(canvas->getContentSize().width / 2,
                                canvas->getContentSize().height / 2);
        }
        return canvas;
    }

    // The canvas pixel at (x, y) counted from its bottom-left corner.
    static Rgba pixel(ScribbleNode* canvas, int x, int y) {
        const engine::Image image = canvas->getCanvas()->newImage();
        const engine::Image::Pixel p = image.getPixel(x, image.getHeight() - 1 - y);
        return {p.r, p.g, p.b, p.a};
    }

    testsupport::ScopedTempDir folder;
};

}  // namespace canvas_test
