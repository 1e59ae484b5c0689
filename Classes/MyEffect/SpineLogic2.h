#pragma once

#include "depends/module/CanvasEraserLogic.h"
#include "engine/skeleton/SkeletonAnimation.h"

// Erases on several slot canvases along one stroke (a CanvasEraserLogic). The boneName is a
// brace list of slots ("{eye_shadow,blusher}"); a slot joins once the skeleton has it and its
// canvas is in the canvas cache (a painting tool made it), looked for at refresh and again at
// every touch down. The events carry the boneName text whole, braces included, and go also
// when it is no valid list. The canvases keep the erasing brush type after the stroke; a
// painting tool's touch down sets its own again.
class SpineLogic2 : public CanvasEraserLogic {
public:
    static SpineLogic2* createRuntime();

    void dataRefresh() override;

    engine::spine::SkeletonAnimation* getSkeleton() const { return _skeleton.get(); }

private:
    void collectCanvases() override;

    engine::RefPtr<engine::spine::SkeletonAnimation> _skeleton;
};
