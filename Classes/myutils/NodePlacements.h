#pragma once

#include <vector>

#include "engine/core/Node.h"

// What a capture changes on the nodes it draws (scale, anchor flag, position, anchor point),
// remembered so that every node can be given back as it was.
class NodePlacements {
public:
    explicit NodePlacements(const std::vector<engine::Node*>& nodes);
    void restore() const;

private:
    struct Placement {
        engine::Node* node;
        float scaleX;
        float scaleY;
        bool ignoresAnchor;
        engine::Vec2 position;
        engine::Vec2 anchor;
    };
    std::vector<Placement> _placements;
};
