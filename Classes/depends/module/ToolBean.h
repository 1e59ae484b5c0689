#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"

// What a tool hands its logic: the model it works on and the cells of its tool-table row
// that logics read. The model is held with a reference.
struct ToolBean {
    engine::RefPtr<engine::Node> model;
    std::string boneName;    // slot or bone (or a brace list of them) the logic works on
    std::string brushPath;   // brush picture of the painting logics
    std::string targetPath;  // the makeup item type: its item folder under "content/makeup"
    std::string particle;    // particle file shown at the action point while down
    std::string soundLoop;   // played looped while down
    std::string soundClick;  // played once on a tap
};
