#pragma once

#include <string>
#include <vector>

// Reads the brace form "{a,b,c}" in which a tool's boneName lists several bones or slots:
// appends the comma-separated items between the first "{" and the first "}" (untrimmed, empty
// items kept) and returns true. Returns false, appending nothing, for empty text, a missing
// brace, a "}" before the "{", an empty group or a "{" inside the group.
bool readBraceList(const std::string& text, std::vector<std::string>* out);
