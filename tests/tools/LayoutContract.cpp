#include "LayoutContract.h"

#include <cmath>

#include "PackFiles.h"

namespace assetcheck {

using nlohmann::json;

std::map<std::string, std::string> widgetTypes(const json& layout) {
    std::map<std::string, std::string> types;
    forEachLayoutNode(layout.value("root", json()), [&](const json& node) {
        types[node.value("name", "")] = node.value("type", "");
    });
    return types;
}

std::map<std::string, std::pair<int, int>> animationRanges(const json& layout) {
    std::map<std::string, std::pair<int, int>> ranges;
    for (const json& a : layout["animation"].value("animations", json::array())) {
        ranges[a.value("name", "")] = {a.value("start", 0), a.value("end", 0)};
    }
    return ranges;
}

int actionTagOf(const json& layout, const std::string& name) {
    int tag = -1;
    forEachLayoutNode(layout.value("root", json()), [&](const json& node) {
        if (node.value("name", "") == name) tag = node.value("actionTag", -1);
    });
    return tag;
}

json keyAt(const json& layout, const std::string& node, const std::string& property, int frame) {
    const int tag = actionTagOf(layout, node);
    for (const json& t : layout["animation"].value("timelines", json::array())) {
        if (t.value("actionTag", -2) != tag || t.value("property", "") != property) continue;
        for (const json& k : t["frames"]) {
            if (k.value("frame", -1) == frame) return k["value"];
        }
    }
    return json();
}

bool sameLoopValue(const std::string& property, const json& a, const json& b) {
    if (property == "rotation") {
        return std::fmod(std::fabs(a.get<double>() - b.get<double>()), 360.0) < 1e-6;
    }
    return a == b;
}

}  // namespace assetcheck
