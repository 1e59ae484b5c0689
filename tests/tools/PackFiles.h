// Readers for the pack's own file formats, for the checks on the generated files.
#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "AssetPack.h"

namespace assetcheck {

// The parsed JSON, or a discarded value when the file is not JSON.
nlohmann::json readJson(const std::filesystem::path& path);

struct AtlasRegion {
    int x = 0, y = 0, width = 0, height = 0;
};
struct AtlasPage {
    std::string file;
    int width = 0, height = 0;
    std::map<std::string, AtlasRegion> regions;
};
// The pages of a Spine text atlas; empty when it holds none.
std::vector<AtlasPage> readAtlas(const std::string& text);

// Every layout node, depth first, with its parent's name.
void forEachLayoutNode(const nlohmann::json& node,
                       const std::function<void(const nlohmann::json&)>& visit);

// The layout files, skeletons, armatures and particle files of the manifest.
std::vector<std::string> manifestFilesEndingWith(const AssetPack& pack, const std::string& ext);
bool isSpineSkeleton(const nlohmann::json& json);

}  // namespace assetcheck
