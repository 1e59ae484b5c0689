#pragma once

#include <array>

#include "engine/ui/LayoutData.h"

namespace engine {
namespace layout {

// The value of a timeline at a frame (fractions allowed): the key at or before the frame eased
// towards the next key; the first key's value before it, the last key's after it. Visible
// timelines hold each key's value until the next key.
std::array<float, 3> sampleTimeline(const Timeline& timeline, float frame);

// Whether the timeline has a key on a frame from start to end (both included).
bool hasKeyInRange(const Timeline& timeline, int start, int end);

}  // namespace layout
}  // namespace engine
