// The painting canvas: what each brush type lays, the dab spacing rule, alpha test,
// anti-aliased brush, solid and rate, targets, and the cases that paint nothing.
#include <gtest/gtest.h>

#include "CanvasFixture.h"
#include "depends/component/scribble/ScribbleNode.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"

using canvas_test::kClear;
using canvas_test::near;
using canvas_test::Rgba;
using Type = Scribble::BrushType;

namespace {

class ScribbleNodeTest : public canvas_test::CanvasTest {
protected:
    // A 16x16 canvas filled with half-transparent blue, painting a 60% red target through an
    // opaque 8x8 brush.
    ScribbleNode* halfBlueCanvas() {
        // No brush is chosen here, because the blending depends on the order of the calls; each
        // test picks its own.
        ScribbleNode* canvas = atOrigin(ScribbleNode::create(engine::Size(16, 16)));
        // The values are premultiplied: blue 0.5 at alpha 0.5 reads back as (0, 0, 128, 128).
        canvas->getCanvas()->clear(0, 0, 0.5f, 0.5f);
        // 153 is 0.6 of 255. The picture is stored with straight red 255, which becomes 153 once
        // premultiplied.
        canvas->useTarget(solid("red60.png", 16, 16, {255, 0, 0, 153}));
        return canvas;
    }
};

TEST_F(ScribbleNodeTest, EachBrushTypeBlendsThePremultipliedTargetAsItsPairSays) {
    // Target S = (0.6, 0, 0, 0.6) over the canvas D = (0, 0, 0.5, 0.5), both premultiplied.
    const struct {
        // In bytes, S is 153 and D is 128. Over keeps 0.4 of D, which is 51, so alpha is 153 + 51
        // = 204. Straight over multiplies S by its alpha again: 0.36 gives 92, and alpha 0.36 +
        // 0.2 gives 143. Erase leaves 0.5 x 0.6, which is 77; at rate 0.25 it leaves 0.5 x 0.75,
        // which is 96.
        const char* name;
        Type type;
        bool antiAliasingBrush;
        bool solid;
        float rate;
        Rgba expected;
    } cases[] = {
        {"0 replace: S", Type::Replace, false, true, 1, {153, 0, 0, 153}},
        {"0 with the anti-aliasing brush: S + D(1 - Sa)",
         Type::Replace,
         true,
         true,
         1,
         {153, 0, 51, 204}},
        {"1 premultiplied over: S + D(1 - Sa)", Type::Over, false, true, 1, {153, 0, 51, 204}},
        {"2 straight over: S Sa + D(1 - Sa)", Type::StraightOver, false, true, 1, {92, 0, 51, 143}},
        {"3 erase: D Sa", Type::Erase, false, true, 1, {0, 0, 77, 77}},
        {"3 erase, not solid, rate 0.25: D (1 - rate)",
         Type::Erase,
         false,
         false,
         0.25f,
         {0, 0, 96, 96}},
        {"0 replace, not solid, rate 0.25: black of alpha 0.75",
         Type::Replace,
         false,
         false,
         0.25f,
         {0, 0, 0, 191}},
        {"4 clear", Type::Clear, false, true, 1, {0, 0, 0, 0}},
    };
    const std::string brush = solid("hard8.png", 8, 8, {255, 255, 255, 255});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScribbleNode* canvas = halfBlueCanvas();
        // This must come before useBrush, since the blend pair is chosen at the moment the type is
        // set.
        canvas->setAntiAliasingBrush(c.antiAliasingBrush);
        canvas->useBrush(brush, c.type);
        canvas->setBrushSolid(c.solid, c.rate);
        // paint returns the number of dabs it laid.
        EXPECT_EQ(canvas->paint(engine::Vec2(8, 8)), 1);
        EXPECT_TRUE(near(pixel(canvas, 8, 8), c.expected)) << pixel(canvas, 8, 8);
        // The 8x8 dab at (8, 8) covers pixels 4 to 11, so (1, 1) must still show the canvas as it
        // was filled.
        EXPECT_TRUE(near(pixel(canvas, 1, 1), {0, 0, 128, 128})) << pixel(canvas, 1, 1);
    }
}

TEST_F(ScribbleNodeTest, TheBlendPairFollowsTheAntiAliasingBrushWhenTheTypeIsSet) {
    ScribbleNode* canvas = halfBlueCanvas();
    canvas->useBrush(solid("hard8.png", 8, 8, {255, 255, 255, 255}), Type::Replace);
    // The flag alone leaves the pair from the last useBrush in force, here plain replacement.
    canvas->setAntiAliasingBrush(true);
    EXPECT_EQ(canvas->getScribble()->getBlendFunc(), (engine::BlendFunc{GL_ONE, GL_ZERO}));
    // Setting the same type again, without a new picture, is enough to choose the pair anew.
    canvas->useBrush(Type::Replace);
    EXPECT_EQ(canvas->getScribble()->getBlendFunc(),
              (engine::BlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA}));
}

TEST_F(ScribbleNodeTest, NewCanvasesAreSolidRateOneReplaceAndTransparent) {
    ScribbleNode* canvas = ScribbleNode::create(engine::Size(10.5f, 4));
    ASSERT_TRUE(canvas);
    const Scribble& painter = *canvas->getScribble();
    EXPECT_TRUE(painter.isTargetSolid());
    EXPECT_FLOAT_EQ(painter.getTargetRate(), 1);
    EXPECT_EQ(painter.getBrushType(), Type::Replace);
    // A width of 10.5 is rounded up to 11 whole pixels, and the content size follows the pixels
    // rather than the size asked for.
    EXPECT_EQ(canvas->getCanvas()->getPixelsWide(), 11);
    EXPECT_EQ(canvas->getContentSize(), engine::Size(11, 4));
    EXPECT_TRUE(near(pixel(canvas, 3, 2), kClear));
    // A side of zero gives no canvas at all, so the result of create has to be checked.
    EXPECT_EQ(ScribbleNode::create(engine::Size(0, 10)), nullptr);
}

// A 40 px brush whose only opaque pixels are the 2x2 at its centre, so each dab marks the
// canvas pixels just left of and below its centre.
TEST_F(ScribbleNodeTest, AStrokeDabsEveryQuarterBrushWidthAndNotAtItsEnd) {
    ScribbleNode* canvas = atOrigin(ScribbleNode::create(engine::Size(100, 40)));
    canvas->useTarget(solid("green.png", 100, 40, {0, 255, 0, 255}));
    canvas->useBrush(picture("dot40.png", 40, 40,
                             [](int x, int y) {
                                 // The brush's middle lies between pixels 19 and 20, so a dab
                                 // centred at x marks the columns x - 1 and x.
                                 const bool centre = (x == 19 || x == 20) && (y == 19 || y == 20);
                                 return centre ? Rgba{255, 255, 255, 255} : kClear;
                             }),
                     Type::Replace);
    EXPECT_EQ(canvas->getScribble()->getDabSpacing(), 10);
    // The stroke is 40 long and a dab falls every 10: at 20, 30, 40 and 50. The end point 60 gets
    // none, so strokes joined end to end do not lay the shared point twice.
    EXPECT_EQ(canvas->paint(engine::Vec2(20, 20), engine::Vec2(60, 20)), 4);
    for (int x = 15; x <= 65; ++x) {
        const bool dab = x % 10 == 0 && x >= 20 && x <= 50;
        // The second part adds the column to the left of each dab. Altogether 19, 20, 29, 30, 39,
        // 40, 49 and 50 are marked, and the loop starts before and ends after them to catch a
        // stray dab.
        const bool marked = dab || ((x + 1) % 10 == 0 && x >= 19 && x <= 49);
        SCOPED_TRACE(x);
        EXPECT_EQ(pixel(canvas, x, 20).a, marked ? 255 : 0) << pixel(canvas, x, 20);
    }
}

TEST_F(ScribbleNodeTest, DabSpacingIsTheScaledBrushWidthOverFourTruncatedAndAtLeastOne) {
    // 42 / 4 is 10.5 and gives 10. 3 / 4 and 40 x 0.05 / 4 would both truncate to 0, and a spacing
    // of 0 would never move a stroke forward, so 1 is the least.
    const struct {
        int width;
        float scale;
        int spacing;
    } cases[] = {{40, 1, 10},       {40, 0.5f, 5}, {42, 1, 10},
                 {40, 1.0005f, 10}, {3, 1, 1},     {40, 0.05f, 1}};
    ScribbleNode* canvas = ScribbleNode::create(engine::Size(8, 8));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        canvas->useBrush(
            solid("w" + std::to_string(c.width) + ".png", c.width, 4, {255, 255, 255, 255}),
            Type::Replace, c.scale);
        EXPECT_EQ(canvas->getScribble()->getDabSpacing(), c.spacing);
    }
    // This is the scale of the last case in the loop, still in force.
    EXPECT_FLOAT_EQ(canvas->getScribble()->getBrushScale(), 0.05f);
    canvas->useBrush(solid("w9.png", 9, 9, {255, 255, 255, 255}), Type::Replace, 1.0009f);
    // The 0.0009 is dropped and not rounded up to 1.001.
    EXPECT_FLOAT_EQ(canvas->getScribble()->getBrushScale(), 1.0f);
}

TEST_F(ScribbleNodeTest, PointsUnderOnePixelApartAndDabsOffTheCanvasPaintNothing) {
    ScribbleNode* canvas = atOrigin(ScribbleNode::create(engine::Size(40, 40)));
    canvas->useTarget(solid("green.png", 40, 40, {0, 255, 0, 255}));
    canvas->useBrush(solid("hard4.png", 4, 4, {255, 255, 255, 255}), Type::Replace);
    // The points are about 0.85 apart, less than one pixel. A stroke between them lays nothing,
    // not even a dab at its start, unlike paint with a single point.
    EXPECT_EQ(canvas->paint(engine::Vec2(20, 20), engine::Vec2(20.6f, 20.6f)), 0);
    EXPECT_EQ(canvas->paint(engine::Vec2(20, 20), engine::Vec2(20, 20)), 0);
    EXPECT_TRUE(near(pixel(canvas, 20, 20), kClear));
    // From x = -4 every pixel: -4 .. -1 are centred off the canvas, 0 .. 3 on it (edge included).
    EXPECT_EQ(canvas->paint(engine::Vec2(-4, 10), engine::Vec2(4, 10)), 4);
    EXPECT_EQ(pixel(canvas, 0, 10).a, 255);
    // A dab is judged by its centre: at x = -1 the 4 px brush would still reach pixel 0, yet
    // nothing is laid.
    EXPECT_EQ(canvas->paint(engine::Vec2(-1, 30)), 0);
    EXPECT_EQ(canvas->paint(engine::Vec2(41, 30)), 0);
    // The far edge counts as on the canvas, although 39 is the last pixel. The dab covers 38 to
    // 41, so pixel (39, 39) is marked.
    EXPECT_EQ(canvas->paint(engine::Vec2(40, 40)), 1);
    EXPECT_EQ(pixel(canvas, 39, 39).a, 255);
}

TEST_F(ScribbleNodeTest, WorldPointsAreTakenThroughTheCanvasTransform) {
    // The parent is in no scene, so this reference is what keeps it, and the canvas under it,
    // alive through the test.
    engine::RefPtr<engine::Node> parent = engine::Node::create();
    parent->setPosition(100, 50);
    ScribbleNode* canvas = ScribbleNode::create(engine::Size(40, 20));
    canvas->setPosition(20, 10);  // centre at world (120, 60)
    canvas->setScale(2);
    parent->addChild(canvas);
    canvas->useTarget(solid("green.png", 40, 20, {0, 255, 0, 255}));
    canvas->useBrush(solid("hard2.png", 2, 2, {255, 255, 255, 255}), Type::Replace);
    // The world offset (10, -8) from the centre is halved by the scale of 2 to (5, -4), and the
    // canvas centre is (20, 10), which gives (25, 6).
    EXPECT_EQ(canvas->paint(engine::Vec2(120 + 10, 60 - 8)), 1);  // canvas (25, 6)
    EXPECT_EQ(pixel(canvas, 25, 6).a, 255);
    EXPECT_EQ(pixel(canvas, 20, 10).a, 0);
}

TEST_F(ScribbleNodeTest, AnAlphaTestOfOneHalfLeavesTheRadialBrushsOuterRingClear) {
    const std::string brush = radialBrush("radial32.png", 32);
    const std::string red = solid("red.png", 64, 64, {255, 0, 0, 255});
    // With replace and no alpha test, a pixel takes the full colour wherever the brush is not
    // fully transparent. The test value cuts off the faint part, and only the anti-aliasing brush
    // lets the brush's alpha fade the colour.
    const struct {
        const char* name;
        float alphaTest;
        bool antiAliasingBrush;
        Rgba nearCentre, outerRing;
    } cases[] = {
        {"no alpha test: the whole brush disc", 0, false, {255, 0, 0, 255}, {255, 0, 0, 255}},
        {"alpha test 0.5", 0.5f, false, {255, 0, 0, 255}, kClear},
        {"anti-aliasing brush: colour times brush alpha",
         0,
         true,
         {191, 0, 0, 191},
         {64, 0, 0, 64}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScribbleNode* canvas = atOrigin(ScribbleNode::create(engine::Size(64, 64)));
        canvas->useTarget(red);
        canvas->setBrushAlphaTestValue(c.alphaTest);
        // Set before useBrush, which picks the blend pair by this flag.
        canvas->setAntiAliasingBrush(c.antiAliasingBrush);
        canvas->useBrush(brush, Type::Replace);
        canvas->paint(engine::Vec2(32, 32));
        // 4 px from the centre the brush alpha is 0.75, 12 px out 0.25; past 16 px nothing.
        EXPECT_TRUE(near(pixel(canvas, 36, 32), c.nearCentre, 8)) << pixel(canvas, 36, 32);
        EXPECT_TRUE(near(pixel(canvas, 32, 44), c.outerRing, 8)) << pixel(canvas, 32, 44);
        EXPECT_TRUE(near(pixel(canvas, 32, 50), kClear));
    }
}

TEST_F(ScribbleNodeTest, APictureTargetIsCentredAndUprightOnTheCanvas) {
    ScribbleNode* canvas = atOrigin(ScribbleNode::create(engine::Size(32, 32)));
    // 16x16: red top half, green bottom half.
    canvas->useTarget(picture("halves.png", 16, 16, [](int, int y) {
        return y >= 8 ? Rgba{255, 0, 0, 255} : Rgba{0, 255, 0, 255};
    }));
    // The brush covers the whole canvas, so the clear pixels mark where the picture ends.
    canvas->useBrush(solid("big.png", 32, 32, {255, 255, 255, 255}), Type::Replace);
    canvas->paint(engine::Vec2(16, 16));
    // Centred on 32x32, the 16x16 picture covers 8 to 23 on both axes and its halves meet at y =
    // 16. So 20 is in the red top half, 11 in the green bottom half, and x = 4 and y = 28 lie
    // outside.
    EXPECT_TRUE(near(pixel(canvas, 16, 20), {255, 0, 0, 255})) << pixel(canvas, 16, 20);
    EXPECT_TRUE(near(pixel(canvas, 16, 11), {0, 255, 0, 255})) << pixel(canvas, 16, 11);
    EXPECT_TRUE(near(pixel(canvas, 4, 16), kClear)) << pixel(canvas, 4, 16);
    EXPECT_TRUE(near(pixel(canvas, 16, 28), kClear)) << pixel(canvas, 16, 28);
}

TEST_F(ScribbleNodeTest, ASpriteTargetLaysWhereItIsPlacedWithItsOpacity) {
    ScribbleNode* canvas = atOrigin(ScribbleNode::create(engine::Size(32, 32)));
    engine::Sprite* target = engine::Sprite::create(solid("blue8.png", 8, 8, {0, 0, 255, 255}));
    ASSERT_TRUE(target);
    // Unlike a target given by path, a sprite is not centred on the canvas. Its middle is at (4,
    // 28), so its 8x8 picture fills the top left corner, x from 0 to 7 and y from 24 to 31.
    target->setPosition(4, 28);
    // Opacity 128 scales the premultiplied colour and the alpha alike, hence (0, 0, 128, 128).
    target->setOpacity(128);
    canvas->useTarget(target);
    canvas->useBrush(solid("big.png", 32, 32, {255, 255, 255, 255}), Type::Replace);
    canvas->paint(engine::Vec2(16, 16));
    EXPECT_TRUE(near(pixel(canvas, 3, 29), {0, 0, 128, 128})) << pixel(canvas, 3, 29);
    EXPECT_TRUE(near(pixel(canvas, 16, 16), kClear)) << pixel(canvas, 16, 16);
}

TEST_F(ScribbleNodeTest, PaintingWithoutBrushOrTargetPaintsNothing) {
    testsupport::LogCapture log;
    ScribbleNode* noBrush = atOrigin(ScribbleNode::create(engine::Size(16, 16)));
    noBrush->useTarget(solid("red.png", 16, 16, {255, 0, 0, 255}));
    EXPECT_EQ(noBrush->paint(engine::Vec2(8, 8)), 0);
    // A stroke is checked as well as a single point, since both need a brush.
    EXPECT_EQ(noBrush->paint(engine::Vec2(2, 8), engine::Vec2(14, 8)), 0);
    EXPECT_TRUE(log.contains("without a brush"));

    ScribbleNode* noTarget = atOrigin(ScribbleNode::create(engine::Size(16, 16)));
    noTarget->useBrush(solid("hard4.png", 4, 4, {255, 255, 255, 255}), Type::Replace);
    EXPECT_EQ(noTarget->paint(engine::Vec2(8, 8)), 0);
    EXPECT_TRUE(log.contains("without a target"));
    // A missing target picture leaves no target rather than the previous one.
    noBrush->useBrush(solid("hard4.png", 4, 4, {255, 255, 255, 255}), Type::Replace);
    noBrush->useTarget(folder.path() + "missing.png");
    EXPECT_EQ(noBrush->paint(engine::Vec2(8, 8)), 0);
    EXPECT_TRUE(near(pixel(noBrush, 8, 8), kClear));
    // Not solid lays black of alpha 1 - rate: no target is needed for that.
    noTarget->setBrushSolid(false, 0);
    EXPECT_EQ(noTarget->paint(engine::Vec2(8, 8)), 1);
    EXPECT_TRUE(near(pixel(noTarget, 8, 8), {0, 0, 0, 255}));
}

TEST_F(ScribbleNodeTest, AnEmptyBrushPathChangesNothingAndAMissingOneLeavesNoBrush) {
    ScribbleNode* canvas = ScribbleNode::create(engine::Size(16, 16));
    const std::string brush = solid("hard4.png", 4, 4, {255, 255, 255, 255});
    canvas->useBrush(brush, Type::Over);
    // With an empty path the whole call is ignored, the type included: it stays Over and not
    // Clear.
    canvas->useBrush("", Type::Clear);
    EXPECT_EQ(canvas->getScribble()->getBrushPath(), brush);
    EXPECT_EQ(canvas->getScribble()->getBrushType(), Type::Over);
    testsupport::LogCapture log;
    // A path that does not load is different: the old brush is gone and the new type is taken, so
    // painting stops until another brush is set.
    canvas->useBrush(folder.path() + "missing.png", Type::Erase);
    EXPECT_EQ(canvas->getScribble()->getBrush(), nullptr);
    EXPECT_EQ(canvas->getScribble()->getBrushType(), Type::Erase);
    EXPECT_TRUE(log.contains("missing.png"));
}

TEST_F(ScribbleNodeTest, ResetCanvasClearsAndShowsItUntinted) {
    ScribbleNode* canvas = atOrigin(ScribbleNode::create(engine::Size(16, 16)));
    // Pixels, node opacity and sprite colour are each disturbed first, because a reset that forgot
    // one of them would otherwise pass unnoticed.
    canvas->getCanvas()->clear(1, 0, 0, 1);
    canvas->setOpacity(10);
    canvas->getCanvas()->getSprite()->setColor(engine::Color3B::RED);
    canvas->resetCanvas();
    EXPECT_TRUE(near(pixel(canvas, 8, 8), kClear));
    EXPECT_EQ(canvas->getOpacity(), 255);
    EXPECT_EQ(canvas->getCanvas()->getSprite()->getColor(), engine::Color3B::WHITE);
}

TEST_F(ScribbleNodeTest, CanvasesSampleNearestUntilAntiAliased) {
    ScribbleNode* canvas = ScribbleNode::create(engine::Size(16, 16));
    // The cast gives both sides the same unsigned type for the comparison.
    EXPECT_EQ(canvas->getCanvas()->getTexture()->getMagFilter(), GLenum(GL_NEAREST));
    // This changes how the canvas's texture is sampled when shown; the anti-aliasing brush is a
    // separate setting that changes how dabs blend.
    canvas->antiAliasing();
    EXPECT_EQ(canvas->getCanvas()->getTexture()->getMagFilter(), GLenum(GL_LINEAR));
}

}  // namespace
