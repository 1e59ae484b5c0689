// The order in which a finger on a tool runs the tool's effects, its logic and the scene's
// callbacks: held still, dragged, tapped, cancelled, refused, locked.
#include <algorithm>
#include <string>
#include <vector>

#include "ToolStage.h"
#include "depends/module/ToolManager.h"

using engine::Vec2;
using Lines = std::vector<std::string>;

namespace framework_test {
namespace {

// Tool A is put here and most touches start from here.
const Vec2 kOnA(200, 300);

class ToolRuntimeFlowTest : public ToolStage {
protected:
    // Taking the journal right after the tool is made keeps the lines of its registration for one
    // test and leaves the journal empty for the others.
    void SetUp() override {
        ToolStage::SetUp();
        if (IsSkipped()) return;
        a = showStageWithTool(kOnA);
        ASSERT_NE(a, nullptr);
        registration = takeJournal();
    }

    // Down on A and held until it is in use.
    void holdUntilInUse() {
        // A failed ASSERT in a helper ends the helper, not the test that called it. The lines of
        // the press and of going in use are dropped, so callers see just what follows.
        down(kOnA);
        wait(0.35f);
        ASSERT_TRUE(a->isInUse());
        takeJournal();
    }

    Tool* a = nullptr;
    Lines registration;
};

TEST_F(ToolRuntimeFlowTest, RegisteringRefreshesTheLogicThenRunsTheDefaultEffect) {
    EXPECT_EQ(registration, (Lines{"A:dataRefresh", "A:default(false)"}));
    ASSERT_NE(a->getLogic(), nullptr);
    EXPECT_EQ(a->getLogic()->getTool(), a);
    EXPECT_EQ(a->getLogic()->getNode(), stage);
}

TEST_F(ToolRuntimeFlowTest, HeldStillTheToolGoesInUseAtTheTimerThenStrokesAndEnds) {
    down(kOnA);
    EXPECT_EQ(takeJournal(), (Lines{"A:touchTool", "A:before(false)"}));
    EXPECT_EQ(manager->getCurrentTool(), a);

    // 0.25 s and then 0.1 s put the checks on both sides of the 0.3 s timer.
    wait(0.25f);
    EXPECT_TRUE(takeJournal().empty()) << "not in use before 0.3 s";
    EXPECT_FALSE(a->isInUse());
    wait(0.1f);
    // The timer runs the using effect before the begin callback; when movement puts the tool in
    // use, the two come the other way round.
    EXPECT_EQ(takeJournal(), (Lines{"A:touchDown", "A:using(false)", "A:begin"}));
    EXPECT_TRUE(a->isInUse());

    move(kOnA + Vec2(5, 0));
    EXPECT_EQ(takeJournal(), (Lines{"A:touchMove", "A:move"}));
    up(kOnA + Vec2(5, 0));
    EXPECT_EQ(takeJournal(), (Lines{"A:touchEnd", "A:after(false)", "A:end"}));
    EXPECT_FALSE(a->isInUse());
    EXPECT_FALSE(a->hasCurrentTouch());
    EXPECT_EQ(manager->getCurrentTool(), nullptr);
}

TEST_F(ToolRuntimeFlowTest, MovingMoreThanTenPointsGoesInUseWithoutPaintingThatMove) {
    down(kOnA);
    takeJournal();
    move(kOnA + Vec2(6, 0));
    EXPECT_TRUE(takeJournal().empty()) << "6 points is not enough";
    move(kOnA + Vec2(6, 4));
    EXPECT_TRUE(takeJournal().empty()) << "10 points is not more than 10";
    // The sideways and upward distances are added: 6 + 4 is exactly 10 and not enough, 6 + 5 is
    // 11. The straight line to this point is under 8, so it would not have counted.
    move(kOnA + Vec2(6, 5));
    EXPECT_EQ(takeJournal(), (Lines{"A:touchTool", "A:touchDown", "A:begin", "A:using(false)"}))
        << "the crossing move asks again and paints nothing";
    wait(0.5f);
    EXPECT_TRUE(takeJournal().empty()) << "the timer was stopped";
    move(kOnA + Vec2(20, 5));
    EXPECT_EQ(takeJournal(), (Lines{"A:touchMove", "A:move"}));
}

TEST_F(ToolRuntimeFlowTest, ATapClicksAndRunsTheClickEffectAndTheToolStaysCurrent) {
    down(kOnA);
    move(kOnA + Vec2(4, 0));
    up(kOnA + Vec2(4, 0));
    // The scene is asked twice, once when the finger goes down and again at the lift before the
    // click.
    EXPECT_EQ(takeJournal(), (Lines{"A:touchTool", "A:before(false)", "A:touchTool", "A:touchClick",
                                    "A:click", "A:click(false)"}));
    // After a stroke the current tool is null; a tap leaves it set, and this affects the next
    // press.
    EXPECT_EQ(manager->getCurrentTool(), a);
    EXPECT_FALSE(a->hasCurrentTouch());
    wait(0.5f);
    EXPECT_TRUE(takeJournal().empty()) << "a tap leaves no timer behind";
}

TEST_F(ToolRuntimeFlowTest, AClickCallbackThatDropsTheToolSkipsTheClickEffect) {
    ToolCallbacks callbacks;
    callbacks.click = [this](Tool*) { manager->unregisterTool(a); };
    // The new set replaces the stage's recording callbacks, so the scene's own lines are absent
    // below. What remains comes from the effects and the logic.
    manager->setCallbacks(callbacks);
    down(kOnA);
    up(kOnA);
    EXPECT_EQ(takeJournal(), (Lines{"A:before(false)", "A:touchClick"}));
}

// The expected lines are those the cancel itself causes; the ones from the press are dropped
// before it.
struct CancelCase {
    const char* name;
    bool inUse;
    Lines expected;
};

class ToolRuntimeCancelTest : public ToolRuntimeFlowTest,
                              public ::testing::WithParamInterface<CancelCase> {};

TEST_P(ToolRuntimeCancelTest, ACancelEndsOnlyWhatBegan) {
    down(kOnA);
    if (GetParam().inUse) wait(0.35f);
    ASSERT_EQ(a->isInUse(), GetParam().inUse);
    takeJournal();
    cancel(kOnA);
    EXPECT_EQ(takeJournal(), GetParam().expected);
    EXPECT_EQ(manager->getCurrentTool(), nullptr);
    wait(0.5f);
    EXPECT_TRUE(takeJournal().empty());
}

// A tool not yet in use gets its after effect alone. One in use also ends its logic's stroke and
// calls the scene's end.
INSTANTIATE_TEST_SUITE_P(
    BeforeAndAfterGoingInUse, ToolRuntimeCancelTest,
    ::testing::Values(CancelCase{"BeforeInUse", false, {"A:after(false)"}},
                      CancelCase{"InUse", true, {"A:touchEnd", "A:after(false)", "A:end"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToolRuntimeFlowTest, ARefusalAtTouchDownRunsNotUseAndTheAfterEffectInstead) {
    // The answer the scene's callback gives when asked whether the tool may be touched.
    touchToolAnswer = false;
    down(kOnA);
    EXPECT_EQ(takeJournal(), (Lines{"A:touchTool", "A:notUse", "A:after(false)"}));
    wait(0.5f);
    move(kOnA + Vec2(30, 0));
    up(kOnA + Vec2(30, 0));
    EXPECT_TRUE(takeJournal().empty()) << "the refused touch does nothing more";
    EXPECT_EQ(manager->getCurrentTool(), nullptr);
}

TEST_F(ToolRuntimeFlowTest, ARefusalAtTenPointsStopsTheToolBeforeItIsUsed) {
    down(kOnA);
    takeJournal();
    // The press was allowed and the refusal comes at the second question, so the before effect has
    // already run.
    touchToolAnswer = false;
    move(kOnA + Vec2(12, 0));
    EXPECT_EQ(takeJournal(), (Lines{"A:touchTool", "A:notUse", "A:after(false)"}));
    wait(0.5f);
    up(kOnA + Vec2(12, 0));
    EXPECT_TRUE(takeJournal().empty());
}

TEST_F(ToolRuntimeFlowTest, ARefusalOnATapRunsNoClick) {
    down(kOnA);
    takeJournal();
    touchToolAnswer = false;
    up(kOnA);
    EXPECT_EQ(takeJournal(), (Lines{"A:touchTool", "A:notUse", "A:after(false)"}));
    EXPECT_EQ(manager->getCurrentTool(), nullptr);
}

TEST_F(ToolRuntimeFlowTest, NoneAndEmptyNamesRunNoEffect) {
    for (int phase = 0; phase < kToolPhaseCount; ++phase) {
        // Even phases get an empty name and odd ones "none", so both spellings are tried in one
        // pass.
        manager->setToolEffect(a, static_cast<ToolPhase>(phase), phase % 2 ? "none" : "");
    }
    holdUntilInUse();
    up(kOnA);
    down(kOnA);
    up(kOnA);
    // The logic and the scene's callbacks still run in full; just the effect lines are absent.
    EXPECT_EQ(takeJournal(), (Lines{"A:touchEnd", "A:end", "A:touchTool", "A:touchTool",
                                    "A:touchClick", "A:click"}));
    EXPECT_FALSE(logged("no effect class"));
}

TEST_F(ToolRuntimeFlowTest, AnUnregisteredEffectDoesNothingAndIsLoggedOnce) {
    manager->setToolEffect(a, ToolPhase::Before, "NoSuchEffect");
    manager->setToolEffect(a, ToolPhase::Click, "TestLogic");  // a logic, not an effect
    down(kOnA);
    up(kOnA);
    down(kOnA);
    up(kOnA);
    const Lines tap{"A:touchTool", "A:touchTool", "A:touchClick", "A:click"};
    Lines twice = tap;
    // The tool is still current after the first tap, so the second press starts by running its
    // after effect.
    twice.insert(twice.end(), {"A:after(false)"});
    twice.insert(twice.end(), tap.begin(), tap.end());
    EXPECT_EQ(takeJournal(), twice);
    // Both taps looked for the same name, yet it may be logged once.
    int lines = 0;
    for (const std::string& line : _log) {
        if (line.find("no effect class named 'NoSuchEffect'") != std::string::npos) ++lines;
    }
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(logged("no effect class named 'TestLogic'"));
}

TEST_F(ToolRuntimeFlowTest, EveryEffectRunMakesAFreshObject) {
    // The counter is shared by all the effects made in the program, so the test compares against
    // its value at the start.
    const int before = JournalEffect::made;
    holdUntilInUse();
    up(kOnA);
    EXPECT_EQ(JournalEffect::made - before, 3) << "before, using and after";
}

TEST_F(ToolRuntimeFlowTest, AnActionLockedToolIsNotTouched) {
    a->setActionLock(true);
    // Asks the manager directly to see the result it returns; the touch through the stage follows.
    EXPECT_EQ(manager->touchBegan(7, kOnA), ToolTouchResult::None);
    down(kOnA);
    wait(0.5f);
    up(kOnA);
    EXPECT_TRUE(takeJournal().empty());
    EXPECT_EQ(manager->getCurrentTool(), nullptr);
}

TEST_F(ToolRuntimeFlowTest, LockedWhileInUseItsEffectsStopButTheStrokeGoesOn) {
    holdUntilInUse();
    a->setActionLock(true);
    move(kOnA + Vec2(0, 20));
    up(kOnA + Vec2(0, 20));
    // The after effect is left out because of the lock, while the logic and the scene still get
    // the move and the end.
    EXPECT_EQ(takeJournal(), (Lines{"A:touchMove", "A:move", "A:touchEnd", "A:end"}));
}

TEST_F(ToolRuntimeFlowTest, AHiddenToolIsNotTouched) {
    // Hides the parent and not the tool itself, so visibility has to be checked up the tree.
    stage->setVisible(false);
    down(kOnA);
    EXPECT_TRUE(takeJournal().empty());
    stage->setVisible(true);
    // Finishes the touch that began while hidden, so that the next press is a new one.
    up(kOnA);
    down(kOnA);
    EXPECT_EQ(takeJournal(), (Lines{"A:touchTool", "A:before(false)"}));
}

TEST_F(ToolRuntimeFlowTest, TheActiveToolGoesOnWithTouchesThatHitNoToolAndItsEffectsGetTrue) {
    manager->setActiveTool(a);
    const Vec2 elsewhere(500, 700);
    down(elsewhere);
    wait(0.35f);
    up(elsewhere);
    // The argument is true when the tool was taken as the active one, not because the finger was
    // on it.
    EXPECT_EQ(takeJournal(), (Lines{"A:touchTool", "A:before(true)", "A:touchDown", "A:using(true)",
                                    "A:begin", "A:touchEnd", "A:after(true)", "A:end"}));
    manager->setActiveTool(nullptr);
    down(elsewhere);
    EXPECT_TRUE(takeJournal().empty());
}

TEST_F(ToolRuntimeFlowTest, ATouchedToolIsRaisedAboveTheOtherTools) {
    // Made later, so it starts out above A, and the touch has to reverse that.
    Tool* b = makeTool("B", kOnA + Vec2(40, 0));
    EXPECT_GT(b->getOrderOfArrival(), a->getOrderOfArrival());
    down(kOnA);
    EXPECT_GT(a->getOrderOfArrival(), b->getOrderOfArrival());
    EXPECT_GE(a->getLocalZOrder(), b->getLocalZOrder());
    // Children are drawn in list order, so A has to come after B to appear on top.
    const auto& drawn = stage->getChildren();
    EXPECT_LT(std::find(drawn.begin(), drawn.end(), b), std::find(drawn.begin(), drawn.end(), a))
        << "drawn after B";
}

TEST_F(ToolRuntimeFlowTest, TheFirstRegisteredToolUnderTheFingerIsTheOneTaken) {
    Tool* b = makeTool("B", kOnA + Vec2(30, 0));
    takeJournal();
    // B was added later and lies above A here, but the order of registration decides, not the
    // order of drawing.
    down(kOnA + Vec2(20, 0));  // on both
    EXPECT_EQ(manager->getCurrentTool(), a);
    up(kOnA + Vec2(20, 0));
    // A is still current after its tap; a press on B alone has to make B the current tool instead.
    down(kOnA + Vec2(70, 0));  // on B only
    EXPECT_EQ(manager->getCurrentTool(), b);
}

}  // namespace
}  // namespace framework_test
