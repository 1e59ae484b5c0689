#pragma once

#include <string>
#include <vector>

// Splitting helpers for the tool table's text cells. Both append to the caller's list and
// never clear it.
class StringHelper {
public:
    // Appends the pieces of `text` between occurrences of `separator`, empty pieces included:
    // n separators always give n + 1 pieces. An empty separator appends `text` whole.
    static void split(const std::string& text, const std::string& separator,
                      std::vector<std::string>* out);

    // Reads the brace form "{a,b,c}": appends the comma-separated items between the first
    // "{" and the first "}" (untrimmed) and returns true. Returns false, appending nothing,
    // for empty text, a missing brace, a "}" before the "{", an empty group or a "{" inside
    // the group.
    static bool splitWithForm(const std::string& text, std::vector<std::string>* out);
};
