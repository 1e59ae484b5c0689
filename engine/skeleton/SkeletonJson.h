#pragma once

#include <memory>
#include <string>

#include "engine/skeleton/SkeletonData.h"

namespace engine {
namespace spine {

class Atlas;

// Reads skeletons in the Spine JSON format (the 3.x layout; skins as a map by name or as the
// later array). Positions and sizes are multiplied by `scale`. Attachments whose picture is
// not in the atlas, and attachment types we do not draw, are left out with a log line.
// Returns null (and logs why) when the text is not a skeleton.
std::shared_ptr<SkeletonData> readSkeletonJson(const std::string& text, Atlas* atlas,
                                               float scale = 1.0f);
std::shared_ptr<SkeletonData> readSkeletonJsonFile(const std::string& path, Atlas* atlas,
                                                   float scale = 1.0f);

}  // namespace spine
}  // namespace engine
