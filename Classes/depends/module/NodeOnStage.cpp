/*
 * Tests a node for touch by mapping a world point into its own space and by walking up its
 * parents.
 */
#include "depends/module/NodeOnStage.h"

namespace node_on_stage {

bool contains(const engine::Node* node, const engine::Vec2& world) {
    const engine::Vec2 local = node->convertToNodeSpace(world);
    const engine::Size size = node->getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

bool isShown(const engine::Node* node) {
    // Neither function checks for null here, so callers must pass a node.
    if (!node->isRunning()) return false;
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

}  // namespace node_on_stage
