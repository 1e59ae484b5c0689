// Capturing nodes into a picture: the scale rules, centring, and the nodes put back.
#include <GLES2/gl2.h>

#include <vector>

#include "NodeHelperFixture.h"
#include "Scene/nailpreset/core/NodeHelper.h"
#include "engine/core/Layer.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "support/GLTestContext.h"

namespace nodehelper_test {
namespace {

bool isRed(const engine::Image& image, int x, int y) {
    const engine::Image::Pixel p = image.getPixel(x, y);
    return p.r > 200 && p.g < 50 && p.b < 50 && p.a > 200;
}

// Red pixels along the picture's middle row and middle column.
struct Extent {
    int width = 0;
    int height = 0;
};

Extent redExtentThroughCentre(const engine::Image& image) {
    Extent extent;
    const int midX = image.getWidth() / 2;
    const int midY = image.getHeight() / 2;
    for (int x = 0; x < image.getWidth(); ++x)
        extent.width += isRed(image, x, midY);
    for (int y = 0; y < image.getHeight(); ++y)
        extent.height += isRed(image, midX, y);
    return extent;
}

class NodeHelperCapture : public NodeHelperTest {
protected:
    void SetUp() override {
        NodeHelperTest::SetUp();
        if (!testsupport::GLTestContext::renderer()) GTEST_SKIP() << "no headless GL context";
        // A 100x100 red square that ignores its anchor, with a scale and an anchor of its own.
        square = engine::LayerColor::create(engine::Color4B(255, 0, 0, 255), 100, 100);
        square->setPosition(10, 20);
        square->setScale(0.7f);
        square->setAnchorPoint(engine::Vec2(0.2f, 0.3f));
        scene->addChild(square);
    }
    engine::LayerColor* square = nullptr;
};

TEST_F(NodeHelperCapture, TheLargerRatioToTheVisibleAreaScalesTheNodesUnlessTheScaleIsFixed) {
    const struct {
        float width, height;
        bool fixed;
        int side;  // of the red square in the picture
    } cases[] = {
        {1280, 1920, false, 200},  // twice the visible area both ways
        {640, 480, false, 100},    // the width ratio 1 beats the height ratio 0.5
        {320, 1920, false, 200},   // the height ratio 2 beats the width ratio 0.5
        {320, 480, false, 50},    {1280, 1920, true, 100}, {320, 480, true, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " fixed " << c.fixed);
        engine::RenderTexture* picture =
            NodeHelper::getInstance()->captureScreen({square}, {c.width, c.height}, c.fixed);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getPixelsWide(), static_cast<int>(c.width));
        EXPECT_EQ(picture->getPixelsHigh(), static_cast<int>(c.height));
        EXPECT_TRUE(picture->hasDepthStencil());
        const engine::Image image = picture->newImage();
        const Extent extent = redExtentThroughCentre(image);
        EXPECT_NEAR(extent.width, c.side, 1);
        EXPECT_NEAR(extent.height, c.side, 1);
        // Centred: the square's corners sit symmetrically around the middle.
        const int half = c.side / 2 - 2;
        EXPECT_TRUE(isRed(image, image.getWidth() / 2 - half, image.getHeight() / 2 - half));
        EXPECT_TRUE(isRed(image, image.getWidth() / 2 + half, image.getHeight() / 2 + half));
        // Cleared to transparent outside the nodes.
        EXPECT_EQ(image.getPixel(0, 0).a, 0);
    }
}

TEST_F(NodeHelperCapture, NodesGetBackTheirScaleAnchorFlagPositionAndAnchor) {
    engine::LayerColor* other = engine::LayerColor::create(engine::Color4B(0, 0, 255, 255), 8, 8);
    other->setIgnoreAnchorPointForPosition(false);
    other->setScaleX(3);
    other->setScaleY(-2);
    other->setPosition(300, 400);
    other->setAnchorPoint(engine::Vec2(1, 0));
    scene->addChild(other);

    NodeHelper::getInstance()->captureScreen({square, other}, {640, 960}, false);

    EXPECT_TRUE(square->isIgnoreAnchorPointForPosition());
    EXPECT_FLOAT_EQ(square->getScaleX(), 0.7f);
    EXPECT_FLOAT_EQ(square->getScaleY(), 0.7f);
    EXPECT_EQ(square->getPosition(), engine::Vec2(10, 20));
    EXPECT_EQ(square->getAnchorPoint(), engine::Vec2(0.2f, 0.3f));
    EXPECT_FALSE(other->isIgnoreAnchorPointForPosition());
    EXPECT_FLOAT_EQ(other->getScaleX(), 3);
    EXPECT_FLOAT_EQ(other->getScaleY(), -2);
    EXPECT_EQ(other->getPosition(), engine::Vec2(300, 400));
    EXPECT_EQ(other->getAnchorPoint(), engine::Vec2(1, 0));
}

TEST_F(NodeHelperCapture, LaterNodesDrawOverEarlierOnes) {
    engine::LayerColor* cover = engine::LayerColor::create(engine::Color4B(0, 0, 255, 255), 20, 20);
    scene->addChild(cover);
    engine::RenderTexture* picture =
        NodeHelper::getInstance()->captureScreen({square, cover}, {640, 960}, true);
    ASSERT_NE(picture, nullptr);
    const engine::Image image = picture->newImage();
    const engine::Image::Pixel centre = image.getPixel(320, 480);
    EXPECT_GT(centre.b, 200);
    EXPECT_LT(centre.r, 50);
    EXPECT_TRUE(isRed(image, 320 + 30, 480 + 30));
}

TEST_F(NodeHelperCapture, ThePictureIsFilteredSmoothly) {
    engine::RenderTexture* picture =
        NodeHelper::getInstance()->captureScreen({square}, {64, 64}, true);
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture->getTexture(), nullptr);
    glBindTexture(GL_TEXTURE_2D, picture->getTexture()->getName());
    GLint minFilter = 0;
    GLint magFilter = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magFilter);
    glBindTexture(GL_TEXTURE_2D, 0);
    EXPECT_EQ(minFilter, GL_LINEAR);
    EXPECT_EQ(magFilter, GL_LINEAR);
}

TEST_F(NodeHelperCapture, ABadSizeGivesNoPictureAndStillPutsTheNodesBack) {
    EXPECT_EQ(NodeHelper::getInstance()->captureScreen({square, nullptr}, {0, 0}, false), nullptr);
    EXPECT_FLOAT_EQ(square->getScaleX(), 0.7f);
    EXPECT_EQ(square->getPosition(), engine::Vec2(10, 20));
    EXPECT_TRUE(square->isIgnoreAnchorPointForPosition());
}

}  // namespace
}  // namespace nodehelper_test
