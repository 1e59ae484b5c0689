/*
 * Turns stroke moves into "logic_done" events for the bone areas they start in. MyLogic_3 fills
 * the area map itself at refresh, while MyLogic_e6 takes its areas from Logic_6 and narrows the
 * search to bones still shown.
 */
#include "MyEffect/BoneAreaLogics.h"

#include <vector>

#include "depends/module/BoneCanvas.h"
#include "depends/module/ToolEvents.h"
#include "engine/base/Log.h"
#include "myutils/StringHelper.h"

MyLogic_3* MyLogic_3::createRuntime() {
    return engine::createAutoreleased<MyLogic_3>();
}

void MyLogic_3::dataRefresh() {
    // The plain refresh, so the tool's particle shows as every tool's does.
    OperateLogic::dataRefresh();
    if (!_bean || !takeArmature()) return;
    std::vector<std::string> names;
    StringHelper::splitWithForm(_bean->boneName, &names);
    for (const std::string& name : names) {
        engine::log("bone name = %s", name.c_str());
        mapBone(name, bone_canvas::findBone(_armature.get(), name));
    }
}

void MyLogic_3::touchMove(const engine::Vec2& previous, const engine::Vec2& current) {
    OperateLogic::touchMove(previous, current);
    // The start of the move is tested, not its end, and nothing is remembered: five moves starting
    // in one box send five events.
    const std::string name = isInRect(previous);
    if (name != kNoRect) dispatchLogicEvent(tool_events::kLogicDone, name);
}

MyLogic_e6* MyLogic_e6::createRuntime() {
    return engine::createAutoreleased<MyLogic_e6>();
}

engine::Node* MyLogic_e6::shownDisplay(const std::string& boneName) const {
    engine::Bone* bone = _armature ? _armature->getBone(boneName) : nullptr;
    engine::Node* display = bone ? bone->getDisplayRenderNode() : nullptr;
    // Null stands for no armature, no such bone, no display, an invisible display or one at
    // opacity 0.
    return display && display->isVisible() && display->getOpacity() > 0 ? display : nullptr;
}

void MyLogic_e6::touchMove(const engine::Vec2& previous, const engine::Vec2& current) {
    OperateLogic::touchMove(previous, current);
    const std::string name = isInRect(
        previous, [this](const std::string& bone) { return shownDisplay(bone) != nullptr; });
    if (name == kNoRect) return;
    // The filter above let this bone through, so the display is not null here. Opacity 0 makes the
    // same filter refuse it on the next move.
    shownDisplay(name)->setOpacity(0);
    dispatchLogicEvent(tool_events::kLogicDone, name);
}
