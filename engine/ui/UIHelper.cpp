/*
 * Searches node trees and lays them out again from the rules their nodes carry. The searches share
 * one depth-first walk and differ only in the test they pass to it. A layout pass goes down from
 * the root, whose own size and position are left alone: each child is sized and placed against its
 * parent's content size, then becomes the parent for its own children. Rules and action tags are
 * fetched by probing for the node types that hold them.
 */
#include "engine/ui/UIHelper.h"

#include <cmath>
#include <functional>

#include "engine/ui/LayoutNode.h"
#include "engine/ui/LayoutSprite.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace ui {
namespace {

Node* findDepthFirst(Node* node, const std::function<bool(Node*)>& matches) {
    if (!node) return nullptr;
    // The node is tested before its children, and the first match ends the walk, so of several
    // nodes with the same name the one met first wins.
    if (matches(node)) return node;
    for (Node* child : node->getChildren()) {
        if (Node* found = findDepthFirst(child, matches)) return found;
    }
    return nullptr;
}

// Size of a node as its parent sees it.
Size scaledSize(const Node* node, const Size& size) {
    return Size(size.width * std::fabs(node->getScaleX()),
                size.height * std::fabs(node->getScaleY()));
}

// Settles the size before the position, because the edge formulas need the final size. Whatever
// the rule leaves open keeps the node's current value.
void applyRule(Node* node, const LayoutParameter& rule, const Size& parent) {
    Size size = node->getContentSize();
    if (const std::optional<Vec2>& percent = rule.getPercentSize()) {
        size = Size(percent->x * parent.width, percent->y * parent.height);
    }
    const Margin& margin = rule.getMargin();
    const uint8_t edges = rule.getEdges();
    const auto has = [edges](uint8_t edge) { return (edges & edge) != 0; };
    const float scaleX = std::fabs(node->getScaleX());
    const float scaleY = std::fabs(node->getScaleY());
    // Margins at both ends stretch the node and override a percent width. They are measured in the
    // parent's space, so the result is divided by the scale: a parent 400 wide with margins 20 and
    // 30 and scale 0.5 gives a content width of 350 / 0.5 = 700, shown as 350. A scale of 0 skips
    // this, avoiding a division by zero.
    if (has(LayoutParameter::LEFT) && has(LayoutParameter::RIGHT) && scaleX > 0.0f) {
        size.width = std::max(0.0f, parent.width - margin.left - margin.right) / scaleX;
    }
    if (has(LayoutParameter::TOP) && has(LayoutParameter::BOTTOM) && scaleY > 0.0f) {
        size.height = std::max(0.0f, parent.height - margin.top - margin.bottom) / scaleY;
    }
    if (size != node->getContentSize()) node->setContentSize(size);

    Vec2 position = node->getPosition();
    if (const std::optional<Vec2>& percent = rule.getPercentPosition()) {
        position = Vec2(percent->x * parent.width, percent->y * parent.height);
    }
    const Size shown = scaledSize(node, size);
    const Vec2& anchor = node->getAnchorPoint();
    // An edge margin overrides the percent position on its axis, and left wins over right. For a
    // node shown 100 wide with anchor 0.5 in a parent 400 wide, a left margin of 20 gives x = 70;
    // a right margin of 30 alone gives 400 - 30 - 50 = 320.
    if (has(LayoutParameter::LEFT)) {
        position.x = margin.left + anchor.x * shown.width;
    } else if (has(LayoutParameter::RIGHT)) {
        position.x = parent.width - margin.right - (1.0f - anchor.x) * shown.width;
    }
    if (has(LayoutParameter::TOP)) {
        // The y axis points up, so the top margin is taken off the parent's height.
        position.y = parent.height - margin.top - (1.0f - anchor.y) * shown.height;
    } else if (has(LayoutParameter::BOTTOM)) {
        position.y = margin.bottom + anchor.y * shown.height;
    }
    node->setPosition(position);
}

void layoutChildren(Node* parent) {
    const Size& size = parent->getContentSize();
    for (Node* child : parent->getChildren()) {
        const LayoutParameter* rule = Helper::layoutParameterOf(child);
        if (rule && rule->hasRules()) applyRule(child, *rule, size);
        // This comes after the child's own rule, so grandchildren see its new size, and it also
        // runs for children without rules, whose descendants may have some.
        layoutChildren(child);
    }
}

}  // namespace

Widget* Helper::seekWidgetByName(Node* root, const std::string& name) {
    // The test accepts only nodes that pass the dynamic_cast, so the static_cast of a match holds;
    // a null result stays null.
    return static_cast<Widget*>(findDepthFirst(root, [&name](Node* node) {
        return node->getName() == name && dynamic_cast<Widget*>(node) != nullptr;
    }));
}

Widget* Helper::seekWidgetByTag(Node* root, int tag) {
    return static_cast<Widget*>(findDepthFirst(root, [tag](Node* node) {
        return node->getTag() == tag && dynamic_cast<Widget*>(node) != nullptr;
    }));
}

Node* Helper::seekNodeByName(Node* root, const std::string& name) {
    return findDepthFirst(root, [&name](Node* node) { return node->getName() == name; });
}

void Helper::doLayout(Node* root) {
    if (root) layoutChildren(root);
}

LayoutParameter* Helper::layoutParameterOf(const Node* node) {
    if (const auto* widget = dynamic_cast<const Widget*>(node)) {
        return widget->getLayoutParameter();
    }
    if (const auto* plain = dynamic_cast<const LayoutNode*>(node)) {
        return plain->getLayoutParameter();
    }
    if (const auto* sprite = dynamic_cast<const LayoutSprite*>(node)) {
        return sprite->getLayoutParameter();
    }
    return nullptr;
}

int Helper::actionTagOf(const Node* node) {
    if (const auto* widget = dynamic_cast<const Widget*>(node)) return widget->getActionTag();
    if (const auto* plain = dynamic_cast<const LayoutNode*>(node)) return plain->getActionTag();
    if (const auto* sprite = dynamic_cast<const LayoutSprite*>(node)) {
        return sprite->getActionTag();
    }
    return -1;
}

}  // namespace ui
}  // namespace engine
