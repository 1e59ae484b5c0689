// The kinds of placeholder picture the pack is drawn from. Each carries a short label.
#pragma once

#include <string>

#include "png_canvas.h"

namespace contentgen {

namespace palette {
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kInk{60, 40, 70, 255};
constexpr Rgba kPink{244, 143, 177, 255};
constexpr Rgba kRose{236, 64, 122, 255};
constexpr Rgba kLilac{186, 104, 200, 255};
constexpr Rgba kSky{129, 212, 250, 255};
constexpr Rgba kMint{128, 203, 196, 255};
constexpr Rgba kLemon{255, 241, 118, 255};
constexpr Rgba kPeach{255, 204, 188, 255};
constexpr Rgba kGold{255, 202, 40, 255};
constexpr Rgba kNavy{48, 63, 159, 255};
}  // namespace palette

// Full-screen backgrounds are this tall: the 640-wide design area shows 1387 points on a
// 19.5:9 phone and 1493 on a 21:9 one, so nothing taller than that shows bars.
constexpr int kTallestScreenHeight = 1500;

// A full picture: vertical gradient, a frame one inset from the border, the label high up
// and, when gridStep > 0, faint grid lines so that scrolling and scaling can be seen.
Canvas backdropPicture(int w, int h, Rgba top, Rgba bottom, const std::string& label,
                       int gridStep = 0);
// A rounded button face with an outline and a lighter top half.
Canvas buttonPicture(int w, int h, Rgba face, const std::string& label);
// A round button face (check boxes, icon buttons).
Canvas roundButtonPicture(int diameter, Rgba face, const std::string& label);
// A diagonal slash on a transparent ground: the mark a selected check box lays over its face.
Canvas slashPicture(int diameter, Rgba color);
// A panel: rounded rectangle with an outline, label near the top.
Canvas panelPicture(int w, int h, Rgba face, const std::string& label);
// A speech bubble with its tail at the bottom left.
Canvas bubblePicture(int w, int h, Rgba face, const std::string& label);
// A soft glow (lamps, halos) with the label over it.
Canvas glowPicture(int w, int h, Rgba color, const std::string& label);
// A ray that hangs from its top edge and widens and fades downwards.
Canvas rayPicture(int w, int h, Rgba color, const std::string& label);
// A small shape for particles: "heart", "star" or "dot".
Canvas particlePicture(int size, Rgba color, const std::string& shape);
// A heart whose lobes sit above (cx, cy) and whose point lies below it; `size` across.
void drawHeart(Canvas& c, float cx, float cy, float size, Rgba color);
// A five-pointed star, one point up, `outer` from the centre to a point.
void drawStar(Canvas& c, float cx, float cy, float outer, Rgba color);
// A body or prop part: filled ellipse or rounded box with a label.
Canvas partPicture(int w, int h, Rgba face, const std::string& label, bool round);

}  // namespace contentgen
