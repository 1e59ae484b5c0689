#pragma once

#include "depends/component/scribble/ScribbleTouchNode.h"
#include "depends/module/OperateLogic.h"
#include "engine/armature/Armature.h"

// Paints strokes on a bone of an armature: at the first touch down the bone named by boneName
// gets an empty canvas in place of its picture (or keeps the one it shows), which lays the
// bean's targetPath picture through its brushPath brush (type 0, solid); moves paint on it.
// A model that is no armature is logged at refresh, and the tool then only plays its sounds
// and particle.
class Logic_1 : public OperateLogic {
public:
    static Logic_1* createRuntime();

    void dataRefresh() override;
    void touchDown(const engine::Vec2& point) override;
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;

    engine::Armature* getArmature() const { return _armature.get(); }
    // Null until the first touch down found the bone.
    ScribbleTouchNode* getCanvas() const { return _canvas.get(); }

protected:
    engine::RefPtr<engine::Armature> _armature;
    engine::RefPtr<ScribbleTouchNode> _canvas;
};
