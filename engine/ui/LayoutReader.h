#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/ui/ActionTimeline.h"

namespace engine {
namespace ui {

// Loads layout files (one JSON schema, whatever the extension: ".csb" or ".json"; see
// docs/layout-format.md). The root is a plain node with widgets below.
//
// Bad input never stops a load: a missing file or malformed JSON gives null and one log
// line naming the file; an unknown node type becomes a plain node, and a picture that does not
// load leaves its widget without it (both logged).
class LayoutReader {
public:
    // A new (autoreleased) node tree, or null.
    static Node* createNode(const std::string& path);
    // The file's timeline (autoreleased; empty when the file has none), or null when the file
    // is missing or malformed. Run it on the root: root->runAction(timeline).
    static ActionTimeline* createTimeline(const std::string& path);

    // The same from text in memory; `source` names it in log lines.
    static Node* createNodeFromText(const std::string& text, const std::string& source);
    static ActionTimeline* createTimelineFromText(const std::string& text,
                                                  const std::string& source);

    // Sizes the root to `visibleSize` and lays every node below it out again (percent
    // positions and sizes, edge margins).
    static void doLayout(Node* root, const Size& visibleSize);
};

}  // namespace ui
}  // namespace engine
