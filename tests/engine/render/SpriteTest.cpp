/*
 * Draws sprites made from tiny pictures, a few texels each, into an offscreen image and checks
 * which colour ends up where. Each picture is written to a file first, loaded through a sprite or
 * the texture cache, and scaled up so that every texel covers a large block of pixels. Sample
 * points are given with y going up and sit away from texel edges where possible. Besides
 * orientation, frames and tinting, the tests count quads and draw calls, resetting the renderer's
 * counters just before drawing.
 */
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include "NodeRenderFixture.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"

using engine::Image;
using engine::Rect;
using engine::Size;
using engine::Sprite;
using engine::SpriteFrame;
using engine::Vec2;
using namespace render_test;

namespace {

class SpriteTest : public NodeRenderTest {
protected:
    // A 2x2 picture: red, green on the top row; blue, white below.
    std::string quadrants() {
        return writePicture("quadrants.png", 2, 2, {kRed, kGreen, kBlue, kWhite});
    }

    // The sprite scaled to fill a 64x64 target, crisp texels.
    Sprite* filling(Sprite* sprite) {
        // The sprite must already have a texture here, and a width above zero for the division
        // below.
        sprite->getTexture()->setAliasTexParameters();
        sprite->setPosition(32, 32);
        // A 2-wide sprite gets scale 32 and a 1-wide one 64. The scale is the same both ways, so
        // only square sprites fill the target.
        sprite->setScale(64.0f / sprite->getContentSize().width);
        return sprite;
    }
};

TEST_F(SpriteTest, DrawsThePictureUprightAndFlips) {
    const std::string path = quadrants();
    struct Case {
        bool flipX, flipY;
        RGBA topLeft, topRight, bottomLeft, bottomRight;
    };
    const Case cases[] = {
        {false, false, kRed, kGreen, kBlue, kWhite},
        {true, false, kGreen, kRed, kWhite, kBlue},
        {false, true, kBlue, kWhite, kRed, kGreen},
        {true, true, kWhite, kBlue, kGreen, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("flipX ") + (c.flipX ? "on" : "off") + ", flipY " +
                     (c.flipY ? "on" : "off"));
        Sprite* sprite = Sprite::create(path);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getContentSize(), Size(2, 2));
        filling(sprite);
        sprite->setFlippedX(c.flipX);
        sprite->setFlippedY(c.flipY);
        const Image image = drawToImage(sprite);
        // Each texel covers 32x32 pixels, so 10 and 54 fall well inside the lower or left and the
        // upper or right half.
        EXPECT_TRUE(near(at(image, 10, 54), c.topLeft)) << at(image, 10, 54);
        EXPECT_TRUE(near(at(image, 54, 54), c.topRight)) << at(image, 54, 54);
        EXPECT_TRUE(near(at(image, 10, 10), c.bottomLeft)) << at(image, 10, 10);
        EXPECT_TRUE(near(at(image, 54, 10), c.bottomRight)) << at(image, 54, 10);
    }
}

TEST_F(SpriteTest, TextureRectShowsPartOfThePicture) {
    const std::string path = quadrants();
    struct Case {
        Rect rect;
        RGBA shown;
    };
    // Rects count from the picture's top-left corner with y going down: (0, 1) is the blue texel
    // of the bottom row.
    for (const Case& c : {Case{Rect(0, 0, 1, 1), kRed}, Case{Rect(1, 0, 1, 1), kGreen},
                          Case{Rect(0, 1, 1, 1), kBlue}, Case{Rect(1, 1, 1, 1), kWhite}}) {
        Sprite* sprite = Sprite::create(path, c.rect);
        ASSERT_NE(sprite, nullptr);
        // The size follows the rect and not the whole 2x2 picture, so filling() scales by 64 here.
        EXPECT_EQ(sprite->getContentSize(), Size(1, 1));
        const Image image = drawToImage(filling(sprite));
        // Two opposite corners show the same colour, so no neighbouring texel has slipped into the
        // rect.
        EXPECT_TRUE(near(at(image, 5, 5), c.shown)) << at(image, 5, 5);
        EXPECT_TRUE(near(at(image, 60, 60), c.shown)) << at(image, 60, 60);
    }
}

TEST_F(SpriteTest, FramesSetLaterAndTrimmedFramesKeepTheirUntrimmedBox) {
    const std::string path = quadrants();
    engine::Texture2D* texture = engine::TextureCache::getInstance().addImage(path);
    ASSERT_NE(texture, nullptr);
    // The green texel, trimmed out of a 4x4 picture whose centre it sits right of and above.
    SpriteFrame* frame =
        SpriteFrame::createWithTexture(texture, Rect(1, 0, 1, 1), false, Vec2(1, 1), Size(4, 4));
    Sprite* sprite = Sprite::create();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTexture(), nullptr);
    sprite->setSpriteFrame(frame);
    EXPECT_TRUE(sprite->isFrameDisplayed(frame));
    // The size is that of the untrimmed 4x4 picture, not of the 1x1 texel, so trimming a frame
    // leaves layout and anchoring as they were.
    EXPECT_EQ(sprite->getContentSize(), Size(4, 4));
    texture->setAliasTexParameters();
    sprite->setPosition(32, 32);
    sprite->setScale(16);  // 64x64; the texel covers 16x16 at box cell (2, 2) from bottom-left
    const Image image = drawToImage(sprite);
    EXPECT_TRUE(near(at(image, 40, 40), kGreen)) << at(image, 40, 40);
    EXPECT_TRUE(near(at(image, 20, 20), kBlack)) << at(image, 20, 20);
    EXPECT_TRUE(near(at(image, 56, 56), kBlack)) << at(image, 56, 56);

    // The frame asked back from the sprite must carry both the trimmed rect and the original size,
    // so it can be set again without loss.
    SpriteFrame* described = sprite->getSpriteFrame();
    ASSERT_NE(described, nullptr);
    EXPECT_EQ(described->getRect(), Rect(1, 0, 1, 1));
    EXPECT_EQ(described->getOriginalSize(), Size(4, 4));
}

TEST_F(SpriteTest, SettingATextureShowsAllOfItAgain) {
    const std::string path = quadrants();
    Sprite* sprite = Sprite::create(path, Rect(1, 1, 1, 1));
    ASSERT_NE(sprite, nullptr);
    engine::Texture2D* texture = sprite->getTexture();
    SpriteFrame* trimmed =
        SpriteFrame::createWithTexture(texture, Rect(0, 0, 1, 1), false, Vec2(3, 3), Size(8, 8));
    sprite->setSpriteFrame(trimmed);
    // The same texture as before, yet setting it must still drop the frame's rect, offset and 8x8
    // size.
    sprite->setTexture(texture);
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 2, 2));
    EXPECT_EQ(sprite->getContentSize(), Size(2, 2));
    // At scale 32, an offset of 3 left over from the frame would move the picture by 96 pixels,
    // right off the 64-pixel target.
    const Image image = drawToImage(filling(sprite));
    EXPECT_TRUE(near(at(image, 10, 54), kRed)) << "no offset left from the trimmed frame";
    EXPECT_TRUE(near(at(image, 54, 10), kWhite));
}

TEST_F(SpriteTest, RotatedFramesShowUpright) {
    // The 2x1 picture [red green] stored turned clockwise: a 1x2 column, red on top.
    const std::string path = writePicture("rotated.png", 1, 2, {kRed, kGreen});
    engine::Texture2D* texture = engine::TextureCache::getInstance().addImage(path);
    ASSERT_NE(texture, nullptr);
    texture->setAliasTexParameters();
    // The rect gives the upright size, 2 wide and 1 high, although the area it takes up in the
    // texture is 1 wide and 2 high.
    SpriteFrame* frame =
        SpriteFrame::createWithTexture(texture, Rect(0, 0, 2, 1), true, Vec2(), Size(2, 1));
    Sprite* sprite = Sprite::createWithSpriteFrame(frame);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(2, 1));
    sprite->setPosition(32, 32);
    sprite->setScale(32);  // 64x32
    const Image image = drawToImage(sprite);
    // The sprite covers 64x32 around the centre, one texel to each half: red on the left, as in
    // the picture before it was turned.
    EXPECT_TRUE(near(at(image, 10, 32), kRed)) << at(image, 10, 32);
    EXPECT_TRUE(near(at(image, 54, 32), kGreen)) << at(image, 54, 32);
}

TEST_F(SpriteTest, ColourAndOpacityTintPremultipliedAndStraightTextures) {
    const std::string path = writePicture("white.png", 1, 1, {kWhite});
    struct Case {
        const char* name;
        bool premultiplied;
        RGBA expected;  // over opaque black
    };
    // The straight blend (SRC_ALPHA, ONE_MINUS_SRC_ALPHA) scales the alpha channel too.
    for (const Case& c : {Case{"premultiplied", true, {128, 0, 128, 255}},
                          Case{"straight", false, {128, 0, 128, 191}}}) {
        SCOPED_TRACE(c.name);
        engine::Texture2D* texture =
            engine::Texture2D::createWithImage(Image::fromFile(path), c.premultiplied);
        ASSERT_NE(texture, nullptr);
        Sprite* sprite = Sprite::createWithTexture(texture);
        // The blend function follows from how the texture holds its alpha, without the test
        // setting it.
        EXPECT_EQ(sprite->getBlendFunc(), c.premultiplied
                                              ? engine::BlendFunc::ALPHA_PREMULTIPLIED
                                              : engine::BlendFunc::ALPHA_NON_PREMULTIPLIED);
        sprite->setColor(engine::Color3B(255, 0, 255));
        sprite->setOpacity(128);
        sprite->setPosition(32, 32);
        sprite->setScale(64);
        const Image image = drawToImage(sprite);
        // Opacity 128 gives colour 255 * 128 / 255 = 128 either way. Alpha over the opaque black
        // is 128 + 127 = 255 when premultiplied; the straight blend scales the source alpha by
        // itself, 128 * 128 / 255 = 64, which gives 64 + 127 = 191.
        EXPECT_TRUE(near(at(image, 32, 32), c.expected, 3)) << at(image, 32, 32);
    }
}

TEST_F(SpriteTest, MissingPictureGivesNullAndAnEmptySpriteDrawsNothing) {
    captureLog();
    EXPECT_EQ(Sprite::create("no/such/picture.png"), nullptr);
    // Counted before the setTexture() call below, whose own failure is judged by its return value
    // alone.
    EXPECT_EQ(logLines.size(), 1u);
    Sprite* empty = Sprite::create();
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(empty->setTexture("no/such/picture.png"));
    empty->setPosition(32, 32);
    renderer->resetStats();
    const Image image = drawToImage(empty);
    // A sprite without a texture submits no quad at all, not an invisible one.
    EXPECT_EQ(renderer->getStats().quads, 0u);
    EXPECT_TRUE(near(at(image, 32, 32), kBlack));
}

TEST_F(SpriteTest, SpritesOfOneTextureBatchIntoOneDrawCall) {
    const std::string path = quadrants();
    engine::Node* root = engine::Node::create();
    for (int i = 0; i < 500; ++i) {
        Sprite* sprite = Sprite::create(path);
        // Integer division spreads the sprites over x 0..63 and y 0..62, so they differ in
        // position but not in anything that would split a batch.
        sprite->setPosition(static_cast<float>(i % 64), static_cast<float>(i / 8));
        root->addChild(sprite);
    }
    renderer->resetStats();
    drawToImage(root);
    // One draw call is possible only if all the sprites loaded from this path share a single
    // texture.
    EXPECT_EQ(renderer->getStats().drawCalls, 1u);
    EXPECT_EQ(renderer->getStats().quads, 500u);
}

TEST_F(SpriteTest, GlobalZOrderDrawsAboveLaterSiblings) {
    const std::string red = writePicture("red.png", 1, 1, {kRed});
    const std::string green = writePicture("green.png", 1, 1, {kGreen});
    engine::Node* root = engine::Node::create();
    Sprite* front = Sprite::create(red);
    Sprite* back = Sprite::create(green);
    // front is added first, so at equal z the green sprite is drawn after it and covers it.
    for (Sprite* s : {front, back}) {
        s->setPosition(32, 32);
        s->setScale(20);
        root->addChild(s);
    }
    front->setGlobalZOrder(1);
    EXPECT_TRUE(near(at(drawToImage(root), 32, 32), kRed));
    // Back at a tie, the order of the children decides again and green must win, which shows that
    // the z value alone had lifted red.
    front->setGlobalZOrder(0);
    EXPECT_TRUE(near(at(drawToImage(root), 32, 32), kGreen));
}

}  // namespace
