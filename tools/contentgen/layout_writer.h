// Layout files in the engine's layout schema (docs/layout-format.md).
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace contentgen {

using Json = nlohmann::ordered_json;

// One node of a layout tree. Setters return the node so a tree reads as it is drawn.
class LayoutNode {
public:
    LayoutNode(std::string type, std::string name);

    const std::string& name() const { return name_; }

    LayoutNode& position(float x, float y);
    LayoutNode& anchor(float ax, float ay);
    LayoutNode& size(float w, float h);
    LayoutNode& scale(float sx, float sy);
    LayoutNode& rotation(float degrees);
    LayoutNode& opacity(int value);
    LayoutNode& visible(bool value);
    LayoutNode& zOrder(int value);
    // Any other field of the schema ("image", "normal", "text", "layout"...).
    LayoutNode& set(const std::string& field, Json value);
    LayoutNode& add(LayoutNode child);

    // Gives every node a unique action tag (pre-order, from 1) and returns the JSON.
    Json toJson(int& nextActionTag, std::vector<std::pair<std::string, int>>& tagsByName) const;

private:
    std::string type_;
    std::string name_;
    Json fields_ = Json::object();
    std::vector<LayoutNode> children_;
};

struct LayoutKey {
    int frame = 0;
    Json value;
    std::string ease = "linear";
};

class LayoutFile {
public:
    explicit LayoutFile(LayoutNode root);

    // A named frame range: play("in") runs frames start..end.
    void addAnimation(const std::string& name, int start, int end);
    // Keys of one property of the node called `nodeName` (names are unique in our files).
    void addTimeline(const std::string& nodeName, const std::string& property,
                     std::vector<LayoutKey> keys);

    // The file text; empty when a timeline names a node that is not in the tree.
    std::string toText() const;

private:
    struct Timeline {
        std::string nodeName;
        std::string property;
        std::vector<LayoutKey> keys;
    };
    struct Animation {
        std::string name;
        int start;
        int end;
    };

    LayoutNode root_;
    std::vector<Timeline> timelines_;
    std::vector<Animation> animations_;
};

// Rounds to two decimals so the files stay readable and stable.
double tidy(double value);
Json point(float x, float y);

}  // namespace contentgen
