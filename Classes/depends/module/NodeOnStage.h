#pragma once

#include "engine/core/Node.h"
#include "engine/math/Vec2.h"

// Whether a finger can reach a node: on its content rectangle, and drawn on stage.
namespace node_on_stage {

// The world point falls on the node's content rectangle (edges included).
bool contains(const engine::Node* node, const engine::Vec2& world);
// The node and all its ancestors are visible, and it is on stage.
bool isShown(const engine::Node* node);

}  // namespace node_on_stage
