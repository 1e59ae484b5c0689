// Reading what a layout file promises the scenes: its named nodes, its named frame ranges and
// the keys of its timelines, for the asset contract tests.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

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

// What a scene looks up in a layout: named widgets of a type, and named animations.
struct LayoutContract {
    std::string file;
    std::map<std::string, std::string> widgets;  // name -> type
    std::vector<std::string> timelines;
};

// How `layout` breaks the contract, one line each: a widget missing or of another type, an
// animation missing, shorter than 10 frames or longer than 180. Empty when it keeps it.
std::vector<std::string> contractBreaches(const nlohmann::json& layout,
                                          const LayoutContract& contract);

// The timelines of `animation` that would jump when it loops (keyed on one end only, or with
// other values on its first and last frame), one line each; `keyed` counts the timelines keyed
// on either end.
std::vector<std::string> loopJumps(const nlohmann::json& layout, const std::string& animation,
                                   int& keyed);

}  // namespace assetcheck
