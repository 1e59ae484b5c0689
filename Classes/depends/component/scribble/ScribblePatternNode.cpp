#include "depends/component/scribble/ScribblePatternNode.h"

#include <new>

ScribblePatternNode* ScribblePatternNode::create(const engine::Size& size) {
    auto* node = new (std::nothrow) ScribblePatternNode();
    if (node && node->initWithSize(size)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

void ScribblePatternNode::useTarget(const engine::Color4F& color) {
    getScribble()->useTarget(color);
}

void ScribblePatternNode::setPattern(const std::string& path) {
    getScribble()->setPattern(path);
}

void ScribblePatternNode::setPatternColor(const engine::Color4F& color) {
    getScribble()->setPatternColor(color);
}
