/*
 * Maps node kinds to the type names used in layout files and back, through one table searched in
 * both directions.
 */
#include <cstring>

#include "engine/ui/LayoutData.h"

namespace engine {
namespace layout {
namespace {

struct KindName {
    NodeKind kind;
    const char* name;
};

// A new NodeKind needs a row here, or its name is not recognised.
constexpr KindName kKindNames[] = {
    {NodeKind::Node, "Node"},           {NodeKind::Sprite, "Sprite"},
    {NodeKind::Panel, "Panel"},         {NodeKind::Button, "Button"},
    {NodeKind::CheckBox, "CheckBox"},   {NodeKind::Text, "Text"},
    {NodeKind::ImageView, "ImageView"}, {NodeKind::ScrollView, "ScrollView"},
    {NodeKind::ListView, "ListView"},   {NodeKind::PageView, "PageView"},
    {NodeKind::File, "File"},
};

}  // namespace

// A kind without a row reads as "Node".
const char* nodeKindName(NodeKind kind) {
    for (const KindName& entry : kKindNames) {
        if (entry.kind == kind) return entry.name;
    }
    return "Node";
}

// The match is exact, including case: "button" gives nullopt, which the parser logs and reads as a
// plain Node.
std::optional<NodeKind> nodeKindFromName(const std::string& name) {
    for (const KindName& entry : kKindNames) {
        if (name == entry.name) return entry.kind;
    }
    return std::nullopt;
}

}  // namespace layout
}  // namespace engine
