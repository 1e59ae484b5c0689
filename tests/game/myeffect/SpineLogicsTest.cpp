// The spine painting logics on the pack's "paint_face" skeleton: strokes lay the target
// picture on slot canvases only along their path, tools of a slot share its canvas, erasers
// take canvases made after them, and the first-dab logics.
#include <gtest/gtest.h>

#include <string>

#include "MyEffect/ScribbleSpineNode.h"
#include "MyEffect/SpineLogic2.h"
#include "MyEffect/SpineLogics.h"
#include "ToolEffectStage.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screenshot.h"

using engine::Vec2;

namespace myeffect_test {
namespace {

// "paint_face" at (320, 400): the "blusher" slot covers x 210..430, y 535..605 (its target
// pictures have a cheek at 0.2 and 0.8 of the width: x 254 and 386); "eye_shadow" covers
// x 230..410, y 625..675 (one ellipse).
const char* const kEraserBrush = "content/brush/brush_eraser.png";
// The two rows are the slots' middle heights, (535 + 605) / 2 = 570 and (625 + 675) / 2 = 650.
// They are world coordinates, so they hold only while the model stands where the fixture puts it.
const float kLeftCheek = 254, kRightCheek = 386, kBlusherY = 570, kShadowY = 650;

// The tests share canvases through a cache keyed by slot name. A tool made for a slot therefore
// affects later tools of the same slot within one test, and the order in which a test makes its
// tools is part of what it checks.
class SpineLogicsTest : public PaintFaceStage {
protected:
    // The target folder is derived from the slot's name, so "blusher" paints from "test_blusher".
    // An eraser passes its brace list as the slot. Giving `on` replaces the skeleton with another
    // node, which the wrong-model test uses.
    Tool* spineTool(const std::string& logic, const std::string& slot,
                    const std::string& brush = kHardBrush, engine::Node* on = nullptr) {
        ToolSpec spec;
        spec.logic = logic;
        spec.bean.model = on ? on : model;
        spec.bean.boneName = slot;
        spec.bean.targetPath = "test_" + slot;
        spec.bean.brushPath = brush;
        Tool* tool = makeTool(spec);
        step();  // canvases follow their slots from the next frame on
        return tool;
    }

    // Looks the canvas up by slot name, independently of any tool. The tests read null as "no
    // canvas was made for this slot".
    static ScribbleSpineNode* canvasOf(const std::string& slot) {
        return ScribbleSpineNode::getScribbleNodeIncache(slot);
    }

    // The target picture's pixel at a canvas point (from its bottom-left), premultiplied.
    static Rgba targetPixel(const std::string& path, const Vec2& canvasPoint) {
        // The point must lie inside the picture, since the pixel is read without a bounds check.
        // Image rows run from the top, so y is flipped: in a picture 70 high, y 35 is row 70 - 1 -
        // 35 = 34.
        engine::Image image;
        if (!image.initWithImageFile(path)) return {};
        const int x = static_cast<int>(canvasPoint.x);
        const int row = image.getHeight() - 1 - static_cast<int>(canvasPoint.y);
        const unsigned char* px = image.getData() + (row * image.getWidth() + x) * 4;
        // Canvas pixels are premultiplied while the file's are not, so colours are scaled by alpha
        // before comparing. A channel of 200 at alpha 128 gives (25600 + 127) / 255 = 100.
        auto pre = [a = px[3]](unsigned char c) { return (c * a + 127) / 255; };
        return {pre(px[0]), pre(px[1]), pre(px[2]), px[3]};
    }

    // The half pixel aims at the pixel's centre. The point goes to world space here and back to
    // canvas space in pixelAt, and without the offset a tiny rounding error could floor 90 to 89.
    static Rgba canvasPixel(ScribbleNode* canvas, const Vec2& canvasPoint) {
        return pixelAt(
            canvas, canvas->convertToWorldSpace(Vec2(canvasPoint.x + 0.5f, canvasPoint.y + 0.5f)));
    }

    // Paints the whole slot: a stroke along its middle row.
    void paintAcross(Tool* tool, float y, float fromX, float toX) {
        stroke(tool, Vec2(fromX, y), Vec2(toX, y), 10);
    }
};

TEST_F(SpineLogicsTest, ADragLaysTheTargetOnlyAlongItsPath) {
    Tool* tool = spineTool("SpineLogic", "blusher");
    ASSERT_TRUE(tool);
    ScribbleSpineNode* canvas = canvasOf("blusher");
    ASSERT_TRUE(canvas);
    auto* logic = dynamic_cast<SpineLogic*>(tool->getLogic());
    ASSERT_TRUE(logic);
    // The tool's logic and the cache must hold the very same canvas, because the rest of the test
    // paints through one and reads through the other.
    EXPECT_EQ(logic->getCanvas(), canvas);
    EXPECT_EQ(canvas->getContentSize(), engine::Size(220, 70));  // the target picture's size
    EXPECT_EQ(canvas->getParent(), stage);
    EXPECT_EQ(canvas->getLocalZOrder(), SpineCanvasLogic::kCanvasZ);
    EXPECT_FALSE(canvas->isEnabled());
    EXPECT_EQ(paintedPixels(canvas), 0);
    // Taken before any paint is laid, as the reference for the screen comparison at the end.
    const engine::Image before = engine::captureScene();

    // A vertical stroke that stays within the slot's height of 535 to 605 and passes over the left
    // cheek only. The right cheek is 132 px away.
    stroke(tool, Vec2(kLeftCheek, 545), Vec2(kLeftCheek, 600), 6);
    const Vec2 onPath(kLeftCheek, kBlusherY), offPath(kRightCheek, kBlusherY);
    // In canvas space the left cheek is about (254 - 210, 570 - 535) = (44, 35), which is where
    // the target picture is sampled.
    const Vec2 onCanvas = canvas->convertToNodeSpace(onPath);
    EXPECT_TRUE(
        near(pixelAt(canvas, onPath), targetPixel("content/makeup/test_blusher/1.png", onCanvas)));
    // The comparison above would also pass if both pixels were transparent, so this makes sure
    // that paint was really laid.
    EXPECT_GT(pixelAt(canvas, onPath).a, 100);
    EXPECT_EQ(pixelAt(canvas, offPath).a, 0);  // the right cheek of the target stays unlaid
    EXPECT_EQ(logic->getResults().size(), 1u);

    // The slot shows the canvas: the screen changed where the stroke went, nowhere else.
    const engine::Image after = engine::captureScene();
    // Screenshots also store their rows from the top, hence the flipped y. The lookup takes one
    // world unit as one screenshot pixel.
    auto screen = [](const engine::Image& shot, const Vec2& p) {
        return shot.getPixel(static_cast<int>(p.x), shot.getHeight() - 1 - static_cast<int>(p.y));
    };
    EXPECT_FALSE(screen(before, onPath) == screen(after, onPath));
    EXPECT_TRUE(screen(before, offPath) == screen(after, offPath));
}

// Creation order matters here: the second tool finds the canvas the first one made, and its brush
// replaces the one the canvas had.
TEST_F(SpineLogicsTest, TwoToolsOnASlotShareItsCanvasAndTheLastOnesBrush) {
    Tool* first = spineTool("SpineLogic", "blusher", kHardBrush);
    Tool* second = spineTool("SpineLogic1", "blusher", kEraserBrush);
    ASSERT_TRUE(first && second);
    auto* a = dynamic_cast<SpineLogic*>(first->getLogic());
    auto* b = dynamic_cast<SpineLogic*>(second->getLogic());
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->getCanvas(), b->getCanvas());
    ScribbleSpineNode* canvas = canvasOf("blusher");
    EXPECT_EQ(canvas->getScribble()->getBrushPath(), kEraserBrush);
    // The 64 px round brush reaches 27 above a dab; the 48 px block does not.
    dab(first, Vec2(kLeftCheek, kBlusherY));
    EXPECT_GT(pixelAt(canvas, Vec2(kLeftCheek, kBlusherY)).a, 0);
    // The sample at y 597 is still inside the slot, whose top is 605, so an empty pixel there
    // shows the brush's reach and not the canvas edge. Half of 48 is 24, short of 27, while half
    // of 64 is 32.
    EXPECT_EQ(pixelAt(canvas, Vec2(kLeftCheek, kBlusherY + 27)).a, 0);
}

TEST_F(SpineLogicsTest, AnEraserMadeBeforeTheCanvasTakesItAtItsNextTouch) {
    Tool* eraser = spineTool("SpineLogic2", "{blusher}");
    ASSERT_TRUE(eraser);
    auto* erase = dynamic_cast<SpineLogic2*>(eraser->getLogic());
    ASSERT_TRUE(erase);
    // No canvas of that name exists yet, so the parsed name is kept waiting instead of being
    // dropped.
    EXPECT_TRUE(erase->getEraseList().getCanvases().empty());
    EXPECT_EQ(erase->getEraseList().getWaitingNames(), std::vector<std::string>{"blusher"});
    stroke(eraser, Vec2(kLeftCheek, 545), Vec2(kLeftCheek, 600), 4);  // nothing to erase yet

    Tool* painter = spineTool("SpineLogic", "blusher");
    ASSERT_TRUE(painter);
    // Runs from 215 to 425, almost the slot's full width, so that both cheeks get paint.
    paintAcross(painter, kBlusherY, 215, 425);
    ScribbleSpineNode* canvas = canvasOf("blusher");
    // Both cheeks must hold paint before the erasing stroke, or the empty pixel checked afterwards
    // would prove nothing.
    ASSERT_GT(pixelAt(canvas, Vec2(kLeftCheek, kBlusherY)).a, 0);
    ASSERT_GT(pixelAt(canvas, Vec2(kRightCheek, kBlusherY)).a, 0);

    // This touch is the first one after the canvas appeared, and the eraser takes the canvas
    // during it. The path from 530 to 610 overshoots the slot at both ends, so it crosses the
    // whole height at the left cheek.
    stroke(eraser, Vec2(kLeftCheek, 530), Vec2(kLeftCheek, 610), 6);
    EXPECT_EQ(erase->getEraseList().getCanvases().size(), 1u);
    EXPECT_EQ(pixelAt(canvas, Vec2(kLeftCheek, kBlusherY)).a, 0);
    EXPECT_GT(pixelAt(canvas, Vec2(kRightCheek, kBlusherY)).a, 0);
}

// The list names the slots in the reverse of the order in which their canvases are made, and both
// canvases exist before the eraser does.
TEST_F(SpineLogicsTest, OneEraserStrokeClearsSeveralSlotsAndSendsTheListWhole) {
    Tool* blusher = spineTool("SpineLogic", "blusher");
    Tool* shadow = spineTool("SpineLogic", "eye_shadow");
    Tool* eraser = spineTool("SpineLogic2", "{eye_shadow,blusher}");
    ASSERT_TRUE(blusher && shadow && eraser);
    paintAcross(blusher, kBlusherY, 215, 425);
    paintAcross(shadow, kShadowY, 235, 405);
    // Drops what the painting strokes recorded, so that the counts below belong to the eraser's
    // stroke alone.
    events.clear();

    // Going down at x 300, the path crosses the eye shadow (675 to 625) and then the blusher (605
    // to 535). The samples expected to keep their paint lie at least 80 px to the side.
    stroke(eraser, Vec2(300, 690), Vec2(300, 520), 12);
    EXPECT_EQ(pixelAt(canvasOf("eye_shadow"), Vec2(300, kShadowY)).a, 0);
    EXPECT_EQ(pixelAt(canvasOf("blusher"), Vec2(300, kBlusherY)).a, 0);
    EXPECT_GT(pixelAt(canvasOf("eye_shadow"), Vec2(380, kShadowY)).a, 0);
    EXPECT_GT(pixelAt(canvasOf("blusher"), Vec2(kRightCheek, kBlusherY)).a, 0);
    // One stroke sends one begin and one done, however many canvases it erases.
    ASSERT_EQ(eventsNamed("logic_begin").size(), 1u);
    ASSERT_EQ(eventsNamed("logic_done").size(), 1u);
    EXPECT_EQ(events.front().name, "logic_begin");
    // The text is the list exactly as the bean holds it, braces included. Listeners do not get one
    // event per slot.
    for (const LogicEvent& event : events) {
        EXPECT_EQ(event.text, "{eye_shadow,blusher}");
        EXPECT_EQ(event.tool, eraser);
    }
}

TEST_F(SpineLogicsTest, APaintingStrokeAfterAnEraserLaysThroughTheErasersBrush) {
    Tool* painter = spineTool("SpineLogic", "blusher", kHardBrush);
    Tool* eraser = spineTool("SpineLogic2", "{blusher}", kEraserBrush);
    ASSERT_TRUE(painter && eraser);
    // The canvas is still empty, so this stroke changes no picture. It is made for the state it
    // leaves behind: a canvas set to erase.
    stroke(eraser, Vec2(300, 530), Vec2(300, 610), 4);
    ScribbleSpineNode* canvas = canvasOf("blusher");
    EXPECT_EQ(canvas->getScribble()->getBrushType(), Scribble::BrushType::Erase);
    dab(painter, Vec2(kLeftCheek, kBlusherY));
    // The painter's touch has to switch the shared canvas back from erasing, otherwise its dab
    // would remove paint instead of laying it.
    EXPECT_EQ(canvas->getScribble()->getBrushType(), Scribble::BrushType::Replace);
    EXPECT_TRUE(canvas->getScribble()->isTargetSolid());
    EXPECT_GT(pixelAt(canvas, Vec2(kLeftCheek, kBlusherY)).a, 0);
    EXPECT_EQ(pixelAt(canvas, Vec2(kLeftCheek, kBlusherY + 27)).a, 0);  // the block's reach
}

// The bean is filled by hand because spineTool derives the target from the slot's name and could
// not point to a missing one.
TEST_F(SpineLogicsTest, AMissingTargetGivesACanvasOfTheSlotsSize) {
    ToolSpec spec;
    spec.logic = "SpineLogic";
    spec.bean.model = model;
    spec.bean.boneName = "blusher";
    spec.bean.targetPath = "no_such_item";
    spec.bean.brushPath = kHardBrush;
    Tool* tool = makeTool(spec);
    ASSERT_TRUE(tool);
    ScribbleSpineNode* canvas = canvasOf("blusher");
    ASSERT_TRUE(canvas);
    // With no picture to measure, the size comes from the slot. It equals the size the target
    // picture gives in the first test.
    EXPECT_EQ(canvas->getContentSize(), engine::Size(220, 70));
    EXPECT_TRUE(logged("makeup/no_such_item/1.png"));
    stroke(tool, Vec2(230, kBlusherY), Vec2(400, kBlusherY));
    // The stroke has no target picture to lay, so it must run through and leave every pixel
    // transparent.
    EXPECT_EQ(paintedPixels(canvas), 0);
}

// No touch is made in this test: the dab is already on the canvas once the tool exists.
TEST_F(SpineLogicsTest, TheFirstDabLogicsLayTheirOwnBrushOnceOnACanvasTheyMake) {
    Tool* tool = spineTool("SpineLogic_Ext", "eye_shadow");
    ASSERT_TRUE(tool);
    ScribbleSpineNode* canvas = canvasOf("eye_shadow");
    ASSERT_TRUE(canvas);
    // The bean asked for the hard brush, since spineTool passes it by default, but the logic's own
    // brush is the one on the canvas.
    EXPECT_EQ(canvas->getScribble()->getBrushPath(), SpineLogic_Ext::kBrush);
    EXPECT_FALSE(canvas->isEnabled());
    // A 96 px round dab in the middle of the 180x50 canvas.
    EXPECT_TRUE(near(canvasPixel(canvas, Vec2(90, 25)),
                     targetPixel("content/makeup/test_eye_shadow/1.png", Vec2(90, 25))));
    EXPECT_GT(canvasPixel(canvas, Vec2(90, 25)).a, 200);
    // The dab reaches 48 px from x 90, so it covers about 42 to 138 and leaves x 10 untouched.
    EXPECT_EQ(canvasPixel(canvas, Vec2(10, 25)).a, 0);

    // Uses another slot on purpose. On "eye_shadow" it would find a canvas already made, which is
    // the case of the next test.
    Tool* brow = spineTool("SpineLogic_Ext1", "blusher");
    ASSERT_TRUE(brow);
    EXPECT_EQ(canvasOf("blusher")->getScribble()->getBrushPath(), SpineLogic_Ext1::kBrush);
}

TEST_F(SpineLogicsTest, AFirstDabLogicLeavesACanvasItFindsAsItIs) {
    // The ordinary logic goes first, so the canvas exists with the hard brush and no paint when
    // the first-dab logic arrives.
    ASSERT_TRUE(spineTool("SpineLogic", "eye_shadow", kHardBrush));
    ASSERT_TRUE(spineTool("SpineLogic_Ext", "eye_shadow"));
    ScribbleSpineNode* canvas = canvasOf("eye_shadow");
    EXPECT_EQ(canvas->getScribble()->getBrushPath(), kHardBrush);
    // Zero painted pixels shows that the second logic skipped its dab as well as its brush.
    EXPECT_EQ(paintedPixels(canvas), 0);
}

TEST_F(SpineLogicsTest, AModelThatIsNoSkeletonOrASlotItLacksLeavesTheToolWithoutCanvas) {
    engine::Armature* face = showFace();
    ASSERT_TRUE(face);
    for (const char* logic : {"SpineLogic", "SpineLogic_Ext", "SpineLogic2"}) {
        SCOPED_TRACE(logic);
        // Emptied in each round, so that a message logged for an earlier logic cannot satisfy the
        // check for this one.
        _log.clear();
        Tool* tool = spineTool(logic, "blusher", kHardBrush, face);
        ASSERT_TRUE(tool);
        EXPECT_TRUE(logged("传入数据与逻辑处理类所需数据不符..."));
        EXPECT_EQ(canvasOf("blusher"), nullptr);
        // Nothing is asserted after the stroke: the point is that a tool without a canvas can be
        // pressed, dragged and released without failing.
        stroke(tool, Vec2(230, kBlusherY), Vec2(400, kBlusherY));
    }
    // Here the model is a proper skeleton and only the slot is wrong, which is reported with a
    // different message that names the slot.
    Tool* lost = spineTool("SpineLogic", "nose");
    ASSERT_TRUE(lost);
    EXPECT_TRUE(logged("逻辑要操作的骨骼不存在：nose"));
    EXPECT_EQ(canvasOf("nose"), nullptr);
    stroke(lost, Vec2(230, kBlusherY), Vec2(400, kBlusherY));
}

// Without braces the text yields no slot to erase, even though it is the exact name of an existing
// canvas.
TEST_F(SpineLogicsTest, AnEraserWithoutABraceListStillSendsItsEvents) {
    Tool* painter = spineTool("SpineLogic", "blusher");
    Tool* eraser = spineTool("SpineLogic2", "blusher");
    ASSERT_TRUE(painter && eraser);
    paintAcross(painter, kBlusherY, 215, 425);
    events.clear();
    stroke(eraser, Vec2(kLeftCheek, 530), Vec2(kLeftCheek, 610), 6);
    EXPECT_GT(pixelAt(canvasOf("blusher"), Vec2(kLeftCheek, kBlusherY)).a, 0);
    // Exactly two events, so moves add none. The text is still the bean's raw name.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "logic_begin");
    EXPECT_EQ(events[1].name, "logic_done");
    EXPECT_EQ(events[1].text, "blusher");
}

}  // namespace
}  // namespace myeffect_test
