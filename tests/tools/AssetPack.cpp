/*
 * Finds files of an asset pack on disk by trying a fixed list of folders under one root, and reads
 * text files whole. resolveFrom looks beside the owning file first and then falls back on resolve,
 * so both return a path to an existing regular file or nothing.
 */
#include "AssetPack.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace assetcheck {

AssetPack::AssetPack(std::filesystem::path root) : root_(std::move(root)) {}

std::filesystem::path AssetPack::rootFromEnvironment() {
    const char* root = std::getenv("MAKEOVER_ASSET_ROOT");
    // A path must not be built from a null pointer, so an unset variable is turned into an empty
    // path.
    return root ? std::filesystem::path(root) : std::filesystem::path();
}

std::vector<std::string> AssetPack::manifest() const {
    std::vector<std::string> lines;
    std::ifstream in(root_ / "manifest.txt");
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::optional<std::filesystem::path> AssetPack::resolve(const std::string& path) const {
    // Joining an absolute path to root_ would replace the root, so a leading slash is refused
    // before the search.
    if (path.empty() || path.front() == '/') return std::nullopt;
    for (const char* searchPath : {"", "content/", "studio/"}) {
        const std::filesystem::path candidate = root_ / (searchPath + path);
        std::error_code error;
        // The error_code overload reports a failed lookup as false instead of throwing, so the
        // search goes on with the next folder.
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> AssetPack::resolveFrom(const std::filesystem::path& owner,
                                                            const std::string& path) const {
    std::error_code error;
    const std::filesystem::path beside = owner.parent_path() / path;
    if (!path.empty() && std::filesystem::is_regular_file(beside, error)) return beside;
    return resolve(path);
}

std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool endsWith(const std::string& text, const std::string& suffix) {
    // The size test comes first because the subtraction is unsigned and would wrap for a text
    // shorter than the suffix.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace assetcheck
