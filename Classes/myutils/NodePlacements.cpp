/*
 * Copies the placement of each listed node on construction and writes it back on restore().
 */
#include "myutils/NodePlacements.h"

NodePlacements::NodePlacements(const std::vector<engine::Node*>& nodes) {
    _placements.reserve(nodes.size());
    for (engine::Node* node : nodes) {
        // The node pointer is stored bare and takes no ownership, so the nodes must outlive the
        // call to restore().
        _placements.push_back({node, node->getScaleX(), node->getScaleY(),
                               node->isIgnoreAnchorPointForPosition(), node->getPosition(),
                               node->getAnchorPoint()});
    }
}

void NodePlacements::restore() const {
    for (const Placement& p : _placements) {
        p.node->setScaleX(p.scaleX);
        p.node->setScaleY(p.scaleY);
        p.node->setIgnoreAnchorPointForPosition(p.ignoresAnchor);
        p.node->setPosition(p.position);
        p.node->setAnchorPoint(p.anchor);
    }
}
