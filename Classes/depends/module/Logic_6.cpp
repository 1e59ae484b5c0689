/*
 * Hides the display of the bone whose area the finger has moved into.
 */
#include "depends/module/Logic_6.h"

Logic_6* Logic_6::createRuntime() {
    return engine::createAutoreleased<Logic_6>();
}

void Logic_6::touchMove(const engine::Vec2& previous, const engine::Vec2& current) {
    OperateLogic_rect::touchMove(previous, current);
    const std::string name = isInRect(current);
    if (name == kNoRect || !_armature) return;
    engine::Bone* bone = _armature->getBone(name);
    if (engine::Node* display = bone ? bone->getDisplayRenderNode() : nullptr) {
        // Only the opacity changes; the display stays on its bone, and a second hit changes
        // nothing more.
        display->setOpacity(0);
    }
}
