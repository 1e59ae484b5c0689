#pragma once

#include <map>
#include <string>

namespace engine {

// The top-level dictionary of an XML property list, each value as its text ("true"/"false"
// for booleans). Nested containers are not needed by the files we read and are skipped.
struct PlistDict {
    std::map<std::string, std::string> values;

    bool has(const std::string& key) const { return values.count(key) != 0; }
    // False when the key is present but not a number.
    bool number(const std::string& key, float fallback, float& out) const;
    std::string text(const std::string& key) const;
};

// False (with `error` set) when the text is not a property list with a dictionary at its top.
bool parsePlist(const std::string& xml, PlistDict& dict, std::string& error);

}  // namespace engine
