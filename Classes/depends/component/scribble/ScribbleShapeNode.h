#pragma once

#include "depends/component/scribble/ScribbleNode.h"

// A canvas that paints only inside the opaque part (alpha of at least one half) of its shape
// picture. Without a shape it paints everywhere.
class ScribbleShapeNode : public ScribbleNode {
public:
    static ScribbleShapeNode* create(const engine::Size& size);

    // The shape picture, centred on the canvas.
    void setShape(const std::string& path);
    // Paints this colour (straight alpha, 0..1); useTarget gives a picture instead.
    void useTargetColor(const engine::Color4F& color);

protected:
    ScribbleShapeNode() = default;
};
