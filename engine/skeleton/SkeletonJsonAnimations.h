#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "engine/skeleton/SkeletonData.h"

namespace engine {
namespace spine {

// Adds the animations of a skeleton file's root object to `data`, whose bones, slots and skins
// are already read. False (with `error` set) when "animations" is not a map.
bool readSkeletonAnimations(const nlohmann::json& root, SkeletonData& data, float scale,
                            std::string& error);

}  // namespace spine
}  // namespace engine
