#include "MyEffect/SpineLogic2.h"

#include "MyEffect/ScribbleSpineNode.h"
#include "depends/module/LogicMessages.h"
#include "depends/module/ToolEvents.h"
#include "engine/base/Log.h"

SpineLogic2* SpineLogic2::createRuntime() {
    return engine::createAutoreleased<SpineLogic2>();
}

void SpineLogic2::dataRefresh() {
    OperateLogic::dataRefresh();
    if (!_bean) return;
    _skeleton = dynamic_cast<engine::spine::SkeletonAnimation*>(_bean->model.get());
    if (!_skeleton) {
        engine::log("%s", logic_messages::kDataMismatch);
        return;
    }
    if (_eraseList.readNames(_bean->boneName)) collectCanvases();
}

void SpineLogic2::collectCanvases() {
    if (!_skeleton) return;
    engine::spine::SkeletonAnimation* skeleton = _skeleton.get();
    _eraseList.collect([skeleton](const std::string& slot) -> ScribbleTouchNode* {
        if (!skeleton->findSlot(slot)) return nullptr;
        return ScribbleSpineNode::getScribbleNodeIncache(slot);
    });
}

void SpineLogic2::touchDown(const engine::Vec2& point) {
    OperateLogic::touchDown(point);
    collectCanvases();
    if (_bean) _eraseList.prepareToErase(_bean->brushPath);
    dispatchLogicEvent(tool_events::kLogicBegin, boneNameText());
}

void SpineLogic2::touchMove(const engine::Vec2& previous, const engine::Vec2& current) {
    OperateLogic::touchMove(previous, current);
    _eraseList.paint(previous, current);
}

void SpineLogic2::touchEnd(const engine::Vec2& point) {
    OperateLogic::touchEnd(point);
    dispatchLogicEvent(tool_events::kLogicDone, boneNameText());
}
