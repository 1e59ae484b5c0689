#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/ui/LayoutData.h"

namespace engine {
namespace ui {

// Makes the node tree of a parsed layout file. `source` names the file in log lines.
Node* buildLayoutTree(const layout::LayoutDocument& document, const std::string& source);

}  // namespace ui
}  // namespace engine
