/*
 * Loads a file's bytes unchanged into a string and extracts the directory part of a path.
 */
#include "engine/skeleton/ResourceText.h"

#include <fstream>
#include <sstream>

namespace engine {

bool readResourceText(const std::string& path, std::string& text, std::string* fullPath) {
    if (path.empty()) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // `text` and `fullPath` are written only once the file has opened; a failed open leaves both
    // untouched.
    text = buffer.str();
    if (fullPath) *fullPath = path;
    return true;
}

std::string directoryOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace engine
