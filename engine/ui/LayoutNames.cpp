#include <cstring>

#include "engine/ui/LayoutData.h"

namespace engine {
namespace layout {
namespace {

struct KindName {
    NodeKind kind;
    const char* name;
};

constexpr KindName kKindNames[] = {
    {NodeKind::Node, "Node"},           {NodeKind::Sprite, "Sprite"},
    {NodeKind::Panel, "Panel"},         {NodeKind::Button, "Button"},
    {NodeKind::CheckBox, "CheckBox"},   {NodeKind::Text, "Text"},
    {NodeKind::ImageView, "ImageView"}, {NodeKind::ScrollView, "ScrollView"},
    {NodeKind::ListView, "ListView"},   {NodeKind::PageView, "PageView"},
    {NodeKind::File, "File"},
};

struct EaseName {
    Ease ease;
    const char* name;
};

constexpr EaseName kEaseNames[] = {
    {Ease::Linear, "linear"},         {Ease::SineIn, "sineIn"},
    {Ease::SineOut, "sineOut"},       {Ease::SineInOut, "sineInOut"},
    {Ease::QuadIn, "quadIn"},         {Ease::QuadOut, "quadOut"},
    {Ease::QuadInOut, "quadInOut"},   {Ease::BackIn, "backIn"},
    {Ease::BackOut, "backOut"},       {Ease::BackInOut, "backInOut"},
    {Ease::ElasticOut, "elasticOut"}, {Ease::BounceOut, "bounceOut"},
    {Ease::Instant, "instant"},
};

}  // namespace

const char* nodeKindName(NodeKind kind) {
    for (const KindName& entry : kKindNames) {
        if (entry.kind == kind) return entry.name;
    }
    return "Node";
}

std::optional<NodeKind> nodeKindFromName(const std::string& name) {
    for (const KindName& entry : kKindNames) {
        if (name == entry.name) return entry.kind;
    }
    return std::nullopt;
}

std::optional<Ease> easeFromName(const std::string& name) {
    for (const EaseName& entry : kEaseNames) {
        if (name == entry.name) return entry.ease;
    }
    return std::nullopt;
}

}  // namespace layout
}  // namespace engine
