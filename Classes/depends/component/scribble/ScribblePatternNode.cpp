/*
 * Passes the colour target, the pattern and its colour to the painter that the base class makes
 * during initialisation, so a canvas must come from create first.
 */
#include "depends/component/scribble/ScribblePatternNode.h"

#include <new>

ScribblePatternNode* ScribblePatternNode::create(const engine::Size& size) {
    return startCanvas(new (std::nothrow) ScribblePatternNode(), size);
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
