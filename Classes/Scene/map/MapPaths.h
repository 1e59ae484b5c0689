#pragma once

#include <string>

// The path pattern with its "%s" replaced by `name`, as the map's tables name their files.
inline std::string fillPathPattern(const char* pattern, const std::string& name) {
    std::string path = pattern;
    const size_t at = path.find("%s");
    if (at != std::string::npos) path.replace(at, 2, name);
    return path;
}
