// The item pictures of the dress-up categories, drawn for their slots' boxes.
#pragma once

#include <string>

#include "png_canvas.h"

namespace contentgen {
namespace dress {

// Item `style` (1 to 6; 0 the model's own plain piece) of the category with base name
// `base`, good or bad, for part `part` (1, 2: its numbered part slots; 0: the one piece),
// drawn `zoom` times its size on the model (icons draw small items larger).
Canvas itemPart(const std::string& base, int style, bool bad, int part, float zoom = 1);

}  // namespace dress
}  // namespace contentgen
