#pragma once

// The parsed form of a layout file: plain values, no engine objects. LayoutParser fills it from
// the JSON text and LayoutReader builds nodes and timelines from it. A field the file leaves
// out stays empty (std::nullopt or an empty string) so the widget keeps its own default.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Easing.h"

namespace engine {
namespace layout {

struct Float2 {
    float x = 0.0f;
    float y = 0.0f;
};

struct Rgb {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
};

struct FloatRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

enum class NodeKind {
    Node,
    Sprite,
    Panel,
    Button,
    CheckBox,
    Text,
    ImageView,
    ScrollView,
    ListView,
    PageView,
    File,
};

const char* nodeKindName(NodeKind kind);
std::optional<NodeKind> nodeKindFromName(const std::string& name);

// Which edges of the parent a node keeps its margin to when laid out again.
enum EdgeBits : uint8_t {
    kEdgeLeft = 1,
    kEdgeTop = 2,
    kEdgeRight = 4,
    kEdgeBottom = 8,
};

struct Margins {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};

struct LayoutRule {
    std::optional<Float2> percentPosition;
    std::optional<Float2> percentSize;
    Margins margins;
    uint8_t edges = 0;
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };
enum class ScrollAxis { Vertical, Horizontal, Both };

struct BlendFactors {
    uint32_t src = 0;
    uint32_t dst = 0;
};

struct PictureFields {  // Sprite, ImageView
    std::string image;
    std::optional<BlendFactors> blend;
    bool flipX = false;
    bool flipY = false;
    std::optional<FloatRect> capInsets;  // present: drawn as a nine-slice
};

struct PanelFields {
    std::optional<Rgb> backgroundColor;
    std::optional<uint8_t> backgroundOpacity;
    std::string backgroundImage;
    std::optional<bool> clipping;
};

struct ButtonFields {
    std::string normal;
    std::string pressed;
    std::string disabled;
    std::optional<std::string> title;
    std::optional<float> fontSize;
    std::optional<Rgb> titleColor;
    std::optional<float> zoomScale;
    std::optional<bool> pressedActionEnabled;
    std::string sound;
};

struct CheckBoxFields {
    std::string background;
    std::string backgroundSelected;
    std::string cross;
    std::string backgroundDisabled;
    std::string crossDisabled;
    std::optional<bool> selected;
};

struct TextFields {
    std::optional<std::string> text;
    std::optional<float> fontSize;
    std::string fontFile;
    std::optional<HAlign> hAlign;
    std::optional<VAlign> vAlign;
    std::optional<Float2> areaSize;
};

struct ScrollFields {  // ScrollView, ListView, PageView
    std::optional<ScrollAxis> direction;
    std::optional<Float2> innerSize;
    std::optional<bool> bounce;
    std::optional<bool> inertia;
    std::optional<bool> scrollBar;
    std::optional<bool> clipping;
    std::optional<float> gap;  // ListView
};

struct NodeSpec {
    NodeKind kind = NodeKind::Node;
    std::string name;
    std::optional<int> tag;
    std::optional<int> actionTag;
    std::optional<Float2> position;
    std::optional<Float2> anchor;
    std::optional<Float2> size;
    std::optional<Float2> scale;
    std::optional<float> rotation;
    std::optional<int> zOrder;
    std::optional<bool> visible;
    std::optional<uint8_t> opacity;
    std::optional<Rgb> color;
    std::optional<bool> touchEnabled;
    std::optional<bool> swallowTouches;
    std::optional<LayoutRule> layout;
    std::string userData;  // a free word for the game, kept on widgets

    PictureFields picture;
    PanelFields panel;
    ButtonFields button;
    CheckBoxFields checkBox;
    TextFields text;
    ScrollFields scroll;
    std::string file;  // File: the layout file it embeds

    std::vector<NodeSpec> children;
};

enum class TimelineProperty { Position, Scale, Rotation, Opacity, Visible, Color };

// One key of a timeline. `value` holds as many components as the property has
// (position and scale 2, color 3, the others 1; visible is 0 or 1).
struct KeyFrame {
    int frame = 0;
    std::array<float, 3> value{};
    EaseKind ease = EaseKind::Linear;
};

struct Timeline {
    int actionTag = 0;
    TimelineProperty property = TimelineProperty::Position;
    std::vector<KeyFrame> frames;  // sorted by frame, no two on the same frame
};

struct AnimationRange {
    std::string name;
    int start = 0;
    int end = 0;
};

struct AnimationSpec {
    int duration = 0;  // the last frame
    std::vector<Timeline> timelines;
    std::vector<AnimationRange> animations;
};

struct LayoutDocument {
    NodeSpec root;
    AnimationSpec animation;
};

constexpr float kTimelineFramesPerSecond = 60.0f;

}  // namespace layout
}  // namespace engine
