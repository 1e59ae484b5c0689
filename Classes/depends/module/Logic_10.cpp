/*
 * Paints a numbered makeup item on the canvas of one bone. Unlike Logic_1 it obtains the canvas in
 * dataRefresh, before the first touch. updateIndex changes only the stored path, and touchDown
 * hands that path to the canvas, so a new item shows from the next stroke on.
 */
#include "depends/module/Logic_10.h"

#include "depends/module/BoneCanvas.h"

Logic_10* Logic_10::createRuntime() {
    return engine::createAutoreleased<Logic_10>();
}

void Logic_10::dataRefresh() {
    Logic_MakeUp::dataRefresh();
    if (!_bean) return;
    _targetPath = makeupTargetPath(_bean->targetPath, _index);
    _armature = bone_canvas::armatureOrLog(getBean());
    if (!_armature) return;
    engine::Bone* bone = bone_canvas::findBone(_armature.get(), _bean->boneName);
    _canvas = bone_canvas::obtain(bone, bone_canvas::Start::Empty);
    if (!_canvas) return;
    _canvas->useTarget(_targetPath);
    _canvas->useBrush(_bean->brushPath, Scribble::BrushType::Replace);
}

void Logic_10::updateIndex(long index) {
    Logic_MakeUp::updateIndex(index);
    // Before a bean is set only the number is kept; dataRefresh then builds the path from it.
    if (_bean) _targetPath = makeupTargetPath(_bean->targetPath, _index);
}

void Logic_10::touchDown(const engine::Vec2& point) {
    Logic_MakeUp::touchDown(point);
    if (!_canvas) return;
    _canvas->useTarget(_targetPath);
    _canvas->useBrush(Scribble::BrushType::Replace);
    _canvas->setBrushSolid(true, 1.0f);
    addResult(_canvas.get());
}

void Logic_10::touchMove(const engine::Vec2& previous, const engine::Vec2& current) {
    Logic_MakeUp::touchMove(previous, current);
    if (_canvas) _canvas->paint(previous, current);
}
