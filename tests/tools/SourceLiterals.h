// The string literals of a C++ source text, without those in comments; literals that
// follow each other with only blanks or comments between them are joined, as the compiler
// joins them.
#pragma once

#include <string>
#include <vector>

namespace assetcheck {

std::vector<std::string> stringLiterals(const std::string& source);

}  // namespace assetcheck
