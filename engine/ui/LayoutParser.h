#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/LayoutData.h"

namespace engine {
namespace layout {

// Deepest node nesting a layout file may have; deeper children are dropped (logged).
constexpr int kMaxNodeDepth = 64;

// Reads the text of a layout file into plain values. `source` names the file in log lines.
// Text that is not JSON, or has no root node object, gives nothing and one log line. Anything
// smaller that is wrong (a field of the wrong shape, an unknown type, ease or property, a
// timeline for a node that does not exist) is logged and left out; the rest is kept.
std::optional<LayoutDocument> parseLayout(std::string_view text, const std::string& source);

}  // namespace layout
}  // namespace engine
