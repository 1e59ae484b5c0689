#pragma once

#include <memory>
#include <string>

#include "depends/component/scribble/Scribble.h"
#include "engine/core/Node.h"

namespace engine {
class RenderTexture;
}

// A painting canvas: a node of its size showing its own render texture, which its painter
// (getScribble) paints into. Points given to paint() are world points; the canvas's pixel
// (0, 0) is the node's bottom-left corner, one pixel per point of the node's own space.
class ScribbleNode : public engine::Node {
public:
    // Null when the size is under one pixel or the render texture cannot be made.
    static ScribbleNode* create(const engine::Size& size);
    ~ScribbleNode() override;

    virtual bool initWithSize(const engine::Size& size);

    engine::RenderTexture* getCanvas() const { return _canvas; }
    Scribble* getScribble() const { return _scribble.get(); }

    // Forwarded to the painter (see Scribble).
    void useBrush(const std::string& path, Scribble::BrushType type, float scale = 1.0f);
    void useBrush(Scribble::BrushType type);
    void useTarget(const std::string& path);
    void useTarget(engine::Sprite* sprite);
    void setBrushSolid(bool solid, float rate);
    void setBrushAlphaTestValue(float value);
    void setAntiAliasingBrush(bool on);

    // Smooth (linear) sampling of the canvas where it is shown; canvases start with nearest.
    void antiAliasing();

    // One dab at a world point; dabs along a stroke between two world points (see
    // Scribble::dabsBetween). Return how many dabs were laid.
    int paint(const engine::Vec2& worldPoint);
    int paint(const engine::Vec2& from, const engine::Vec2& to);

    // Clears the canvas to transparent and shows it at full opacity, untinted.
    void resetCanvas();

protected:
    ScribbleNode() = default;

    // The kinds' factories: initialises a freshly made canvas of any kind and hands it to
    // reference counting, or deletes it and gives null when it does not start.
    template <typename Canvas>
    static Canvas* startCanvas(Canvas* made, const engine::Size& size) {
        if (made && made->initWithSize(size)) {
            made->autorelease();
            return made;
        }
        delete made;
        return nullptr;
    }

private:
    int paintAt(const std::vector<engine::Vec2>& canvasPoints);

    engine::RenderTexture* _canvas = nullptr;  // retained, also a child
    std::unique_ptr<Scribble> _scribble;
};
