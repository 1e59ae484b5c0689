// Logics that paint on bone canvases: MyLogic_4 and its two blending kinds, the fading stroke
// of MyLogic_e1, and MyLogic_11 erasing several bones together.
#include <gtest/gtest.h>

#include <string>

#include "MyEffect/BoneEraseLogic.h"
#include "MyEffect/BoneMakeupLogics.h"
#include "MyEffect/FadingStrokeLogic.h"
#include "ToolEffectStage.h"
#include "depends/module/BoneCanvas.h"
#include "engine/render/RenderTexture.h"

using engine::Vec2;

namespace myeffect_test {
namespace {

// The pack's "logic_face" at (320, 560): "cheek_l" covers x 220..300 and "cheek_r" x 340..420,
// both y 498..542; "eye_l" x 230..300, y 592..628. Target 1 of "test_cheek" is blue at half
// alpha: premultiplied (0, 0, 128, 128).
const Vec2 kCheekL(260, 520);
const Vec2 kCheekR(380, 520);
const Rgba kHalfBlue{0, 0, 128, 128};

class BoneCanvasLogicsTest : public FaceStage {
protected:
    Tool* canvasTool(const std::string& logic, const std::string& boneName,
                     const std::string& targetPath = "test_cheek") {
        ToolSpec spec;
        spec.logic = logic;
        spec.bean.model = face;
        spec.bean.boneName = boneName;
        spec.bean.targetPath = targetPath;
        spec.bean.brushPath = kHardBrush;
        return makeTool(spec);
    }

    ScribbleTouchNode* canvasOf(const std::string& bone) const {
        return bone_canvas::shownCanvas(face->getBone(bone));
    }
};

struct BlendCase {
    const char* logic;
    Rgba firstDab;
    Rgba secondDab;
};

TEST_F(BoneCanvasLogicsTest, EachMakeupLogicLaysTheTargetItsOwnWay) {
    const BlendCase cases[] = {
        {"MyLogic_4", kHalfBlue, kHalfBlue},                    // replaces
        {"MyLogic_4_s", kHalfBlue, {0, 0, 192, 192}},           // premultiplied over
        {"MyLogic_4_s_alpha", {0, 0, 64, 64}, {0, 0, 96, 96}},  // straight-alpha over
    };
    for (const BlendCase& c : cases) {
        SCOPED_TRACE(c.logic);
        face->removeFromParent();
        face = showFace(Vec2(320, 560));
        Tool* tool = canvasTool(c.logic, "cheek_l");
        ASSERT_TRUE(tool);
        ScribbleTouchNode* canvas = canvasOf("cheek_l");
        ASSERT_TRUE(canvas);
        EXPECT_EQ(canvas->getContentSize(), engine::Size(80, 44));
        EXPECT_EQ(paintedPixels(canvas), 0);  // an empty canvas in place of the outline
        dab(tool, kCheekL);
        EXPECT_TRUE(near(pixelAt(canvas, kCheekL), c.firstDab));
        dab(tool, kCheekL);
        EXPECT_TRUE(near(pixelAt(canvas, kCheekL), c.secondDab));
        EXPECT_EQ(pixelAt(canvas, Vec2(222, 500)).a, 0);  // beyond the brush
        EXPECT_EQ(tool->getLogic()->getResults().size(), 1u);
        manager->unregisterTool(tool);
    }
}

TEST_F(BoneCanvasLogicsTest, TheItemIndexChoosesTheTargetPicture) {
    Tool* tool = canvasTool("MyLogic_4", "cheek_l");
    ASSERT_TRUE(tool);
    auto* logic = dynamic_cast<Logic_10*>(tool->getLogic());
    ASSERT_TRUE(logic);
    EXPECT_EQ(logic->getTargetPath(), "makeup/test_cheek/1.png");
    logic->updateIndex(2);
    EXPECT_EQ(logic->getTargetPath(), "makeup/test_cheek/2.png");
    dab(tool, kCheekL);
    EXPECT_TRUE(near(pixelAt(canvasOf("cheek_l"), kCheekL), {255, 202, 40, 255}));
}

TEST_F(BoneCanvasLogicsTest, MyLogic11ErasesOnSeveralBonesAlongOneStroke) {
    // The eraser comes first: its bones have no canvas yet and wait for one.
    Tool* eraser = canvasTool("MyLogic_11", "{cheek_l,cheek_r}");
    ASSERT_TRUE(eraser);
    auto* erase = dynamic_cast<MyLogic_11*>(eraser->getLogic());
    ASSERT_TRUE(erase);
    EXPECT_TRUE(erase->getEraseList().getCanvases().empty());
    EXPECT_EQ(erase->getEraseList().getWaitingNames().size(), 2u);
    Tool* left = canvasTool("MyLogic_4", "cheek_l");
    Tool* right = canvasTool("MyLogic_4", "cheek_r");
    ASSERT_TRUE(left && right);
    stroke(left, Vec2(225, 520), Vec2(300, 520), 4);
    stroke(right, Vec2(345, 520), Vec2(420, 520), 4);
    for (const Vec2& point : {kCheekL, kCheekR, Vec2(415, 520)})
        ASSERT_TRUE(
            near(pixelAt(canvasOf(point.x < 320 ? "cheek_l" : "cheek_r"), point), kHalfBlue));
    events.clear();

    stroke(eraser, Vec2(250, 520), Vec2(390, 520), 6);
    EXPECT_EQ(erase->getEraseList().getCanvases().size(), 2u);
    EXPECT_EQ(pixelAt(canvasOf("cheek_l"), kCheekL).a, 0);
    EXPECT_EQ(pixelAt(canvasOf("cheek_r"), kCheekR).a, 0);
    EXPECT_TRUE(near(pixelAt(canvasOf("cheek_r"), Vec2(415, 520)), kHalfBlue));  // past the end
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "logic_begin");
    EXPECT_EQ(events[1].name, "logic_done");
    for (const LogicEvent& event : events)
        EXPECT_EQ(event.text, "{cheek_l,cheek_r}");
    // The canvases keep the eraser's brush; a painting stroke takes up its own way again.
    EXPECT_EQ(canvasOf("cheek_l")->getScribble()->getBrushType(), Scribble::BrushType::Erase);
    dab(left, kCheekL);
    EXPECT_TRUE(near(pixelAt(canvasOf("cheek_l"), kCheekL), kHalfBlue));
}

TEST_F(BoneCanvasLogicsTest, MyLogicE1StrokesFadeToBlackAndAreCleared) {
    Tool* tool = canvasTool("MyLogic_e1", "eye_l", "content/makeup/test_cheek/2.png");
    ASSERT_TRUE(tool);
    auto* logic = dynamic_cast<MyLogic_e1*>(tool->getLogic());
    ASSERT_TRUE(logic);
    EXPECT_EQ(logic->getCanvas(), nullptr);  // made at the first touch down
    pressAt(tool, Vec2(240, 610));
    dragTo(Vec2(290, 610), 5);
    ScribbleTouchNode* canvas = logic->getCanvas();
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvasOf("eye_l"), canvas);
    EXPECT_TRUE(near(pixelAt(canvas, Vec2(265, 610)), {255, 202, 40, 255}));
    release();
    EXPECT_TRUE(logic->getResults().empty());
    engine::Sprite* picture = canvas->getCanvas()->getSprite();
    wait(0.15f);
    EXPECT_NEAR(picture->getOpacity(), 128, 10);
    EXPECT_NEAR(picture->getColor().r, 128, 10);
    EXPECT_GT(paintedPixels(canvas), 0);  // the stroke is still there while it fades
    wait(0.2f);
    EXPECT_EQ(paintedPixels(canvas), 0);
    EXPECT_EQ(picture->getOpacity(), 255);
    EXPECT_EQ(picture->getColor(), engine::Color3B::WHITE);
    EXPECT_FALSE(logic->isFading());
    EXPECT_FALSE(picture->isRunning());
}

TEST_F(BoneCanvasLogicsTest, ANewStrokeStopsTheFadeOfTheLastOne) {
    Tool* tool = canvasTool("MyLogic_e1", "eye_l", "content/makeup/test_cheek/2.png");
    ASSERT_TRUE(tool);
    auto* logic = dynamic_cast<MyLogic_e1*>(tool->getLogic());
    stroke(tool, Vec2(240, 610), Vec2(290, 610), 5);
    wait(0.1f);
    ASSERT_TRUE(logic->isFading());
    ScribbleTouchNode* canvas = logic->getCanvas();
    pressAt(tool, Vec2(240, 600));
    EXPECT_FALSE(logic->isFading());
    EXPECT_EQ(paintedPixels(canvas), 0);  // the old stroke went with its fade
    dragTo(Vec2(250, 600), 1);
    wait(0.5f);  // still down: nothing fades
    EXPECT_TRUE(near(pixelAt(canvas, Vec2(240, 600)), {255, 202, 40, 255}));
    EXPECT_EQ(canvas->getCanvas()->getSprite()->getOpacity(), 255);
    release();
    wait(0.4f);
    EXPECT_EQ(paintedPixels(canvas), 0);
}

TEST_F(BoneCanvasLogicsTest, AFadeOutlivesItsToolWithoutHarm) {
    Tool* tool = canvasTool("MyLogic_e1", "eye_l", "content/makeup/test_cheek/2.png");
    ASSERT_TRUE(tool);
    engine::RefPtr<ScribbleTouchNode> canvas;
    stroke(tool, Vec2(240, 610), Vec2(290, 610), 5);
    canvas = canvasOf("eye_l");
    manager->unregisterTool(tool);
    tool->removeFromParent();
    engine::AutoreleasePool::current().clear();
    wait(0.4f);
    EXPECT_EQ(paintedPixels(canvas.get()), 0);
    // The bone goes while a fade runs: nothing is left calling into it.
    stroke(canvasTool("MyLogic_e1", "eye_l", "content/makeup/test_cheek/2.png"), Vec2(240, 610),
           Vec2(290, 610), 5);
    face->removeFromParent();
    wait(0.4f);
}

}  // namespace
}  // namespace myeffect_test
