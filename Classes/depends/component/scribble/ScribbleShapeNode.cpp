/*
 * Hands a shape picture or a plain target colour to the inherited painter, which exists once
 * initialisation has succeeded.
 */
#include "depends/component/scribble/ScribbleShapeNode.h"

#include <new>

ScribbleShapeNode* ScribbleShapeNode::create(const engine::Size& size) {
    return startCanvas(new (std::nothrow) ScribbleShapeNode(), size);
}

void ScribbleShapeNode::setShape(const std::string& path) {
    getScribble()->setShape(path);
}

void ScribbleShapeNode::useTargetColor(const engine::Color4F& color) {
    getScribble()->useTarget(color);
}
