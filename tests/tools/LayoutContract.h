// Reading what a layout file promises the scenes: its named nodes, its named frame ranges and
// the keys of its timelines, for the asset contract tests.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

namespace assetcheck {

// Type of every named node of a layout.
std::map<std::string, std::string> widgetTypes(const nlohmann::json& layout);

// Each named animation's first and last frame.
std::map<std::string, std::pair<int, int>> animationRanges(const nlohmann::json& layout);

// The action tag of the node of that name; -1 when there is none.
int actionTagOf(const nlohmann::json& layout, const std::string& name);

// The key value of a property at a key frame; null when no key sits on that frame.
nlohmann::json keyAt(const nlohmann::json& layout, const std::string& node,
                     const std::string& property, int frame);

// Two key values a looping animation may join without a jump (turns by whole circles).
bool sameLoopValue(const std::string& property, const nlohmann::json& a, const nlohmann::json& b);

}  // namespace assetcheck
