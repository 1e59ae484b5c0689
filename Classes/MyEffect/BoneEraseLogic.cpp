/*
 * At touch end, hands the erase list its brush again if there is a bean, and reports completion
 * either way.
 */
#include "MyEffect/BoneEraseLogic.h"

#include "depends/module/ToolEvents.h"

MyLogic_11* MyLogic_11::createRuntime() {
    return engine::createAutoreleased<MyLogic_11>();
}

void MyLogic_11::touchEnd(const engine::Vec2& point) {
    OperateLogic::touchEnd(point);
    if (_bean) _eraseList.useEraseBrush(_bean->brushPath);
    dispatchLogicEvent(tool_events::kLogicDone, boneNameText());
}
