#pragma once

#include "depends/module/CanvasEraserLogic.h"
#include "engine/armature/Armature.h"

// Erases on several bone canvases at once (a CanvasEraserLogic). The boneName is a brace list
// of bones ("{cheek_l,cheek_r}"); a bone joins once it shows a canvas (the painting logics give
// it one), looked for at refresh and again at every touch down, so a bone painted later is
// taken up then. A model that is no armature is logged at refresh; the events still go.
class Logic_11 : public CanvasEraserLogic {
public:
    static Logic_11* createRuntime();

    void dataRefresh() override;

    engine::Armature* getArmature() const { return _armature.get(); }

protected:
    void collectCanvases() override;

    engine::RefPtr<engine::Armature> _armature;
};
