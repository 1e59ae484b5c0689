#include "depends/component/scribble/ScribbleShapeNode.h"

#include <new>

ScribbleShapeNode* ScribbleShapeNode::create(const engine::Size& size) {
    auto* node = new (std::nothrow) ScribbleShapeNode();
    if (node && node->initWithSize(size)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

void ScribbleShapeNode::setShape(const std::string& path) {
    getScribble()->setShape(path);
}

void ScribbleShapeNode::useTargetColor(const engine::Color4F& color) {
    getScribble()->useTarget(color);
}
