/*
 * Turns the JSON text of a layout file into a LayoutDocument of plain values and logs the fields
 * and entries it refuses. Small converters turn one JSON value into an optional; FieldReader looks
 * fields up by key, applies a converter and reports a refusal. TreeParser walks the nodes and
 * collects their action tags, and AnimationParser then accepts only timelines for those tags, so
 * the tree has to be parsed first. Bad JSON, a foreign format or a missing root ends the parse,
 * while a smaller mistake costs just the part it sits in.
 */
#include "engine/ui/LayoutParser.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/base/Log.h"

namespace engine {
namespace layout {
namespace {

using Json = nlohmann::json;

// Reads the number as double and checks the range before narrowing, because converting a double
// beyond the float range is undefined. 1e39 is valid JSON but lies above the float maximum of
// about 3.4e38, so it gives nullopt. A number written as a string is refused too.
std::optional<float> finiteNumber(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    const double number = value.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(number);
}

// Going through double lets a whole number written as 3.0 pass as 3, while 3.5 differs from its
// floor and is refused.
std::optional<int> integerNumber(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    const double number = value.get<double>();
    if (!std::isfinite(number) || number != std::floor(number)) return std::nullopt;
    // Both int limits are exact as doubles, so the test is exact as well: 2147483647 passes and
    // 2147483648 does not. It must come before the cast, which is undefined outside the range.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}

std::optional<uint8_t> byteNumber(const Json& value) {
    const std::optional<int> number = integerNumber(value);
    // Refused rather than wrapped: a plain cast would turn 256 into 0 and -1 into 255.
    if (!number || *number < 0 || *number > 255) return std::nullopt;
    return static_cast<uint8_t>(*number);
}

// All or nothing: a list of one or three numbers, or one bad component, refuses the whole pair, so
// a position is never half read.
std::optional<Float2> float2(const Json& value) {
    if (!value.is_array() || value.size() != 2) return std::nullopt;
    const std::optional<float> x = finiteNumber(value[0]);
    const std::optional<float> y = finiteNumber(value[1]);
    if (!x || !y) return std::nullopt;
    return Float2{*x, *y};
}

// Takes exactly three whole numbers from 0 to 255. A fourth component for alpha makes the list the
// wrong size and refuses the colour; opacity has a field of its own.
std::optional<Rgb> rgb(const Json& value) {
    if (!value.is_array() || value.size() != 3) return std::nullopt;
    const std::optional<uint8_t> r = byteNumber(value[0]);
    const std::optional<uint8_t> g = byteNumber(value[1]);
    const std::optional<uint8_t> b = byteNumber(value[2]);
    if (!r || !g || !b) return std::nullopt;
    return Rgb{*r, *g, *b};
}

std::optional<FloatRect> floatRect(const Json& value) {
    if (!value.is_array() || value.size() != 4) return std::nullopt;
    std::array<float, 4> parts{};
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::optional<float> part = finiteNumber(value[i]);
        if (!part) return std::nullopt;
        parts[i] = *part;
    }
    // Only the width and height must not be negative. [-2, 0, 10, 10] is accepted, [0, 0, -1, 10]
    // is not.
    if (parts[2] < 0.0f || parts[3] < 0.0f) return std::nullopt;
    return FloatRect{parts[0], parts[1], parts[2], parts[3]};
}

// Translates a factor name into its GL constant, with or without the GL_ prefix. The names are
// matched with case, and numbers are refused, so a file cannot pass a raw constant. The table is
// built once, on the first call.
std::optional<uint32_t> blendFactor(const Json& value) {
    static const std::map<std::string, uint32_t> kFactors = {
        {"ZERO", GL_ZERO},
        {"ONE", GL_ONE},
        {"SRC_COLOR", GL_SRC_COLOR},
        {"ONE_MINUS_SRC_COLOR", GL_ONE_MINUS_SRC_COLOR},
        {"SRC_ALPHA", GL_SRC_ALPHA},
        {"ONE_MINUS_SRC_ALPHA", GL_ONE_MINUS_SRC_ALPHA},
        {"DST_ALPHA", GL_DST_ALPHA},
        {"ONE_MINUS_DST_ALPHA", GL_ONE_MINUS_DST_ALPHA},
        {"DST_COLOR", GL_DST_COLOR},
        {"ONE_MINUS_DST_COLOR", GL_ONE_MINUS_DST_COLOR},
        {"SRC_ALPHA_SATURATE", GL_SRC_ALPHA_SATURATE},
    };
    if (!value.is_string()) return std::nullopt;
    std::string name = value.get<std::string>();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // "GL_SRC_ALPHA" becomes "SRC_ALPHA", while "ONE" stays as it is.
    if (name.rfind("GL_", 0) == 0) name.erase(0, 3);
    const auto found = kFactors.find(name);
    if (found == kFactors.end()) return std::nullopt;
    return found->second;
}

std::optional<BlendFactors> blendFactors(const Json& value) {
    if (!value.is_array() || value.size() != 2) return std::nullopt;
    const std::optional<uint32_t> src = blendFactor(value[0]);
    const std::optional<uint32_t> dst = blendFactor(value[1]);
    // A blend needs both factors; one unknown name drops the pair instead of mixing a given factor
    // with a default.
    if (!src || !dst) return std::nullopt;
    return BlendFactors{*src, *dst};
}

// Comparing a JSON value with a string is simply false when the value is of another type, so no
// type check is needed first. The same holds for the other word converters below.
std::optional<HAlign> hAlign(const Json& value) {
    if (value == "left") return HAlign::Left;
    if (value == "center") return HAlign::Center;
    if (value == "right") return HAlign::Right;
    return std::nullopt;
}

std::optional<VAlign> vAlign(const Json& value) {
    if (value == "top") return VAlign::Top;
    if (value == "center") return VAlign::Center;
    if (value == "bottom") return VAlign::Bottom;
    return std::nullopt;
}

std::optional<ScrollAxis> scrollAxis(const Json& value) {
    if (value == "vertical") return ScrollAxis::Vertical;
    if (value == "horizontal") return ScrollAxis::Horizontal;
    if (value == "both") return ScrollAxis::Both;
    return std::nullopt;
}

// Gives one bit for each edge name, so that layoutRule() can combine them with OR.
std::optional<uint8_t> edgeBit(const Json& value) {
    if (value == "left") return kEdgeLeft;
    if (value == "top") return kEdgeTop;
    if (value == "right") return kEdgeRight;
    if (value == "bottom") return kEdgeBottom;
    return std::nullopt;
}

// Reads the fields of one JSON object; a field of the wrong shape is logged and left out.
class FieldReader {
public:
    // Keeps references to the object and the source name, so both must outlive the reader. The
    // readers here are locals or arguments used while parseLayout() still holds the document.
    FieldReader(const Json& object, const std::string& source, std::string where)
        : object_(object), source_(source), where_(std::move(where)) {}

    // Gives null for a missing key, and for any key when the value is no object. That lets
    // parseKey() and parseRange() make a reader before knowing what they were given. A key present
    // with a JSON null is found, and so is later refused as the wrong shape. The pointer leads
    // into the document and is not to be kept beyond it.
    const Json* find(const char* key) const {
        if (!object_.is_object()) return nullptr;
        const auto found = object_.find(key);
        return found == object_.end() ? nullptr : &*found;
    }

    void reject(const char* key, const char* expected) const {
        engine::log("layout %s: %s: field '%s' ignored, expected %s", source_.c_str(),
                    where_.c_str(), key, expected);
    }

    // Converts the field with `convert` when present; logs it when it does not convert.
    template <typename T, typename Convert>
    void read(const char* key, std::optional<T>& out, Convert convert, const char* expected) {
        const Json* value = find(key);
        if (!value) return;
        std::optional<T> converted = convert(*value);
        // The output is written only on success. When the field is missing or refused it keeps
        // what it held before, so a variable reused for several fields has to be reset in between.
        if (converted) {
            out = std::move(converted);
        } else {
            reject(key, expected);
        }
    }

    // The overloads from here on choose the converter by the type of the output, so most callers
    // give just a key and a field. This one takes only JSON true and false; 0 and 1 are refused
    // and logged.
    void read(const char* key, std::optional<bool>& out) {
        read(
            key, out,
            [](const Json& v) {
                return v.is_boolean() ? std::optional<bool>(v.get<bool>()) : std::nullopt;
            },
            "true or false");
    }
    void read(const char* key, std::optional<float>& out) {
        read(key, out, finiteNumber, "a number");
    }
    void read(const char* key, std::optional<int>& out) {
        read(key, out, integerNumber, "a whole number");
    }
    void read(const char* key, std::optional<uint8_t>& out) {
        read(key, out, byteNumber, "a whole number from 0 to 255");
    }
    void read(const char* key, std::optional<Float2>& out) { read(key, out, float2, "[x, y]"); }
    void read(const char* key, std::optional<Rgb>& out) { read(key, out, rgb, "[r, g, b]"); }
    void read(const char* key, std::optional<std::string>& out) {
        read(
            key, out,
            [](const Json& v) {
                return v.is_string() ? std::optional<std::string>(v.get<std::string>())
                                     : std::nullopt;
            },
            "a string");
    }
    // For fields with a plain default instead of an optional. Reading through an optional keeps
    // the logging of a wrong type and leaves the default alone when nothing usable is there.
    void read(const char* key, std::string& out) {
        std::optional<std::string> value;
        read(key, value);
        if (value) out = std::move(*value);
    }
    void read(const char* key, bool& out) {
        std::optional<bool> value;
        read(key, value);
        if (value) out = *value;
    }

    const std::string& source() const { return source_; }
    const std::string& where() const { return where_; }

private:
    const Json& object_;
    const std::string& source_;
    // A copy, unlike the two references above, because callers pass labels they have just put
    // together.
    std::string where_;
};

// Reads the rule for placing a node again in a parent of another size. The owner is needed only
// for its source and path, so log lines name the node the rule belongs to.
LayoutRule layoutRule(const Json& value, const FieldReader& owner) {
    FieldReader reader(value, owner.source(), owner.where() + " layout");
    LayoutRule rule;
    reader.read("percentPosition", rule.percentPosition);
    reader.read("percentSize", rule.percentSize);
    if (const Json* margins = reader.find("margins")) {
        FieldReader marginReader(*margins, owner.source(), owner.where() + " margins");
        std::optional<float> side;
        marginReader.read("left", side);
        rule.margins.left = side.value_or(0.0f);
        // read() leaves the variable alone when a side is missing. Without the reset, a file
        // giving left 10 and no top would get a top margin of 10 as well.
        side.reset();
        marginReader.read("top", side);
        rule.margins.top = side.value_or(0.0f);
        side.reset();
        marginReader.read("right", side);
        rule.margins.right = side.value_or(0.0f);
        side.reset();
        marginReader.read("bottom", side);
        rule.margins.bottom = side.value_or(0.0f);
    }
    if (const Json* edges = reader.find("edges")) {
        if (!edges->is_array()) reader.reject("edges", "a list of edge names");
        // Something other than a list has been logged just above and is walked as an empty one,
        // which leaves the rule without edges.
        for (const Json& edge : edges->is_array() ? *edges : Json::array()) {
            const std::optional<uint8_t> bit = edgeBit(edge);
            if (bit) {
                // OR makes a repeated name harmless: left, right, left gives 1 | 4 | 1 = 5. An
                // unknown name is logged and the other names still count.
                rule.edges |= *bit;
            } else {
                reader.reject("edges", "left, top, right or bottom");
            }
        }
    }
    return rule;
}

// Reads the fields that any kind of node may have. None is required, and a missing one stays empty
// so that the builder can tell "not given" from a value equal to the default.
void readCommonFields(FieldReader& reader, NodeSpec& node) {
    reader.read("name", node.name);
    reader.read("tag", node.tag);
    reader.read("actionTag", node.actionTag);
    reader.read("position", node.position);
    reader.read("anchor", node.anchor);
    reader.read("size", node.size);
    reader.read("scale", node.scale);
    reader.read("rotation", node.rotation);
    reader.read("zOrder", node.zOrder);
    reader.read("visible", node.visible);
    reader.read("opacity", node.opacity);
    reader.read("color", node.color);
    reader.read("touchEnabled", node.touchEnabled);
    reader.read("swallowTouches", node.swallowTouches);
    reader.read("userData", node.userData);
    if (const Json* layout = reader.find("layout")) {
        if (layout->is_object()) {
            // An empty object still gives the node a rule, one with no edges or percentages, while
            // a node without the field gets none and the builder then leaves its parameter alone.
            node.layout = layoutRule(*layout, reader);
        } else {
            reader.reject("layout", "an object");
        }
    }
}

void readPictureFields(FieldReader& reader, PictureFields& picture) {
    reader.read("image", picture.image);
    reader.read("blend", picture.blend, blendFactors, "[src, dst] GL factor names");
    reader.read("flipX", picture.flipX);
    reader.read("flipY", picture.flipY);
    if (const Json* scale9 = reader.find("scale9")) {
        FieldReader scale9Reader(*scale9, reader.source(), reader.where() + " scale9");
        if (scale9->is_object()) {
            std::optional<FloatRect> insets;
            scale9Reader.read("capInsets", insets, floatRect, "[x, y, w, h]");
            // A scale9 object without usable insets still sets zero insets, because the builder
            // takes their mere presence as the wish for a nine-slice. Leaving them empty would
            // turn the view into a plain picture.
            picture.capInsets = insets.value_or(FloatRect{});
        } else {
            reader.reject("scale9", "an object");
        }
    }
}

void readPanelFields(FieldReader& reader, PanelFields& panel) {
    reader.read("backgroundColor", panel.backgroundColor);
    reader.read("backgroundOpacity", panel.backgroundOpacity);
    reader.read("backgroundImage", panel.backgroundImage);
    reader.read("clipping", panel.clipping);
}

void readButtonFields(FieldReader& reader, ButtonFields& button) {
    reader.read("normal", button.normal);
    reader.read("pressed", button.pressed);
    reader.read("disabled", button.disabled);
    reader.read("title", button.title);
    reader.read("fontSize", button.fontSize);
    reader.read("titleColor", button.titleColor);
    reader.read("zoomScale", button.zoomScale);
    reader.read("pressedActionEnabled", button.pressedActionEnabled);
    reader.read("sound", button.sound);
    // Only a notice: the button is kept and built without that picture, and then takes its size
    // from the file.
    if (button.normal.empty()) {
        engine::log("layout %s: %s: button has no normal picture", reader.source().c_str(),
                    reader.where().c_str());
    }
}

void readCheckBoxFields(FieldReader& reader, CheckBoxFields& box) {
    reader.read("background", box.background);
    reader.read("backgroundSelected", box.backgroundSelected);
    reader.read("cross", box.cross);
    reader.read("backgroundDisabled", box.backgroundDisabled);
    reader.read("crossDisabled", box.crossDisabled);
    reader.read("selected", box.selected);
}

void readTextFields(FieldReader& reader, TextFields& text) {
    reader.read("text", text.text);
    reader.read("fontSize", text.fontSize);
    reader.read("fontFile", text.fontFile);
    // Passes its own converter, as the words for an alignment cannot be told from the output type
    // by an overload. The last argument completes the log line about a refused value.
    reader.read("hAlign", text.hAlign, hAlign, "left, center or right");
    reader.read("vAlign", text.vAlign, vAlign, "top, center or bottom");
    reader.read("areaSize", text.areaSize);
}

void readScrollFields(FieldReader& reader, ScrollFields& scroll, NodeKind kind) {
    reader.read("direction", scroll.direction, scrollAxis, "vertical, horizontal or both");
    reader.read("innerSize", scroll.innerSize);
    reader.read("bounce", scroll.bounce);
    reader.read("inertia", scroll.inertia);
    reader.read("scrollBar", scroll.scrollBar);
    reader.read("clipping", scroll.clipping);
    // A gap given to a scroll or page view is not looked at, so it is not logged either.
    if (kind == NodeKind::ListView) reader.read("gap", scroll.gap);
}

// Fills the one group of fields that fits the kind already stored in the node. Fields meant for
// another kind are ignored without a log line, and their groups keep their defaults.
void readKindFields(FieldReader& reader, NodeSpec& node) {
    switch (node.kind) {
        case NodeKind::Sprite:
        case NodeKind::ImageView:
            readPictureFields(reader, node.picture);
            break;
        case NodeKind::Panel:
            readPanelFields(reader, node.panel);
            break;
        case NodeKind::Button:
            readButtonFields(reader, node.button);
            break;
        case NodeKind::CheckBox:
            readCheckBoxFields(reader, node.checkBox);
            break;
        case NodeKind::Text:
            readTextFields(reader, node.text);
            break;
        case NodeKind::ScrollView:
        case NodeKind::ListView:
        case NodeKind::PageView:
            readScrollFields(reader, node.scroll, node.kind);
            break;
        case NodeKind::File:
            reader.read("file", node.file);
            // The node stays in the tree; the builder puts an empty LayoutNode there, which can
            // still hold children.
            if (node.file.empty()) {
                engine::log("layout %s: %s: File node names no file", reader.source().c_str(),
                            reader.where().c_str());
            }
            break;
        // Named instead of using a default case, so a compiler that checks enum switches can point
        // out a kind not handled here.
        case NodeKind::Node:
            break;
    }
}

// Falls back to a plain Node for a missing, non-string or unknown type, so the position, the
// layout rule and the children of that node still load.
NodeKind readKind(const Json& object, const std::string& source, const std::string& where) {
    const auto type = object.find("type");
    if (type == object.end() || !type->is_string()) {
        engine::log("layout %s: %s: node has no type, read as Node", source.c_str(), where.c_str());
        return NodeKind::Node;
    }
    const std::string name = type->get<std::string>();
    const std::optional<NodeKind> kind = nodeKindFromName(name);
    if (!kind) {
        engine::log("layout %s: %s: unknown node type '%s', read as Node", source.c_str(),
                    where.c_str(), name.c_str());
        return NodeKind::Node;
    }
    return *kind;
}

// Makes the path that log lines use to point at a node. An unnamed third child of "Main" becomes
// "Main/#2", since the index counts from 0, and an unnamed root is "#0".
std::string describeNode(const std::string& parentPath, const Json& object, size_t index) {
    const auto name = object.find("name");
    const std::string label = name != object.end() && name->is_string()
                                  ? name->get<std::string>()
                                  : "#" + std::to_string(index);
    return parentPath.empty() ? label : parentPath + "/" + label;
}

// Parses the node tree of one file. Use a new object for each file: the set of action tags grows
// over the whole tree, and tags left from another file would count as already used.
class TreeParser {
public:
    explicit TreeParser(const std::string& source) : source_(source) {}

    NodeSpec parse(const Json& object, const std::string& where, int depth) {
        NodeSpec node;
        // The kind comes first because it decides which group of fields is read further down.
        node.kind = readKind(object, source_, where);
        FieldReader reader(object, source_, where);
        readCommonFields(reader, node);
        readKindFields(reader, node);
        // Claimed before the children are read, so tags are given out in file order with a parent
        // ahead of its descendants. The first node to name a tag keeps it.
        claimActionTag(node, where);
        readChildren(reader, node, depth);
        return node;
    }

    // Complete only once parse() has returned for the root.
    const std::set<int>& actionTags() const { return actionTags_; }

private:
    void claimActionTag(NodeSpec& node, const std::string& where) {
        if (!node.actionTag) return;
        // insert() reports false when the tag is already in the set. Only the later node's tag is
        // dropped, not the node, so a timeline has a single target. The builder then gives that
        // node the key -1.
        if (!actionTags_.insert(*node.actionTag).second) {
            engine::log("layout %s: %s: actionTag %d already used, dropped", source_.c_str(),
                        where.c_str(), *node.actionTag);
            node.actionTag.reset();
        }
    }

    void readChildren(FieldReader& reader, NodeSpec& node, int depth) {
        const Json* children = reader.find("children");
        if (!children) return;
        if (!children->is_array()) {
            reader.reject("children", "a list of nodes");
            return;
        }
        // The root has depth 0, so the limit counts levels including the root. With a limit of 3,
        // depths 0, 1 and 2 are kept and a node at depth 2 loses its children. This also bounds
        // the recursion here and in the builder.
        if (depth + 1 >= kMaxNodeDepth) {
            engine::log("layout %s: %s: nodes nested deeper than %d dropped", source_.c_str(),
                        reader.where().c_str(), kMaxNodeDepth);
            return;
        }
        for (size_t i = 0; i < children->size(); ++i) {
            const Json& child = (*children)[i];
            // Checked here because parse() works on objects. Skipping an entry does not renumber
            // the others: the index in their labels stays the position in the file.
            if (!child.is_object()) {
                engine::log("layout %s: %s: child %zu is not an object, skipped", source_.c_str(),
                            reader.where().c_str(), i);
                continue;
            }
            node.children.push_back(
                parse(child, describeNode(reader.where(), child, i), depth + 1));
        }
    }

    const std::string& source_;
    std::set<int> actionTags_;
};

// Gives the number shown in the message about a refused key. It has to agree with what keyValue()
// accepts for each property.
size_t componentCount(TimelineProperty property) {
    switch (property) {
        case TimelineProperty::Position:
        case TimelineProperty::Scale:
            return 2;
        case TimelineProperty::Color:
            return 3;
        default:
            return 1;
    }
}

std::optional<TimelineProperty> timelineProperty(const Json& value) {
    if (value == "position") return TimelineProperty::Position;
    if (value == "scale") return TimelineProperty::Scale;
    if (value == "rotation") return TimelineProperty::Rotation;
    if (value == "opacity") return TimelineProperty::Opacity;
    if (value == "visible") return TimelineProperty::Visible;
    if (value == "color") return TimelineProperty::Color;
    return std::nullopt;
}

// Converts a key's value by the rules of its property and fills the components that the property
// does not use with 0. The same converters serve the node fields, so a timeline accepts the same
// numbers as the node itself.
std::optional<std::array<float, 3>> keyValue(const Json& value, TimelineProperty property) {
    std::array<float, 3> out{};
    switch (property) {
        case TimelineProperty::Position:
        case TimelineProperty::Scale: {
            const std::optional<Float2> pair = float2(value);
            if (!pair) return std::nullopt;
            out = {pair->x, pair->y, 0.0f};
            return out;
        }
        case TimelineProperty::Color: {
            const std::optional<Rgb> color = rgb(value);
            if (!color) return std::nullopt;
            // Components stay on the 0 to 255 scale, only stored as floats.
            out = {float(color->r), float(color->g), float(color->b)};
            return out;
        }
        case TimelineProperty::Rotation: {
            const std::optional<float> angle = finiteNumber(value);
            if (!angle) return std::nullopt;
            out[0] = *angle;
            return out;
        }
        case TimelineProperty::Opacity: {
            const std::optional<uint8_t> opacity = byteNumber(value);
            if (!opacity) return std::nullopt;
            out[0] = float(*opacity);
            return out;
        }
        case TimelineProperty::Visible:
            if (!value.is_boolean()) return std::nullopt;
            // Only JSON true or false is taken; it is stored as 1 or 0 so that it fits the shared
            // float array.
            out[0] = value.get<bool>() ? 1.0f : 0.0f;
            return out;
    }
    return std::nullopt;
}

// Parses the animation part of a file against the action tags its node tree has claimed. Both
// constructor arguments are kept by reference and must outlive the parser.
class AnimationParser {
public:
    AnimationParser(const std::string& source, const std::set<int>& actionTags)
        : source_(source), actionTags_(actionTags) {}

    AnimationSpec parse(const Json& object) {
        AnimationSpec description;
        FieldReader reader(object, source_, "animation");
        // The timelines and ranges come before the duration, which may have to be worked out from
        // them.
        if (const Json* timelines = listField(reader, "timelines")) {
            for (size_t i = 0; i < timelines->size(); ++i) {
                std::optional<Timeline> timeline = parseTimeline((*timelines)[i], i);
                if (timeline) description.timelines.push_back(std::move(*timeline));
            }
        }
        if (const Json* ranges = listField(reader, "animations")) {
            for (size_t i = 0; i < ranges->size(); ++i) {
                // The ranges accepted so far are passed along, so that a repeated name can be
                // found.
                std::optional<AnimationRange> range = parseRange((*ranges)[i], i, description);
                if (range) description.animations.push_back(std::move(*range));
            }
        }
        std::optional<int> duration;
        reader.read("duration", duration);
        if (duration && *duration < 0) {
            reader.reject("duration", "a frame number of 0 or more");
            // A negative duration is treated as if it had not been given.
            duration.reset();
        }
        // A given duration wins, even over later keys. Without one it is the last frame in use:
        // with keys up to frame 40 and a range ending at 60 it is 60, which is one second at 60
        // frames per second.
        description.duration = duration ? *duration : lastFrame(description);
        return description;
    }

private:
    // Null means there is nothing to walk, whether the key is missing or holds something else;
    // only the second case is logged.
    static const Json* listField(FieldReader& reader, const char* key) {
        const Json* list = reader.find(key);
        if (list && !list->is_array()) {
            reader.reject(key, "a list");
            return nullptr;
        }
        return list;
    }

    static int lastFrame(const AnimationSpec& description) {
        int last = 0;
        for (const Timeline& timeline : description.timelines) {
            // back() needs a key to be there and gives the latest only in a sorted list.
            // parseTimeline() ensures both: it drops timelines without keys, and parseFrames()
            // sorts them.
            last = std::max(last, timeline.frames.back().frame);
        }
        for (const AnimationRange& range : description.animations)
            last = std::max(last, range.end);
        return last;
    }

    // Checks in the order target, property, keys, because the property decides how key values are
    // read. The index in the label is the position in the file, so it stays right when earlier
    // timelines were dropped.
    std::optional<Timeline> parseTimeline(const Json& object, size_t index) {
        const std::string where = "timeline " + std::to_string(index);
        if (!object.is_object()) return dropTimeline(where, "it is not an object");
        FieldReader reader(object, source_, where);
        std::optional<int> actionTag;
        reader.read("actionTag", actionTag);
        if (!actionTag) return dropTimeline(where, "it has no actionTag");
        // Only nodes written in this file count; the nodes of an embedded file are not in the set,
        // even though they end up in the same tree.
        if (actionTags_.count(*actionTag) == 0) {
            return dropTimeline(where, "no node has its actionTag");
        }
        std::optional<TimelineProperty> property;
        reader.read("property", property, timelineProperty,
                    "position, scale, rotation, opacity, visible or color");
        if (!property) return dropTimeline(where, "its property is not known");
        Timeline timeline;
        timeline.actionTag = *actionTag;
        timeline.property = *property;
        timeline.frames = parseFrames(reader, *property);
        if (timeline.frames.empty()) return dropTimeline(where, "it has no usable key");
        return timeline;
    }

    // Logs the reason and returns the empty result, so that each check in parseTimeline() is a
    // single return.
    std::optional<Timeline> dropTimeline(const std::string& where, const char* why) const {
        engine::log("layout %s: %s dropped: %s", source_.c_str(), where.c_str(), why);
        return std::nullopt;
    }

    std::vector<KeyFrame> parseFrames(FieldReader& reader, TimelineProperty property) {
        std::vector<KeyFrame> frames;
        const Json* list = listField(reader, "frames");
        if (!list) return frames;
        for (size_t i = 0; i < list->size(); ++i) {
            // A bad key is left out and the rest of the timeline goes on without it.
            std::optional<KeyFrame> key = parseKey((*list)[i], property, reader.where(), i);
            if (key) frames.push_back(*key);
        }
        // Sorting has to come before unique(), which compares only neighbours. It has to be stable
        // so that keys on one frame stay in file order and the one kept is the first written. Keys
        // on frames 10, 0, 10 become 0, 10, 10 and then 0, 10, with the value of the first 10.
        std::stable_sort(frames.begin(), frames.end(),
                         [](const KeyFrame& a, const KeyFrame& b) { return a.frame < b.frame; });
        const auto sameFrame = [](const KeyFrame& a, const KeyFrame& b) {
            return a.frame == b.frame;
        };
        const auto firstDuplicate = std::unique(frames.begin(), frames.end(), sameFrame);
        if (firstDuplicate != frames.end()) {
            engine::log("layout %s: %s: keys on the same frame, only the first kept",
                        source_.c_str(), reader.where().c_str());
            // unique() only moves the kept keys to the front; what lies behind them has to be
            // erased.
            frames.erase(firstDuplicate, frames.end());
        }
        return frames;
    }

    std::optional<KeyFrame> parseKey(const Json& object, TimelineProperty property,
                                     const std::string& timeline, size_t index) {
        const std::string where = timeline + " key " + std::to_string(index);
        FieldReader reader(object, source_, where);
        std::optional<int> frame;
        reader.read("frame", frame);
        const Json* value = reader.find("value");
        std::optional<std::array<float, 3>> parsed =
            value ? keyValue(*value, property) : std::nullopt;
        // One message covers each reason for refusing a key. When the entry is no object, the
        // reader found neither frame nor value.
        if (!object.is_object() || !frame || *frame < 0 || !parsed) {
            engine::log(
                "layout %s: %s dropped: it needs a frame of 0 or more and a value of %zu "
                "component(s)",
                source_.c_str(), where.c_str(), componentCount(property));
            return std::nullopt;
        }
        KeyFrame key;
        key.frame = *frame;
        key.value = *parsed;
        std::optional<EaseKind> ease;
        reader.read(
            "ease", ease,
            [](const Json& v) {
                return v.is_string() ? easeKindFromName(v.get<std::string>()) : std::nullopt;
            },
            "an ease name");
        // An unknown ease name costs only the easing: it is logged and the key is kept as linear.
        key.ease = ease.value_or(EaseKind::Linear);
        return key;
    }

    std::optional<AnimationRange> parseRange(const Json& object, size_t index,
                                             const AnimationSpec& description) {
        const std::string where = "animation " + std::to_string(index);
        FieldReader reader(object, source_, where);
        AnimationRange range;
        std::optional<int> start;
        std::optional<int> end;
        reader.read("name", range.name);
        reader.read("start", start);
        reader.read("end", end);
        // start and end may be equal, which gives a range of a single frame. A range from 30 to 20
        // is dropped, not turned round.
        if (range.name.empty() || !start || !end || *start < 0 || *end < *start) {
            engine::log("layout %s: %s dropped: it needs a name and 0 <= start <= end",
                        source_.c_str(), where.c_str());
            return std::nullopt;
        }
        for (const AnimationRange& other : description.animations) {
            // Names have to be unique within the file. The first range with a name wins, as with
            // action tags and keys on one frame.
            if (other.name == range.name) {
                engine::log("layout %s: %s dropped: name '%s' already used", source_.c_str(),
                            where.c_str(), range.name.c_str());
                return std::nullopt;
            }
        }
        range.start = *start;
        range.end = *end;
        return range;
    }

    const std::string& source_;
    const std::set<int>& actionTags_;
};

// A missing format or version is accepted. A format that is present but different means some other
// JSON file and ends the parse, while another version is only logged and the file is read all the
// same.
bool checkHeader(const Json& document, const std::string& source) {
    const auto format = document.find("format");
    if (format != document.end() && *format != "makeover-layout") {
        engine::log("layout %s: not a layout file (format is not \"makeover-layout\")",
                    source.c_str());
        return false;
    }
    const auto version = document.find("version");
    // The comparison is with the number, so a version written as the string "1" counts as unknown.
    if (version != document.end() && *version != 1) {
        engine::log("layout %s: unknown version, read as version 1", source.c_str());
    }
    return true;
}

}  // namespace

// Returns a document that owns its values; nothing in it refers to the text or to the JSON tree,
// so the caller may free the text afterwards. nullopt means that there is no usable tree, and the
// reason has been logged.
std::optional<LayoutDocument> parseLayout(std::string_view text, const std::string& source) {
    // The last argument turns exceptions off: a syntax error gives a discarded value, which is
    // tested next. The null is the unused parser callback.
    const Json document = Json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded()) {
        engine::log("layout %s: not valid JSON", source.c_str());
        return std::nullopt;
    }
    // The object test comes first, as the header check looks up keys. It is repeated inside
    // because checkHeader() has already logged its own reason.
    if (!document.is_object() || !checkHeader(document, source)) {
        if (!document.is_object()) {
            engine::log("layout %s: the file is not a JSON object", source.c_str());
        }
        return std::nullopt;
    }
    const auto root = document.find("root");
    if (root == document.end() || !root->is_object()) {
        engine::log("layout %s: no root node", source.c_str());
        return std::nullopt;
    }
    LayoutDocument layout;
    TreeParser tree(source);
    // The root has no parent path, so its label is its name alone, and it starts at depth 0.
    layout.root = tree.parse(*root, describeNode("", *root, 0), 0);
    const auto animation = document.find("animation");
    if (animation != document.end()) {
        if (animation->is_object()) {
            // Needs the finished tag set, which tree keeps alive during this call. A file without
            // an animation keeps the default, with a duration of 0 and no timelines.
            layout.animation = AnimationParser(source, tree.actionTags()).parse(*animation);
        } else {
            engine::log("layout %s: 'animation' is not an object, no timelines", source.c_str());
        }
    }
    return layout;
}

}  // namespace layout
}  // namespace engine
