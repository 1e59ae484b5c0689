// The stroke logics on armatures given the makeup station's Spine model: they find no armature,
// paint, make, wipe and hide nothing, yet play the tool's sounds and particle and send the
// events they always send.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "MyEffect/ScribbleSpineNode.h"
#include "ToolEffectStage.h"
#include "depends/module/OperateLogic.h"
#include "engine/skeleton/Attachment.h"
#include "engine/skeleton/Slot.h"

using engine::Vec2;

namespace myeffect_test {
namespace {

// Runs each stroke logic through the same press, drag, release and tap on a Spine model, and
// compares the outcome with a table row. toolFor() builds the tool, and the test measures sounds
// and child nodes against counts taken just after that. The cases share one stage and model, so
// each clears the logs first and removes its tool last.
struct FailureCase {
    const char* logic;
    bool logsMismatch;
    bool sendsEvents;
};

// The two flags are independent: MyLogic_2 and MyLogic_11 log the mismatch and still send events,
// while MyLogic_e4 does neither.
const FailureCase kCases[] = {
    {"MyLogic_1", false, true},         {"MyLogic_5", false, true},  {"MyLogic_2", true, true},
    {"MyLogic_3", true, false},         {"MyLogic_4", true, false},  {"MyLogic_4_s", true, false},
    {"MyLogic_4_s_alpha", true, false}, {"MyLogic_e1", true, false}, {"MyLogic_e4", false, false},
    {"MyLogic_e6", true, false},        {"MyLogic_11", true, true},
};

class ArmatureLogicsOnSpineTest : public PaintFaceStage {
protected:
    void SetUp() override {
        PaintFaceStage::SetUp();
        // A skip or fatal failure in the base set-up only returns from that function, and the
        // model may then be unset, so it is not touched.
        if (IsSkipped() || HasFatalFailure()) return;
        blusherPicture = model->findSlot("blusher")->getAttachment();
    }

    Tool* toolFor(const char* logic) {
        ToolSpec spec;
        spec.logic = logic;
        spec.bean.model = model;
        const std::string name = logic;
        // These two take a braced list of names; MyLogic_3 finds no areas in plain text, which
        // would hide the effect of the wrong model. The std::string makes == compare text and not
        // pointers.
        spec.bean.boneName =
            name == "MyLogic_3" || name == "MyLogic_11" ? "{blusher,mouth}" : "blusher";
        spec.bean.targetPath = "test_blusher";
        spec.bean.brushPath = kHardBrush;
        spec.bean.particle = kSparkle;
        spec.bean.soundLoop = kLoopSound;
        spec.bean.soundClick = kClickSound;
        return makeTool(spec);
    }

    // Looks through the effects requested since the last clearRequests(), whether or not they
    // still sound; activeEffects() tells what is still playing.
    bool played(const std::string& name) const {
        const std::vector<std::string> names = effectsPlayed();
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    // The attachment in the slot before any tool is made, compared by pointer to show that the
    // picture was not swapped or removed.
    const engine::spine::Attachment* blusherPicture = nullptr;
};

TEST_F(ArmatureLogicsOnSpineTest, TheyFindNoArmatureAndOnlyPlayTheToolsSoundsAndParticle) {
    for (const FailureCase& c : kCases) {
        SCOPED_TRACE(c.logic);
        _log.clear();
        events.clear();
        sound->clearRequests();
        Tool* tool = toolFor(c.logic);
        ASSERT_TRUE(tool);
        OperateLogic* logic = tool->getLogic();
        ASSERT_TRUE(logic);
        // The message is logged while the tool is being made, so the log is cleared before
        // toolFor() and read before any touch.
        EXPECT_EQ(logged("传入数据与逻辑处理类所需数据不符..."), c.logsMismatch);
        const size_t childrenBefore = stage->getChildrenCount();
        const size_t soundsBefore = sound->activeEffects().size();  // taps' sounds never end here

        pressAt(tool, Vec2(260, 570));
        ASSERT_TRUE(logic->getParticle());
        EXPECT_TRUE(logic->getParticle()->isVisible());
        EXPECT_TRUE(played(kLoopSound));
        EXPECT_EQ(sound->activeEffects().size(), soundsBefore + 1);
        dragTo(Vec2(380, 570), 6);
        wait(0.4f);  // the timed checks of the wiping logics come and go
        release();
        sendHome(tool);
        EXPECT_FALSE(logic->getParticle()->isVisible());
        // This has to come before the tap below, whose click sound would add to the active count.
        EXPECT_EQ(sound->activeEffects().size(), soundsBefore);  // the loop stopped
        tap(tool->convertToWorldSpace(Vec2(tool->getContentSize().width / 2, 10)));
        EXPECT_TRUE(played(kClickSound));

        // Nothing painted, made, wiped or hidden.
        EXPECT_EQ(stage->getChildrenCount(), childrenBefore);
        EXPECT_EQ(ScribbleSpineNode::getScribbleNodeIncache("blusher"), nullptr);
        EXPECT_EQ(model->findSlot("blusher")->getAttachment(), blusherPicture);
        EXPECT_EQ(model->getOpacity(), 255);
        EXPECT_TRUE(logic->getResults().empty());
        if (c.sendsEvents) {
            // One begin and one done cover the whole press, drag and tap. The size is a fatal
            // check because the lines after it index the list.
            ASSERT_EQ(events.size(), 2u);
            EXPECT_EQ(events[0].name, "logic_begin");
            EXPECT_EQ(events[1].name, "logic_done");
            EXPECT_EQ(events[1].tool, tool);
        } else {
            EXPECT_TRUE(events.empty());
        }
        // The tool is unregistered while the stage still holds it, since leaving its parent may
        // drop the last reference. The next case then starts without it.
        manager->unregisterTool(tool);
        tool->removeFromParent();
    }
}

}  // namespace
}  // namespace myeffect_test
