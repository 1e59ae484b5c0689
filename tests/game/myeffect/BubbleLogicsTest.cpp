// Bubbles over a bone's opaque pixels: the area each logic reads from the bone, its edges,
// odd setup scales, and the bubbles a stroke leaves (at most 151 for MyLogic_1).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "MyEffect/BubbleLogics.h"
#include "ToolEffectStage.h"
#include "engine/armature/ArmatureDataManager.h"
#include "support/ScopedTempDir.h"

using engine::Rect;
using engine::Vec2;

namespace myeffect_test {
namespace {

// Builds one tool at a time from a ToolSpec, hands back its logic as a typed pointer, then checks
// the logic directly or drives the tool with presses and drags. The tests first pin down the area
// a logic takes from its bone, and then count what strokes leave on the stage. The fixture's tool
// member ties both halves together: bubbleTool replaces it, and the later press and stroke calls
// act on whichever tool was made last. Bubbles land on the shared stage, so counts taken there add
// up over the tools of one test.
const char* const kBubble = "content/test/logics/bubble.png";

class BubbleLogicsTest : public FaceStage {
protected:
    // Returns null both when makeTool gives no tool and when the tool's logic is not a Logic, so
    // callers assert on the pointer before using it. Making a second tool only overwrites the
    // member; it does not unregister the first, and a test may go on using the first logic.
    template <typename Logic>
    Logic* bubbleTool(const std::string& logic, const std::string& bone,
                      engine::Node* model = nullptr) {
        ToolSpec spec;
        spec.logic = logic;
        // Without a model of its own, a test works on the stage's face.
        spec.bean.model = model ? model : face;
        spec.bean.boneName = bone;
        spec.bean.targetPath = kBubble;
        tool = makeTool(spec);
        return tool ? dynamic_cast<Logic*>(tool->getLogic()) : nullptr;
    }

    // Looks at direct children of the stage only, and tells bubbles by their z-order alone.
    // Another child placed at kBubbleZ would be counted too.
    int bubblesOnStage() const {
        int bubbles = 0;
        for (engine::Node* child : stage->getChildren())
            bubbles += child->getLocalZOrder() == Logic_3::kBubbleZ ? 1 : 0;
        return bubbles;
    }

    Tool* tool = nullptr;
};

// Each side gets its own tolerance of 0.01, because areas come from float scales and positions.
// The checks do not stop at the first mismatch, so one run shows the whole difference.
void expectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.origin.x, expected.origin.x, 0.01f);
    EXPECT_NEAR(actual.origin.y, expected.origin.y, 0.01f);
    EXPECT_NEAR(actual.size.width, expected.size.width, 0.01f);
    EXPECT_NEAR(actual.size.height, expected.size.height, 0.01f);
}

TEST_F(BubbleLogicsTest, MyLogic1ReadsTheBoneAtItsSetupScaleAndMyLogic5AtItsOwnSize) {
    // "soap": a 100x50 picture at (320, 455) with a setup scale of 1.5.
    auto* scaled = bubbleTool<MyLogic_1>("MyLogic_1", "soap");
    ASSERT_TRUE(scaled && scaled->hasArea());
    // 100x50 at 1.5 is 150x75, centred on the bone: 320 - 75 = 245 and 455 - 37.5 = 417.5.
    expectRect(scaled->getArea(), Rect(245, 417.5f, 150, 75));
    EXPECT_EQ(scaled->getAreaPixelsWide(), 150);
    EXPECT_EQ(scaled->getAreaPixelsHigh(), 75);
    EXPECT_EQ(scaled->getBubblePath(), kBubble);
    // The unscaled area starts at the same lower-left corner as the shown picture.
    auto* own = bubbleTool<MyLogic_5>("MyLogic_5", "soap");
    ASSERT_TRUE(own && own->hasArea());
    // Only the corner is shared: this area spans x 245 to 345 and y 417.5 to 467.5, so its middle
    // is (295, 442.5) and not the bone's (320, 455).
    expectRect(own->getArea(), Rect(245, 417.5f, 100, 50));
    // The round soap: its middle is in, its box's corners are not.
    for (Logic_3* logic : {static_cast<Logic_3*>(scaled), static_cast<Logic_3*>(own)}) {
        const Rect area = logic->getArea();
        EXPECT_TRUE(logic->isInRect(Vec2(area.getMidX(), area.getMidY())));
        // One unit inside the corner the point is within the rectangle, so a false answer can only
        // come from the picture's transparent pixel there.
        EXPECT_FALSE(logic->isInRect(Vec2(area.getMinX() + 1, area.getMinY() + 1)));
        EXPECT_FALSE(logic->isInRect(Vec2(area.getMaxX() - 1, area.getMaxY() - 1)));
    }
}

TEST_F(BubbleLogicsTest, TheAreasEdgesCountAndReadTheLastPixels) {
    // "spot_1": an opaque 50x50 square at (290, 670).
    auto* logic = bubbleTool<MyLogic_5>("MyLogic_5", "spot_1");
    ASSERT_TRUE(logic && logic->hasArea());
    // Half of 50 off each side of the bone: 290 - 25 = 265 and 670 - 25 = 645.
    expectRect(logic->getArea(), Rect(265, 645, 50, 50));
    // The far corner lies 50 units into a picture whose last column and row are 49, so the lookup
    // must settle on the last pixel for it to count.
    for (const Vec2& corner : {Vec2(265, 645), Vec2(315, 645), Vec2(265, 695), Vec2(315, 695)})
        EXPECT_TRUE(logic->isInRect(corner)) << corner.x << "," << corner.y;
    // Half a unit past each of the four sides, enough to fall outside without any rounding back
    // onto the edge.
    for (const Vec2& outside :
         {Vec2(315.5f, 670), Vec2(264.5f, 670), Vec2(290, 695.5f), Vec2(290, 644.5f)})
        EXPECT_FALSE(logic->isInRect(outside)) << outside.x << "," << outside.y;
}

TEST_F(BubbleLogicsTest, ABoneNamingNoBoneIsLoggedAndGivesNoArea) {
    auto* logic = bubbleTool<MyLogic_1>("MyLogic_1", "nose");
    ASSERT_TRUE(logic);
    EXPECT_FALSE(logic->hasArea());
    EXPECT_TRUE(logged("操作逻辑的中的骨骼名称有误: nose"));
    // This stroke runs along the soap's middle row, where a valid bone name would give bubbles;
    // zero therefore comes from the missing area.
    stroke(tool, Vec2(260, 455), Vec2(380, 455));
    EXPECT_EQ(bubblesOnStage(), 0);
}

TEST_F(BubbleLogicsTest, FlatOrFlippedSetupScalesMakeNoEmptyPicture) {
    testsupport::ScopedTempDir folder;
    const std::string path = folder.path() + "odd_scales.ExportJson";
    const std::string soap = R"({ "type": "sprite", "name": "content/test/logics/soap.png" })";
    // Each bone hangs from the root, shifted only in y, and shows the same soap picture; just the
    // scales differ. std::to_string keeps six decimals, so 0.005 reaches the file intact.
    auto bone = [&soap](const char* name, float y, float sx, float sy) {
        return std::string(R"({ "name": ")") + name + R"(", "parent": "root", "y": )" +
               std::to_string(y) + R"(, "scaleX": )" + std::to_string(sx) + R"(, "scaleY": )" +
               std::to_string(sy) + R"(, "displayIndex": 0, "displays": [ )" + soap + " ] }";
    };
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before the armature manager is given its path.
    std::ofstream(path) << R"({ "format": "makeover-armature", "version": 1,
        "armatures": [ { "name": "odd_scales", "bones": [ { "name": "root", "parent": "" }, )"
                        << bone("flat", 0, 0, 1) << ", " << bone("flipped", 120, -1, 1) << ", "
                        << bone("upside_down", -120, 1, -2) << ", "
                        << bone("thread", 240, 0.005f, 1) << R"( ] } ], "animations": [] })";
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(path);
    engine::Armature* odd = engine::Armature::create("odd_scales");
    ASSERT_TRUE(odd);
    // The bone offsets now give stage positions: "flipped" sits at (320, 300 + 120 = 420) and
    // "upside_down" at (320, 300 - 120 = 180).
    odd->setPosition(320, 300);
    stage->addChild(odd);

    // "flat" is 0 wide and "thread" is 100 * 0.005 = 0.5 wide; both fall short of one pixel.
    for (const char* flat : {"flat", "thread"}) {
        auto* logic = bubbleTool<MyLogic_1>("MyLogic_1", flat, odd);
        ASSERT_TRUE(logic);
        EXPECT_FALSE(logic->hasArea()) << flat;
    }
    EXPECT_TRUE(logged("under one pixel"));
    auto* flipped = bubbleTool<MyLogic_1>("MyLogic_1", "flipped", odd);
    ASSERT_TRUE(flipped && flipped->hasArea());
    // A scale of -1 still has to give a positive size: 100x50 around (320, 420) starts at (270,
    // 395).
    expectRect(flipped->getArea(), Rect(270, 395, 100, 50));
    EXPECT_TRUE(flipped->isInRect(Vec2(320, 420)));
    auto* upsideDown = bubbleTool<MyLogic_1>("MyLogic_1", "upside_down", odd);
    ASSERT_TRUE(upsideDown && upsideDown->hasArea());
    // The height is 50 * 2 = 100, so the area runs from y 130 to 230 around 180.
    expectRect(upsideDown->getArea(), Rect(270, 130, 100, 100));
    EXPECT_TRUE(upsideDown->isInRect(Vec2(320, 180)));
    // The manager is a shared instance that outlives this test, so the entry is taken out again
    // while the folder still exists.
    engine::ArmatureDataManager::getInstance()->removeArmatureFileInfo(path);
}

TEST_F(BubbleLogicsTest, AStrokeOverTheBoneLeavesGrowingBubblesWhereItPasses) {
    auto* logic = bubbleTool<MyLogic_1>("MyLogic_1", "soap");
    ASSERT_TRUE(logic);
    pressAt(tool, Vec2(250, 600));  // above the soap
    dragTo(Vec2(320, 520), 4);
    // The soap's area ends at y 492.5, so this move starts above it at 520 and ends on it. It is
    // the start of a move that decides whether a bubble appears.
    dragTo(Vec2(320, 455), 1);  // onto the soap: that move starts off it
    EXPECT_TRUE(logic->getResults().empty());
    // The moves start at x 320, 330, 340 and 350, which makes four bubbles.
    dragTo(Vec2(360, 455), 4);  // four moves that start on it
    release();
    const auto& bubbles = logic->getResults();
    ASSERT_EQ(bubbles.size(), 4u);
    wait(0.2f);
    for (const auto& bubble : bubbles) {
        EXPECT_EQ(bubble->getParent(), stage);
        EXPECT_EQ(bubble->getLocalZOrder(), Logic_3::kBubbleZ);
        EXPECT_TRUE(logic->isInRect(bubble->getPosition()));
        const float scale = bubble->getScale();
        EXPECT_GE(scale, 0.5f - 1e-4f);
        EXPECT_LE(scale, 1.4f + 1e-4f);
        // Scales come in tenths: 0.7 gives 7 and passes, while 0.75 would give 7.5 and miss the
        // nearest whole number by 0.5.
        EXPECT_NEAR(scale * 10.0f, std::round(scale * 10.0f), 1e-3f);
    }
}

TEST_F(BubbleLogicsTest, MyLogic1StopsAtOneHundredAndFiftyOneBubblesAndMyLogic5GoesOn) {
    // 180 moves along the soap's middle row, all starting on it (MyLogic_5's unscaled area
    // ends at x = 345).
    const struct {
        // farX keeps each drag inside the logic's own area: 380 is under 395 for the scaled one,
        // 330 under 345 for the unscaled one. Three passes of 30 moves out and 30 back make the
        // 180.
        const char* logic;
        float farX;
        size_t bubbles;
    } cases[] = {{"MyLogic_1", 380, 151}, {"MyLogic_5", 330, 180}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logic);
        auto* logic = bubbleTool<Logic_3>(c.logic, "soap");
        ASSERT_TRUE(logic);
        pressAt(tool, Vec2(260, 455));
        for (int pass = 0; pass < 3; ++pass) {
            dragTo(Vec2(c.farX, 455), 30);
            dragTo(Vec2(260, 455), 30);
        }
        release();
        EXPECT_EQ(logic->getResults().size(), c.bubbles);
        stroke(tool, Vec2(270, 450), Vec2(320, 450), 10);
        // Ten more moves add nothing once 151 is reached, but take the other logic from 180 to
        // 190.
        EXPECT_EQ(logic->getResults().size(), c.bubbles == 151 ? 151u : c.bubbles + 10);
        manager->unregisterTool(tool);
    }
    // Unregistering a tool leaves its bubbles on the stage, so both cases are still there to be
    // counted together.
    EXPECT_EQ(bubblesOnStage(), 151 + 190);
}

TEST_F(BubbleLogicsTest, StrokesSendBeginAndDoneWithTheBoneName) {
    ASSERT_TRUE(bubbleTool<MyLogic_1>("MyLogic_1", "soap"));
    stroke(tool, Vec2(260, 455), Vec2(380, 455));
    // Asserted before the indexing below, and it also rules out further events for the moves in
    // between.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "logic_begin");
    EXPECT_EQ(events[1].name, "logic_done");
    for (const LogicEvent& event : events) {
        EXPECT_EQ(event.tool, tool);
        EXPECT_EQ(event.text, "soap");
    }
}

}  // namespace
}  // namespace myeffect_test
