#include "myutils/StringHelper.h"

void StringHelper::split(const std::string& text, const std::string& separator,
                         std::vector<std::string>* out) {
    if (!out) return;
    if (separator.empty()) {
        out->push_back(text);
        return;
    }
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type found = text.find(separator, start);
        if (found == std::string::npos) {
            out->push_back(text.substr(start));
            return;
        }
        out->push_back(text.substr(start, found - start));
        start = found + separator.size();
    }
}

bool StringHelper::splitWithForm(const std::string& text, std::vector<std::string>* out) {
    if (!out || text.empty()) return false;
    const std::string::size_type open = text.find('{');
    const std::string::size_type close = text.find('}');
    if (open == std::string::npos || close == std::string::npos || close < open) return false;
    const std::string inner = text.substr(open + 1, close - open - 1);
    if (inner.empty() || inner.find('{') != std::string::npos) return false;
    split(inner, ",", out);
    return true;
}
