#pragma once

#include <string>

#include "depends/module/CanvasEraseList.h"
#include "depends/module/OperateLogic.h"
#include "engine/skeleton/SkeletonAnimation.h"

// Erases on several slot canvases along one stroke. The boneName is a brace list of slots
// ("{eye_shadow,blusher}"); a slot joins once the skeleton has it and its canvas is in the
// canvas cache (a painting tool made it), looked for at refresh and again at every touch down.
// Touch down sets every canvas to the brushPath brush, type 3, not solid with rate 1 (the brush
// clears what it covers) and sends "logic_begin"; moves erase on every canvas in list order;
// touch end sends "logic_done". Both events carry the boneName text whole, braces included,
// and go whatever became of the skeleton and the list. The canvases keep that brush type
// after the stroke; a painting tool's touch down sets its own again.
class SpineLogic2 : public OperateLogic {
public:
    static SpineLogic2* createRuntime();

    void dataRefresh() override;
    void touchDown(const engine::Vec2& point) override;
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;
    void touchEnd(const engine::Vec2& point) override;

    engine::spine::SkeletonAnimation* getSkeleton() const { return _skeleton.get(); }
    const CanvasEraseList& getEraseList() const { return _eraseList; }

private:
    void collectCanvases();
    std::string boneNameText() const { return _bean ? _bean->boneName : std::string(); }

    engine::RefPtr<engine::spine::SkeletonAnimation> _skeleton;
    CanvasEraseList _eraseList;
};
