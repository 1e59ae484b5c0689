#include "depends/component/BraceList.h"

bool readBraceList(const std::string& text, std::vector<std::string>* out) {
    if (!out || text.empty()) return false;
    const std::string::size_type open = text.find('{');
    const std::string::size_type close = text.find('}');
    if (open == std::string::npos || close == std::string::npos || close < open) return false;
    const std::string inner = text.substr(open + 1, close - open - 1);
    if (inner.empty() || inner.find('{') != std::string::npos) return false;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type comma = inner.find(',', start);
        out->push_back(inner.substr(start, comma == std::string::npos ? comma : comma - start));
        if (comma == std::string::npos) return true;
        start = comma + 1;
    }
}
