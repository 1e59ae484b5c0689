#pragma once

#include "depends/component/scribble/ScribbleNode.h"

// A canvas that paints only on one colour of its pattern picture: where the pattern's pixel
// equals the pattern colour times that pixel's alpha, within 1/255 per channel (so the
// pattern's transparent pixels match any colour). Without a pattern it paints everywhere.
class ScribblePatternNode : public ScribbleNode {
public:
    static ScribblePatternNode* create(const engine::Size& size);

    using ScribbleNode::useTarget;
    // Paints this colour (straight alpha, 0..1).
    void useTarget(const engine::Color4F& color);
    // The pattern picture, centred on the canvas; what is painted already stays.
    void setPattern(const std::string& path);
    // The colour of the pattern to paint on (straight alpha, 0..1, as ScribbleUtil::getColor
    // reads it, divided by 255).
    void setPatternColor(const engine::Color4F& color);

protected:
    ScribblePatternNode() = default;
};
