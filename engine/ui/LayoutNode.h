#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/ui/LayoutParameter.h"

namespace engine {
namespace ui {

// A plain node read from a layout file (a group, or the root of the file or of a file it
// embeds). It is no widget: widget searches pass through it. It keeps what laying the file
// out again and its timeline need: the layout rule and the timeline key.
class LayoutNode : public Node {
public:
    LayoutNode();
    static LayoutNode* create();
    bool init() override;

    void setLayoutParameter(LayoutParameter* parameter) { _layoutParameter = parameter; }
    LayoutParameter* getLayoutParameter() const { return _layoutParameter.get(); }
    void setActionTag(int tag) { _actionTag = tag; }
    int getActionTag() const { return _actionTag; }
    // The root of an embedded layout file: its nodes belong to that file's timeline.
    void setEmbeddedFileRoot(bool embedded) { _embeddedFileRoot = embedded; }
    bool isEmbeddedFileRoot() const { return _embeddedFileRoot; }

private:
    RefPtr<LayoutParameter> _layoutParameter;
    int _actionTag = -1;
    bool _embeddedFileRoot = false;
};

}  // namespace ui
}  // namespace engine
