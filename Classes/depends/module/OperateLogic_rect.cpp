/*
 * Records the boxes of matching bones at dataRefresh and answers point lookups from that map
 * alone. The boxes are taken once per name, so they do not follow a bone that moves later.
 */
#include "depends/module/OperateLogic_rect.h"

#include "depends/module/BoneCanvas.h"
#include "depends/module/StrokeHits.h"

OperateLogic_rect* OperateLogic_rect::createRuntime() {
    return engine::createAutoreleased<OperateLogic_rect>();
}

void OperateLogic_rect::dataRefresh() {
    OperateLogic::dataRefresh();
    if (!_bean || !takeArmature()) return;
    for (const auto& [name, bone] : _armature->getBoneDic()) {
        // The match is by substring: a boneName "arm" takes "arm_1" and "left_arm", and an empty
        // one takes every bone.
        if (name.find(_bean->boneName) != std::string::npos) mapBone(name, bone);
    }
}

engine::Armature* OperateLogic_rect::takeArmature() {
    _armature = bone_canvas::armatureOrLog(getBean());
    return _armature.get();
}

bool OperateLogic_rect::mapBone(const std::string& name, const engine::Bone* bone) {
    const engine::Node* display = bone ? bone->getDisplayRenderNode() : nullptr;
    if (!display) return false;
    _rects.emplace(name, stroke_hits::worldBoundingBox(display));
    return true;
}

std::string OperateLogic_rect::isInRect(const engine::Vec2& worldPoint) const {
    return isInRect(worldPoint, [](const std::string&) { return true; });
}

std::string OperateLogic_rect::isInRect(
    const engine::Vec2& worldPoint, const std::function<bool(const std::string&)>& accept) const {
    for (const auto& [name, rect] : _rects) {
        // Where boxes overlap, a refused name lets the search go on to the next. accept is asked
        // only about boxes that hold the point.
        if (rect.containsPoint(worldPoint) && accept(name)) return name;
    }
    return kNoRect;
}
