/*
 * Checks how a JSON layout is turned into a LayoutDocument: a tree of NodeSpec plus animation
 * timelines and named frame ranges. A document that is broken as a whole gives no result, whereas
 * a wrong field, key or timeline is logged and left out while the rest still loads. Small helpers
 * wrap a node or an animation in a complete document, and LogCapture collects the messages.
 * Timelines refer to nodes by actionTag, so the tree and the animation part have to agree on those
 * numbers.
 */
#include "engine/ui/LayoutParser.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/LogCapture.h"

namespace engine {
namespace layout {
namespace {

using testsupport::LogCapture;

// Wraps one node as the root of a document. It leaves out "format" and "version", so the tests
// built on it also show that a layout loads without them.
std::optional<LayoutDocument> parseRootNode(const std::string& nodeJson) {
    return parseLayout("{\"root\": " + nodeJson + "}", "test.csb");
}

// One document with each kind of child under a panel, so common fields and type-specific fields
// are read side by side. The children are checked by position and their order in the JSON matters.
TEST(LayoutParser, ReadsTheTreeWithCommonAndTypeFields) {
    const std::string text = R"({
      "format": "makeover-layout", "version": 1,
      "root": { "type": "Node", "name": "root", "size": [640, 960], "children": [
        { "type": "Panel", "name": "bar", "tag": 7, "actionTag": 3, "position": [10, 20.5],
          "anchor": [0.5, 1], "scale": [2, 3], "rotation": 45, "zOrder": -2, "visible": false,
          "opacity": 128, "color": [1, 2, 3], "touchEnabled": true, "swallowTouches": false,
          "backgroundColor": [200, 100, 50], "backgroundOpacity": 90,
          "backgroundImage": "bg.png", "clipping": true,
          "layout": { "percentPosition": [0.5, 0.25], "percentSize": [1, 0.1],
                      "margins": {"left": 4, "top": 5, "right": 6, "bottom": 7},
                      "edges": ["left", "bottom"] },
          "children": [
            { "type": "Button", "name": "btn", "normal": "n.png", "pressed": "p.png",
              "title": "Go", "fontSize": 30, "titleColor": [9, 8, 7], "zoomScale": 0.1,
              "pressedActionEnabled": true, "sound": "click.mp3" },
            { "type": "CheckBox", "name": "box", "background": "b.png", "cross": "c.png",
              "selected": true },
            { "type": "Text", "name": "label", "text": "Hi", "hAlign": "right",
              "vAlign": "bottom", "areaSize": [100, 40] },
            { "type": "ImageView", "image": "i.png", "flipX": true,
              "blend": ["GL_ONE", "ONE_MINUS_SRC_ALPHA"],
              "scale9": { "capInsets": [1, 2, 3, 4] } },
            { "type": "ListView", "direction": "horizontal", "innerSize": [900, 100],
              "bounce": true, "gap": 12 },
            { "type": "File", "file": "other.csb" }
          ] }
      ] }
    })";
    // The second argument names the source in log messages; no file is opened for it here.
    const std::optional<LayoutDocument> doc = parseLayout(text, "full.csb");
    ASSERT_TRUE(doc);
    const NodeSpec& root = doc->root;
    EXPECT_EQ(root.kind, NodeKind::Node);
    EXPECT_EQ(root.name, "root");
    ASSERT_TRUE(root.size);
    EXPECT_FLOAT_EQ(root.size->y, 960.0f);
    ASSERT_EQ(root.children.size(), 1u);

    const NodeSpec& bar = root.children[0];
    EXPECT_EQ(bar.kind, NodeKind::Panel);
    EXPECT_EQ(bar.tag, 7);
    EXPECT_EQ(bar.actionTag, 3);
    EXPECT_FLOAT_EQ(bar.position->y, 20.5f);
    EXPECT_FLOAT_EQ(bar.anchor->y, 1.0f);
    EXPECT_FLOAT_EQ(bar.scale->y, 3.0f);
    EXPECT_FLOAT_EQ(*bar.rotation, 45.0f);
    EXPECT_EQ(bar.zOrder, -2);
    // An unset optional is not equal to false, so this passes only when the field was really read.
    EXPECT_EQ(bar.visible, false);
    EXPECT_EQ(bar.opacity, 128);
    EXPECT_EQ(bar.color->b, 3);
    EXPECT_EQ(bar.touchEnabled, true);
    EXPECT_EQ(bar.swallowTouches, false);
    EXPECT_EQ(bar.panel.backgroundColor->r, 200);
    EXPECT_EQ(bar.panel.backgroundOpacity, 90);
    EXPECT_EQ(bar.panel.backgroundImage, "bg.png");
    EXPECT_EQ(bar.panel.clipping, true);
    ASSERT_TRUE(bar.layout);
    EXPECT_FLOAT_EQ(bar.layout->percentPosition->y, 0.25f);
    EXPECT_FLOAT_EQ(bar.layout->percentSize->y, 0.1f);
    EXPECT_FLOAT_EQ(bar.layout->margins.left, 4.0f);
    EXPECT_FLOAT_EQ(bar.layout->margins.bottom, 7.0f);
    // The edge names are combined into one bit mask.
    EXPECT_EQ(bar.layout->edges, kEdgeLeft | kEdgeBottom);

    ASSERT_EQ(bar.children.size(), 6u);
    const ButtonFields& button = bar.children[0].button;
    EXPECT_EQ(button.normal, "n.png");
    EXPECT_EQ(button.pressed, "p.png");
    // A picture that is not given reads as an empty string, not as an unset value.
    EXPECT_EQ(button.disabled, "");
    EXPECT_EQ(button.title, "Go");
    EXPECT_FLOAT_EQ(*button.zoomScale, 0.1f);
    EXPECT_EQ(button.sound, "click.mp3");
    EXPECT_EQ(bar.children[1].checkBox.selected, true);
    EXPECT_EQ(bar.children[1].checkBox.cross, "c.png");
    EXPECT_EQ(bar.children[2].text.text, "Hi");
    EXPECT_EQ(bar.children[2].text.hAlign, HAlign::Right);
    EXPECT_EQ(bar.children[2].text.vAlign, VAlign::Bottom);
    const PictureFields& picture = bar.children[3].picture;
    EXPECT_TRUE(picture.flipX);
    // Blend factors are accepted with and without the GL_ prefix: the JSON writes "GL_ONE" but
    // "ONE_MINUS_SRC_ALPHA".
    EXPECT_EQ(picture.blend->src, uint32_t(GL_ONE));
    EXPECT_EQ(picture.blend->dst, uint32_t(GL_ONE_MINUS_SRC_ALPHA));
    EXPECT_FLOAT_EQ(picture.capInsets->height, 4.0f);
    // A ListView fills the scroll fields, the same group that a ScrollView uses.
    EXPECT_EQ(bar.children[4].scroll.direction, ScrollAxis::Horizontal);
    EXPECT_FLOAT_EQ(*bar.children[4].scroll.gap, 12.0f);
    EXPECT_EQ(bar.children[5].file, "other.csb");
}

// Absent fields stay unset instead of taking a default, so code that builds the node can tell "not
// given" from an explicit false or zero. The name is a plain string and is simply empty.
TEST(LayoutParser, MissingFieldsStayUnset) {
    const std::optional<LayoutDocument> doc = parseRootNode(R"({"type": "Button"})");
    ASSERT_TRUE(doc);
    EXPECT_FALSE(doc->root.position);
    EXPECT_FALSE(doc->root.visible);
    EXPECT_FALSE(doc->root.button.title);
    EXPECT_FALSE(doc->root.layout);
    EXPECT_TRUE(doc->root.name.empty());
}

// One document that must be refused, with a piece of the message it must log.
struct BadDocument {
    const char* label;
    // A std::string, not a C string, because one case contains a zero byte.
    std::string text;
    const char* logged;
};

// Each case must log exactly one line, and that line must name the file so the broken layout can
// be found.
TEST(LayoutParser, MalformedFilesGiveNoDocumentAndOneClearLine) {
    // The binary case passes its length of 3, since its first byte is zero and the text would
    // otherwise end up empty, repeating the first case. The last case has a valid root and is
    // refused for its "format" alone.
    const std::vector<BadDocument> cases = {
        {"empty text", "", "not valid JSON"},
        {"truncated", R"({"root": {"type": "Node")", "not valid JSON"},
        {"trailing comma", R"({"root": {"type": "Node",}})", "not valid JSON"},
        {"binary", std::string("\x00\xff\x01", 3), "not valid JSON"},
        {"array at top", R"([{"type": "Node"}])", "not a JSON object"},
        {"number at top", "42", "not a JSON object"},
        {"no root", R"({"animation": {}})", "no root node"},
        {"root is a list", R"({"root": []})", "no root node"},
        {"root is a string", R"({"root": "Node"})", "no root node"},
        {"other format", R"({"format": "ccs", "root": {"type": "Node"}})", "not a layout file"},
    };
    for (const BadDocument& bad : cases) {
        // Made anew in each round, so the count of lines belongs to this case only.
        LogCapture log;
        EXPECT_FALSE(parseLayout(bad.text, "bad.csb")) << bad.label;
        ASSERT_EQ(log.lines.size(), 1u) << bad.label;
        EXPECT_NE(log.lines[0].find("bad.csb"), std::string::npos) << bad.label;
        EXPECT_TRUE(log.contains(bad.logged)) << bad.label << ": " << log.lines[0];
    }
}

// One node with a single wrong field, the field name expected in the log, and a check on the
// loaded result.
struct BadField {
    const char* label;
    const char* node;
    const char* logged;
    // Returns true when the wrong value got through, so the test expects false from it.
    std::function<bool(const NodeSpec&)> fieldKept;
};

// Each node carries one wrong field; the node still loads and the field stays unset.
TEST(LayoutParser, FieldsOfTheWrongShapeAreLoggedAndLeftOut) {
    // The wrong values cover shape, type and range: 1e300 is valid JSON but too large for a float,
    // and 99999999999 does not fit in 32 bits. Two cases are narrower: for the unknown edge only
    // "top" may remain in the mask, and for the cap insets the negative width must read as 0.
    const std::vector<BadField> cases = {
        {"position not a pair", R"({"type": "Node", "position": [1]})", "'position'",
         [](const NodeSpec& n) { return n.position.has_value(); }},
        {"position of strings", R"({"type": "Node", "position": ["a", "b"]})", "'position'",
         [](const NodeSpec& n) { return n.position.has_value(); }},
        {"huge number", R"({"type": "Node", "position": [1e300, 0]})", "'position'",
         [](const NodeSpec& n) { return n.position.has_value(); }},
        {"tag fraction", R"({"type": "Node", "tag": 1.5})", "'tag'",
         [](const NodeSpec& n) { return n.tag.has_value(); }},
        {"tag too big", R"({"type": "Node", "tag": 99999999999})", "'tag'",
         [](const NodeSpec& n) { return n.tag.has_value(); }},
        {"opacity above 255", R"({"type": "Node", "opacity": 300})", "'opacity'",
         [](const NodeSpec& n) { return n.opacity.has_value(); }},
        {"negative colour", R"({"type": "Node", "color": [-1, 0, 0]})", "'color'",
         [](const NodeSpec& n) { return n.color.has_value(); }},
        {"visible as text", R"({"type": "Node", "visible": "yes"})", "'visible'",
         [](const NodeSpec& n) { return n.visible.has_value(); }},
        {"name as number", R"({"type": "Node", "name": 5})", "'name'",
         [](const NodeSpec& n) { return !n.name.empty(); }},
        {"layout as list", R"({"type": "Node", "layout": [1]})", "'layout'",
         [](const NodeSpec& n) { return n.layout.has_value(); }},
        {"unknown edge", R"({"type": "Node", "layout": {"edges": ["middle", "top"]}})", "'edges'",
         [](const NodeSpec& n) { return n.layout->edges != kEdgeTop; }},
        {"children not a list", R"({"type": "Node", "children": {}})", "'children'",
         [](const NodeSpec& n) { return !n.children.empty(); }},
        {"unknown align", R"({"type": "Text", "hAlign": "justify"})", "'hAlign'",
         [](const NodeSpec& n) { return n.text.hAlign.has_value(); }},
        {"unknown direction", R"({"type": "ScrollView", "direction": "diagonal"})", "'direction'",
         [](const NodeSpec& n) { return n.scroll.direction.has_value(); }},
        {"unknown blend", R"({"type": "Sprite", "blend": ["ONE", "TWO"]})", "'blend'",
         [](const NodeSpec& n) { return n.picture.blend.has_value(); }},
        {"negative cap insets", R"({"type": "ImageView", "scale9": {"capInsets": [0,0,-1,2]}})",
         "'capInsets'", [](const NodeSpec& n) { return n.picture.capInsets->width != 0.0f; }},
    };
    for (const BadField& bad : cases) {
        LogCapture log;
        const std::optional<LayoutDocument> doc = parseRootNode(bad.node);
        // The node itself must load; this also guards the dereference of doc below.
        ASSERT_TRUE(doc) << bad.label;
        EXPECT_TRUE(log.contains(bad.logged)) << bad.label;
        EXPECT_FALSE(bad.fieldKept(doc->root)) << bad.label;
    }
}

// A type that is unknown, absent or not a string still gives a plain node, so a subtree is not
// lost with it. An entry that is not an object has nothing to build from and is dropped.
TEST(LayoutParser, UnknownOrMissingTypeBecomesAPlainNodeKeepingItsChildren) {
    LogCapture log;
    const std::optional<LayoutDocument> doc = parseRootNode(R"({"type": "Node", "children": [
        {"type": "Slider", "name": "s", "children": [{"type": "Button", "name": "inner"}]},
        {"name": "untyped"},
        {"type": 3},
        "not a node"
    ]})");
    ASSERT_TRUE(doc);
    // Four entries go in and three come out, because the string is left out.
    ASSERT_EQ(doc->root.children.size(), 3u);
    EXPECT_EQ(doc->root.children[0].kind, NodeKind::Node);
    // at() throws when the child is missing, so a lost subtree fails the test instead of reading
    // past the end.
    EXPECT_EQ(doc->root.children[0].children.at(0).name, "inner");
    EXPECT_EQ(doc->root.children[1].kind, NodeKind::Node);
    EXPECT_TRUE(log.contains("unknown node type 'Slider'"));
    EXPECT_TRUE(log.contains("untyped: node has no type"));
    // The log counts from zero: the string is the fourth entry, child 3.
    EXPECT_TRUE(log.contains("child 3 is not an object"));
}

// A warning only: the button still loads, and the message starts with the node's name.
TEST(LayoutParser, ButtonWithoutNormalPictureIsLogged) {
    LogCapture log;
    ASSERT_TRUE(parseRootNode(R"({"type": "Button", "name": "b", "pressed": "p.png"})"));
    EXPECT_TRUE(log.contains("b: button has no normal picture"));
}

// Builds a chain of single children well past the limit. The loop adds kMaxNodeDepth + 20 levels
// and the innermost node one more, so 21 levels have to be cut.
TEST(LayoutParser, DeepNestingIsCutAtTheLimit) {
    std::string text;
    const int depth = kMaxNodeDepth + 20;
    for (int i = 0; i < depth; ++i)
        text += R"({"type": "Node", "children": [)";
    text += R"({"type": "Node"})";
    // Closes the list and the object of each level opened above; the counts must match or the text
    // would not be valid JSON.
    for (int i = 0; i < depth; ++i)
        text += "]}";
    LogCapture log;
    const std::optional<LayoutDocument> doc = parseRootNode(text);
    ASSERT_TRUE(doc);
    // Starts at 1 because the root counts as a level. Following the first child is enough, as no
    // node here has more than one.
    int levels = 1;
    for (const NodeSpec* node = &doc->root; !node->children.empty(); node = &node->children[0]) {
        ++levels;
    }
    EXPECT_EQ(levels, kMaxNodeDepth);
    EXPECT_TRUE(log.contains("nested deeper"));
}

// Timelines find their node by actionTag, so a number may belong to one node only. The later node
// stays in the tree but loses its tag.
TEST(LayoutParser, DuplicateActionTagKeepsTheFirstNode) {
    LogCapture log;
    const std::optional<LayoutDocument> doc = parseRootNode(R"({"type": "Node", "children": [
        {"type": "Node", "name": "a", "actionTag": 4},
        {"type": "Node", "name": "b", "actionTag": 4}]})");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->root.children[0].actionTag, 4);
    EXPECT_FALSE(doc->root.children[1].actionTag);
    EXPECT_TRUE(log.contains("actionTag 4 already used"));
}

// Supplies a fixed tree in which the root has actionTag 1 and its sprite actionTag 2. These are
// the only tags a timeline in the given animation can refer to.
std::optional<LayoutDocument> parseWithAnimation(const std::string& animation) {
    const std::string text = R"({"root": {"type": "Node", "actionTag": 1, "children": [
        {"type": "Sprite", "actionTag": 2}]}, "animation": )" +
                             animation + "}";
    return parseLayout(text, "anim.csb");
}

// Timelines keep the order of the file, but the keys within one are sorted by frame: the position
// keys are written as 30, 0 and read back as 0, 30.
TEST(LayoutParser, ReadsTimelinesSortedWithTheirEasesAndRanges) {
    const std::optional<LayoutDocument> doc = parseWithAnimation(R"({
        "duration": 90,
        "timelines": [
          {"actionTag": 2, "property": "position", "frames": [
             {"frame": 30, "value": [5, 6]},
             {"frame": 0, "value": [1, 2], "ease": "backOut"}]},
          {"actionTag": 1, "property": "color", "frames": [{"frame": 10, "value": [1, 2, 3]}]},
          {"actionTag": 1, "property": "visible", "frames": [{"frame": 0, "value": false}]},
          {"actionTag": 1, "property": "opacity", "frames": [{"frame": 0, "value": 20}]}],
        "animations": [{"name": "in", "start": 0, "end": 30},
                       {"name": "standby", "start": 30, "end": 90}]})");
    ASSERT_TRUE(doc);
    const AnimationSpec& animation = doc->animation;
    EXPECT_EQ(animation.duration, 90);
    ASSERT_EQ(animation.timelines.size(), 4u);
    const Timeline& move = animation.timelines[0];
    EXPECT_EQ(move.actionTag, 2);
    EXPECT_EQ(move.property, TimelineProperty::Position);
    ASSERT_EQ(move.frames.size(), 2u);
    EXPECT_EQ(move.frames[0].frame, 0);
    EXPECT_EQ(move.frames[0].ease, EaseKind::BackOut);
    // Values of different properties share one array of floats: a position uses two entries, a
    // colour three, and a single value the first.
    EXPECT_FLOAT_EQ(move.frames[1].value[1], 6.0f);
    // A key without "ease" is linear.
    EXPECT_EQ(move.frames[1].ease, EaseKind::Linear);
    EXPECT_FLOAT_EQ(animation.timelines[1].frames[0].value[2], 3.0f);
    // The bool false is stored as 0, and opacity below keeps its 0..255 scale, so 20 stays 20.
    EXPECT_FLOAT_EQ(animation.timelines[2].frames[0].value[0], 0.0f);
    EXPECT_FLOAT_EQ(animation.timelines[3].frames[0].value[0], 20.0f);
    ASSERT_EQ(animation.animations.size(), 2u);
    EXPECT_EQ(animation.animations[1].name, "standby");
    // "in" ends on frame 30 and "standby" starts there; ranges may share a frame.
    EXPECT_EQ(animation.animations[1].start, 30);
    EXPECT_EQ(animation.animations[1].end, 90);
}

// Without "duration" the larger of the last key and the last range end is taken: max(45, 50) = 50.
TEST(LayoutParser, DurationDefaultsToTheLastFrameUsed) {
    const std::optional<LayoutDocument> doc = parseWithAnimation(R"({
        "timelines": [{"actionTag": 2, "property": "rotation",
                       "frames": [{"frame": 0, "value": 0}, {"frame": 45, "value": 90}]}],
        "animations": [{"name": "spin", "start": 0, "end": 50}]})");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->animation.duration, 50);
}

// One animation part with something wrong in it, a piece of the expected message, and how much
// must be left after loading.
struct BadAnimationPart {
    const char* label;
    const char* animation;
    const char* logged;
    size_t timelinesKept;
    // Checked only when at least one timeline is kept, since there is no first timeline otherwise.
    size_t keysKeptInFirst;
    size_t rangesKept;
};

// A bad timeline, key or range must not take its neighbours with it, nor make the document fail.
TEST(LayoutParser, BadTimelinePartsAreDroppedAndTheRestKept) {
    const char* good = R"({"actionTag": 2, "property": "rotation", "frames": [
        {"frame": 0, "value": 0}, {"frame": 10, "value": 90}]})";
    // Puts the good timeline first and the bad one second, so the first timeline kept is the good
    // one with its two keys.
    const auto with = [&](const std::string& timeline) {
        return std::string(R"({"timelines": [)") + good + ", " + timeline + "]}";
    };
    // In the text with bad keys, five keys go in and two stay: frame 0, and the first of the two
    // on frame 5. The negative frame, the key without a frame and the second key on frame 5 are
    // dropped; the unknown ease costs nothing but the ease. In the text with bad ranges, one ends
    // before it starts, one has no name and one repeats "b", so a single range stays.
    const std::vector<std::string> texts = {
        with(R"({"actionTag": 99, "property": "rotation", "frames": [{"frame": 0, "value": 1}]})"),
        with(R"({"property": "rotation", "frames": [{"frame": 0, "value": 1}]})"),
        with(R"({"actionTag": 1, "property": "skew", "frames": [{"frame": 0, "value": 1}]})"),
        with(R"({"actionTag": 1, "property": "position", "frames": [{"frame": 0, "value": 1}]})"),
        with(R"(17)"),
        R"({"timelines": [{"actionTag": 2, "property": "rotation", "frames": [
            {"frame": 0, "value": 0}, {"frame": -3, "value": 9}, {"value": 1},
            {"frame": 5, "value": 1, "ease": "wobble"}, {"frame": 5, "value": 7}]}]})",
        R"({"timelines": "none", "animations": [{"name": "a", "start": 5, "end": 2},
            {"start": 0, "end": 3}, {"name": "b", "start": 0, "end": 3},
            {"name": "b", "start": 4, "end": 8}]})",
        R"({"duration": -4, "timelines": []})",
    };
    // The cases hold pointers into the strings above, so texts must outlive them and must not be
    // changed after this.
    const std::vector<BadAnimationPart> cases = {
        {"unknown actionTag", texts[0].c_str(), "no node has its actionTag", 1, 2, 0},
        {"no actionTag", texts[1].c_str(), "it has no actionTag", 1, 2, 0},
        {"unknown property", texts[2].c_str(), "its property is not known", 1, 2, 0},
        {"value of the wrong shape", texts[3].c_str(), "it has no usable key", 1, 2, 0},
        {"timeline not an object", texts[4].c_str(), "it is not an object", 1, 2, 0},
        {"bad keys", texts[5].c_str(), "key 1 dropped", 1, 2, 0},
        {"bad ranges", texts[6].c_str(), "name 'b' already used", 0, 0, 1},
        {"negative duration", texts[7].c_str(), "'duration'", 0, 0, 0},
    };
    for (const BadAnimationPart& bad : cases) {
        LogCapture log;
        const std::optional<LayoutDocument> doc = parseWithAnimation(bad.animation);
        ASSERT_TRUE(doc) << bad.label;
        EXPECT_TRUE(log.contains(bad.logged)) << bad.label;
        // An ASSERT, because the next check reads the first timeline and needs it to exist.
        ASSERT_EQ(doc->animation.timelines.size(), bad.timelinesKept) << bad.label;
        if (bad.timelinesKept > 0) {
            EXPECT_EQ(doc->animation.timelines[0].frames.size(), bad.keysKeptInFirst) << bad.label;
        }
        EXPECT_EQ(doc->animation.animations.size(), bad.rangesKept) << bad.label;
    }
}

// The two rules meet on frame 5: the key with the unknown ease comes first and wins with value 1,
// and the valid key with value 7 is dropped. Being written first decides, not being free of
// mistakes.
TEST(LayoutParser, KeysOnTheSameFrameKeepTheFirstAndUnknownEaseIsLinear) {
    LogCapture log;
    const std::optional<LayoutDocument> doc = parseWithAnimation(R"({"timelines": [
        {"actionTag": 2, "property": "rotation", "frames": [
          {"frame": 5, "value": 1, "ease": "wobble"}, {"frame": 5, "value": 7},
          {"frame": 9, "value": 3}]}]})");
    ASSERT_TRUE(doc);
    const std::vector<KeyFrame>& keys = doc->animation.timelines.at(0).frames;
    // Frames 5 and 9 remain.
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_FLOAT_EQ(keys[0].value[0], 1.0f);
    EXPECT_EQ(keys[0].ease, EaseKind::Linear);
    EXPECT_TRUE(log.contains("'ease'"));
    EXPECT_TRUE(log.contains("same frame"));
}

}  // namespace
}  // namespace layout
}  // namespace engine
