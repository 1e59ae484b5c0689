#include "engine/skeleton/ResourceText.h"

#include <fstream>
#include <sstream>

#include "engine/platform/FileUtils.h"

namespace engine {

bool readResourceText(const std::string& path, std::string& text, std::string* fullPath) {
    if (path.empty()) return false;
    const std::string found = FileUtils::getInstance().fullPathForFilename(path);
    if (found.empty()) return false;
    std::ifstream in(found, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    if (fullPath) *fullPath = found;
    return true;
}

std::string directoryOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace engine
