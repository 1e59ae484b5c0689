/*
 * Creates extra offscreen contexts next to the one the fixture shares, and checks that they reject
 * a bad size, share textures and leave the first context usable when they go away.
 */
#include "hosts/common/HeadlessGLContext.h"

#include <gtest/gtest.h>

#include "NodeRenderFixture.h"
#include "engine/core/Layer.h"
#include "engine/render/Texture2D.h"

using namespace render_test;

namespace {

using HeadlessGLContextTest = NodeRenderTest;

TEST_F(HeadlessGLContextTest, BadSizeGivesNullAndALogLine) {
    captureLog();
    EXPECT_EQ(host::HeadlessGLContext::create(0, 100), nullptr);
    EXPECT_EQ(logLines.size(), 1u);
}

TEST_F(HeadlessGLContextTest, ASecondContextComesAndGoesWithoutEndingTheFirst) {
    const unsigned char white[4] = {255, 255, 255, 255};
    engine::Image pixel;
    pixel.initWithRawData(white, 4, 1, 1, engine::PixelFormat::RGBA8888);
    engine::RefPtr<engine::Texture2D> texture = engine::Texture2D::createWithImage(pixel);
    {
        auto second = host::HeadlessGLContext::create(16, 8);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(glIsTexture(texture->getName()), GL_TRUE) << "textures are shared";
        EXPECT_EQ(second->width(), 16);
        // Clearing acts on whatever framebuffer is bound, so the second context's own one has to
        // be bound before the blue is written and read back.
        glBindFramebuffer(GL_FRAMEBUFFER, second->framebuffer());
        glClearColor(0, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        const engine::Image image = second->readPixels();
        EXPECT_EQ(image.getWidth(), 16);
        EXPECT_TRUE(near(image.getPixel(3, 3), kBlue));
    }
    // The shared context (made current again) still draws.
    renderer = testsupport::GLTestContext::renderer();
    // The second context was destroyed at the end of the block above. Drawing a node now would
    // fail if that had torn down shared state or left no context current.
    ASSERT_NE(renderer, nullptr);
    const engine::Image image =
        drawToImage(engine::LayerColor::create(engine::Color4B::GREEN, 64, 64));
    EXPECT_TRUE(near(at(image, 5, 5), kGreen)) << at(image, 5, 5);
}

}  // namespace
