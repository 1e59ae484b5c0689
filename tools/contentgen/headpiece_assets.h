// The headpiece place's asset lists, shared between its files.
#pragma once

#include "png_canvas.h"
#include "scene_assets.h"

namespace contentgen {
namespace headpiece {

// The designer's pendant as the necklace scene's pictures also draw it.
constexpr int kPendantSize = 340;  // frames, highlights and ground shapes
constexpr int kFrameCount = 7;

// The designer: layouts, background, the pendant armature, frames, colours and glitter, the
// colour table, patterns and decorations.
void addDesignerAssets(AssetSink& out);
// The necklace scene: layout, background, the necklace armature, chains, pendants and beads,
// sparkles and sounds.
void addNecklaceAssets(AssetSink& out);

// A round badge for a list icon: a soft face with a rim, `size` across.
Canvas iconBadge(int size, Rgba face);
// Keeps a node `margin` above the bottom edge of taller screens, at its share of the width.
LayoutNode& pinToBottom(LayoutNode& node, float designX, float designY, float margin);
// A "standby" range of 60 frames in which the node breathes up to `scale` and back.
void addBreathing(LayoutFile& file, const std::string& node, float scale);

}  // namespace headpiece
}  // namespace contentgen
