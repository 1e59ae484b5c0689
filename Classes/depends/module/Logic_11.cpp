/*
 * Supplies the eraser base class with canvases: dataRefresh reads the bone names, and
 * collectCanvases looks up the canvas each bone shows.
 */
#include "depends/module/Logic_11.h"

#include "depends/module/BoneCanvas.h"

Logic_11* Logic_11::createRuntime() {
    return engine::createAutoreleased<Logic_11>();
}

void Logic_11::dataRefresh() {
    OperateLogic::dataRefresh();
    _armature = bone_canvas::armatureOrLog(getBean());
    if (_armature && _eraseList.readNames(_bean->boneName)) collectCanvases();
}

void Logic_11::collectCanvases() {
    if (!_armature) return;
    // The lambda holds no reference of its own; _armature keeps the armature alive.
    engine::Armature* armature = _armature.get();
    _eraseList.collect([armature](const std::string& name) {
        return bone_canvas::shownCanvas(armature->getBone(name));
    });
}
