// The kinds of canvas: touch painting, the pattern-colour test, the shape mask; and the colour
// look-up of ScribbleUtil.
#include <gtest/gtest.h>

#include "CanvasFixture.h"
#include "depends/component/scribble/ScribblePatternNode.h"
#include "depends/component/scribble/ScribbleShapeNode.h"
#include "depends/component/scribble/ScribbleTouchNode.h"
#include "depends/component/scribble/ScribbleUtil.h"
#include "engine/core/GLView.h"
#include "engine/core/Scene.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/render/Sprite.h"
#include "support/VirtualTime.h"

using canvas_test::kClear;
using canvas_test::near;
using canvas_test::Rgba;
using Type = Scribble::BrushType;

namespace {

// All three are opaque, so their premultiplied and straight values are the same and can be
// compared directly with canvas pixels.
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kGreen{0, 255, 0, 255};

class ScribbleKindsTest : public canvas_test::CanvasTest {};

TEST_F(ScribbleKindsTest, APatternCanvasPaintsOnlyOnThePatternColour) {
    // Left half red, right half blue; the colour is picked where the stroke begins.
    const std::string patternPath =
        picture("pattern.png", 32, 32, [](int x, int) { return x < 16 ? kRed : kBlue; });
    // The picture is loaded a second time as an Image because getColor reads pixels from one,
    // while the canvas takes the path.
    engine::Image pattern;
    ASSERT_TRUE(pattern.initWithImageFile(patternPath));
    ScribblePatternNode* canvas = atOrigin(ScribblePatternNode::create(engine::Size(32, 32)));
    canvas->setPattern(patternPath);
    canvas->useBrush(solid("hard8.png", 8, 8, {255, 255, 255, 255}), Type::Replace);
    canvas->useTarget(engine::Color4F(0, 1, 0, 1));
    // (4, 16) lies in the left half, so the picked colour is red.
    const engine::Color4B picked = ScribbleUtil::getInstance()->getColor(pattern, {4, 16});
    canvas->setPatternColor(engine::Color4F(picked));
    // The stroke crosses the colour border at x = 16. Its dabs are laid over both halves, yet
    // pixel 15 turns green and pixel 16 stays clear, so the test is made for each pixel and not
    // for each dab.
    canvas->paint(engine::Vec2(4, 16), engine::Vec2(30, 16));
    EXPECT_TRUE(near(pixel(canvas, 10, 16), kGreen)) << pixel(canvas, 10, 16);
    EXPECT_TRUE(near(pixel(canvas, 15, 16), kGreen)) << pixel(canvas, 15, 16);
    EXPECT_TRUE(near(pixel(canvas, 16, 16), kClear)) << pixel(canvas, 16, 16);
    EXPECT_TRUE(near(pixel(canvas, 26, 16), kClear)) << pixel(canvas, 26, 16);

    // The eraser of the pattern canvas clears only within the picked colour too.
    canvas->getCanvas()->clear(1, 1, 1, 1);
    canvas->useBrush(solid("hard8.png", 8, 8, {255, 255, 255, 255}), Type::Clear);
    // The colour is set by hand to blue this time and the pattern stays, so the same stroke now
    // works on the right half: pixel 20 is cleared and pixel 10 keeps its white.
    canvas->setPatternColor(engine::Color4F(0, 0, 1, 1));
    canvas->paint(engine::Vec2(4, 16), engine::Vec2(30, 16));
    EXPECT_TRUE(near(pixel(canvas, 10, 16), {255, 255, 255, 255})) << pixel(canvas, 10, 16);
    EXPECT_TRUE(near(pixel(canvas, 20, 16), kClear)) << pixel(canvas, 20, 16);
}

TEST_F(ScribbleKindsTest, ANewPatternKeepsThePaintAndAppliesToTheNextStroke) {
    ScribblePatternNode* canvas = atOrigin(ScribblePatternNode::create(engine::Size(32, 32)));
    canvas->useBrush(solid("hard8.png", 8, 8, {255, 255, 255, 255}), Type::Replace);
    canvas->useTarget(engine::Color4F(0, 1, 0, 1));
    // With a wholly red pattern and red as the colour, the first dab may paint anywhere.
    canvas->setPattern(solid("red.png", 32, 32, kRed));
    canvas->setPatternColor(engine::Color4F(1, 0, 0, 1));
    canvas->paint(engine::Vec2(8, 8));
    // Only the pattern changes; the colour stays red. Nothing in the blue pattern matches it, so
    // the dab at (24, 24) leaves no paint, while the green at (8, 8) stays because the pattern is
    // consulted only when painting.
    canvas->setPattern(solid("blue.png", 32, 32, kBlue));
    canvas->paint(engine::Vec2(24, 24));
    EXPECT_TRUE(near(pixel(canvas, 8, 8), kGreen)) << pixel(canvas, 8, 8);
    EXPECT_TRUE(near(pixel(canvas, 24, 24), kClear)) << pixel(canvas, 24, 24);
}

TEST_F(ScribbleKindsTest, AShapeCanvasPaintsOnlyInsideTheOpaqueShape) {
    // An opaque disc of radius 10 in a transparent 32x32 square, with a half-transparent rim.
    const std::string shape = picture("disc.png", 32, 32, [](int x, int y) {
        // The 0.5 moves from a pixel's corner to its centre, so the disc lies evenly about (16,
        // 16).
        const float r = std::hypot(x + 0.5f - 16, y + 0.5f - 16);
        if (r <= 10) return Rgba{255, 255, 255, 255};
        return r <= 13 ? Rgba{255, 255, 255, 100} : kClear;
    });
    // Both kinds of target are run, since the mask must hold for a plain colour as well as for a
    // picture.
    const struct {
        const char* name;
        bool pictureTarget;
    } cases[] = {{"colour target", false}, {"picture target", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScribbleShapeNode* canvas = atOrigin(ScribbleShapeNode::create(engine::Size(32, 32)));
        canvas->setShape(shape);
        canvas->setBrushAlphaTestValue(0.5f);
        // The brush is opaque and as large as the canvas, so whatever stays clear is due to the
        // shape and not to the reach of the dab.
        canvas->useBrush(solid("big.png", 32, 32, {255, 255, 255, 255}), Type::Replace);
        if (c.pictureTarget) {
            engine::Sprite* polish = engine::Sprite::create(solid("blue.png", 32, 32, kBlue));
            // A sprite target is laid where it stands, so it is centred here to cover the 32x32
            // canvas completely.
            polish->setPosition(16, 16);
            canvas->useTarget(polish);
        } else {
            canvas->useTargetColor(engine::Color4F(0, 0, 1, 1));
        }
        canvas->paint(engine::Vec2(16, 16));
        EXPECT_TRUE(near(pixel(canvas, 16, 16), kBlue)) << pixel(canvas, 16, 16);
        EXPECT_TRUE(near(pixel(canvas, 16, 24), kBlue)) << pixel(canvas, 16, 24);
        // (16, 28) is about 12.5 from the centre, inside the rim of alpha 100. That is about 0.39,
        // under the test value of 0.5, so nothing is painted. (16, 24), about 8.5 out, is in the
        // opaque disc.
        EXPECT_TRUE(near(pixel(canvas, 16, 28), kClear)) << pixel(canvas, 16, 28);
        EXPECT_TRUE(near(pixel(canvas, 1, 1), kClear)) << pixel(canvas, 1, 1);
    }
}

TEST_F(ScribbleKindsTest, GetColorReadsRowsFromTheBottomClampedAtTheCorners) {
    // 3x2, named by where they sit: bottom-left, bottom-middle, bottom-right, top ...
    const Rgba bl{1, 0, 0, 255}, bm{2, 0, 0, 255}, br{3, 0, 0, 255};
    // The red value from 1 to 6 tells which pixel was read. The top right one also has an alpha of
    // 200, to show that alpha is read and not assumed.
    const Rgba tl{4, 0, 0, 255}, tm{5, 0, 0, 255}, tr{6, 0, 0, 200};
    engine::Image image;
    ASSERT_TRUE(image.initWithImageFile(picture("corners.png", 3, 2, [&](int x, int y) {
        const Rgba bottom[] = {bl, bm, br}, top[] = {tl, tm, tr};
        return y == 0 ? bottom[x] : top[x];
    })));
    // Fractions are cut off, so (2.9, 1.9) reads pixel (2, 1). Each axis is clamped by itself:
    // (-1, 100) becomes column 0 of the top row.
    const struct {
        float x, y;
        Rgba expected;
    } cases[] = {
        {0, 0, bl},       {0.99f, 0.99f, bl}, {2.5f, 0, br},    {0, 1, tl},
        {2.9f, 1.9f, tr}, {1, 1.5f, tm},      {-5, -5, bl},     {100, 100, tr},
        {-1, 100, tl},    {100, -1, br},      {1.5f, 0.2f, bm},
    };
    const ScribbleUtil& util = *ScribbleUtil::getInstance();
    EXPECT_EQ(&util, ScribbleUtil::getInstance());
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        const engine::Color4B got = util.getColor(image, {c.x, c.y});
        // The tolerance must be 0 here: neighbouring pixels differ by 1, so the usual tolerance of
        // 2 would accept the wrong one.
        EXPECT_TRUE(near({got.r, got.g, got.b, got.a}, c.expected, 0));
    }
    // RGB888 stores no alpha, so the pixel that had 200 now reads 255.
    EXPECT_EQ(util.getColor(image.convertedTo(engine::PixelFormat::RGB888), {2, 1}).a, 255);
    // An image without pixels has nothing to clamp to and gives transparent black.
    EXPECT_EQ(util.getColor(engine::Image(), {0, 0}), engine::Color4B::TRANSPARENT_BLACK);
}

// A touch canvas in a running scene, with a listener behind it that counts the touches the canvas
// lets through.
class ScribbleTouchNodeTest : public canvas_test::CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        // A skip in the base SetUp returns from that function only, so this one has to stop by
        // itself before it touches GL.
        if (IsSkipped()) return;
        time = std::make_unique<testsupport::VirtualTime>();
        testsupport::GLTestContext::renderer();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        canvas = atOrigin(ScribbleTouchNode::create(engine::Size(64, 64)));
        canvas->useTarget(solid("red.png", 64, 64, kRed));
        canvas->useBrush(solid("hard4.png", 4, 4, {255, 255, 255, 255}), Type::Replace);
        scene->addChild(canvas);
        below = engine::EventListenerTouchOneByOne::create();
        below->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            // Counting at the beginning of a touch gives one per drag, however many moves follow.
            ++touchesBelow;
            return true;
        };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(
            below.get(), 10);
    }
    void TearDown() override {
        // The virtual time was made after the base SetUp, so it goes before the base TearDown.
        time.reset();
        CanvasTest::TearDown();
    }
    // One finger with id 0 goes down, moves once and lifts at the end point. Both points are world
    // points, which match canvas pixels because the canvas stands at the origin.
    void drag(engine::Vec2 from, engine::Vec2 to) {
        engine::GLView& view = time->view();
        view.dispatchTouches(engine::TouchPhase::BEGAN, {{0, from}});
        view.dispatchTouches(engine::TouchPhase::MOVED, {{0, to}});
        view.dispatchTouches(engine::TouchPhase::ENDED, {{0, to}});
    }

    std::unique_ptr<testsupport::VirtualTime> time;
    engine::Scene* scene = nullptr;
    ScribbleTouchNode* canvas = nullptr;
    engine::RefPtr<engine::EventListenerTouchOneByOne> below;
    int touchesBelow = 0;
};

TEST_F(ScribbleTouchNodeTest, PaintsADabWhereATouchBeginsAndAlongItsMovesSwallowingIt) {
    drag({10, 10}, {40, 10});
    EXPECT_TRUE(near(pixel(canvas, 10, 10), kRed)) << pixel(canvas, 10, 10);
    // x = 30 is well away from the starting dab, so the paint there must come from the move.
    EXPECT_TRUE(near(pixel(canvas, 30, 10), kRed)) << pixel(canvas, 30, 10);
    EXPECT_EQ(touchesBelow, 0);
    // Every touch while enabled, even one outside the canvas.
    drag({600, 900}, {610, 900});
    EXPECT_EQ(touchesBelow, 0);
}

TEST_F(ScribbleTouchNodeTest, WhileDisabledTouchesPassAndNothingIsPainted) {
    canvas->disable();
    EXPECT_FALSE(canvas->isEnabled());
    drag({10, 10}, {40, 10});
    EXPECT_TRUE(near(pixel(canvas, 20, 10), kClear));
    EXPECT_EQ(touchesBelow, 1);
    canvas->enable();
    // Painting and swallowing are separate: with swallowing off, the canvas still paints and the
    // listener behind it gets the touch too.
    canvas->getTouchListener()->setSwallowTouches(false);
    // This drag runs at y = 40, away from the first one at y = 10, so any paint found there
    // belongs to it.
    drag({10, 40}, {40, 40});
    EXPECT_TRUE(near(pixel(canvas, 20, 40), kRed));
    EXPECT_EQ(touchesBelow, 2);
}

}  // namespace
