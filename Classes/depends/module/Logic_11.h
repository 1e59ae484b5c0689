#pragma once

#include <string>

#include "depends/module/CanvasEraseList.h"
#include "depends/module/OperateLogic.h"
#include "engine/armature/Armature.h"

// Erases on several bone canvases at once. The boneName is a brace list of bones
// ("{cheek_l,cheek_r}"); a bone joins once it shows a canvas (the painting logics give it
// one), looked for at refresh and again at every touch down, so a bone painted later is taken
// up then. Touch down sets every canvas to the brushPath brush, type 3, not solid with rate 1
// (the brush clears what it covers) and sends "logic_begin"; moves erase on every canvas in
// list order; touch end sends "logic_done". Both events carry the boneName text whole and are
// sent whatever the model. A model that is no armature is logged at refresh.
class Logic_11 : public OperateLogic {
public:
    static Logic_11* createRuntime();

    void dataRefresh() override;
    void touchDown(const engine::Vec2& point) override;
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;
    void touchEnd(const engine::Vec2& point) override;

    engine::Armature* getArmature() const { return _armature.get(); }
    const CanvasEraseList& getEraseList() const { return _eraseList; }

protected:
    // Takes up the canvases that waiting bones show now.
    void collectCanvases();
    const std::string& boneNameText() const;

    engine::RefPtr<engine::Armature> _armature;
    CanvasEraseList _eraseList;
};
