/*
 * Draws nodes into offscreen textures and checks the pixels that come back. The usual path is
 * begin() or beginWithClear(), visitNode() for each node, end(), and then newImage() or
 * saveToFile() to get the result. Several tests also look at the texture from the outside: through
 * raw GL, through its own sprite, or drawn into another texture. The last one makes the calls out
 * of order and counts the log lines they leave.
 */
#include "engine/render/RenderTexture.h"

#include <gtest/gtest.h>

#include "NodeRenderFixture.h"
#include "engine/core/Layer.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

using engine::Image;
using engine::LayerColor;
using engine::RenderTexture;
using engine::Sprite;
using namespace render_test;

namespace {

class RenderTextureTest : public NodeRenderTest {
protected:
    // Red across the bottom half, green across the top half of a 64x64 texture.
    RenderTexture* redBelowGreen() {
        RenderTexture* rt = RenderTexture::create(64, 64);
        LayerColor* bottom = LayerColor::create(engine::Color4B::RED, 64, 32);
        LayerColor* top = LayerColor::create(engine::Color4B::GREEN, 64, 32);
        // A layer is placed by its bottom-left corner, so 32 up puts green on rows 32 to 63, right
        // above the red.
        top->setPosition(0, 32);
        rt->beginWithClear(0, 0, 0, 1);
        rt->visitNode(bottom);
        rt->visitNode(top);
        rt->end();
        return rt;
    }
};

TEST_F(RenderTextureTest, TextureRowsAreBottomUpAndReadBackIsUpright) {
    RenderTexture* rt = redBelowGreen();
    ASSERT_NE(rt, nullptr);

    // GL's own order: the first row read is the bottom one.
    glBindFramebuffer(GL_FRAMEBUFFER, rt->getFramebuffer());
    // Starts at zero so that a read which writes nothing cannot pass the 255 check below.
    unsigned char firstRow[4] = {};
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, firstRow);
    // The raw bind above went past the renderer, so the default framebuffer is bound again before
    // any more drawing.
    glBindFramebuffer(GL_FRAMEBUFFER, renderer->getDefaultFramebuffer());
    EXPECT_EQ(firstRow[0], 255) << "row 0 of the texture is the red bottom";
    EXPECT_EQ(firstRow[1], 0);

    // newImage turns the rows upright: the top row is green.
    const Image image = rt->newImage();
    // Stops the test on a wrong width, since the pixel checks that follow rely on the image's
    // size.
    ASSERT_EQ(image.getWidth(), 64);
    EXPECT_TRUE(near(image.getPixel(5, 0), kGreen));
    EXPECT_TRUE(near(image.getPixel(5, 63), kRed));

    // Its own sprite is flipped so the texture shows the right way up when drawn.
    EXPECT_TRUE(rt->getSprite()->isFlippedY());
    // The sprite is centred on the node: at (32, 32) its 64x64 picture covers 0..64 both ways.
    rt->setPosition(32, 32);
    const Image shown = drawToImage(rt);
    EXPECT_TRUE(near(at(shown, 5, 60), kGreen)) << at(shown, 5, 60);
    EXPECT_TRUE(near(at(shown, 5, 4), kRed)) << at(shown, 5, 4);
}

TEST_F(RenderTextureTest, EndDrawsAtOnceAndNodesDrawRelativeToTheTexture) {
    engine::Node* parent = engine::Node::create();
    parent->setPosition(500, 500);  // ignored: visiting into a texture starts from identity
    LayerColor* square = LayerColor::create(engine::Color4B::BLUE, 8, 8);
    square->setPosition(10, 20);
    parent->addChild(square);
    RenderTexture* rt = RenderTexture::create(32, 32);
    rt->beginWithClear(0, 0, 0, 1);
    rt->visitNode(square);
    rt->end();
    // Nothing else has been rendered: the pixels are there as soon as end() returns.
    const Image image = rt->newImage();
    // The square covers x 10..18 and y 20..28, so (12, 22) is inside it, (8, 22) is to its left
    // and (12, 29) is just above. With the parent's 500 added it would miss the 32x32 texture
    // altogether.
    EXPECT_TRUE(near(at(image, 12, 22), kBlue)) << at(image, 12, 22);
    EXPECT_TRUE(near(at(image, 8, 22), kBlack));
    EXPECT_TRUE(near(at(image, 12, 29), kBlack));
}

TEST_F(RenderTextureTest, RenderTexturesNestInsideAnotherTargetsDrawing) {
    RenderTexture* outer = RenderTexture::create(32, 32);
    RenderTexture* inner = RenderTexture::create(16, 16);
    outer->beginWithClear(0, 0, 1, 1);
    // inner opens while outer is still open. Its end() has to hand drawing back to outer, or the
    // visit below would land in the wrong target.
    inner->beginWithClear(1, 0, 0, 1);
    inner->end();
    inner->setPosition(8, 8);  // its centre, covering 0..16
    outer->visitNode(inner);
    outer->end();
    const Image image = outer->newImage();
    EXPECT_TRUE(near(at(image, 4, 4), kRed)) << at(image, 4, 4);
    // Outside inner's 16x16 area, outer's own blue clear must have survived the nested pass.
    EXPECT_TRUE(near(at(image, 24, 24), kBlue)) << at(image, 24, 24);
}

TEST_F(RenderTextureTest, CustomCommandsSeeTheTargetTheyDrawInto) {
    RenderTexture* rt = RenderTexture::create(32, 16);
    int width = 0, height = 0;
    float xScale = 0;
    rt->begin();
    // The command runs no later than end(), so the locals it captures by reference are still alive
    // and are filled in before the checks.
    renderer->addCustom([&] {
        renderer->getDrawingTargetSize(width, height);
        xScale = renderer->getDrawingProjection()[0];
    });
    rt->end();
    EXPECT_EQ(width, 32);
    EXPECT_EQ(height, 16);
    // Clip space is 2 units wide, so the projection's x scale for 32 pixels is 2 / 32 = 0.0625.
    EXPECT_FLOAT_EQ(xScale, 2.0f / 32);
    renderer->getDrawingTargetSize(width, height);
    EXPECT_EQ(width, testsupport::GLTestContext::kWidth) << "the screen outside any target";
}

TEST_F(RenderTextureTest, SavesPngsWithOrWithoutAlphaRelativeToTheWritableFolder) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    // The file utilities are a singleton shared with other tests, so the old path is kept and put
    // back at the end.
    const std::string previous = files.getWritablePath();
    // The process id keeps test processes running side by side out of each other's folder.
    const std::string folder = ::testing::TempDir() + "rt_save_" + std::to_string(getpid()) + "/";
    files.setWritablePath(folder);
    files.createDirectory(folder);

    RenderTexture* rt = RenderTexture::create(8, 4);
    // An alpha of 0.5 is 127.5 in eight bits, which the tolerance of near() covers whichever way
    // it rounds. Red stays 255 because a clear does not multiply colour by alpha.
    rt->beginWithClear(1, 0, 0, 0.5f);
    rt->end();
    struct Case {
        std::string name;
        bool withAlpha;
        std::string expectedPath;
        engine::PixelFormat format;
    };
    const std::string absolute = tempFile("absolute.png");
    // A relative name is looked up under the writable folder and an absolute one is used as it is,
    // while the alpha flag picks the file's pixel format.
    const Case cases[] = {
        {"relative.png", true, folder + "relative.png", engine::PixelFormat::RGBA8888},
        {"opaque.png", false, folder + "opaque.png", engine::PixelFormat::RGB888},
        {absolute, true, absolute, engine::PixelFormat::RGBA8888}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(rt->saveToFile(c.name, c.withAlpha));
        const Image saved = Image::fromFile(c.expectedPath);
        ASSERT_FALSE(saved.isEmpty());
        EXPECT_EQ(saved.getPixelFormat(), c.format);
        EXPECT_EQ(saved.getWidth(), 8);
        EXPECT_EQ(saved.getHeight(), 4);
        // Saved as the texture holds it; without alpha the channel is dropped, not blended.
        EXPECT_TRUE(near(saved.getPixel(3, 2), {255, 0, 0, c.withAlpha ? 128 : 255}))
            << saved.getPixel(3, 2);
    }
    files.removeDirectory(folder);
    files.setWritablePath(previous);
}

TEST_F(RenderTextureTest, RgbTexturesReadBackWithoutAlpha) {
    RenderTexture* rt = RenderTexture::create(4, 4, engine::PixelFormat::RGB888);
    ASSERT_NE(rt, nullptr);
    rt->beginWithClear(0, 1, 0, 1);
    rt->end();
    const Image image = rt->newImage();
    EXPECT_EQ(image.getPixelFormat(), engine::PixelFormat::RGB888);
    // Compared exactly, as clear values of 0 and 1 need no rounding. Alpha reads as 255 although
    // the format stores none.
    EXPECT_EQ(image.getPixel(1, 1), (Image::Pixel{0, 255, 0, 255}));
}

TEST_F(RenderTextureTest, BadSizesAndMisuseAreLoggedNotFatal) {
    captureLog();
    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
    RenderTexture* rt = RenderTexture::create(4, 4);
    rt->end();
    rt->visitNode(engine::Node::create());
    // Three misuses, three lines: a zero width, end() without begin(), and visitNode() outside a
    // begin/end pair.
    EXPECT_EQ(logLines.size(), 3u);
    // With no renderer, begin() must leave the texture not drawing, and the end() after it may not
    // add a second complaint.
    engine::Director::getInstance()->setRenderer(nullptr);
    rt->begin();
    EXPECT_FALSE(rt->isDrawing());
    rt->end();
    EXPECT_EQ(logLines.size(), 4u) << "one line for the missing renderer";
}

}  // namespace
