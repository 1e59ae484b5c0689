#pragma once

#include <string>

#include "engine/math/AffineTransform.h"
#include "engine/math/BlendFunc.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

class Renderer;
class Texture2D;

namespace ui {

// The texture of a widget's picture through the texture cache; null (with a log line naming
// the widget) when the picture does not load. An empty path is no picture and logs nothing.
Texture2D* loadWidgetPicture(const std::string& path, const char* widgetKind,
                             const std::string& widgetName);

// The size of a texture in points.
Size pictureSize(const Texture2D* texture);

struct PictureStyle {
    Color4B color = Color4B::WHITE;  // tint and opacity
    BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED;
    bool flipX = false;
    bool flipY = false;
    float globalZ = 0.0f;
};

// The blend function that suits a texture's alpha.
BlendFunc defaultBlendFor(const Texture2D* texture);

// Draws the whole texture stretched over `area` (node space).
void drawPicture(Renderer& renderer, const AffineTransform& nodeToWorld, Texture2D* texture,
                 const Rect& area, const PictureStyle& style);

// Draws the texture as nine slices: the corners keep their size, the edges stretch along,
// the centre both ways. `capInsets` is the centre in texture points; an empty one means the
// middle third.
void drawNineSlice(Renderer& renderer, const AffineTransform& nodeToWorld, Texture2D* texture,
                   const Rect& area, const Rect& capInsets, const PictureStyle& style);

// A plain coloured rectangle.
void drawSolidRect(Renderer& renderer, const AffineTransform& nodeToWorld, const Rect& area,
                   const Color4B& color, float globalZ);

}  // namespace ui
}  // namespace engine
