/*
 * Turns a layout's JSON into small lookup tables and checks them for the asset tests. Nodes are
 * found by walking the tree under "root", while timelines refer to a node by its action tag, so
 * looking up a key goes from name to tag to timeline. The two checking functions return their
 * findings as text and leave the asserting to the caller.
 */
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
    // The layout must have an "animation" member here, since indexing a const json does not add a
    // missing key.
    for (const json& a : layout["animation"].value("animations", json::array())) {
        ranges[a.value("name", "")] = {a.value("start", 0), a.value("end", 0)};
    }
    return ranges;
}

int actionTagOf(const json& layout, const std::string& name) {
    int tag = -1;
    forEachLayoutNode(layout.value("root", json()), [&](const json& node) {
        // The walk goes on after a match, so the last node of that name wins. A named node without
        // a tag also gives -1.
        if (node.value("name", "") == name) tag = node.value("actionTag", -1);
    });
    return tag;
}

json keyAt(const json& layout, const std::string& node, const std::string& property, int frame) {
    const int tag = actionTagOf(layout, node);
    for (const json& t : layout["animation"].value("timelines", json::array())) {
        // The defaults differ on purpose: an unknown node has tag -1 and a timeline without a tag
        // counts as -2, so the two never match.
        if (t.value("actionTag", -2) != tag || t.value("property", "") != property) continue;
        for (const json& k : t["frames"]) {
            if (k.value("frame", -1) == frame) return k["value"];
        }
    }
    return json();
}

bool sameLoopValue(const std::string& property, const json& a, const json& b) {
    if (property == "rotation") {
        // Rotations are equal when they differ by whole turns: 0 and 360 leave a remainder of 0,
        // while 10 and 350 leave 340. The small tolerance absorbs rounding.
        return std::fmod(std::fabs(a.get<double>() - b.get<double>()), 360.0) < 1e-6;
    }
    return a == b;
}

std::vector<std::string> contractBreaches(const json& layout, const LayoutContract& contract) {
    std::vector<std::string> breaches;
    // Must come first, because the lookups below need an object to read from.
    if (!layout.is_object()) return {contract.file + " missing or not JSON"};
    const auto types = widgetTypes(layout);
    for (const auto& [name, type] : contract.widgets) {
        const auto found = types.find(name);
        if (found == types.end()) {
            breaches.push_back(contract.file + ": no widget " + name);
        } else if (found->second != type) {
            breaches.push_back(contract.file + ": " + name + " is a " + found->second + ", not a " +
                               type);
        }
    }
    const auto ranges = animationRanges(layout);
    for (const std::string& timeline : contract.timelines) {
        const auto found = ranges.find(timeline);
        if (found == ranges.end()) {
            breaches.push_back(contract.file + ": no timeline " + timeline);
            continue;
        }
        // Length is the last frame minus the first, so 20 to 80 is 60. Lengths of exactly 10 and
        // 180 are accepted.
        const int length = found->second.second - found->second.first;
        if (length < 10) breaches.push_back(contract.file + ": " + timeline + " too short");
        if (length > 180) breaches.push_back(contract.file + ": " + timeline + " too long");
    }
    return breaches;
}

std::vector<std::string> loopJumps(const json& layout, const std::string& animation, int& keyed) {
    std::vector<std::string> jumps;
    keyed = 0;
    const auto ranges = animationRanges(layout);
    const auto range = ranges.find(animation);
    // An unknown animation is reported as a finding, with `keyed` left at 0.
    if (range == ranges.end()) return {"no animation " + animation};
    const auto [start, end] = range->second;
    for (const json& t : layout["animation"].value("timelines", json::array())) {
        json first, last;
        for (const json& k : t["frames"]) {
            if (k["frame"] == start) first = k["value"];
            if (k["frame"] == end) last = k["value"];
        }
        // Timelines without a key on either end frame are left out and not counted, even if they
        // have keys in between.
        if (first.is_null() && last.is_null()) continue;
        ++keyed;
        // The null checks come first, so a rotation reaches the comparison only when both ends
        // have a value to read as a number.
        if (first.is_null() || last.is_null() ||
            !sameLoopValue(t.value("property", ""), first, last)) {
            jumps.push_back(t.dump());
        }
    }
    return jumps;
}

}  // namespace assetcheck
