/*
 * Cuts text cells into pieces, by a plain search for the separator or through the shared brace
 * list reader.
 */
#include "myutils/StringHelper.h"

#include "depends/component/BraceList.h"

void StringHelper::split(const std::string& text, const std::string& separator,
                         std::vector<std::string>* out) {
    if (!out) return;
    // An empty separator would match at `start` forever and never advance the loop.
    if (separator.empty()) {
        out->push_back(text);
        return;
    }
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type found = text.find(separator, start);
        if (found == std::string::npos) {
            // The rest is added even when empty: "a,b," gives "a", "b" and "".
            out->push_back(text.substr(start));
            return;
        }
        out->push_back(text.substr(start, found - start));
        start = found + separator.size();
    }
}

bool StringHelper::splitWithForm(const std::string& text, std::vector<std::string>* out) {
    // The framework's stroke logics read the same lists.
    return readBraceList(text, out);
}
