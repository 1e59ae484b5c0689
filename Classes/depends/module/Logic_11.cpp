#include "depends/module/Logic_11.h"

#include <algorithm>

#include "depends/component/BraceList.h"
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
    _waiting.clear();
    if (readBraceList(_bean->boneName, &_waiting)) collectCanvases();
}

void Logic_11::collectCanvases() {
    if (!_armature) return;
    for (size_t i = _waiting.size(); i-- > 0;) {
        const std::string name = _waiting[i];
        engine::log("bone name = %s", name.c_str());
        ScribbleTouchNode* canvas = bone_canvas::shownCanvas(_armature->getBone(name));
        if (!canvas) continue;
        const bool listed = std::any_of(
            _canvases.begin(), _canvases.end(),
            [canvas](const engine::RefPtr<ScribbleTouchNode>& held) { return held == canvas; });
        if (!listed) _canvases.emplace_back(canvas);
        _waiting.erase(_waiting.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

const std::string& Logic_11::boneNameText() const {
    static const std::string none;
    return _bean ? _bean->boneName : none;
}

void Logic_11::touchDown(const engine::Vec2& point) {
    OperateLogic::touchDown(point);
    collectCanvases();
    for (const engine::RefPtr<ScribbleTouchNode>& canvas : _canvases) {
        canvas->useBrush(_bean->brushPath, Scribble::BrushType::Erase);
        canvas->setBrushSolid(false, 1.0f);
    }
    dispatchLogicEvent(tool_events::kLogicBegin, boneNameText());
}

void Logic_11::touchMove(const engine::Vec2& previous, const engine::Vec2& current) {
    OperateLogic::touchMove(previous, current);
    for (const engine::RefPtr<ScribbleTouchNode>& canvas : _canvases)
        canvas->paint(previous, current);
}

void Logic_11::touchEnd(const engine::Vec2& point) {
    OperateLogic::touchEnd(point);
    dispatchLogicEvent(tool_events::kLogicDone, boneNameText());
}
