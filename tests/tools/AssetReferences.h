// Which string literals of the game's sources name assets, and whether the pack has them.
#pragma once

#include <string>
#include <vector>

#include "AssetPack.h"

namespace assetcheck {

// Ends in an asset extension, or holds a printf conversion and starts with a pack folder.
bool looksLikeAssetPath(const std::string& literal);
// Holds %d, %s, %ld (or another integer or string conversion).
bool isFormatPattern(const std::string& literal);
// Fills the conversions of `pattern` in order with `values`.
std::string formatPattern(const std::string& pattern, const std::vector<std::string>& values);

// How many numbered items the folder of `numberedPath` (a resolved "…/N.png") holds: the
// number of files in its "icon" folder (the folder itself or a sibling), else how many
// of 1, 2, 3… exist in a row.
int numberedItemCount(const AssetPack& pack, const std::string& pattern,
                      const std::vector<std::string>& fixedValues);

struct AllowedPattern {
    const char* pattern;
    std::vector<std::string> expansions;  // the values the game fills in
    const char* reason;                   // why the pattern cannot be expanded from the code
};
// Patterns whose values come from tables or arithmetic that a literal scan cannot follow.
const std::vector<AllowedPattern>& allowedPatterns();

// The asset literals of one source file that do not resolve in the pack, each with a reason.
std::vector<std::string> missingAssets(const AssetPack& pack,
                                       const std::vector<std::string>& literals);

}  // namespace assetcheck
