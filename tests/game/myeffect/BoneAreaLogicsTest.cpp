// Named bone areas: MyLogic_3 reports the bones a stroke reaches, MyLogic_e6 (and the stock
// Logic_6) hide the bones a stroke crosses.
#include <gtest/gtest.h>

#include <string>

#include "MyEffect/BoneAreaLogics.h"
#include "ToolEffectStage.h"

using engine::Vec2;

namespace myeffect_test {
namespace {

// The pack's "logic_face" at (320, 560): "eye_l" covers x 230..300, "eye_r" x 340..410, both
// y 592..628; "spot_1" covers x 265..315 and "spot_2" x 295..345, both y 645..695.
class BoneAreaLogicsTest : public FaceStage {
protected:
    OperateLogic_rect* areaTool(const std::string& logic, const std::string& boneName) {
        ToolSpec spec;
        spec.logic = logic;
        spec.bean.model = face;
        spec.bean.boneName = boneName;
        tool = makeTool(spec);
        return tool ? dynamic_cast<OperateLogic_rect*>(tool->getLogic()) : nullptr;
    }

    int opacityOf(const std::string& bone) const {
        return face->getBone(bone)->getDisplayRenderNode()->getOpacity();
    }

    Tool* tool = nullptr;
};

TEST_F(BoneAreaLogicsTest, MyLogic3SendsTheBonesNameAtEveryMoveThatStartsOnIt) {
    auto* logic = areaTool("MyLogic_3", "{eye_l,eye_r}");
    ASSERT_TRUE(logic);
    EXPECT_EQ(logic->getRects().size(), 2u);
    EXPECT_TRUE(logged("bone name = eye_l"));
    // Moves of 10 from x = 200 to 320: those starting at 230, 240 ... 300 start on eye_l.
    stroke(tool, Vec2(200, 610), Vec2(320, 610), 12);
    ASSERT_EQ(eventsNamed("logic_done").size(), 8u);
    for (const LogicEvent& event : eventsNamed("logic_done")) {
        EXPECT_EQ(event.text, "eye_l");
        EXPECT_EQ(event.tool, tool);
    }
    EXPECT_TRUE(eventsNamed("logic_begin").empty());
    events.clear();
    stroke(tool, Vec2(330, 610), Vec2(350, 610), 2);  // from beside eye_r onto it
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].text, "eye_r");
}

TEST_F(BoneAreaLogicsTest, MyLogic3SkipsNamesOfNoBoneAndTextThatIsNoList) {
    auto* listed = areaTool("MyLogic_3", "{nose,eye_r}");
    ASSERT_TRUE(listed);
    EXPECT_TRUE(logged("操作逻辑的中的骨骼名称有误: nose"));
    EXPECT_EQ(listed->getRects().size(), 1u);
    EXPECT_EQ(listed->getRects().count("eye_r"), 1u);
    auto* plain = areaTool("MyLogic_3", "eye_l");
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->getRects().empty());
    stroke(tool, Vec2(200, 610), Vec2(320, 610), 12);
    EXPECT_TRUE(events.empty());
}

TEST_F(BoneAreaLogicsTest, MyLogicE6HidesACrossedBoneOnceAndNamesItFully) {
    auto* logic = areaTool("MyLogic_e6", "spot");
    ASSERT_TRUE(logic);
    EXPECT_EQ(logic->getRects().size(), 2u);
    stroke(tool, Vec2(270, 660), Vec2(290, 680), 6);  // on spot_1 only
    EXPECT_EQ(opacityOf("spot_1"), 0);
    EXPECT_EQ(opacityOf("spot_2"), 255);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "logic_done");
    EXPECT_EQ(events[0].text, "spot_1");
    stroke(tool, Vec2(270, 660), Vec2(285, 680), 6);
    EXPECT_EQ(events.size(), 1u);  // a hidden bone is not hidden again
}

TEST_F(BoneAreaLogicsTest, AHiddenBoneNoLongerCoversTheBoneUnderIt) {
    ASSERT_TRUE(areaTool("MyLogic_e6", "spot"));
    // One move where the two overlap hides the first; the next move there reaches the second.
    stroke(tool, Vec2(305, 660), Vec2(305, 680), 1);
    EXPECT_EQ(opacityOf("spot_1"), 0);
    EXPECT_EQ(opacityOf("spot_2"), 255);
    stroke(tool, Vec2(305, 660), Vec2(305, 680), 1);
    EXPECT_EQ(opacityOf("spot_2"), 0);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].text, "spot_1");
    EXPECT_EQ(events[1].text, "spot_2");
}

TEST_F(BoneAreaLogicsTest, TheStockLogic6HidesWhatTheFingerIsOnWithoutEvents) {
    ASSERT_TRUE(areaTool("Logic_6", "eye"));
    stroke(tool, Vec2(200, 610), Vec2(260, 610), 6);
    EXPECT_EQ(opacityOf("eye_l"), 0);
    EXPECT_EQ(opacityOf("eye_r"), 255);
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace myeffect_test
