/*
 * Drives tools with a scripted finger on virtual time, then reads back the canvas pixels they
 * painted and the events they sent. SetUp has to come first, then showStage, because tools and
 * models are added to the layer it creates. A stroke puts the tool under its start point, holds
 * until the tool is in use, moves, lifts and sends the tool home. The press, drag and release
 * steps share the `finger` position. The manager and the canvas cache outlive a single test, so
 * both are emptied before and after it.
 */
#include "ToolEffectStage.h"

#include <cmath>
#include <ostream>

#include "MyEffect/GameRuntimeClasses.h"
#include "MyEffect/ScribbleSpineNode.h"
#include "depends/module/FrameworkRuntimeClasses.h"
#include "depends/module/ToolEvents.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "support/GLTestContext.h"

using engine::Vec2;

namespace myeffect_test {

bool operator==(const Rgba& x, const Rgba& y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}

std::ostream& operator<<(std::ostream& out, const Rgba& c) {
    return out << "(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}

::testing::AssertionResult near(const Rgba& actual, const Rgba& expected, int tolerance) {
    // The limit is inclusive and every channel must meet it on its own: with tolerance 2, 100
    // against 102 passes and 100 against 103 fails.
    const bool close = std::abs(actual.r - expected.r) <= tolerance &&
                       std::abs(actual.g - expected.g) <= tolerance &&
                       std::abs(actual.b - expected.b) <= tolerance &&
                       std::abs(actual.a - expected.a) <= tolerance;
    if (close) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << actual << " is not within " << tolerance << " of " << expected;
}

void ToolEffectStage::SetUp() {
    FrameworkStage::SetUp();
    // Skipping returns from this function only. A derived SetUp carries on after the call, so it
    // must test IsSkipped itself before building anything.
    if (!testsupport::GLTestContext::renderer()) GTEST_SKIP() << "no headless GL";
    registerFrameworkRuntimeClasses();
    registerGameRuntimeClasses();
    manager->clear(true);
    manager->clearToolfnCall();
    ScribbleSpineNode::clearScribbleNodeInCache();
    listenForLogicEvents();
}

void ToolEffectStage::TearDown() {
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // The callbacks hold a pointer to this fixture, so they must leave the dispatcher before the
    // fixture is destroyed.
    for (engine::EventListenerCustom* listener : _listeners)
        dispatcher->removeEventListener(listener);
    _listeners.clear();
    manager->clear(true);
    manager->clearToolfnCall();
    ScribbleSpineNode::clearScribbleNodeInCache();
    FrameworkStage::TearDown();
}

void ToolEffectStage::listenForLogicEvents() {
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    for (const char* name : {tool_events::kLogicBegin, tool_events::kLogicDone}) {
        // A string of its own that the callback captures by value, because the callback runs long
        // after this loop has ended.
        const std::string eventName = name;
        auto* listener = engine::EventListenerCustom::create(
            eventName, [this, eventName](engine::EventCustom* e) {
                const auto* data = static_cast<const LogicData*>(e->getUserData());
                // An event without data is still recorded, with a null tool and an empty text, so
                // that counts stay right.
                events.push_back({eventName, data ? data->tool : nullptr, data ? data->name : ""});
            });
        // A fixed priority ties the listener to no node, which lets it be added before any scene
        // exists. It also means that TearDown has to remove it by hand.
        dispatcher->addEventListenerWithFixedPriority(listener, 1);
        _listeners.push_back(listener);
    }
}

engine::Layer* ToolEffectStage::showStage() {
    stage = engine::Layer::create();
    runWith(stage);
    manager->registerManager(stage, kManagerZ);
    return stage;
}

// Returns null if the tool cannot be created. Needs showStage to have run, since the tool is added
// to the stage.
Tool* ToolEffectStage::makeTool(const ToolSpec& spec) {
    Tool* tool = Tool::create(spec.normal, spec.selected, spec.inUse);
    if (!tool) return nullptr;
    tool->setToolTag(spec.logic);
    tool->setDragPoint(spec.dragPoint);
    tool->setResponsePoint(spec.responsePoint);
    tool->setActionPoint(spec.actionPoint);
    // The index in `effects` is the phase's number, so the array's order must follow the ToolPhase
    // values.
    for (int phase = 0; phase < kToolPhaseCount; ++phase) {
        manager->setToolEffect(tool, static_cast<ToolPhase>(phase), spec.effects[phase]);
    }
    manager->setToolLogic(tool, spec.logic);
    tool->setToolBean(spec.bean);
    tool->setPosition(spec.position);
    // Remembered so that sendHome can put the tool back after each stroke.
    _homes[tool] = spec.position;
    stage->addChild(tool, 100);
    // Has to stay last: registering refreshes the logic and runs the default effect, and both need
    // the bean, points, effects and position set above.
    manager->registerTool(tool);
    return tool;
}

engine::Armature* ToolEffectStage::showFace(const Vec2& position) {
    // The armature's data must be loaded before an armature can be created from it by name.
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(
        "content/test/logics/logic_face.ExportJson");
    engine::Armature* face = engine::Armature::create("logic_face");
    if (!face) return nullptr;
    face->setPosition(position);
    stage->addChild(face);
    return face;
}

engine::spine::SkeletonAnimation* ToolEffectStage::showPaintFace(const Vec2& position) {
    auto* face = engine::spine::SkeletonAnimation::createWithJsonFile(
        "content/test/paint/paint_face.json", "content/test/paint/paint_face.atlas");
    if (!face) return nullptr;
    face->setPosition(position);
    stage->addChild(face);
    return face;
}

void ToolEffectStage::pressUntilInUse(Tool* tool) {
    finger = tool->convertToWorldSpace(
        Vec2(tool->getContentSize().width / 2, tool->getContentSize().height / 2));
    touchDown(finger);
    // Waits slightly longer than the use delay, so that the timer has fired when the caller goes
    // on.
    wait(ToolManager::kUseDelay + 0.05f);
}

void ToolEffectStage::dragTo(const Vec2& to, int steps) {
    // The start is copied because `finger` is overwritten in the loop. With 4 steps t is 0.25,
    // 0.5, 0.75 and 1, so the last move lands on `to` itself.
    const Vec2 from = finger;
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        finger = Vec2(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
        touchMove(finger);
    }
}

void ToolEffectStage::pressAt(Tool* tool, const Vec2& worldPoint) {
    engine::Node* parent = tool->getParent();
    // Positions are in the parent's space, so the world point is converted first.
    tool->setPosition(parent ? parent->convertToNodeSpace(worldPoint) : worldPoint);
    pressUntilInUse(tool);
}

void ToolEffectStage::release() {
    touchUp(finger);
}

void ToolEffectStage::stroke(Tool* tool, const Vec2& from, const Vec2& to, int steps) {
    pressAt(tool, from);
    dragTo(to, steps);
    release();
    // Comes after the release, since moving a tool that is still held would disturb the stroke.
    sendHome(tool);
}

void ToolEffectStage::sendHome(Tool* tool) {
    const auto home = _homes.find(tool);
    // A tool that makeTool did not make has no home and stays where it is.
    if (home != _homes.end()) tool->setPosition(home->second);
}

void ToolEffectStage::dab(Tool* tool, const Vec2& worldPoint) {
    stroke(tool, worldPoint, Vec2(worldPoint.x + 2, worldPoint.y), 1);
}

Rgba ToolEffectStage::pixelAt(ScribbleNode* canvas, const Vec2& worldPoint) {
    // Copies the whole canvas at each call, so the value is current as of this moment.
    const engine::Image image = canvas->getCanvas()->newImage();
    const Vec2 p = canvas->convertToNodeSpace(worldPoint);
    // Floor keeps a point just outside the left edge outside: -0.5 becomes -1, where a plain cast
    // would give 0.
    const int x = static_cast<int>(std::floor(p.x));
    const int row = image.getHeight() - 1 - static_cast<int>(std::floor(p.y));
    // A point off the canvas reads as transparent. An alpha of 0 alone therefore does not prove
    // that the point was on the canvas.
    if (x < 0 || row < 0 || x >= image.getWidth() || row >= image.getHeight()) return {};
    const unsigned char* px = image.getData() + (row * image.getWidth() + x) * 4;
    return {px[0], px[1], px[2], px[3]};
}

int ToolEffectStage::paintedPixels(ScribbleNode* canvas) {
    const engine::Image image = canvas->getCanvas()->newImage();
    int painted = 0;
    // Starts at byte 3 and goes on by 4, which visits just the alpha of each RGBA pixel.
    for (size_t i = 3; i < image.getDataLen(); i += 4)
        painted += image.getData()[i] > 0 ? 1 : 0;
    return painted;
}

std::vector<LogicEvent> ToolEffectStage::eventsNamed(const std::string& name) const {
    std::vector<LogicEvent> named;
    for (const LogicEvent& event : events) {
        if (event.name == name) named.push_back(event);
    }
    return named;
}

void FaceStage::SetUp() {
    ToolEffectStage::SetUp();
    // The base call returns here even when it skipped, and without a renderer no scene may be
    // built.
    if (IsSkipped()) return;
    showStage();
    face = showFace(Vec2(320, 560));
    ASSERT_TRUE(face);
}

void PaintFaceStage::SetUp() {
    ToolEffectStage::SetUp();
    if (IsSkipped()) return;
    showStage();
    model = showPaintFace(Vec2(320, 400));
    ASSERT_TRUE(model);
}

}  // namespace myeffect_test
