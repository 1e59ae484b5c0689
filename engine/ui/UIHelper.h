#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/ui/LayoutParameter.h"

namespace engine {
namespace ui {

class Widget;

class Helper {
public:
    // The first widget of that name or tag in the whole tree, the root included, depth first
    // in child order; plain nodes are searched through but never returned. Null when none.
    static Widget* seekWidgetByName(Node* root, const std::string& name);
    static Widget* seekWidgetByTag(Node* root, int tag);
    // The same for any node.
    static Node* seekNodeByName(Node* root, const std::string& name);

    // Places every node below the root again for the root's current size, from the layout
    // rules of the nodes (percent positions and sizes, edge margins); parents before children.
    static void doLayout(Node* root);

    // The layout rule and timeline key of a node read from a layout file (a widget, a plain
    // layout node or a layout sprite); null and -1 for other nodes.
    static LayoutParameter* layoutParameterOf(const Node* node);
    static int actionTagOf(const Node* node);
};

}  // namespace ui
}  // namespace engine
