/*
 * Creates plain layout nodes and gives each a LayoutParameter without rules once Node::init() has
 * succeeded.
 */
#include "engine/ui/LayoutNode.h"

namespace engine {
namespace ui {

LayoutNode::LayoutNode() = default;

LayoutNode* LayoutNode::create() {
    return createAutoreleased<LayoutNode>();
}

bool LayoutNode::init() {
    if (!Node::init()) return false;
    _layoutParameter = LayoutParameter::create();
    return true;
}

}  // namespace ui
}  // namespace engine
