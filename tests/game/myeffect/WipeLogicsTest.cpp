// Logics that wipe: MyLogic_2 wears a bone's picture away and, with MyLogic_e4 and the stock
// Logic_4, wipes away the nodes it is given where the stroke passes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MyEffect/WipeLogics.h"
#include "ToolEffectStage.h"
#include "depends/module/BoneCanvas.h"
#include "engine/render/Sprite.h"

using engine::Vec2;

namespace myeffect_test {
namespace {

const char* const kBubble = "content/test/logics/bubble.png";

class WipeLogicsTest : public FaceStage {
protected:
    OperateLogic* wipeTool(const std::string& logic, const std::string& bone = "face") {
        ToolSpec spec;
        spec.logic = logic;
        spec.bean.model = face;
        spec.bean.boneName = bone;
        spec.bean.brushPath = kHardBrush;
        tool = makeTool(spec);
        return tool ? tool->getLogic() : nullptr;
    }

    // Twelve bubbles in a row along y = 300 (x = 100 .. 540) and three below it, all handed to
    // the logic.
    void giveBubbles(OperateLogic* logic) {
        for (int i = 0; i < 12; ++i)
            onLine.emplace_back(bubbleAt(logic, Vec2(100 + 40 * i, 300)));
        for (int i = 0; i < 3; ++i)
            offLine.emplace_back(bubbleAt(logic, Vec2(200 + 100 * i, 200)));
    }

    engine::Sprite* bubbleAt(OperateLogic* logic, const Vec2& point) {
        engine::Sprite* bubble = engine::Sprite::create(kBubble);
        bubble->setPosition(point);
        stage->addChild(bubble, -1);
        logic->addResult(bubble);
        return bubble;
    }

    // The finger held on the tool, then along y = 300 in two long moves that pass between
    // the bubbles' centres, so no move ends on one.
    void sweepTheLine() {
        pressAt(tool, Vec2(60, 300));
        dragTo(Vec2(330, 300), 1);
        dragTo(Vec2(590, 300), 1);
    }

    // Frames until the logic's list is shorter than `size` (at most `limit`); its new size.
    size_t stepUntilFewerThan(OperateLogic* logic, size_t size, int limit = 30) {
        for (int i = 0; i < limit && logic->getResults().size() >= size; ++i)
            step();
        return logic->getResults().size();
    }

    int onStage(const std::vector<engine::RefPtr<engine::Sprite>>& bubbles) const {
        int count = 0;
        for (const auto& bubble : bubbles)
            count += bubble->getParent() == stage ? 1 : 0;
        return count;
    }

    Tool* tool = nullptr;
    // Held here, so a bubble wiped away can still be asked where it is.
    std::vector<engine::RefPtr<engine::Sprite>> onLine, offLine;
};

TEST_F(WipeLogicsTest, MyLogic2WearsTheBonesPictureAwayAlongTheStroke) {
    auto* logic = dynamic_cast<MyLogic_2*>(wipeTool("MyLogic_2"));
    ASSERT_TRUE(logic && logic->getCanvas());
    ScribbleTouchNode* canvas = logic->getCanvas();
    EXPECT_EQ(bone_canvas::shownCanvas(face->getBone("face")), canvas);
    // The canvas starts as the bone's picture: opaque in its middle, clear in its corners.
    const Rgba before = pixelAt(canvas, Vec2(320, 560));
    EXPECT_EQ(before.a, 255);
    const Rgba above = pixelAt(canvas, Vec2(320, 660));
    EXPECT_EQ(pixelAt(canvas, Vec2(202, 412)).a, 0);
    stroke(tool, Vec2(240, 560), Vec2(400, 560));
    const Rgba worn = pixelAt(canvas, Vec2(320, 560));
    EXPECT_LT(worn.a, 230);  // each dab keeps nine tenths
    EXPECT_GT(worn.a, 60);
    EXPECT_EQ(pixelAt(canvas, Vec2(320, 660)), above);  // 100 above the stroke: untouched
    EXPECT_EQ(above.a, 255);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "logic_begin");
    EXPECT_EQ(events[1].name, "logic_done");
    EXPECT_EQ(events[1].text, "face");
}

TEST_F(WipeLogicsTest, MyLogic2WipesTenCrossedNodesPerCheckAndEveryOneOfThem) {
    auto* logic = wipeTool("MyLogic_2", "soap");
    ASSERT_TRUE(logic);
    giveBubbles(logic);
    sweepTheLine();
    EXPECT_EQ(stepUntilFewerThan(logic, 15), 5u);  // ten went at one check
    EXPECT_EQ(stepUntilFewerThan(logic, 5), 3u);   // the other two at the next
    release();
    wait(0.3f);
    EXPECT_EQ(onStage(onLine), 0);
    EXPECT_EQ(onStage(offLine), 3);
    for (const auto& bubble : offLine)
        EXPECT_EQ(bubble->getScale(), 1.0f);
}

TEST_F(WipeLogicsTest, AWipedNodeShrinksAwayEvenWhenNothingElseHoldsIt) {
    auto* logic = wipeTool("MyLogic_e4");
    ASSERT_TRUE(logic);
    engine::RefPtr<engine::Sprite> watched(bubbleAt(logic, Vec2(300, 300)));
    pressAt(tool, Vec2(260, 300));
    dragTo(Vec2(340, 300), 2);
    EXPECT_EQ(stepUntilFewerThan(logic, 1), 0u);
    wait(0.1f);
    EXPECT_LT(watched->getScale(), 1.0f);
    EXPECT_EQ(watched->getParent(), stage);  // its parent keeps it while it shrinks
    wait(0.15f);
    EXPECT_EQ(watched->getParent(), nullptr);
    EXPECT_EQ(watched->getReferenceCount(), 1u);  // only this test holds it now
    release();
}

TEST_F(WipeLogicsTest, MyLogicE4ChecksEveryTenthOfASecondAndTheStockLogicEveryThird) {
    for (const char* name : {"MyLogic_e4", "Logic_4"}) {
        SCOPED_TRACE(name);
        onLine.clear();
        offLine.clear();
        OperateLogic* logic = wipeTool(name);
        ASSERT_TRUE(logic);
        giveBubbles(logic);
        sweepTheLine();
        wait(0.1f);
        const bool quick = std::string(name) == "MyLogic_e4";
        EXPECT_EQ(logic->getResults().size(), quick ? 3u : 15u);
        wait(0.2f);
        EXPECT_EQ(logic->getResults().size(), 3u);
        release();
        wait(0.3f);
        EXPECT_EQ(onStage(onLine), 0);
        EXPECT_EQ(onStage(offLine), 3);
        manager->unregisterTool(tool);
    }
}

TEST_F(WipeLogicsTest, NothingIsCheckedAfterTheStroke) {
    auto* logic = wipeTool("MyLogic_2", "soap");
    ASSERT_TRUE(logic);
    stroke(tool, Vec2(60, 300), Vec2(590, 300), 2);
    giveBubbles(logic);
    wait(0.5f);
    EXPECT_EQ(logic->getResults().size(), 15u);
}

TEST_F(WipeLogicsTest, IsCrossRectTestsTheSegmentAgainstTheNodesWorldBox) {
    engine::Node* holder = engine::Node::create();
    holder->setPosition(50, 20);
    holder->setScale(2.0f);
    stage->addChild(holder);
    engine::Node* node = engine::Node::create();
    node->setContentSize(engine::Size(20, 10));
    node->setAnchorPoint(Vec2(0, 0));
    node->setPosition(100, 100);
    holder->addChild(node);
    // World box: x 250..290, y 220..240.
    struct Case {
        Vec2 from, to;
        bool crosses;
    };
    const Case cases[] = {
        {{200, 230}, {300, 230}, true},   // straight through, both ends outside
        {{270, 100}, {270, 400}, true},   // top to bottom
        {{240, 200}, {300, 260}, true},   // corner to corner
        {{260, 230}, {260, 230}, true},   // a point inside
        {{200, 250}, {300, 250}, false},  // above it
        {{200, 150}, {240, 300}, false},  // beside it, slanting
        {{110, 110}, {130, 130}, false},  // where the node would be without its parent
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MyLogic_2::isCrossRect(node, c.from, c.to), c.crosses)
            << "(" << c.from.x << "," << c.from.y << ") to (" << c.to.x << "," << c.to.y << ")";
    }
    EXPECT_FALSE(MyLogic_2::isCrossRect(nullptr, Vec2(0, 0), Vec2(640, 960)));
}

}  // namespace
}  // namespace myeffect_test
