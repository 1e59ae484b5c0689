#pragma once

// A stage for the tool runtime: a scene on virtual time with the runtime sitting in a plain
// layer, tools made from the pack's test pictures, and a journal that the test effects,
// the test logic and the callbacks write into, in the order things happen.

#include <string>
#include <vector>

#include "FrameworkStage.h"
#include "depends/module/Effect.h"
#include "depends/module/Logic_MakeUp.h"
#include "depends/module/Tool.h"
#include "depends/module/ToolManager.h"
#include "engine/core/GLView.h"
#include "engine/core/Layer.h"
#include "engine/math/Vec2.h"

namespace framework_test {

// Lines such as "A:before(false)", "A:touchDown", "A:begin", by tool tag.
std::vector<std::string>& toolJournal();
// The points the test logic was given, in order: touchDown, each touchMove's current point,
// touchEnd, touchClick.
std::vector<engine::Vec2>& toolLogicPoints();

// Effects registered as "TestDefault", "TestBefore", "TestUsing", "TestAfter" and
// "TestClick": each writes its phase, with the flag it got, into the journal.
class JournalEffect : public Effect {
public:
    static JournalEffect* create(const std::string& phase);
    void execute(Tool* tool, bool continued) override;
    static int made;  // objects made so far

private:
    std::string _phase;
};

// The logic registered as "TestLogic": the plain logic's work, written into the journal.
class JournalLogic : public Logic_MakeUp {
public:
    static JournalLogic* createRuntime();
    void dataRefresh() override;
    void touchDown(const engine::Vec2& point) override;
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;
    void touchEnd(const engine::Vec2& point) override;
    void touchClick(const engine::Vec2& point) override;

    // Reaches the protected hand-over for the tests.
    void sendLogicEvent(const std::string& name, const std::string& text) const {
        dispatchLogicEvent(name, text);
    }
};

// Enters the test classes (and the framework's own) into the runtime factory.
void registerToolTestClasses();

class ToolStage : public FrameworkStage {
protected:
    static constexpr int kManagerZ = 49;

    void SetUp() override;
    void TearDown() override;

    // A running scene with a plain layer in which the runtime sits (z 49).
    engine::Layer* showStage();
    // A tool of the pack's test pictures, journalled effects and the test logic, placed in
    // `parent` (the stage layer when null) at `position`, registered.
    Tool* makeTool(const std::string& tag, const engine::Vec2& position,
                   engine::Node* parent = nullptr, const ToolBean& bean = ToolBean());
    // The stage with journalled callbacks and one tool "A" at `position`.
    Tool* showStageWithTool(const engine::Vec2& position);
    // Callbacks that write into the journal; touchTool answers `answer` (it may change it).
    void journalCallbacks();
    bool touchToolAnswer = true;

    void down(const engine::Vec2& point, int id = 1) {
        dispatch(engine::TouchPhase::BEGAN, point, id);
    }
    void move(const engine::Vec2& point, int id = 1) {
        dispatch(engine::TouchPhase::MOVED, point, id);
    }
    void up(const engine::Vec2& point, int id = 1) {
        dispatch(engine::TouchPhase::ENDED, point, id);
    }
    void cancel(const engine::Vec2& point, int id = 1) {
        dispatch(engine::TouchPhase::CANCELLED, point, id);
    }
    void dispatch(engine::TouchPhase phase, const engine::Vec2& point, int id);

    // The journal since the last call, emptied.
    std::vector<std::string> takeJournal();

    ToolManager* manager = ToolManager::getInstance();
    engine::Layer* stage = nullptr;
};

}  // namespace framework_test
