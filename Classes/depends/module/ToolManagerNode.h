#pragma once

#include "engine/core/Node.h"

class ToolManager;

// The tool runtime's place in a scene: takes the touches that reach it for the registered
// tools, cancels the touch in progress when it leaves the stage, and makes the runtime forget
// the scene's tools and callbacks when it is cleaned up or freed.
class ToolManagerNode : public engine::Node {
public:
    static ToolManagerNode* create(ToolManager* manager);
    bool init(ToolManager* manager);
    ~ToolManagerNode() override;

    // The runtime moved elsewhere: this node no longer speaks for it.
    void detachFromManager() { _manager = nullptr; }

    void onExit() override;
    void cleanup() override;

private:
    ToolManager* _manager = nullptr;
};
