// The pendant's paintable decoration: a brush stroke fills only the region it began on, the
// glitter pen stamps at once, every half second while the finger rests and at every move of 3
// points or more, and the piece keeps to the touches on its own canvas.
#include "Scene/headwear/component/ScribblePatternItem.h"

#include <gtest/gtest.h>

#include "HeadwearStage.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/RenderTexture.h"

namespace headwear_test {
namespace {

// Each test gets a fresh piece with its centre at (320, 480). It touches the piece at canvas
// points turned into screen points by world(), then checks the result in the pixels read back from
// the canvas. A second listener behind the piece counts the touches that get past it, so a test
// can tell a touch the piece kept from one it let go.
class ScribblePatternItemTest : public HeadwearStage {
protected:
    void SetUp() override {
        HeadwearStage::SetUp();
        // A skip raised in the base SetUp only returns from that function, so this one has to stop
        // too, before it builds a piece on a stage that was not set up.
        if (IsSkipped()) return;
        piece = ScribblePatternItem::create(1);
        piece->setPosition(320, 480);
        scene->addChild(piece, 1);
        // Whatever the piece lets through lands here.
        auto* beneath = engine::EventListenerTouchOneByOne::create();
        // Returning true claims the touch. The count goes up once per press that gets here and
        // stays at 0 for a press the piece keeps.
        beneath->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++touchesBeneath;
            return true;
        };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(
            beneath, 1);
        step();
        // Kept from before any change of decoration, so a later test can compare the new size with
        // it.
        canvasSize = piece->getContentSize();
    }

    // The world point of a canvas pixel.
    Vec2 world(float x, float y) const { return piece->convertToWorldSpace(Vec2(x, y)); }
    // Each call reads back the whole canvas. A loop over pixels should hold one picture, as the
    // region tests do, and not go through alphaAt.
    engine::Image canvasPicture() const {
        return piece->getScribblePatternNode()->getCanvas()->newImage();
    }
    // Image rows count from the top and canvas points from the bottom, so y is flipped: in a
    // picture 200 high, y 60 is row 139. y must stay below the height, since y equal to it would
    // give row -1.
    static engine::Image::Pixel at(const engine::Image& picture, int x, int y) {
        return picture.getPixel(x, picture.getHeight() - 1 - y);
    }
    // A glitter stamp of 20x20 white at a quarter opacity, so each stamp shows in the alpha.
    std::string quarterStamp() const {
        std::vector<unsigned char> pixels;
        for (int i = 0; i < 20 * 20; ++i)
            pixels.insert(pixels.end(), {255, 255, 255, 64});
        engine::Image image;
        image.initWithRawData(pixels.data(), pixels.size(), 20, 20, engine::PixelFormat::RGBA8888);
        const std::string path = engine::FileUtils::getInstance().getWritablePath() + "stamp.png";
        // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void.
        EXPECT_TRUE(image.saveToFile(path, true));
        return path;
    }
    // Fractions are cut off, so 60.5 reads pixel 60.
    int alphaAt(float x, float y) const { return at(canvasPicture(), int(x), int(y)).a; }

    ScribblePatternItem* piece = nullptr;
    Size canvasSize;
    int touchesBeneath = 0;
};

TEST_F(ScribblePatternItemTest, IsTheSizeOfItsDecorationPlacedByItsCentre) {
    EXPECT_EQ(piece->getDesignNumber(), 1);
    EXPECT_FLOAT_EQ(canvasSize.width, piece->getDisplaySprite()->getContentSize().width);
    EXPECT_FALSE(piece->getDisplaySprite()->isVisible());
    // The middle of the content lands on the position given in SetUp, which holds only with the
    // anchor at the centre.
    EXPECT_EQ(world(canvasSize.width / 2, canvasSize.height / 2), Vec2(320, 480));
    EXPECT_EQ(piece->getType(), ScribblePatternItem::kBrush);
}

TEST_F(ScribblePatternItemTest, ABrushStrokePaintsOnlyTheRegionItBeganOn) {
    piece->getScribblePatternNode()->useTarget(engine::Color4F(0, 0, 1, 1));
    engine::Image regions;
    ASSERT_TRUE(regions.initWithImageFile(ScribblePatternItem::regionPicture(1)));
    // Half the width serves as both x and y, for the press and for the colour looked up here.
    const float middle = canvasSize.width / 2;
    const engine::Image::Pixel start = at(regions, int(middle), int(middle));

    // From the middle of the flower out across its petals to the edge of the canvas.
    press(world(middle, middle));
    // The stroke ends short of the right edge so that each move stays on the canvas, and each move
    // gets its own frame.
    for (float x = middle; x < canvasSize.width - 4; x += 6) {
        moveTo(world(x, middle));
        step();
    }
    release();
    step();

    const engine::Image painted = canvasPicture();
    int inside = 0, outside = 0;
    for (int y = 0; y < painted.getHeight(); ++y) {
        for (int x = 0; x < painted.getWidth(); ++x) {
            if (painted.getPixel(x, y).a == 0) continue;
            // Both pictures are read at the same column and row with no flip, as both count rows
            // from the top. The region's colour alone identifies it; its alpha is not compared.
            const auto region = regions.getPixel(x, y);
            const bool same = region.r == start.r && region.g == start.g && region.b == start.b;
            (same ? inside : outside) += 1;
        }
    }
    // Without this, a stroke that painted nothing would pass the check on the outside count.
    EXPECT_GT(inside, 500) << "the stroke painted its region";
    EXPECT_EQ(outside, 0) << "nothing of the regions it crossed";
    EXPECT_EQ(at(painted, int(middle), int(middle)).b, 255);
    EXPECT_EQ(touchesBeneath, 0);
}

TEST_F(ScribblePatternItemTest, ANewDecorationPaintsByItsOwnRegions) {
    piece->changeDisplayAndPattern(2);
    EXPECT_EQ(piece->getDesignNumber(), 2);
    EXPECT_FLOAT_EQ(piece->getContentSize().width, canvasSize.width) << "the size stays";
    engine::Image regions;
    ASSERT_TRUE(regions.initWithImageFile(ScribblePatternItem::regionPicture(2)));
    piece->getScribblePatternNode()->useTarget(engine::Color4F(1, 0, 0, 1));
    // The start lies 30% up from the bottom and the one move below jumps to 90%, so the stroke is
    // a single long segment and not many short ones.
    const int x = int(canvasSize.width / 2), y = int(canvasSize.height * 0.3f);
    const engine::Image::Pixel start = at(regions, x, y);
    press(world(x, y));
    moveTo(world(x, canvasSize.height * 0.9f));
    step();
    release();
    const engine::Image painted = canvasPicture();
    int outside = 0, inside = 0;
    for (int row = 0; row < painted.getHeight(); ++row) {
        for (int column = 0; column < painted.getWidth(); ++column) {
            if (painted.getPixel(column, row).a == 0) continue;
            const auto region = regions.getPixel(column, row);
            (region.r == start.r && region.g == start.g && region.b == start.b ? inside
                                                                               : outside)++;
        }
    }
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0);
}

TEST_F(ScribblePatternItemTest, TouchesOffTheCanvasGoOnToWhatLiesBeneath) {
    for (ScribblePatternItem::Type type :
         {ScribblePatternItem::kBrush, ScribblePatternItem::kPowder}) {
        piece->setType(type);
        // The pen gets a picture for the brush round too. In the glitter round it matters: without
        // one nothing would be drawn, and the alpha check would prove nothing.
        piece->usePowderPenName(quarterStamp());
        touchesBeneath = 0;
        press(world(-10, canvasSize.height / 2));
        // From x -10 this ends at x 30, on the canvas. The check below reads that very point: a
        // touch that began outside paints nothing even after it moves in.
        moveBy(Vec2(40, 0));
        release();
        step();
        EXPECT_EQ(touchesBeneath, 1) << "type " << type;
        EXPECT_EQ(alphaAt(30, canvasSize.height / 2), 0) << "type " << type;
    }
}

TEST_F(ScribblePatternItemTest, AGlitterPenStampsAtOnceAndEveryHalfSecondWhileTheFingerRests) {
    piece->setType(ScribblePatternItem::kPowder);
    piece->usePowderPenName(quarterStamp());
    const Vec2 point(60, 60);
    press(world(point.x, point.y));
    EXPECT_NEAR(alphaAt(point.x, point.y), 64, 3) << "one stamp at once";
    EXPECT_TRUE(piece->isPowderScheduled());
    EXPECT_EQ(piece->getPowderPoint(), point);
    wait(0.5f);
    // Stamps blend over each other: 64 + 64 * (1 - 64/255) is about 112, and a third gives 64 +
    // 112 * (1 - 64/255), about 147.
    EXPECT_NEAR(alphaAt(point.x, point.y), 112, 4) << "a second after half a second";
    wait(0.5f);
    EXPECT_NEAR(alphaAt(point.x, point.y), 147, 4) << "a third after a second";
    // This makes 1.2 s in all, short of the next stamp at 1.5 s.
    wait(0.2f);
    EXPECT_NEAR(alphaAt(point.x, point.y), 147, 4);
    release();
    step();
    EXPECT_FALSE(piece->isPowderScheduled());
    EXPECT_EQ(piece->getPowderPoint(), Vec2());
    // Longer than a whole half-second period, so a timer that outlived the release would show as a
    // fourth stamp.
    wait(0.6f);
    EXPECT_NEAR(alphaAt(point.x, point.y), 147, 4) << "nothing after the finger lifts";
}

TEST_F(ScribblePatternItemTest, AGlitterPenStampsOnceAtEveryMoveOfThreePointsOrMore) {
    piece->setType(ScribblePatternItem::kPowder);
    piece->usePowderPenName(quarterStamp());
    press(world(40, 60));
    for (float x = 70; x <= 190; x += 30) {
        moveTo(world(x, 60));
        step();
        EXPECT_FALSE(piece->isPowderScheduled()) << "no timer while it keeps moving";
    }
    // Two periods at rest after the last move: a timer still running would put a second stamp at x
    // 190 and push its alpha past 64.
    wait(1.0f);
    for (float x = 40; x <= 190; x += 30)
        EXPECT_NEAR(alphaAt(x, 60), 64, 3) << "one stamp at " << x;
    // Stamps are 20 wide, so those at 40 and 70 cover about 30 to 50 and 60 to 80, and 55 lies in
    // the gap.
    EXPECT_EQ(alphaAt(55, 60), 0) << "stamps, not a stroke";
    release();
}

TEST_F(ScribblePatternItemTest, AFingerThatWanderedAndRestsStampsWhereItRests) {
    piece->setType(ScribblePatternItem::kPowder);
    piece->usePowderPenName(quarterStamp());
    press(world(40, 60));
    // Small steps (under 3 points each) away from where it began.
    for (int i = 1; i <= 20; ++i) {
        // Twenty moves of 2 points end at x 80, well clear of the first stamp around x 40.
        moveTo(world(40 + 2.0f * i, 60));
        step();
    }
    EXPECT_TRUE(piece->isPowderScheduled());
    // Compared with the later value and not with 0, so the test does not depend on what the moves
    // themselves left there.
    const int before = alphaAt(80, 60);
    wait(0.55f);
    EXPECT_GT(alphaAt(80, 60), before) << "a stamp at the resting place";
    release();
}

TEST_F(ScribblePatternItemTest, WithoutAGlitterPictureAStampDrawsNothing) {
    piece->setType(ScribblePatternItem::kPowder);
    press(world(60, 60));
    // Long enough for both the stamp at the press and the first one from the timer.
    wait(0.6f);
    release();
    EXPECT_EQ(alphaAt(60, 60), 0);
    piece->usePowderPenName("content/DIY/no_such_glitter.png");
    // Called directly, with no touch, to try a name that has no file behind it.
    piece->powderPaint(Vec2(60, 60));
    EXPECT_EQ(alphaAt(60, 60), 0);
}

}  // namespace
}  // namespace headwear_test
