/*
 * Turns the pack's files into plain values that the asset tests can check. JSON goes through
 * readJson to a tree that forEachLayoutNode can walk, while atlas text goes line by line through
 * readAtlas. Malformed JSON comes back as a discarded value and unreadable atlas numbers as zeros,
 * so callers must check what they get.
 */
#include "PackFiles.h"

#include <cstdio>
#include <sstream>

namespace assetcheck {
namespace {

std::string trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// "12, 34" -> (12, 34)
std::pair<int, int> numberPair(const std::string& value) {
    // A value without two numbers keeps its zeros: "true" gives (0, 0) and "90" gives (90, 0).
    std::pair<int, int> out{0, 0};
    std::sscanf(value.c_str(), "%d , %d", &out.first, &out.second);
    return out;
}

}  // namespace

nlohmann::json readJson(const std::filesystem::path& path) {
    return nlohmann::json::parse(readText(path), nullptr, false);
}

std::vector<AtlasPage> readAtlas(const std::string& text) {
    std::vector<AtlasPage> pages;
    std::istringstream in(text);
    // A blank line ends a page, so the next line with content names a new one. For example
    // "a.png", "size: 64,32", "head", "xy: 2, 4", "size: 10, 12" gives a page of 64 by 32 whose
    // region head lies at (2, 4) and measures 10 by 12.
    bool expectPage = true;
    std::string region;
    for (std::string line; std::getline(in, line);) {
        const std::string content = trim(line);
        if (content.empty()) {
            expectPage = true;
            continue;
        }
        const size_t colon = content.find(':');
        const bool indented = line[0] == ' ' || line[0] == '\t';
        if (expectPage) {
            pages.push_back({content, 0, 0, {}});
            expectPage = false;
            region.clear();
        } else if (colon == std::string::npos) {
            region = content;
            if (!pages.empty()) pages.back().regions[region] = {};
        } else if (!pages.empty()) {
            const std::string name = trim(content.substr(0, colon));
            const auto [a, b] = numberPair(trim(content.substr(colon + 1)));
            // Pages and regions share the key "size"; it is the page's while no region has been
            // named.
            if (!indented && region.empty() && name == "size") {
                pages.back().width = a;
                pages.back().height = b;
            } else if (!region.empty() && name == "xy") {
                pages.back().regions[region].x = a;
                pages.back().regions[region].y = b;
            } else if (!region.empty() && name == "size") {
                pages.back().regions[region].width = a;
                pages.back().regions[region].height = b;
            }
        }
    }
    return pages;
}

void forEachLayoutNode(const nlohmann::json& node,
                       const std::function<void(const nlohmann::json&)>& visit) {
    // A null root or a child that is not an object is skipped.
    if (!node.is_object()) return;
    visit(node);
    if (node.contains("children") && node["children"].is_array()) {
        for (const auto& child : node["children"])
            forEachLayoutNode(child, visit);
    }
}

std::vector<std::string> manifestFilesEndingWith(const AssetPack& pack, const std::string& ext) {
    std::vector<std::string> files;
    for (const std::string& file : pack.manifest()) {
        if (endsWith(file, ext)) files.push_back(file);
    }
    return files;
}

bool isSpineSkeleton(const nlohmann::json& json) {
    return json.is_object() && json.contains("skeleton") && json.contains("bones");
}

}  // namespace assetcheck
