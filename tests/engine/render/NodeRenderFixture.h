/*
 * Gives node tests a renderer, offscreen drawing, temporary pictures and log capture, and cleans
 * up after each test. A test builds a node tree, turns it into an image with drawToImage and reads
 * pixels with at in node coordinates. Files and the log sink are recorded in members, so TearDown
 * can undo them even when a test stops early.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "RenderTestUtil.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "support/GLTestContext.h"

namespace render_test {

// Draws nodes into render textures on the shared headless context.
class NodeRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        GL_TEST_REQUIRE();
        renderer = testsupport::GLTestContext::renderer();
        // The renderer is shared between tests, so leftover commands and counts from an earlier
        // one must not reach this one.
        renderer->discard();
        renderer->resetStats();
    }
    void TearDown() override {
        // The sink captures this, so it must be gone before the fixture object is destroyed.
        engine::setLogSink(nullptr);
        // Objects held only by the pool die here, so raw node pointers from a test are not valid
        // beyond this point.
        engine::AutoreleasePool::current().clear();
        // TearDown also runs when SetUp stopped early, and then there may be no renderer.
        if (testsupport::GLTestContext::renderer()) {
            engine::TextureCache::getInstance().removeAllTextures();
        }
        for (const std::string& path : written)
            std::remove(path.c_str());
    }

    // Draws `node` into a fresh transparent-black render texture and reads it back upright.
    engine::Image drawToImage(engine::Node* node, int w = 64, int h = 64, bool stencil = true) {
        engine::RenderTexture* target =
            engine::RenderTexture::create(w, h, engine::PixelFormat::RGBA8888, stencil);
        EXPECT_NE(target, nullptr);
        // The EXPECT above does not stop the function, so a null target needs its own way out.
        if (!target) return engine::Image();
        // Black with alpha 1 is why untouched pixels match kBlack.
        target->beginWithClear(0, 0, 0, 1, 1, 0);
        target->visitNode(node);
        target->end();
        return target->newImage();
    }
    // Pixel at (x, y) counted from the bottom-left corner, as nodes are placed.
    static engine::Image::Pixel at(const engine::Image& image, int x, int y) {
        // Images store the top row first, so in a 64 pixel high image y = 0 reads row 63.
        return image.getPixel(x, image.getHeight() - 1 - y);
    }

    std::string tempFile(const std::string& name) {
        const std::string path =
            ::testing::TempDir() + "render_" + std::to_string(getpid()) + "_" + name;
        // The path is noted before the file exists, so it is removed even if writing fails
        // halfway.
        written.push_back(path);
        return path;
    }
    // A PNG of raw RGBA rows (top first) in the temp folder; returns its path.
    std::string writePicture(const std::string& name, int w, int h,
                             const std::vector<RGBA>& pixels) {
        std::vector<unsigned char> bytes;
        for (const RGBA& p : pixels) {
            bytes.insert(bytes.end(),
                         {static_cast<unsigned char>(p.r), static_cast<unsigned char>(p.g),
                          static_cast<unsigned char>(p.b), static_cast<unsigned char>(p.a)});
        }
        engine::Image image;
        image.initWithRawData(bytes.data(), bytes.size(), w, h, engine::PixelFormat::RGBA8888);
        const std::string path = tempFile(name);
        EXPECT_TRUE(image.saveToFile(path));
        return path;
    }
    void captureLog() {
        logLines.clear();
        engine::setLogSink([this](const std::string& line) { logLines.push_back(line); });
    }

    engine::Renderer* renderer = nullptr;
    std::vector<std::string> written;
    std::vector<std::string> logLines;
};

constexpr RGBA kRed{255, 0, 0, 255};
constexpr RGBA kGreen{0, 255, 0, 255};
constexpr RGBA kBlue{0, 0, 255, 255};
constexpr RGBA kWhite{255, 255, 255, 255};
constexpr RGBA kBlack{0, 0, 0, 255};

}  // namespace render_test
