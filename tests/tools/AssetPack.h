// The generated asset pack as the game sees it: a root with the search paths "content/" and
// "studio/" appended after it.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace assetcheck {

class AssetPack {
public:
    explicit AssetPack(std::filesystem::path root);

    // The root from MAKEOVER_ASSET_ROOT; empty when the variable is unset.
    static std::filesystem::path rootFromEnvironment();

    const std::filesystem::path& root() const { return root_; }
    // The manifest's lines, in file order.
    std::vector<std::string> manifest() const;

    // The file a game path names: root/path, then root/content/path, then root/studio/path.
    std::optional<std::filesystem::path> resolve(const std::string& path) const;
    // The same, for a path written inside a pack file: first beside that file.
    std::optional<std::filesystem::path> resolveFrom(const std::filesystem::path& owner,
                                                     const std::string& path) const;

private:
    std::filesystem::path root_;
};

std::string readText(const std::filesystem::path& path);
bool endsWith(const std::string& text, const std::string& suffix);

}  // namespace assetcheck
