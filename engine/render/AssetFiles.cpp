#include "engine/render/AssetFiles.h"

#include <sys/stat.h>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace engine {
namespace render_files {
namespace {

bool isRegularFile(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string assetRoot() {
    const char* root = std::getenv("MAKEOVER_ASSET_ROOT");
    std::string path = root ? root : ".";
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

}  // namespace

std::string fullPath(const std::string& name) {
    if (name.empty()) return "";
    if (name[0] == '/') return isRegularFile(name) ? name : "";
    const std::string root = assetRoot();
    for (const std::string& dir : {root, root + "content/", root + "studio/"}) {
        if (isRegularFile(dir + name)) return dir + name;
    }
    return "";
}

std::vector<unsigned char> readAll(const std::string& name) {
    const std::string path = fullPath(name);
    if (path.empty()) return {};
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

std::string writablePath() {
    return "/tmp/";
}

}  // namespace render_files
}  // namespace engine
