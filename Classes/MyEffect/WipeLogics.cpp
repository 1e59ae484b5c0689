/*
 * Records a stroke as it moves and tests it against the listed nodes on a timer instead of at
 * every move. In MyLogic_2 touch down starts the path and the timer, moves extend the path, and
 * touch end stops the timer.
 */
#include "MyEffect/WipeLogics.h"

namespace {
const char* const kCheckKey = "MyLogic_2.check";
}

MyLogic_2* MyLogic_2::createRuntime() {
    return engine::createAutoreleased<MyLogic_2>();
}

void MyLogic_2::touchDown(const engine::Vec2& point) {
    Logic_2::touchDown(point);
    _currentPoint = point;
    _checkedStroke.start(point);
    scheduleEvery([this](float dt) { checkBubbles(dt); }, kCheckInterval, kCheckKey);
}

void MyLogic_2::touchMove(const engine::Vec2& previous, const engine::Vec2& current) {
    Logic_2::touchMove(previous, current);
    _currentPoint = current;
    _checkedStroke.add(current);
}

void MyLogic_2::touchEnd(const engine::Vec2& point) {
    Logic_2::touchEnd(point);
    unschedule(kCheckKey);
}

void MyLogic_2::checkBubbles(float /*dt*/) {
    // When the walk stopped at its limit, the same stroke is looked at again next time.
    if (stroke_hits::wipeCrossedResults(*this, _checkedStroke, kWipesPerCheck) < kWipesPerCheck) {
        // Fewer wipes than the limit means the whole path was walked, so it is cut back to its
        // last point, where the next segment joins on without a gap.
        _checkedStroke.restartFromLast();
    }
}

bool MyLogic_2::isCrossRect(const engine::Node* node, const engine::Vec2& from,
                            const engine::Vec2& to) {
    return node && stroke_hits::segmentCrossesRect(from, to, stroke_hits::worldBoundingBox(node));
}

MyLogic_e4* MyLogic_e4::createRuntime() {
    return engine::createAutoreleased<MyLogic_e4>();
}

void MyLogic_e4::touchDown(const engine::Vec2& point) {
    // Calls OperateLogic directly, passing over Logic_4's own touch down, so that the checks start
    // here with this class's interval.
    OperateLogic::touchDown(point);
    startChecks(point, kCheckInterval);
}
