// What the headpiece designer's widgets load themselves: the carousel adapter's selection
// frame. The scenes' own pictures come with the scenes.
#include "pictures.h"
#include "scene_assets.h"

namespace contentgen {

void addHeadpieceWidgetAssets(AssetSink& out) {
    // A gold ring with a soft inner edge, drawn over an item of about its size.
    Canvas frame(140, 140);
    frame.strokeRoundedRect({6, 6, 128, 128}, 24, 8, palette::kGold);
    frame.strokeRoundedRect({14, 14, 112, 112}, 18, 3, withAlpha(palette::kWhite, 200));
    out.pack.writePicture("content/select_state.png", frame);
}

}  // namespace contentgen
