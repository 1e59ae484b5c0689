#pragma once

// A stage for the game's tool effects and stroke logics: a scene on virtual time with the tool
// runtime in a plain layer, the framework's and the game's classes registered, tools made from
// the pack's test pictures, the "logic_begin" / "logic_done" events recorded, and the pack's
// test models (the armature "logic_face", the Spine skeleton "paint_face").

#include <array>
#include <map>
#include <string>
#include <vector>

#include "depends/component/scribble/ScribbleNode.h"
#include "depends/module/Tool.h"
#include "depends/module/ToolManager.h"
#include "engine/armature/Armature.h"
#include "engine/core/Layer.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/math/Vec2.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/FrameworkStage.h"

namespace myeffect_test {

struct LogicEvent {
    std::string name;  // "logic_begin" or "logic_done"
    Tool* tool = nullptr;
    std::string text;
};

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};
bool operator==(const Rgba& x, const Rgba& y);
std::ostream& operator<<(std::ostream& out, const Rgba& c);
// Each channel within `tolerance` of the expected one.
::testing::AssertionResult near(const Rgba& actual, const Rgba& expected, int tolerance = 2);

// One tool: pictures, the five effects (default, before, using, after, click), the logic, the
// bean and the points.
struct ToolSpec {
    std::string normal = "content/test/tools/tool_brush.png";
    std::string selected = "content/test/tools/tool_brush_s.png";
    std::string inUse = "content/test/tools/tool_brush_u.png";
    std::array<std::string, 5> effects{"none", "none", "none", "none", "none"};
    std::string logic = "OperateLogic";
    ToolBean bean;
    engine::Vec2 position{320, 150};
    engine::Vec2 dragPoint{0.5f, 0.5f};
    engine::Vec2 responsePoint{0.5f, 0.5f};
    engine::Vec2 actionPoint{0.5f, 0.5f};
};

class ToolEffectStage : public framework_test::FrameworkStage {
protected:
    static constexpr int kManagerZ = 49;
    static constexpr const char* kHardBrush = "content/brush/brush_hard.png";
    static constexpr const char* kSparkle = "content/test/tools/sparkle.plist";
    static constexpr const char* kLoopSound = "sound/test/tools/stroke_loop.mp3";
    static constexpr const char* kClickSound = "sound/ui/button_common2.mp3";

    void SetUp() override;
    void TearDown() override;

    // A running scene with a plain layer (the stage) in which the runtime sits.
    engine::Layer* showStage();
    // A tool made, placed on the stage and registered (its logic refreshed, its default effect
    // run).
    Tool* makeTool(const ToolSpec& spec);
    // The pack's armature "logic_face" on the stage at `position`.
    engine::Armature* showFace(const engine::Vec2& position = engine::Vec2(320, 560));
    // The pack's Spine skeleton "paint_face" on the stage at `position`.
    engine::spine::SkeletonAnimation* showPaintFace(
        const engine::Vec2& position = engine::Vec2(320, 400));

    // A finger on `tool`'s centre, held until the tool is in use (the 0.3 s timer).
    void pressUntilInUse(Tool* tool);
    // The tool is moved so that its centre lies on the world point, and pressed there until it
    // is in use. With the default points of ToolSpec the logic's points are then the finger's.
    void pressAt(Tool* tool, const engine::Vec2& worldPoint);
    // A finger that is on a tool in use goes to `to` in `steps` equal moves, one frame each.
    void dragTo(const engine::Vec2& to, int steps = 8);
    void release();
    // A whole stroke from `from` to `to` (pressAt, dragTo, release); the tool then goes back
    // where it was made, so tools used one after the other do not pile up under the finger.
    void stroke(Tool* tool, const engine::Vec2& from, const engine::Vec2& to, int steps = 8);
    // One dab at the point: a stroke of 2 px, shorter than any brush's dab spacing.
    void dab(Tool* tool, const engine::Vec2& worldPoint);

    // The canvas pixel (8-bit RGBA, premultiplied) under a world point.
    static Rgba pixelAt(ScribbleNode* canvas, const engine::Vec2& worldPoint);
    // How many pixels of the canvas are not wholly transparent.
    static int paintedPixels(ScribbleNode* canvas);

    void sendHome(Tool* tool);

    // Events of a name recorded since the test began.
    std::vector<LogicEvent> eventsNamed(const std::string& name) const;

    ToolManager* manager = ToolManager::getInstance();
    engine::Layer* stage = nullptr;
    std::vector<LogicEvent> events;
    engine::Vec2 finger;

private:
    void listenForLogicEvents();
    std::map<const Tool*, engine::Vec2> _homes;
    std::vector<engine::EventListenerCustom*> _listeners;
};

// The stage with the armature "logic_face" at (320, 560).
class FaceStage : public ToolEffectStage {
protected:
    void SetUp() override;
    engine::Armature* face = nullptr;
};

// The stage with the Spine skeleton "paint_face" at (320, 400).
class PaintFaceStage : public ToolEffectStage {
protected:
    void SetUp() override;
    engine::spine::SkeletonAnimation* model = nullptr;
};

}  // namespace myeffect_test
