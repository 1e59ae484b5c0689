/*
 * Checks how the texture cache shares textures by key, adds up their bytes and lets them go, and
 * how a texture reports its filters and its premultiplied flag. The cache is a process-wide
 * singleton, so the fixture empties it before and after each test; the expected counts and byte
 * totals rely on that. Test pictures are plain one-colour images, written as PNG files or passed
 * straight from memory.
 */
#include "engine/render/TextureCache.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"
#include "support/GLTestContext.h"
#include "support/LogCapture.h"

using engine::Image;
using engine::Texture2D;
using engine::TextureCache;

namespace {

Image solid(int w, int h, unsigned char r, unsigned char a) {
    std::vector<unsigned char> pixels;
    for (int i = 0; i < w * h; ++i)
        pixels.insert(pixels.end(), {r, 10, 20, a});
    Image image;
    image.initWithRawData(pixels.data(), pixels.size(), w, h, engine::PixelFormat::RGBA8888);
    return image;
}

class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        GL_TEST_REQUIRE();
        TextureCache::getInstance().removeAllTextures();
        // The process id keeps test processes that run side by side from writing the same files.
        dir = ::testing::TempDir() + "texcache_" + std::to_string(getpid()) + "_";
    }
    void TearDown() override {
        // TearDown also runs after a skipped or failed SetUp, so the cache is touched only when
        // there is a renderer.
        if (testsupport::GLTestContext::renderer()) TextureCache::getInstance().removeAllTextures();
        for (const std::string& path : written)
            std::remove(path.c_str());
    }
    std::string writePng(const std::string& name, const Image& image) {
        const std::string path = dir + name;
        // EXPECT, because the ASSERT macros cannot be used in a function that returns a value.
        EXPECT_TRUE(image.saveToFile(path));
        written.push_back(path);
        return path;
    }
    std::string dir;
    std::vector<std::string> written;
};

TEST_F(TextureCacheTest, SharesATextureByPathAndCountsItsBytes) {
    TextureCache& cache = TextureCache::getInstance();
    const std::string a = writePng("a.png", solid(16, 8, 200, 255));
    const std::string b = writePng("b.png", solid(4, 4, 10, 128));
    Texture2D* first = cache.addImage(a);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache.addImage(a), first);
    EXPECT_EQ(cache.getTextureForKey(a), first);
    EXPECT_EQ(first->getPixelsWide(), 16);
    EXPECT_EQ(first->getPixelsHigh(), 8);
    EXPECT_TRUE(first->hasPremultipliedAlpha());
    Texture2D* second = cache.addImage(b);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(cache.getTextureCount(), 2u);
    // Four bytes a pixel: 16 * 8 * 4 = 512 and 4 * 4 * 4 = 64, 576 together; removing the first
    // leaves 64.
    EXPECT_EQ(cache.getTotalTextureBytes(), 16u * 8 * 4 + 4u * 4 * 4);

    cache.removeTextureForKey(a);
    EXPECT_EQ(cache.getTextureForKey(a), nullptr);
    EXPECT_EQ(cache.getTotalTextureBytes(), 4u * 4 * 4);
}

TEST_F(TextureCacheTest, PurgeDropsOnlyTexturesNobodyElseHolds) {
    TextureCache& cache = TextureCache::getInstance();
    Texture2D* kept = cache.addImage(solid(8, 8, 1, 255), "kept");
    Texture2D* dropped = cache.addImage(solid(32, 32, 2, 255), "dropped");
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(dropped, nullptr);
    // The 1x1 picture is ignored because its key is taken; the 256 bytes counted below are still
    // those of the 8x8 one.
    EXPECT_EQ(cache.addImage(solid(1, 1, 3, 255), "kept"), kept) << "an existing key wins";
    kept->retain();  // as a sprite would
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.getTextureForKey("kept"), kept);
    EXPECT_EQ(cache.getTextureForKey("dropped"), nullptr);
    EXPECT_EQ(cache.getTotalTextureBytes(), 8u * 8 * 4);
    // Once this reference is gone only the cache holds the texture, so the next purge drops it and
    // the pointer must not be used again.
    kept->release();
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.getTextureCount(), 0u);
    EXPECT_EQ(cache.getTotalTextureBytes(), 0u);
}

TEST_F(TextureCacheTest, MissingOrBrokenPicturesGiveNullAndALogLine) {
    testsupport::LogCapture log;
    EXPECT_EQ(TextureCache::getInstance().addImage("no/such/picture.png"), nullptr);
    EXPECT_EQ(TextureCache::getInstance().addImage(Image(), "empty"), nullptr);
    // Exactly one line for each of the two failures; neither leaves an entry behind.
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(TextureCache::getInstance().getTextureCount(), 0u);
}

TEST(Texture2D, ParametersAndPremultipliedUpload) {
    GL_TEST_REQUIRE();
    Texture2D* texture = Texture2D::createWithImage(solid(2, 2, 200, 128));
    ASSERT_NE(texture, nullptr);
    texture->retain();
    EXPECT_EQ(texture->getMinFilter(), static_cast<GLenum>(GL_LINEAR));
    texture->setAliasTexParameters();
    EXPECT_EQ(texture->getMagFilter(), static_cast<GLenum>(GL_NEAREST));
    texture->setAntiAliasTexParameters();
    EXPECT_EQ(texture->getMagFilter(), static_cast<GLenum>(GL_LINEAR));
    EXPECT_EQ(texture->getWrapS(), static_cast<GLenum>(GL_CLAMP_TO_EDGE));
    EXPECT_TRUE(texture->hasPremultipliedAlpha());
    texture->release();

    // Passing false keeps the alpha straight; without the argument, as above, the texture reports
    // premultiplied alpha.
    Texture2D* straight = Texture2D::createWithImage(solid(2, 2, 200, 128), false);
    ASSERT_NE(straight, nullptr);
    EXPECT_FALSE(straight->hasPremultipliedAlpha());
    straight->retain();
    straight->release();
}

}  // namespace
