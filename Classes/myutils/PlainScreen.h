#pragma once

#include <string>

#include "engine/math/Color.h"

class CFLayer;

namespace engine {
class Label;
class LayerColor;
}  // namespace engine

// The pieces of a plain screen made without layout files (a place's stand-in, the error
// screen): a colour over the whole visible area in the background layer, and a text in the
// middle of the screen in the UI layer.
namespace plainscreen {

engine::LayerColor* addBackground(CFLayer& screen, const engine::Color4B& color);
// `wrapWidth` 0 keeps the text on its own lines; otherwise it wraps at that width, centred.
engine::Label* addCentredText(CFLayer& screen, const std::string& text, const std::string& name,
                              float fontSize, const engine::Color3B& color, float wrapWidth = 0);

}  // namespace plainscreen
