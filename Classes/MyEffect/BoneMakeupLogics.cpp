#include "MyEffect/BoneMakeupLogics.h"

namespace {

// The plain touch down (sound, particle), then the canvas takes the target up again with the
// brush laid the given way.
void layOver(Logic_10& logic, ScribbleTouchNode* canvas, const ToolBean* bean,
             Scribble::BrushType type) {
    if (!canvas || !bean) return;
    canvas->useTarget(logic.getTargetPath());
    canvas->useBrush(bean->brushPath, type);
    canvas->getScribble()->setTargetSolid(true, 0.05f);
    logic.addResult(canvas);
}

}  // namespace

MyLogic_4* MyLogic_4::createRuntime() {
    return engine::createAutoreleased<MyLogic_4>();
}

MyLogic_4_s* MyLogic_4_s::createRuntime() {
    return engine::createAutoreleased<MyLogic_4_s>();
}

void MyLogic_4_s::touchDown(const engine::Vec2& point) {
    OperateLogic::touchDown(point);
    layOver(*this, _canvas.get(), getBean(), Scribble::BrushType::Over);
}

MyLogic_4_s_alpha* MyLogic_4_s_alpha::createRuntime() {
    return engine::createAutoreleased<MyLogic_4_s_alpha>();
}

void MyLogic_4_s_alpha::touchDown(const engine::Vec2& point) {
    OperateLogic::touchDown(point);
    layOver(*this, _canvas.get(), getBean(), Scribble::BrushType::StraightOver);
}
