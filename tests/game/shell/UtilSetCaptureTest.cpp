// Captures of nodes into render textures: placement, filled on return, node state put back.
#include <string>
#include <vector>

#include "ShellTestFixture.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "myutils/UtilSet.h"
#include "support/GLTestContext.h"

namespace shell_test {
namespace {

struct Geometry {
    float scaleX, scaleY;
    bool ignoresAnchor;
    engine::Vec2 position, anchor;
};

Geometry geometryOf(const engine::Node* node) {
    return {node->getScaleX(), node->getScaleY(), node->isIgnoreAnchorPointForPosition(),
            node->getPosition(), node->getAnchorPoint()};
}

void expectSameGeometry(const Geometry& a, const Geometry& b) {
    EXPECT_FLOAT_EQ(a.scaleX, b.scaleX);
    EXPECT_FLOAT_EQ(a.scaleY, b.scaleY);
    EXPECT_EQ(a.ignoresAnchor, b.ignoresAnchor);
    EXPECT_EQ(a.position, b.position);
    EXPECT_EQ(a.anchor, b.anchor);
}

// The pixel at texture point (x, y), y counted from the bottom as the texture is laid out.
engine::Image::Pixel pixelAt(const engine::Image& image, int x, int y) {
    return image.getPixel(x, image.getHeight() - 1 - y);
}

bool isRed(const engine::Image::Pixel& p) {
    return p.r > 200 && p.g < 40 && p.b < 40 && p.a > 200;
}
bool isClear(const engine::Image::Pixel& p) {
    return p.a == 0;
}

class CaptureTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        GL_TEST_REQUIRE();
        // 64x64 points of red, placed oddly so the capture has everything to undo.
        _square = engine::LayerColor::create(engine::Color4B(255, 0, 0, 255), 64, 64);
        _square->setScale(2.0f, 3.0f);
        _square->setIgnoreAnchorPointForPosition(true);
        _square->setAnchorPoint(engine::Vec2(0.2f, 0.7f));
        _square->setPosition(-40, 500);
        _before = geometryOf(_square.get());
    }

    engine::RefPtr<engine::LayerColor> _square;
    Geometry _before{};
};

TEST_F(CaptureTest, DrawsTheNodesCentredAndScaledToTheVisibleArea) {
    // 320x480 of a 640x960 visible area: everything at half size.
    engine::RefPtr<engine::RenderTexture> texture(
        UtilSet::getInstance()->captureScreen({_square.get()}, engine::Size(320, 480)));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->getPixelsWide(), 320);
    EXPECT_EQ(texture->getPixelsHigh(), 480);
    EXPECT_FALSE(texture->hasDepthStencil());

    const engine::Image image = texture->newImage();
    // Half of 64x64 around the centre (160, 240).
    EXPECT_TRUE(isRed(pixelAt(image, 160, 240)));
    EXPECT_TRUE(isRed(pixelAt(image, 146, 226)));
    EXPECT_TRUE(isRed(pixelAt(image, 174, 254)));
    EXPECT_TRUE(isClear(pixelAt(image, 140, 240)));
    EXPECT_TRUE(isClear(pixelAt(image, 160, 260)));
    EXPECT_TRUE(isClear(pixelAt(image, 5, 5)));
}

TEST_F(CaptureTest, RestoresEveryNodeItChanged) {
    engine::RefPtr<engine::LayerColor> second(
        engine::LayerColor::create(engine::Color4B(0, 255, 0, 255), 10, 10));
    second->setPosition(7, 9);
    const Geometry secondBefore = geometryOf(second.get());
    engine::RefPtr<engine::RenderTexture> texture(UtilSet::getInstance()->captureScreen(
        {_square.get(), second.get()}, engine::Size(200, 200)));
    ASSERT_TRUE(texture);
    expectSameGeometry(geometryOf(_square.get()), _before);
    expectSameGeometry(geometryOf(second.get()), secondBefore);
    // Both were drawn, each where the capture put it: the centre.
    const engine::Image image = texture->newImage();
    const engine::Image::Pixel centre = pixelAt(image, 100, 100);
    EXPECT_EQ(centre.g, 255);  // the green square was visited last, over the red one

    engine::RefPtr<engine::RenderTexture> other(UtilSet::getInstance()->captureScreenHZ(
        {_square.get()}, engine::Size(200, 200), engine::Vec2(30, -20)));
    ASSERT_TRUE(other);
    expectSameGeometry(geometryOf(_square.get()), _before);
}

TEST_F(CaptureTest, LargerRatioOfTheTwoAxesSetsTheScale) {
    // 640 wide of 640 (ratio 1) against 480 high of 960 (0.5): the square is drawn at full
    // size, 64 points across.
    engine::RefPtr<engine::RenderTexture> texture(
        UtilSet::getInstance()->captureScreen({_square.get()}, engine::Size(640, 480)));
    ASSERT_TRUE(texture);
    const engine::Image image = texture->newImage();
    EXPECT_TRUE(isRed(pixelAt(image, 320 - 30, 240)));
    EXPECT_TRUE(isRed(pixelAt(image, 320 + 30, 240 + 30)));
    EXPECT_TRUE(isClear(pixelAt(image, 320 + 36, 240)));
}

TEST_F(CaptureTest, OffsetMovesTheCentreAndTheTextureHasDepthAndStencil) {
    engine::RefPtr<engine::RenderTexture> texture(UtilSet::getInstance()->captureScreenHZ(
        {_square.get()}, engine::Size(320, 480), engine::Vec2(60, -100)));
    ASSERT_TRUE(texture);
    EXPECT_TRUE(texture->hasDepthStencil());
    const engine::Image image = texture->newImage();
    EXPECT_TRUE(isRed(pixelAt(image, 220, 140)));
    EXPECT_TRUE(isClear(pixelAt(image, 160, 240)));
}

}  // namespace
}  // namespace shell_test
