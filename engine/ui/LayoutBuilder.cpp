/*
 * Turns the parsed description of a layout file into live nodes. buildNode() works from the top
 * down: makeNode() picks a maker by kind, then the shared geometry and layout fields are applied,
 * then the children are built by recursion and attached in the way their parent expects. A node
 * that cannot be made is replaced by a plain LayoutNode, so its children still have a parent.
 * Fields that are absent are mostly skipped, which leaves the widget's own default in place.
 * Embedded files go back through LayoutReader, with a file-wide depth counter to stop endless
 * nesting.
 */
#include "engine/ui/LayoutBuilder.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutNode.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/LayoutSprite.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"

namespace engine {
namespace ui {
namespace {

using layout::NodeKind;
using layout::NodeSpec;

// Files embedding files embedding...: deeper than this is taken for a file embedding itself.
constexpr int kMaxEmbeddedFiles = 8;
// Number of embedded-file loads now under way. It has to outlive a single build because each
// embedded file is read by a nested LayoutReader::createNode() call that shares no arguments with
// the outer one. It is a plain int, so trees are to be built on one thread at a time.
int gEmbeddingDepth = 0;

Vec2 toVec2(const layout::Float2& value) {
    return Vec2(value.x, value.y);
}
Size toSize(const layout::Float2& value) {
    return Size(value.x, value.y);
}
Color3B toColor(const layout::Rgb& value) {
    return Color3B(value.r, value.g, value.b);
}

// Left leaves the switch for the final return, which also covers a value outside the enum. With no
// default case, a compiler that checks enum switches can point out a newly added alignment.
TextHAlignment toHAlignment(layout::HAlign align) {
    switch (align) {
        case layout::HAlign::Center:
            return TextHAlignment::CENTER;
        case layout::HAlign::Right:
            return TextHAlignment::RIGHT;
        case layout::HAlign::Left:
            break;
    }
    return TextHAlignment::LEFT;
}

TextVAlignment toVAlignment(layout::VAlign align) {
    switch (align) {
        case layout::VAlign::Center:
            return TextVAlignment::CENTER;
        case layout::VAlign::Bottom:
            return TextVAlignment::BOTTOM;
        case layout::VAlign::Top:
            break;
    }
    return TextVAlignment::TOP;
}

ScrollView::Direction toDirection(layout::ScrollAxis axis) {
    switch (axis) {
        case layout::ScrollAxis::Horizontal:
            return ScrollView::Direction::HORIZONTAL;
        case layout::ScrollAxis::Both:
            return ScrollView::Direction::BOTH;
        case layout::ScrollAxis::Vertical:
            break;
    }
    return ScrollView::Direction::VERTICAL;
}

LayoutParameter* makeLayoutParameter(const layout::LayoutRule& rule) {
    LayoutParameter* parameter = LayoutParameter::create();
    parameter->setMargin(
        Margin(rule.margins.left, rule.margins.top, rule.margins.right, rule.margins.bottom));
    // The bits are passed on unchanged, so layout::EdgeBits and LayoutParameter::Edge must keep
    // the same values: left and right together are 1 | 4 = 5 in both.
    parameter->setEdges(rule.edges);
    if (rule.percentPosition) parameter->setPercentPosition(toVec2(*rule.percentPosition));
    if (rule.percentSize) parameter->setPercentSize(toVec2(*rule.percentSize));
    return parameter;
}

Sprite* makeSprite(const NodeSpec& description, const std::string& source) {
    LayoutSprite* sprite = LayoutSprite::create();
    const layout::PictureFields& picture = description.picture;
    // A sprite may have no picture at all, which is not logged. One whose picture fails to load is
    // still returned, so the nodes under it and its timeline key are kept.
    if (!picture.image.empty() && !sprite->setTexture(picture.image)) {
        engine::log("layout %s: sprite '%s' shown without its picture '%s'", source.c_str(),
                    description.name.c_str(), picture.image.c_str());
    }
    if (picture.blend) sprite->setBlendFunc(BlendFunc{picture.blend->src, picture.blend->dst});
    sprite->setFlippedX(picture.flipX);
    sprite->setFlippedY(picture.flipY);
    return sprite;
}

ImageView* makeImageView(const NodeSpec& description) {
    ImageView* view = ImageView::create();
    view->setName(description.name);
    const layout::PictureFields& picture = description.picture;
    // The presence of the insets is what turns nine-slice drawing on; insets that are all zero
    // still do. This also decides in sizedByContent() whether the size in the file is used.
    if (picture.capInsets) {
        view->setScale9Enabled(true);
        const layout::FloatRect& insets = *picture.capInsets;
        view->setCapInsets(Rect(insets.x, insets.y, insets.width, insets.height));
    }
    view->loadTexture(picture.image);
    if (picture.blend) view->setBlendFunc(BlendFunc{picture.blend->src, picture.blend->dst});
    view->setFlippedX(picture.flipX);
    view->setFlippedY(picture.flipY);
    return view;
}

Layout* makePanel(const NodeSpec& description) {
    Layout* panel = Layout::create();
    // The name is set before the picture because setBackGroundImage() passes getName() along with
    // the path. buildNode() sets the same name again later, for the kinds whose maker does not.
    panel->setName(description.name);
    const layout::PanelFields& fields = description.panel;
    // setBackGroundColor() also switches the panel to a solid background, so a panel without this
    // field stays without one, even when an opacity is given.
    if (fields.backgroundColor) panel->setBackGroundColor(toColor(*fields.backgroundColor));
    if (fields.backgroundOpacity) panel->setBackGroundColorOpacity(*fields.backgroundOpacity);
    panel->setBackGroundImage(fields.backgroundImage);
    if (fields.clipping) panel->setClippingEnabled(*fields.clipping);
    return panel;
}

Button* makeButton(const NodeSpec& description) {
    Button* button = Button::create();
    button->setName(description.name);
    const layout::ButtonFields& fields = description.button;
    button->loadTextures(fields.normal, fields.pressed, fields.disabled);
    if (fields.title) button->setTitleText(*fields.title);
    if (fields.fontSize) button->setTitleFontSize(*fields.fontSize);
    if (fields.titleColor) button->setTitleColor(toColor(*fields.titleColor));
    if (fields.zoomScale) button->setZoomScale(*fields.zoomScale);
    if (fields.pressedActionEnabled) button->setPressedActionEnabled(*fields.pressedActionEnabled);
    button->setClickSound(fields.sound);
    return button;
}

CheckBox* makeCheckBox(const NodeSpec& description) {
    CheckBox* box = CheckBox::create();
    box->setName(description.name);
    const layout::CheckBoxFields& fields = description.checkBox;
    box->loadTextures(fields.background, fields.backgroundSelected, fields.cross,
                      fields.backgroundDisabled, fields.crossDisabled);
    if (fields.selected) box->setSelected(*fields.selected);
    return box;
}

Text* makeText(const NodeSpec& description) {
    const layout::TextFields& fields = description.text;
    Text* text = Text::create(fields.text.value_or(""), fields.fontFile,
                              fields.fontSize.value_or(Text::kDefaultFontSize));
    // A null result makes buildNode() log the node and put a plain one in its place.
    if (!text) return nullptr;
    text->setName(description.name);
    if (fields.hAlign) text->setTextHorizontalAlignment(toHAlignment(*fields.hAlign));
    if (fields.vAlign) text->setTextVerticalAlignment(toVAlignment(*fields.vAlign));
    if (fields.areaSize) text->setTextAreaSize(toSize(*fields.areaSize));
    return text;
}

ScrollView* makeScrollView(const NodeSpec& description) {
    ScrollView* view = nullptr;
    switch (description.kind) {
        case NodeKind::ListView:
            view = ListView::create();
            break;
        case NodeKind::PageView:
            view = PageView::create();
            break;
        default:
            view = ScrollView::create();
            break;
    }
    view->setName(description.name);
    const layout::ScrollFields& fields = description.scroll;
    if (fields.direction) view->setDirection(toDirection(*fields.direction));
    if (fields.bounce) view->setBounceEnabled(*fields.bounce);
    if (fields.inertia) view->setInertiaScrollEnabled(*fields.inertia);
    if (fields.scrollBar) view->setScrollBarEnabled(*fields.scrollBar);
    if (fields.clipping) view->setClippingEnabled(*fields.clipping);
    // Unlike the other fields, the gap is written even when the file leaves it out, as 0.
    if (auto* list = dynamic_cast<ListView*>(view)) list->setItemsMargin(fields.gap.value_or(0));
    return view;
}

Node* makeEmbeddedFile(const NodeSpec& description, const std::string& source) {
    Node* embedded = nullptr;
    // The outermost file is built at depth 0 and each embedded load adds one, so a File node met
    // while 8 loads are under way is refused and the chain ends there.
    if (gEmbeddingDepth >= kMaxEmbeddedFiles) {
        engine::log("layout %s: '%s' embeds files more than %d deep (a file embedding itself?)",
                    source.c_str(), description.file.c_str(), kMaxEmbeddedFiles);
    } else if (!description.file.empty()) {
        // The count is raised only around the nested load, so files embedded side by side do not
        // add up; only nesting does.
        ++gEmbeddingDepth;
        embedded = LayoutReader::createNode(description.file);
        --gEmbeddingDepth;
    }
    auto* root = dynamic_cast<LayoutNode*>(embedded);
    if (!root) {
        // An embedded root that is some other kind of node, such as a panel, is returned as it is,
        // without the mark that only LayoutNode can hold.
        if (embedded) return embedded;
        root = LayoutNode::create();  // the rest of the tree still loads
    }
    root->setEmbeddedFileRoot(true);
    return root;
}

Node* makeNode(const NodeSpec& description, const std::string& source) {
    switch (description.kind) {
        case NodeKind::Sprite:
            return makeSprite(description, source);
        case NodeKind::ImageView:
            return makeImageView(description);
        case NodeKind::Panel:
            return makePanel(description);
        case NodeKind::Button:
            return makeButton(description);
        case NodeKind::CheckBox:
            return makeCheckBox(description);
        case NodeKind::Text:
            return makeText(description);
        case NodeKind::ScrollView:
        case NodeKind::ListView:
        case NodeKind::PageView:
            return makeScrollView(description);
        case NodeKind::File:
            return makeEmbeddedFile(description, source);
        case NodeKind::Node:
            break;
    }
    LayoutNode* node = LayoutNode::create();
    // A group passes its opacity and colour on to its children, so fading the group fades what it
    // holds.
    node->setCascadeOpacityEnabled(true);
    node->setCascadeColorEnabled(true);
    return node;
}

// Whether the node's size comes from what it shows rather than from the file.
bool sizedByContent(const Node* node) {
    // A button counts as sized by its picture as soon as a normal file is named. An image view
    // needs a picture that is present, and a nine-slice one is excluded because it is stretched to
    // the size in the file.
    if (const auto* button = dynamic_cast<const Button*>(node)) {
        return !button->getNormalFile().empty();
    }
    if (const auto* view = dynamic_cast<const ImageView*>(node)) {
        return view->hasPicture() && !view->isScale9Enabled();
    }
    if (dynamic_cast<const Text*>(node)) return true;
    // A sprite left without a texture falls back to the size in the file.
    if (const auto* sprite = dynamic_cast<const Sprite*>(node)) return sprite->getTexture();
    return false;
}

void applyGeometry(Node* node, const NodeSpec& description) {
    // The test looks at the pictures and text already loaded, so geometry has to come after the
    // maker. For a File node these fields are written over what the embedded file gave its own
    // root.
    if (description.size && !sizedByContent(node)) node->setContentSize(toSize(*description.size));
    if (description.anchor) node->setAnchorPoint(toVec2(*description.anchor));
    if (description.position) node->setPosition(toVec2(*description.position));
    if (description.scale) {
        node->setScaleX(description.scale->x);
        node->setScaleY(description.scale->y);
    }
    if (description.rotation) node->setRotation(*description.rotation);
    if (description.visible) node->setVisible(*description.visible);
    if (description.opacity) node->setOpacity(*description.opacity);
    if (description.color) node->setColor(toColor(*description.color));
}

void applyLayoutFields(Node* node, const NodeSpec& description) {
    LayoutParameter* parameter =
        description.layout ? makeLayoutParameter(*description.layout) : nullptr;
    // The key is written even when the file has none, as -1, the value LayoutNode starts with. A
    // File node thus takes its key from the embedding file, not from the embedded one.
    const int actionTag = description.actionTag.value_or(-1);
    // The three classes are tried in turn, as each has its own setters for the rule and the key.
    // Only widgets also take the user data and touch settings; a node of another class takes
    // nothing here.
    if (auto* widget = dynamic_cast<Widget*>(node)) {
        if (parameter) widget->setLayoutParameter(parameter);
        widget->setActionTag(actionTag);
        widget->setUserDataWord(description.userData);
        if (description.touchEnabled) widget->setTouchEnabled(*description.touchEnabled);
        if (description.swallowTouches) widget->setSwallowTouches(*description.swallowTouches);
    } else if (auto* plain = dynamic_cast<LayoutNode*>(node)) {
        if (parameter) plain->setLayoutParameter(parameter);
        plain->setActionTag(actionTag);
    } else if (auto* sprite = dynamic_cast<LayoutSprite*>(node)) {
        if (parameter) sprite->setLayoutParameter(parameter);
        sprite->setActionTag(actionTag);
    }
}

void addBuiltChild(Node* parent, Node* child, int zOrder) {
    auto* widget = dynamic_cast<Widget*>(child);
    // List and page views take widgets through their own calls, which receive no Z order, so it is
    // set afterwards. A child that is no widget is added as an ordinary child, even to a list.
    if (auto* list = dynamic_cast<ListView*>(parent); list && widget) {
        list->pushBackCustomItem(widget);
        child->setLocalZOrder(zOrder);
    } else if (auto* pages = dynamic_cast<PageView*>(parent); pages && widget) {
        pages->addPage(widget);
        child->setLocalZOrder(zOrder);
    } else {
        parent->addChild(child, zOrder);
    }
}

Node* buildNode(const NodeSpec& description, const std::string& source) {
    Node* node = makeNode(description, source);
    if (!node) {
        engine::log("layout %s: '%s' could not be made, a plain node stands in", source.c_str(),
                    description.name.c_str());
        node = LayoutNode::create();
    }
    // Unconditional, so an embedded root is renamed to the name of its File node, even if that is
    // empty.
    node->setName(description.name);
    if (description.tag) node->setTag(*description.tag);
    applyGeometry(node, description);
    applyLayoutFields(node, description);
    // The inner size is set before the children are added, so they arrive in a container of its
    // final size.
    if (auto* view = dynamic_cast<ScrollView*>(node); view && description.scroll.innerSize) {
        view->setInnerContainerSize(toSize(*description.scroll.innerSize));
    }
    for (const NodeSpec& childSpec : description.children) {
        Node* child = buildNode(childSpec, source);
        // Without a zOrder in the file the child keeps the local order it already has.
        addBuiltChild(node, child, childSpec.zOrder.value_or(child->getLocalZOrder()));
    }
    // Lays the items out once, after the last has been added, instead of leaving it to the first
    // visit.
    if (auto* list = dynamic_cast<ListView*>(node)) list->forceDoLayout();
    return node;
}

}  // namespace

// Reads only the node tree; the timelines in the document are left to the caller. The result
// belongs to the caller no more than other autoreleased nodes do: retain it or add it to a parent
// to keep it.
Node* buildLayoutTree(const layout::LayoutDocument& document, const std::string& source) {
    return buildNode(document.root, source);
}

}  // namespace ui
}  // namespace engine
