/*
 * Collects a tree of nodes with animations and timelines, and writes it as JSON text. Nodes are
 * described by chained setters that store loose fields; LayoutFile holds the finished root. Only
 * toText resolves anything: it numbers the nodes while writing the tree, then uses those numbers
 * to tie each timeline to its node by name.
 */
#include "layout_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace contentgen {

double tidy(double value) {
    const double rounded = std::round(value * 100.0) / 100.0;
    // Rounding -0.001 gives -0.0, which equals zero, so this writes a plain 0 instead of "-0.0".
    return rounded == 0.0 ? 0.0 : rounded;
}

Json point(float x, float y) {
    return Json::array({tidy(x), tidy(y)});
}

LayoutNode::LayoutNode(std::string type, std::string name)
    : type_(std::move(type)), name_(std::move(name)) {}

LayoutNode& LayoutNode::position(float x, float y) {
    return set("position", point(x, y));
}
LayoutNode& LayoutNode::anchor(float ax, float ay) {
    return set("anchor", point(ax, ay));
}
LayoutNode& LayoutNode::size(float w, float h) {
    return set("size", point(w, h));
}
LayoutNode& LayoutNode::scale(float sx, float sy) {
    return set("scale", point(sx, sy));
}
LayoutNode& LayoutNode::rotation(float degrees) {
    return set("rotation", tidy(degrees));
}
LayoutNode& LayoutNode::opacity(int value) {
    return set("opacity", value);
}
LayoutNode& LayoutNode::visible(bool value) {
    return set("visible", value);
}
LayoutNode& LayoutNode::zOrder(int value) {
    return set("zOrder", value);
}

LayoutNode& LayoutNode::set(const std::string& field, Json value) {
    // Setting a field again replaces its value.
    fields_[field] = std::move(value);
    return *this;
}

// The child is taken by value, so it must be complete first; later changes to the caller's node
// don't reach the tree.
LayoutNode& LayoutNode::add(LayoutNode child) {
    children_.push_back(std::move(child));
    return *this;
}

Json LayoutNode::toJson(int& nextActionTag,
                        std::vector<std::pair<std::string, int>>& tagsByName) const {
    Json node = Json::object();
    node["type"] = type_;
    node["name"] = name_;
    // The tag is taken before the children are visited, so parents come first: a root is 1, its
    // first child 2.
    const int tag = nextActionTag++;
    node["actionTag"] = tag;
    tagsByName.emplace_back(name_, tag);
    // These are copied after the fixed entries, so a field called "name" would replace the written
    // name but not the one timelines look up.
    for (const auto& [key, value] : fields_.items())
        node[key] = value;
    if (!children_.empty()) {
        Json children = Json::array();
        for (const LayoutNode& child : children_) {
            children.push_back(child.toJson(nextActionTag, tagsByName));
        }
        node["children"] = std::move(children);
    }
    return node;
}

LayoutFile::LayoutFile(LayoutNode root) : root_(std::move(root)) {}

void LayoutFile::addAnimation(const std::string& name, int start, int end) {
    animations_.push_back({name, start, end});
}

// The node name is not checked until toText.
void LayoutFile::addTimeline(const std::string& nodeName, const std::string& property,
                             std::vector<LayoutKey> keys) {
    timelines_.push_back({nodeName, property, std::move(keys)});
}

std::string LayoutFile::toText() const {
    int nextTag = 1;
    std::vector<std::pair<std::string, int>> tags;
    Json file = Json::object();
    file["format"] = "makeover-layout";
    file["version"] = 1;
    // Must run before the timelines are written, because it fills the tags they search.
    file["root"] = root_.toJson(nextTag, tags);

    int duration = 0;
    Json animations = Json::array();
    for (const Animation& a : animations_) {
        animations.push_back({{"name", a.name}, {"start", a.start}, {"end", a.end}});
        duration = std::max(duration, a.end);
    }
    Json timelines = Json::array();
    for (const Timeline& t : timelines_) {
        // With duplicate names the first node in tree order gets the timeline.
        auto found = std::find_if(tags.begin(), tags.end(),
                                  [&](const auto& entry) { return entry.first == t.nodeName; });
        if (found == tags.end()) {
            std::fprintf(stderr, "contentgen: timeline for missing node '%s'\n",
                         t.nodeName.c_str());
            // One bad name drops the whole text. Success is never empty, so callers can tell them
            // apart.
            return {};
        }
        Json frames = Json::array();
        for (const LayoutKey& key : t.keys) {
            Json frame = {{"frame", key.frame}, {"value", key.value}};
            if (key.ease != "linear") frame["ease"] = key.ease;
            frames.push_back(std::move(frame));
            // The duration covers the latest animation end or key, whichever is greater.
            duration = std::max(duration, key.frame);
        }
        timelines.push_back(
            {{"actionTag", found->second}, {"property", t.property}, {"frames", frames}});
    }
    file["animation"] = {
        {"duration", duration}, {"timelines", timelines}, {"animations", animations}};
    return file.dump(2) + "\n";
}

}  // namespace contentgen
