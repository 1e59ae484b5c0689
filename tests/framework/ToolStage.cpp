/*
 * Drives tools by simulated touches and records what the runtime does in response. A touch helper
 * goes through dispatch to the view and steps the stage; the manager then runs the tool's effects,
 * logic and callbacks, which add lines to one shared journal that takeJournal hands over and
 * empties. SetUp enters the test classes before any tool is built, because makeTool refers to
 * effects and logic by name. The manager, journal and point list outlive each test, so they are
 * cleared between tests.
 */
#include "ToolStage.h"

#include "depends/module/FrameworkRuntimeClasses.h"
#include "depends/module/RuntimeFactory.h"
#include "engine/core/Scene.h"
#include "support/GLTestContext.h"

using engine::Vec2;

namespace framework_test {

namespace {

const std::string kPictures = "content/test/tools/tool_";

// A null tool is written as "?", so a stray call shows up in the journal instead of crashing the
// test.
std::string tagOf(const Tool* tool) {
    return tool ? tool->getToolTag() : std::string("?");
}

void note(const Tool* tool, const std::string& what) {
    toolJournal().push_back(tagOf(tool) + ":" + what);
}

}  // namespace

// Built on first use and shared by the whole process, so lines stay until takeJournal, SetUp or
// TearDown removes them.
std::vector<std::string>& toolJournal() {
    static std::vector<std::string> journal;
    return journal;
}

std::vector<Vec2>& toolLogicPoints() {
    static std::vector<Vec2> points;
    return points;
}

int JournalEffect::made = 0;

// Counts successful creations only and never goes down, so tests should compare differences, not
// totals.
JournalEffect* JournalEffect::create(const std::string& phase) {
    JournalEffect* effect = engine::createAutoreleased<JournalEffect>();
    if (effect) {
        effect->_phase = phase;
        ++made;
    }
    return effect;
}

void JournalEffect::execute(Tool* tool, bool continued) {
    note(tool, _phase + (continued ? "(true)" : "(false)"));
}

JournalLogic* JournalLogic::createRuntime() {
    return engine::createAutoreleased<JournalLogic>();
}

// Here and in the touch methods below the base class works first, so anything it causes to be
// journalled stands before this line.
void JournalLogic::dataRefresh() {
    Logic_MakeUp::dataRefresh();
    note(_tool, "dataRefresh");
}

void JournalLogic::touchDown(const Vec2& point) {
    Logic_MakeUp::touchDown(point);
    note(_tool, "touchDown");
    toolLogicPoints().push_back(point);
}

// Adds one point per move, the current one. A press, two moves and a release give indexes 0 to 3.
void JournalLogic::touchMove(const Vec2& previous, const Vec2& current) {
    Logic_MakeUp::touchMove(previous, current);
    note(_tool, "touchMove");
    toolLogicPoints().push_back(current);
}

void JournalLogic::touchEnd(const Vec2& point) {
    Logic_MakeUp::touchEnd(point);
    note(_tool, "touchEnd");
    toolLogicPoints().push_back(point);
}

void JournalLogic::touchClick(const Vec2& point) {
    Logic_MakeUp::touchClick(point);
    note(_tool, "touchClick");
    toolLogicPoints().push_back(point);
}

void registerToolTestClasses() {
    registerFrameworkRuntimeClasses();
    RuntimeFactory& factory = RuntimeFactory::getInstance();
    const std::pair<const char*, const char*> phases[] = {{"TestDefault", "default"},
                                                          {"TestBefore", "before"},
                                                          {"TestUsing", "using"},
                                                          {"TestAfter", "after"},
                                                          {"TestClick", "click"}};
    for (const auto& [name, phase] : phases) {
        // The creator runs long after this loop, so it captures its own string. A structured
        // binding such as phase also can't be captured portably before C++20.
        const std::string phaseName = phase;
        factory.registerClass(name, [phaseName] { return JournalEffect::create(phaseName); });
    }
    factory.registerRuntimeClass<JournalLogic>("TestLogic");
}

void ToolStage::SetUp() {
    FrameworkStage::SetUp();
    // Skipping returns from this function only; a derived SetUp has to check IsSkipped before
    // going on.
    if (!testsupport::GLTestContext::renderer()) GTEST_SKIP() << "no headless GL";
    registerToolTestClasses();
    manager->clear(true);
    manager->clearToolfnCall();
    toolJournal().clear();
    toolLogicPoints().clear();
}

// The manager lets go of tools and callbacks while the stage still exists. The journal is cleared
// last, so lines written during the base teardown go too.
void ToolStage::TearDown() {
    manager->clear(true);
    manager->clearToolfnCall();
    FrameworkStage::TearDown();
    toolJournal().clear();
}

// stage is a plain pointer that holds no reference, so it must not be used once another scene has
// replaced this one.
engine::Layer* ToolStage::showStage() {
    stage = engine::Layer::create();
    runWith(stage);
    manager->registerManager(stage, kManagerZ);
    return stage;
}

// With no parent given, showStage must have run first. Returns null if the tool can't be created
// from its pictures.
Tool* ToolStage::makeTool(const std::string& tag, const Vec2& position, engine::Node* parent,
                          const ToolBean& bean) {
    // Tag "B" gets the lipstick pictures and any other tag the brush, so "C" loads tool_brush.png,
    // tool_brush_s.png and tool_brush_u.png.
    const std::string stem = kPictures + (tag == "B" ? "lipstick" : "brush");
    Tool* tool = Tool::create(stem + ".png", stem + "_s.png", stem + "_u.png");
    if (!tool) return nullptr;
    tool->setToolTag(tag);
    tool->setDragPoint(Vec2(0.5f, 0.3f));
    tool->setResponsePoint(Vec2(0.5f, 0.85f));
    tool->setActionPoint(Vec2(0.5f, 1.0f));
    // Indexed by the number of the phase, so the order has to follow ToolPhase and there must be a
    // name for each of kToolPhaseCount phases.
    const char* effects[] = {"TestDefault", "TestBefore", "TestUsing", "TestAfter", "TestClick"};
    for (int phase = 0; phase < kToolPhaseCount; ++phase) {
        manager->setToolEffect(tool, static_cast<ToolPhase>(phase), effects[phase]);
    }
    manager->setToolLogic(tool, "TestLogic");
    tool->setToolBean(bean);
    tool->setPosition(position);
    (parent ? parent : stage)->addChild(tool);
    manager->registerTool(tool);
    return tool;
}

Tool* ToolStage::showStageWithTool(const Vec2& position) {
    showStage();
    journalCallbacks();
    return makeTool("A", position);
}

void ToolStage::journalCallbacks() {
    ToolCallbacks callbacks;
    callbacks.begin = [](Tool* tool) { note(tool, "begin"); };
    callbacks.move = [](Tool* tool) { note(tool, "move"); };
    callbacks.end = [](Tool* tool) { note(tool, "end"); };
    callbacks.click = [](Tool* tool) { note(tool, "click"); };
    // Captures this, so the answer is read at each call and a test may change it midway. It is
    // also why TearDown must drop the callbacks: the manager outlives the fixture.
    callbacks.touchTool = [this](Tool* tool) {
        note(tool, "touchTool");
        return touchToolAnswer;
    };
    callbacks.notUse = [](Tool* tool) { note(tool, "notUse"); };
    manager->setCallbacks(callbacks);
}

// Sends a single touch, then steps, so the journal can be read as soon as the call returns.
void ToolStage::dispatch(engine::TouchPhase phase, const Vec2& point, int id) {
    _view->dispatchTouches(phase, {{id, point}});
    step();
}

std::vector<std::string> ToolStage::takeJournal() {
    std::vector<std::string> lines;
    lines.swap(toolJournal());
    return lines;
}

}  // namespace framework_test
