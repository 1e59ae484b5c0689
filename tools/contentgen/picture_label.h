// Text on placeholder pictures, so a screenshot tells what each picture stands for.
#pragma once

#include <string>

#include "png_canvas.h"

namespace contentgen {

// Draws `text` centred on (cx, cy) at up to `pixelSize`, shrunk to fit `maxWidth`.
// Without the font the picture simply stays unlabelled (logged once).
void drawLabel(Canvas& canvas, const std::string& text, float cx, float cy, int pixelSize,
               float maxWidth, Rgba color);

}  // namespace contentgen
