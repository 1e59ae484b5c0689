/*
 * Forwards asset lookup, whole-file reads and writable paths to the shared FileUtils.
 */
#include "engine/render/AssetFiles.h"

#include "engine/platform/FileUtils.h"

namespace engine {
namespace render_files {

std::string fullPath(const std::string& name) {
    return name.empty() ? "" : FileUtils::getInstance().fullPathForFilename(name);
}

std::vector<unsigned char> readAll(const std::string& name) {
    const std::string path = fullPath(name);
    // Empty bytes stand for an empty name or a missing file alike.
    if (path.empty()) return {};
    return FileUtils::getInstance().getDataFromFile(path);
}

std::string writablePath() {
    return FileUtils::getInstance().getWritablePath();
}

std::string writableFileFor(const std::string& nameOrPath) {
    // "a.png" lands in the writable folder, "/tmp/a.png" stays; an empty name gives the folder
    // itself.
    if (!nameOrPath.empty() && nameOrPath[0] == '/') return nameOrPath;
    return writablePath() + nameOrPath;
}

}  // namespace render_files
}  // namespace engine
