/*
 * Erases a bone's picture in timed batches instead of at each move. touchMove only collects
 * points; a timer started in touchDown has eraseStroke paint the collected segments with the
 * erasing brush. touchEnd stops the timer and wipes the rest itself.
 */
#include "depends/module/Logic_2.h"

#include "depends/module/BoneCanvas.h"
#include "depends/module/ToolEvents.h"

namespace {
const char* const kEraseKey = "Logic_2.erase";
}

Logic_2* Logic_2::createRuntime() {
    return engine::createAutoreleased<Logic_2>();
}

void Logic_2::dataRefresh() {
    OperateLogic::dataRefresh();
    if (!_bean) return;
    _armature = bone_canvas::armatureOrLog(getBean());
    if (!_armature) return;
    engine::Bone* bone = bone_canvas::findBone(_armature.get(), _bean->boneName);
    _canvas = bone_canvas::obtain(bone, bone_canvas::Start::WithPicture);
    prepareEraser();
}

// Run at refresh and again at each touch down, because the bone may show a canvas that another
// logic also uses and has given a different brush since.
void Logic_2::prepareEraser() {
    if (!_canvas) return;
    _canvas->useBrush(_bean->brushPath, Scribble::BrushType::Erase);
    _canvas->setBrushSolid(false, kEraseRate);
    _canvas->setBrushAlphaTestValue(kEraseAlphaTest);
}

void Logic_2::touchDown(const engine::Vec2& point) {
    OperateLogic::touchDown(point);
    prepareEraser();
    _stroke.start(point);
    if (_canvas) scheduleEvery([this](float) { eraseStroke(); }, kEraseInterval, kEraseKey);
    dispatchLogicEvent(tool_events::kLogicBegin, _bean ? _bean->boneName : "");
}

void Logic_2::touchMove(const engine::Vec2& previous, const engine::Vec2& current) {
    OperateLogic::touchMove(previous, current);
    _stroke.add(current);
}

void Logic_2::touchEnd(const engine::Vec2& point) {
    OperateLogic::touchEnd(point);
    unschedule(kEraseKey);
    // The last batch is painted before the done event goes out, so its listeners find the stroke
    // fully wiped.
    eraseStroke();
    dispatchLogicEvent(tool_events::kLogicDone, _bean ? _bean->boneName : "");
}

void Logic_2::eraseStroke() {
    if (!_canvas) return;
    const std::vector<engine::Vec2>& points = _stroke.points();
    // Points a, b, c give the segments a-b and b-c; a lone point paints nothing.
    for (size_t i = 1; i < points.size(); ++i)
        _canvas->paint(points[i - 1], points[i]);
    _stroke.restartFromLast();
}
