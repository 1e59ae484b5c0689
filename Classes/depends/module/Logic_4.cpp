/*
 * Looks at the stroke on a timer and wipes the results it has crossed. touchMove gathers points,
 * and checkBubbles tests those gathered since the last look, then begins a new stretch from the
 * last one.
 */
#include "depends/module/Logic_4.h"

namespace {
// startChecks and touchEnd must use the same key, or the looks would go on after the touch.
const char* const kCheckKey = "Logic_4.check";
}

Logic_4* Logic_4::createRuntime() {
    return engine::createAutoreleased<Logic_4>();
}

void Logic_4::touchDown(const engine::Vec2& point) {
    OperateLogic::touchDown(point);
    startChecks(point, kCheckInterval);
}

void Logic_4::startChecks(const engine::Vec2& point, float interval) {
    _point = point;
    _stroke.start(point);
    scheduleEvery([this](float dt) { checkBubbles(dt); }, interval, kCheckKey);
}

void Logic_4::touchMove(const engine::Vec2& previous, const engine::Vec2& current) {
    OperateLogic::touchMove(previous, current);
    _point = current;
    _stroke.add(current);
}

void Logic_4::touchEnd(const engine::Vec2& point) {
    OperateLogic::touchEnd(point);
    unschedule(kCheckKey);
}

void Logic_4::checkBubbles(float /*dt*/) {
    stroke_hits::wipeCrossedResults(*this, _stroke, 0);
    _stroke.restartFromLast();
}
