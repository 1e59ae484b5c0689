#pragma once

#include "engine/core/Node.h"

namespace engine {

// The root of what the director shows; its content size is the design size.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
};

}  // namespace engine
