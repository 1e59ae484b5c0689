#include "depends/module/Logic_11.h"

#include "depends/module/BoneCanvas.h"
#include "depends/module/LogicMessages.h"
#include "depends/module/ToolEvents.h"
#include "engine/base/Log.h"

Logic_11* Logic_11::createRuntime() {
    return engine::createAutoreleased<Logic_11>();
}

void Logic_11::dataRefresh() {
    OperateLogic::dataRefresh();
    if (!_bean) return;
    _armature = bone_canvas::armatureOf(getBean());
    if (!_armature) {
        engine::log("%s", logic_messages::kDataMismatch);
        return;
    }
    if (_eraseList.readNames(_bean->boneName)) collectCanvases();
}

void Logic_11::collectCanvases() {
    if (!_armature) return;
    engine::Armature* armature = _armature.get();
    _eraseList.collect([armature](const std::string& name) {
        return bone_canvas::shownCanvas(armature->getBone(name));
    });
}

const std::string& Logic_11::boneNameText() const {
    static const std::string none;
    return _bean ? _bean->boneName : none;
}

void Logic_11::touchDown(const engine::Vec2& point) {
    OperateLogic::touchDown(point);
    collectCanvases();
    if (_bean) _eraseList.prepareToErase(_bean->brushPath);
    dispatchLogicEvent(tool_events::kLogicBegin, boneNameText());
}

void Logic_11::touchMove(const engine::Vec2& previous, const engine::Vec2& current) {
    OperateLogic::touchMove(previous, current);
    _eraseList.paint(previous, current);
}

void Logic_11::touchEnd(const engine::Vec2& point) {
    OperateLogic::touchEnd(point);
    dispatchLogicEvent(tool_events::kLogicDone, boneNameText());
}
