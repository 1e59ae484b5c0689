// The pendant designer: it opens on the first frame with the eraser, its carousels choose by
// the item near their middle, the colour items are the eraser, glitters and table colours in
// turn, the wheels change pattern and decoration, and done saves one picture and icon and
// closes 0.2 s later. Over the necklace scene it keeps every touch from what lies beneath.
#include "Scene/headwear/DIYLayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "NecklaceStage.h"
#include "Scene/headwear/FileManager.h"
#include "Scene/headwear/component/CircularScrollView.h"
#include "Scene/headwear/component/ScribblePatternItem.h"
#include "Scene/headwear/component/UIRotateScrollPan.h"
#include "UIButtonLayer.h"
#include "depends/PopDialog.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/RenderTexture.h"

namespace headwear_test {
namespace {

// The colours of the pack's table, rows 1 and 2 (the test reads them back through the layer).
engine::Color3B tableColour(const DIYLayer* layer, int row) {
    // Rows count from 1 and the table's entries from 0, so row 20 is read from entry 19.
    return layer->getColourTable().at(row - 1);
}

// Runs each test on a fresh designer that is alone on the stage, with no scene beneath it. Tests
// read what the designer shows through its bones, its sprites and the canvas of its paint piece.
class DIYLayerTest : public HeadwearStage {
protected:
    void SetUp() override {
        HeadwearStage::SetUp();
        // A skip in the base class leaves just that function, so this one has to stop by itself
        // before it builds a designer on a stage that was not set up.
        if (IsSkipped()) return;
        designer = DIYLayer::create();
        ASSERT_NE(designer, nullptr);
        designer->setCallback([this] { ++closed; });
        scene = runWith(designer);
        wait(1.1f);  // the carousels settle on their first items
    }

    // Gives null both for a missing bone and for a display that is not a sprite. The tests use the
    // result unchecked, so ask for bones that show a picture.
    engine::Sprite* boneDisplay(const std::string& name) const {
        engine::Bone* bone = designer->getAccessory()->getBone(name);
        return bone ? dynamic_cast<engine::Sprite*>(bone->getDisplayRenderNode()) : nullptr;
    }
    // Tests compare texture pointers, which works because asking the cache for the same path again
    // gives the same texture. A picture loaded past the cache would not compare equal.
    static engine::Texture2D* cached(const std::string& picture) {
        return engine::TextureCache::getInstance().addImage(picture);
    }
    // Positions count from 1, so position 2 is entry 1 of getColourItems(). The scroll takes no
    // time, but the choice is read after two frames. A failed assertion ends this helper alone,
    // which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void chooseColourItem(int position) {
        designer->getColourCarousel()->scrollToItem(float(position), 0);
        step(2);
        ASSERT_EQ(designer->getChosenColourItem(), position);
    }
    // The middle of the paint piece on the screen.
    Vec2 pieceMiddle() const {
        ScribblePatternItem* piece = designer->getPaintPiece();
        return piece->convertToWorldSpace(
            Vec2(piece->getContentSize().width / 2, piece->getContentSize().height / 2));
    }
    // Reads the canvas itself and not the screen, so frame, highlight and decoration cannot tint
    // the result. Alpha 0 means that nothing is painted there.
    engine::Image::Pixel paintAtMiddle() const {
        ScribblePatternItem* piece = designer->getPaintPiece();
        const engine::Image picture = piece->getScribblePatternNode()->getCanvas()->newImage();
        return picture.getPixel(picture.getWidth() / 2, picture.getHeight() / 2);
    }
    engine::Node* doneButton() const {
        return StudioLayer::findNodeByName(designer->getDoneLayout(), "btn_done");
    }

    DIYLayer* designer = nullptr;
    // Counts calls of the designer's callback, so that a second call would show as well as a
    // missing one.
    int closed = 0;
};

TEST_F(DIYLayerTest, OpensOnTheFirstFrameWithTheEraserPatternOneAndDecorationOne) {
    EXPECT_EQ(designer->getChosenFrameItem(), 1);
    EXPECT_EQ(designer->getChosenColourItem(), 1);
    ScribblePatternItem* piece = designer->getPaintPiece();
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->getType(), ScribblePatternItem::kBrush);
    // The eraser has the same piece type as the colours, kBrush; the brush type Clear is what
    // tells it apart.
    EXPECT_EQ(piece->getScribblePatternNode()->getScribble()->getBrushType(),
              Scribble::BrushType::Clear);
    EXPECT_EQ(boneDisplay("frame")->getTexture(), cached("content/DIY/frame/frame1.png"));
    EXPECT_EQ(boneDisplay("highlight")->getTexture(), cached("content/DIY/frame/highlight1.png"));
    EXPECT_EQ(boneDisplay("decorate")->getTexture(), cached("content/DIY/decoration/1.png"));
    EXPECT_EQ(designer->getPatternSprite()->getTexture(), cached("content/DIY/pattern/1.png"));
    EXPECT_EQ(piece->getDesignNumber(), 1);
    // The pendant's own ground bone stays hidden. The ground that shows is the separate grounding
    // sprite, checked below to stand on the same spot.
    EXPECT_FALSE(designer->getAccessory()->getBone("ground")->getDisplayRenderNode()->isVisible());

    // Ground, clip and paint sit on the pendant's middle.
    const Vec2 middle = designer->getAccessory()->getPosition();
    EXPECT_EQ(middle, Vec2(320, 580));
    EXPECT_EQ(designer->getGroundingSprite()->getPosition(), middle);
    EXPECT_EQ(designer->getClippingNode()->getPosition(), middle);
    EXPECT_FLOAT_EQ(designer->getClippingNode()->getAlphaThreshold(), 0);
    EXPECT_EQ(pieceMiddle(), middle);
    // The child with tag 256 is the sprite that carries the clipping shape; choosing a frame
    // changes its picture, so it has to be there from the start.
    EXPECT_NE(designer->getClippingNode()->getStencil()->getChildByTag(256), nullptr);
    EXPECT_EQ(designer->getPatternSprite()->getPosition(), Vec2(0, -130));
}

TEST_F(DIYLayerTest, TheColourItemsAreTheEraserThenGlitterAndColourInTurn) {
    const auto& items = designer->getColourItems();
    // One eraser, glitters 2 to 20 and colours 1 to 20 make 1 + 19 + 20 = 40.
    ASSERT_EQ(items.size(), 40u);
    EXPECT_EQ(items[0].kind, DIYLayer::ColourItem::kEraser);
    for (int k = 1; k <= 20; ++k) {
        SCOPED_TRACE(k);
        // Glitter 1 would fall on entry 0, which the eraser takes, so that glitter is never
        // offered. From then on the pairs are regular: for k = 5, glitter 5 is entry 8 and colour
        // 5 is entry 9.
        if (k > 1) {
            EXPECT_EQ(items[2 * k - 2].kind, DIYLayer::ColourItem::kGlitter);
            EXPECT_EQ(items[2 * k - 2].number, k);
        }
        EXPECT_EQ(items[2 * k - 1].kind, DIYLayer::ColourItem::kColour);
        EXPECT_EQ(items[2 * k - 1].number, k);
    }
}

TEST_F(DIYLayerTest, ChoosingAColourItemSetsThePieceAsItSays) {
    // One choice and what the piece must become. An even position p is colour p / 2 and an odd one
    // above 1 is glitter (p + 1) / 2, so 39 gives glitter 20 and 40 gives colour 20.
    struct Case {
        int position;
        ScribblePatternItem::Type type;
        std::string glitter;
        int colourRow;  // 0: no colour
    };
    const Case cases[] = {{2, ScribblePatternItem::kBrush, "", 1},
                          {3, ScribblePatternItem::kPowder, "content/DIY/bling_color/2.png", 0},
                          {4, ScribblePatternItem::kBrush, "", 2},
                          {39, ScribblePatternItem::kPowder, "content/DIY/bling_color/20.png", 0},
                          {40, ScribblePatternItem::kBrush, "", 20}};
    ScribblePatternItem* piece = designer->getPaintPiece();
    // One piece goes through all the cases in this order, so it also has to come back from powder
    // to brush with the right colour.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        ASSERT_NO_FATAL_FAILURE(chooseColourItem(c.position));
        EXPECT_EQ(piece->getType(), c.type);
        // A glitter is checked by the picture of its pen alone. Nothing is tapped, so the canvas
        // keeps the colour of the case before.
        if (c.type == ScribblePatternItem::kPowder) {
            EXPECT_EQ(piece->getPowderPenName(), c.glitter);
            continue;
        }
        EXPECT_EQ(piece->getScribblePatternNode()->getScribble()->getBrushType(),
                  Scribble::BrushType::Replace);
        // The brush cases tap the same spot, so from the second on there is older paint below. The
        // exact colour at full alpha shows that Replace puts new paint in place of the old and
        // does not mix the two.
        tap(pieceMiddle());
        const engine::Color3B expected = tableColour(designer, c.colourRow);
        const engine::Image::Pixel painted = paintAtMiddle();
        EXPECT_EQ(painted.r, expected.r);
        EXPECT_EQ(painted.g, expected.g);
        EXPECT_EQ(painted.b, expected.b);
        EXPECT_EQ(painted.a, 255);
    }
    // The eraser clears what was painted.
    ASSERT_NO_FATAL_FAILURE(chooseColourItem(1));
    // The last case left colour 20 at alpha 255 here, so an alpha of 0 after this tap is the
    // eraser's doing and not an untouched canvas.
    tap(pieceMiddle());
    EXPECT_EQ(paintAtMiddle().a, 0);
}

TEST_F(DIYLayerTest, ACarouselItemIsChosenWithinTwentyPointsAndGrowsWithinEighty) {
    CircularScrollView* frames = designer->getFrameCarousel();
    const auto items = frames->getAllItems();
    ASSERT_GE(items.size(), 3u);
    const float centre = frames->getContentSize().width / 2;
    // The scale falls in a straight line from 1.2 at the middle to 1 at 80 points: 1 + 0.2 * (1 -
    // distance / 80). At 20 points that is 1 + 0.2 * 0.75 = 1.15, at 21 points 1.1475. The sign of
    // the distance does not matter, and both limits, 20 and 80, are tried from either side.
    struct Case {
        float distance;
        float scale;
        bool chosen;
    };
    // Those not chosen first: a choice stays until another item is chosen.
    const Case cases[] = {{81, 1.0f, false}, {80, 1.0f, false},  {21, 1.1475f, false},
                          {20, 1.15f, true}, {-20, 1.15f, true}, {0, 1.2f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        // Parks the items 200 points or more from the middle, out of reach of both limits, so that
        // the third item alone decides the result.
        for (size_t i = 0; i < items.size(); ++i)
            items[i]->setPositionX(centre + 200.0f * float(i + 1));
        items[2]->setPositionX(centre + c.distance);
        // Read again for each case because the raise adds up: a call that finds the item within 20
        // points puts it one higher than it stood, even if it is already the chosen one.
        const int zBefore = items[2]->getLocalZOrder();
        // Called directly, with no frame in between, so the carousel has no chance to move the
        // items that were just placed by hand.
        designer->frameCircularViewCall();
        EXPECT_NEAR(items[2]->getScale(), c.scale, 1e-4f);
        EXPECT_EQ(items[0]->getScale(), 1.0f);
        // The third item is frame 3. As long as it has not come near enough, the frame chosen at
        // the opening, 1, has to stay.
        EXPECT_EQ(designer->getChosenFrameItem(), c.chosen ? 3 : 1);
        EXPECT_EQ(items[2]->getLocalZOrder(), zBefore + (c.chosen ? 1 : 0));
    }
}

TEST_F(DIYLayerTest, AChosenFrameShowsItsPicturesAndClipsThePaintToItsGround) {
    designer->getFrameCarousel()->scrollToItem(3, 0);
    step(2);
    EXPECT_EQ(designer->getChosenFrameItem(), 3);
    EXPECT_EQ(boneDisplay("frame")->getTexture(), cached("content/DIY/frame/frame3.png"));
    EXPECT_EQ(boneDisplay("highlight")->getTexture(), cached("content/DIY/frame/highlight3.png"));
    engine::Texture2D* ground = cached("content/DIY/frame/grounding3.png");
    EXPECT_EQ(designer->getGroundingSprite()->getTexture(), ground);
    // The visible ground and the clipping stencil are two sprites and must change together;
    // otherwise paint would be cut to the outline of the former frame.
    auto* stencil = dynamic_cast<engine::Sprite*>(
        designer->getClippingNode()->getStencil()->getChildByTag(256));
    ASSERT_NE(stencil, nullptr);
    EXPECT_EQ(stencil->getTexture(), ground);

    // Settling on it again loads nothing anew.
    boneDisplay("frame")->setTexture(cached("content/DIY/frame/frame5.png"));
    // Frame 5 is put in by hand as a marker. Frame 3 is still the chosen one, so if this call
    // loaded its pictures again, the marker would be overwritten.
    designer->frameCircularViewCall();
    EXPECT_EQ(boneDisplay("frame")->getTexture(), cached("content/DIY/frame/frame5.png"));
}

TEST_F(DIYLayerTest, TheWheelsChangeThePatternAndTheDecoration) {
    // The wheels report an index from 0 while the pictures are numbered from 1, so index 16 shows
    // 17.png. Indices 16 and 10 are the last ones of wheels with 17 and 11 items.
    designer->patternRotatePanCall(designer->getPatternWheel(), 0);
    EXPECT_EQ(designer->getPatternSprite()->getTexture(), cached("content/DIY/pattern/1.png"));
    designer->patternRotatePanCall(designer->getPatternWheel(), 16);
    EXPECT_EQ(designer->getPatternSprite()->getTexture(), cached("content/DIY/pattern/17.png"));
    designer->decorationRotatePanCall(designer->getDecorationWheel(), 10);
    EXPECT_EQ(boneDisplay("decorate")->getTexture(), cached("content/DIY/decoration/11.png"));
    // The piece's design number follows the decoration wheel and not the pattern wheel, which
    // stands at 17 by now.
    EXPECT_EQ(designer->getPaintPiece()->getDesignNumber(), 11);
    EXPECT_EQ(designer->getPatternWheel()->getItemCount(), 17);
    EXPECT_EQ(designer->getDecorationWheel()->getItemCount(), 11);
    EXPECT_FLOAT_EQ(designer->getDecorationWheel()->getScaleX(), -1) << "mirrored";
}

TEST_F(DIYLayerTest, DoneSavesOnePictureAndIconAndClosesAFifthOfASecondLater) {
    const engine::RefPtr<DIYLayer> kept(designer);  // to see it gone from its parent
    tapNode(doneButton());
    // The second tap arrives while the designer is already closing. It must neither save a second
    // design nor run the callback again, which the missing file number 2 and the single count
    // below confirm.
    tapNode(doneButton());
    EXPECT_TRUE(designer->isClosing());
    const std::string picture = FileManager::designPath("necklaceDIY", 1);
    engine::Image saved;
    ASSERT_TRUE(saved.initWithImageFile(picture));
    // The capture is the pendant armature's size times 0.26.
    const Size expected = designer->getAccessory()->getContentSize() * 0.26f;
    // The conversion to int cuts the fraction off: a side of 301 points gives 78.26 and so 78
    // pixels.
    EXPECT_EQ(saved.getWidth(), int(expected.width));
    EXPECT_EQ(saved.getHeight(), int(expected.height));
    EXPECT_TRUE(
        engine::FileUtils::getInstance().isFileExist(FileManager::iconPath("necklaceDIY", 1)));
    EXPECT_FALSE(
        engine::FileUtils::getInstance().isFileExist(FileManager::designPath("necklaceDIY", 2)))
        << "one opening saves one design";

    EXPECT_EQ(closed, 0);
    // Stops three frames short of the delay, a margin for any time that the second tap has used
    // up. The next wait makes up the full 0.2 s, counted from after the taps.
    wait(0.2f - 3 * kFrame);
    EXPECT_EQ(closed, 0);
    wait(3 * kFrame);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(designer->getParent(), nullptr) << "removed after the callback";
}

TEST_F(DIYLayerTest, WithoutAPictureDoneSavesNothingAndSaysSo) {
    // Without a renderer there is no picture to capture. The design folder must not appear either,
    // so the designer may not create it before it has something to save.
    engine::Director::getInstance()->setRenderer(nullptr);
    // The handler is called directly with the event of a lifted finger, so this test does not
    // depend on touches finding the button.
    designer->onButtonClick(doneButton(), engine::ui::Widget::TouchEventType::ENDED);
    EXPECT_TRUE(logged(DIYLayer::kNoPictureMessage));
    EXPECT_FALSE(
        engine::FileUtils::getInstance().isDirectoryExist(FileManager::folderPath("necklaceDIY")));
    wait(0.25f);
    EXPECT_EQ(closed, 1) << "the designer still closes";
}

TEST_F(DIYLayerTest, TheBackKeyStaysWithTheDesignerUntilItCloses) {
    EXPECT_TRUE(designer->onBackKeyDown());
    tapNode(doneButton());
    // No wait comes after the tap: the key is given up as soon as the closing starts, not when the
    // layer is removed 0.2 s later.
    EXPECT_FALSE(designer->onBackKeyDown());
}

class ColourTableTest : public HeadwearStage {
protected:
    // Binary mode keeps the line ends exactly as the test wrote them, which matters because the
    // reader tells them apart. The stream is a temporary, so the file is closed before the path is
    // returned. A second call replaces the first table.
    std::string writeTable(const std::string& text) const {
        const std::string path = engine::FileUtils::getInstance().getWritablePath() + "colours.csv";
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
};

// Columns are found by their header, whatever their order, and extra ones are ignored. In the
// first row " 12" gives 12, 256 wraps to 0 and -1 to 255. In the second, "abc" gives 0, "7x" gives
// 7 and 300 wraps to 300 - 256 = 44. The blank line between them adds no colour.
TEST_F(ColourTableTest, ReadsColumnsByNameAsAtoiDoesKeepingEightBits) {
    const auto colours = DIYLayer::readColorTable(
        writeTable("b,name,r,g\r\n 12,one,256,-1\r\n\r\nabc,two,7x,300\r\n"));
    ASSERT_EQ(colours.size(), 2u);
    EXPECT_EQ(colours[0], engine::Color3B(0, 255, 12));
    EXPECT_EQ(colours[1], engine::Color3B(7, 44, 0));
}

TEST_F(ColourTableTest, ATableWithoutCarriageReturnsOrFileGivesNoColours) {
    // Bare line feeds do not separate rows for the reader, so this well-filled table yields
    // nothing. A file that does not exist gives the same empty result and no failure.
    EXPECT_TRUE(DIYLayer::readColorTable(writeTable("r,g,b\n1,2,3\n4,5,6\n")).empty());
    EXPECT_TRUE(DIYLayer::readColorTable("content/DIY/color/none.csv").empty());
}

TEST_F(ColourTableTest, ItemsWithoutATableRowOrAnIconAreLeftOut) {
    std::vector<engine::Node*> colours, glitters;
    for (int k = 1; k <= 20; ++k) {
        auto* glitter = engine::Node::create();
        // The number of an item comes from the tag of its icon and not from its place in the list.
        // With icon 2 left out, colour 3 stands second among the colours and is still planned as
        // number 3.
        glitter->setTag(k);
        glitters.push_back(glitter);
        if (k == 2) continue;  // colour icon 2 is missing
        auto* colour = engine::Node::create();
        colour->setTag(k);
        colours.push_back(colour);
    }
    const auto plan = DIYLayer::planColourItems(colours, glitters, 3);
    using Item = DIYLayer::ColourItem;
    // The 20 are the eraser and glitters 2 to 20; the 2 are colours 1 and 3. Colour 2 lacks its
    // icon, and colours from 4 on lack a row in the table of three.
    ASSERT_EQ(plan.size(), 20u + 2u);
    EXPECT_EQ(plan[0].kind, Item::kEraser);
    EXPECT_EQ(plan[1].kind, Item::kColour);
    EXPECT_EQ(plan[1].number, 1);
    EXPECT_EQ(plan[2].kind, Item::kGlitter);
    EXPECT_EQ(plan[2].number, 2);
    EXPECT_EQ(plan[3].kind, Item::kGlitter) << "no colour 2 without its icon";
    EXPECT_EQ(plan[3].number, 3);
    EXPECT_EQ(plan[4].kind, Item::kColour);
    EXPECT_EQ(plan[4].number, 3);
    // Entries 5 to 21 are glitters 4 to 20, which need no row in the table and so go on to the end
    // without colours between them.
    for (size_t i = 5; i < plan.size(); ++i)
        EXPECT_EQ(plan[i].kind, Item::kGlitter) << "no colour beyond the table's three rows";
}

// The designer over the necklace scene.
class DesignerOverTheSceneTest : public NecklaceStage {
protected:
    void SetUp() override {
        NecklaceStage::SetUp();
        if (IsSkipped()) return;
        // The designer's button is tapped from step 2, and the touch test below relies on the
        // scene still being there afterwards.
        goToStep(2);
        tapNode(necklace->getDesignerButton());
        ASSERT_NE(designer(), nullptr);
        wait(1.1f);
    }
    // Looks at the whole canvas, because a stray touch could leave paint anywhere, and stops at
    // the first pixel that is not fully transparent.
    bool canvasBlank() const {
        const engine::Image picture =
            designer()->getPaintPiece()->getScribblePatternNode()->getCanvas()->newImage();
        for (int y = 0; y < picture.getHeight(); ++y) {
            for (int x = 0; x < picture.getWidth(); ++x) {
                if (picture.getPixel(x, y).a != 0) return false;
            }
        }
        return true;
    }
};

TEST_F(DesignerOverTheSceneTest, TouchesOutsideTheCanvasReachNothingBeneath) {
    for (int position : {2, 3}) {  // a colour (brush), then a glitter (powder)
        SCOPED_TRACE(position);
        designer()->getColourCarousel()->scrollToItem(float(position), 0);
        step(2);
        // A tap on the next button that got through would take the scene on from step 2, and one
        // on the home button would open a dialog.
        tapNode(necklace->getNextButton());
        EXPECT_EQ(necklace->getStep(), 2);
        tapNode(StudioLayer::findNodeByName(necklace->getTopBar(), "public_btn_home"));
        EXPECT_EQ(PopDialog::getShowingDialog(), nullptr);
        // The place is noted before the drag. Moving 60 points sideways would scroll the list if
        // the touch reached it.
        const Vec2 listItem = itemOnScreen(1);
        press(listItem);
        moveBy(Vec2(-60, 0));
        step();
        release();
        step();
        EXPECT_EQ(itemOnScreen(1), listItem) << "the list beneath did not scroll";
        EXPECT_TRUE(canvasBlank());
    }
    EXPECT_EQ(timesPlayed("sound/ui/gears.mp3"), 0);
}

TEST_F(DesignerOverTheSceneTest, AWheelDragTurnsTheWheelAndPaintsNothing) {
    // A colour is chosen first, so a drag that leaked to the piece would leave visible paint; with
    // the eraser the blank canvas would prove nothing.
    designer()->getColourCarousel()->scrollToItem(2, 0);
    step(2);
    UIRotateScrollPan* wheel = designer()->getPatternWheel();
    const Vec2 centre = wheel->convertToWorldSpace(Vec2());
    const float before = wheel->getItemContainer()->getRotation();
    // The finger starts right of the centre and 40 points below it, then rises 8 points a frame to
    // 40 points above, which is a turn around the centre and not a pull away from it.
    press(centre + Vec2(60, -40));
    for (int i = 1; i <= 10; ++i) {
        moveTo(centre + Vec2(60, -40 + 8.0f * i));
        step();
    }
    release();
    // Gives the wheel time to come to rest, so the rotation compared is the one it keeps and not a
    // passing one.
    wait(2);
    EXPECT_NE(wheel->getItemContainer()->getRotation(), before);
    EXPECT_TRUE(canvasBlank());
}

TEST_F(DesignerOverTheSceneTest, TheNewDesignComesFirstInThePendantList) {
    designer()->getColourCarousel()->scrollToItem(2, 0);  // colour 1 of the table
    step(2);
    const engine::Color3B paint = designer()->getColourTable().at(0);
    const Vec2 middle = designer()->getPaintPiece()->convertToWorldSpace(
        Vec2(designer()->getPaintPiece()->getContentSize().width / 2,
             designer()->getPaintPiece()->getContentSize().height / 2));
    // Paints a stroke 40 points long across the middle, where the frame's ground leaves the paint
    // visible.
    press(middle - Vec2(20, 0));
    moveTo(middle + Vec2(20, 0));
    step();
    release();
    tapNode(StudioLayer::findNodeByName(designer()->getDoneLayout(), "btn_done"));
    // Longer than the 0.2 s between done and the removal, so the designer is gone and the list has
    // taken in the new design.
    wait(0.3f);
    EXPECT_EQ(designer(), nullptr);

    const auto items = listItems();
    ASSERT_EQ(items.size(), 1u + 8u);
    EXPECT_EQ(items[0]->getName(), NecklaceScene::kDesignItemName);
    // Items are counted from 1 here, so this taps items[0], the new design.
    tapItem(1);
    const std::string saved = FileManager::designPath("necklaceDIY", 1);
    EXPECT_TRUE(boneShows("pendant", saved));

    // The saved picture shows the paint.
    engine::Image picture;
    ASSERT_TRUE(picture.initWithImageFile(saved));
    int painted = 0;
    for (int y = 0; y < picture.getHeight(); ++y) {
        for (int x = 0; x < picture.getWidth(); ++x) {
            const auto p = picture.getPixel(x, y);
            // Allows 11 steps of difference in each channel, since the capture is scaled down and
            // its colours can shift a little. At a scale of 0.26 the stroke is about 10 pixels
            // long, so more than 20 matching pixels means that it has kept some width too.
            painted += std::abs(p.r - paint.r) < 12 && std::abs(p.g - paint.g) < 12 &&
                       std::abs(p.b - paint.b) < 12 && p.a > 240;
        }
    }
    EXPECT_GT(painted, 20);
}

TEST_F(DesignerOverTheSceneTest, TheBackKeyGoesToTheSceneOnlyOnceTheDesignerCloses) {
    pressBackKey();
    EXPECT_EQ(PopDialog::getShowingDialog(), nullptr);
    tapNode(StudioLayer::findNodeByName(designer()->getDoneLayout(), "btn_done"));
    // The designer is still on the stage in its closing delay, yet the key already reaches the
    // scene, which answers with its dialog.
    pressBackKey();
    EXPECT_NE(PopDialog::getShowingDialog(), nullptr);
}

}  // namespace
}  // namespace headwear_test
