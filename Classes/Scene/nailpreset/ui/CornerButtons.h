#pragma once

#include <string>
#include <utility>

#include "engine/ui/Widget.h"

class CFLayer;
namespace engine::ui {
class Button;
}

// A button to make: its picture and its name.
struct CornerButton {
    const char* picture;
    const char* name;
};

// Two buttons at the top right of a screen's UI layer, under the top bar's settings toggle: the
// first hangs from its top-right corner `rightInset` in from the right edge and its own height
// + 32 down from the top, the second 16 below it. Both report their touches to `handler`.
std::pair<engine::ui::Button*, engine::ui::Button*> addCornerButtons(
    CFLayer* owner, const CornerButton& upper, const CornerButton& lower, float rightInset,
    const engine::ui::Widget::TouchCallback& handler);
