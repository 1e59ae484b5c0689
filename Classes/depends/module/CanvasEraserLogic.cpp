/*
 * Turns one touch stroke into erasing on a list of canvases, framed by a begin and a done event.
 */
#include "depends/module/CanvasEraserLogic.h"

#include "depends/module/ToolEvents.h"

void CanvasEraserLogic::touchDown(const engine::Vec2& point) {
    OperateLogic::touchDown(point);
    // Collecting comes before the brush is set, so canvases found by this very touch are ready for
    // its first move.
    collectCanvases();
    if (_bean) _eraseList.prepareToErase(_bean->brushPath);
    dispatchLogicEvent(tool_events::kLogicBegin, boneNameText());
}

void CanvasEraserLogic::touchMove(const engine::Vec2& previous, const engine::Vec2& current) {
    OperateLogic::touchMove(previous, current);
    _eraseList.paint(previous, current);
}

void CanvasEraserLogic::touchEnd(const engine::Vec2& point) {
    OperateLogic::touchEnd(point);
    dispatchLogicEvent(tool_events::kLogicDone, boneNameText());
}
