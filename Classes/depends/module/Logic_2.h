#pragma once

#include "depends/component/scribble/ScribbleTouchNode.h"
#include "depends/module/OperateLogic.h"
#include "depends/module/StrokeHits.h"
#include "engine/armature/Armature.h"

// Wipes a bone's picture away: at refresh the bone named by boneName gets a canvas holding its
// picture in its place (or keeps the canvas it shows). From touch down to touch end, every
// 0.05 s, the stroke since the last wipe is erased on it through the brushPath brush (type 3,
// not solid with rate 0.1, so each dab keeps nine tenths; brush alpha test 0.99); the end
// wipes what is left. Touch down sends "logic_begin" and touch end "logic_done", both with the
// boneName, whatever the model. A model that is no armature is logged at refresh.
class Logic_2 : public OperateLogic {
public:
    static constexpr float kEraseInterval = 0.05f;
    static constexpr float kEraseRate = 0.1f;
    static constexpr float kEraseAlphaTest = 0.99f;

    static Logic_2* createRuntime();

    void dataRefresh() override;
    void touchDown(const engine::Vec2& point) override;
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;
    void touchEnd(const engine::Vec2& point) override;

    engine::Armature* getArmature() const { return _armature.get(); }
    ScribbleTouchNode* getCanvas() const { return _canvas.get(); }

protected:
    void prepareEraser();
    void eraseStroke();

    engine::RefPtr<engine::Armature> _armature;
    engine::RefPtr<ScribbleTouchNode> _canvas;
    stroke_hits::StrokePath _stroke;
};
