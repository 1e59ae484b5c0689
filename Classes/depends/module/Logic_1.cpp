/*
 * Paints strokes on the canvas of one bone. dataRefresh finds the armature, touchDown obtains the
 * canvas and sets it up, and touchMove paints each segment on it. Without an armature or a canvas
 * the handlers do only the base class's work.
 */
#include "depends/module/Logic_1.h"

#include "depends/module/BoneCanvas.h"

Logic_1* Logic_1::createRuntime() {
    return engine::createAutoreleased<Logic_1>();
}

void Logic_1::dataRefresh() {
    OperateLogic::dataRefresh();
    if (!_bean) return;
    _armature = bone_canvas::armatureOrLog(getBean());
}

void Logic_1::touchDown(const engine::Vec2& point) {
    OperateLogic::touchDown(point);
    // Tried again at each touch down until a canvas is obtained; from then on the same canvas,
    // target and brush serve the later strokes.
    if (!_canvas && _armature) {
        engine::Bone* bone = bone_canvas::findBone(_armature.get(), _bean->boneName);
        _canvas = bone_canvas::obtain(bone, bone_canvas::Start::Empty);
        if (_canvas) {
            _canvas->useTarget(_bean->targetPath);
            _canvas->useBrush(_bean->brushPath, Scribble::BrushType::Replace);
            _canvas->setBrushSolid(true, 1.0f);
        }
    }
    if (_canvas) addResult(_canvas.get());
}

void Logic_1::touchMove(const engine::Vec2& previous, const engine::Vec2& current) {
    OperateLogic::touchMove(previous, current);
    if (_canvas) _canvas->paint(previous, current);
}
