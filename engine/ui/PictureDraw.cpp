/*
 * Turns a texture or a plain colour into quads in world space and hands them to the renderer. The
 * draw functions work out areas in node space and texture coordinates from 0 to 1, and makeQuad
 * joins the two through the node's transform. Vertex colours are fitted to the texture's alpha, so
 * the blend function in the style has to suit the same texture; defaultBlendFor picks one that
 * does. The functions keep no state between calls.
 */
#include "engine/ui/PictureDraw.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace ui {
namespace {

struct UvRect {
    float u0, v0, u1, v1;  // v0 at the top of the picture
};

Vertex makeVertex(const AffineTransform& toWorld, float x, float y, const Color4B& color, float u,
                  float v) {
    const Vec2 world = toWorld.apply(Vec2(x, y));
    Vertex vertex;
    vertex.x = world.x;
    vertex.y = world.y;
    vertex.r = color.r;
    vertex.g = color.g;
    vertex.b = color.b;
    vertex.a = color.a;
    vertex.u = u;
    vertex.v = v;
    return vertex;
}

// Node y grows upwards while v grows downwards, so the lower corners take v1 and the upper ones
// v0.
Quad makeQuad(const AffineTransform& toWorld, const Rect& area, const Color4B& color,
              const UvRect& uv) {
    Quad quad;
    quad.bl = makeVertex(toWorld, area.getMinX(), area.getMinY(), color, uv.u0, uv.v1);
    quad.br = makeVertex(toWorld, area.getMaxX(), area.getMinY(), color, uv.u1, uv.v1);
    quad.tl = makeVertex(toWorld, area.getMinX(), area.getMaxY(), color, uv.u0, uv.v0);
    quad.tr = makeVertex(toWorld, area.getMaxX(), area.getMaxY(), color, uv.u1, uv.v0);
    return quad;
}

// With premultiplied alpha the tint must carry the opacity in its colour channels too, otherwise a
// faded picture would stay too bright. Red 200 at alpha 128 becomes 200 * 128 / 255 = 100; alpha
// itself is unchanged.
Color4B vertexColor(const PictureStyle& style, bool premultiplied) {
    if (!premultiplied) return style.color;
    const auto scale = [&](uint8_t channel) {
        return static_cast<uint8_t>(channel * style.color.a / 255);
    };
    return Color4B(scale(style.color.r), scale(style.color.g), scale(style.color.b), style.color.a);
}

// Swapping the ends of a texture range mirrors the picture while the area it covers stays the
// same.
UvRect flipped(UvRect uv, const PictureStyle& style) {
    if (style.flipX) std::swap(uv.u0, uv.u1);
    if (style.flipY) std::swap(uv.v0, uv.v1);
    return uv;
}

}  // namespace

Texture2D* loadWidgetPicture(const std::string& path, const char* widgetKind,
                             const std::string& widgetName) {
    if (path.empty()) return nullptr;
    Texture2D* texture = TextureCache::getInstance().addImage(path);
    if (!texture) {
        engine::log("%s '%s': picture '%s' does not load, shown without it", widgetKind,
                    widgetName.c_str(), path.c_str());
    }
    return texture;
}

Size pictureSize(const Texture2D* texture) {
    if (!texture) return Size::ZERO;
    return Size(float(texture->getPixelsWide()), float(texture->getPixelsHigh()));
}

// Without a texture the result equals the default blend of PictureStyle.
BlendFunc defaultBlendFor(const Texture2D* texture) {
    if (texture && !texture->hasPremultipliedAlpha()) return BlendFunc::ALPHA_NON_PREMULTIPLIED;
    return BlendFunc::ALPHA_PREMULTIPLIED;
}

void drawPicture(Renderer& renderer, const AffineTransform& nodeToWorld, Texture2D* texture,
                 const Rect& area, const PictureStyle& style) {
    if (!texture) return;
    const Color4B color = vertexColor(style, texture->hasPremultipliedAlpha());
    const Quad quad = makeQuad(nodeToWorld, area, color, flipped({0, 0, 1, 1}, style));
    renderer.addQuads(&quad, 1, texture->getName(), style.blend, style.globalZ);
}

void drawNineSlice(Renderer& renderer, const AffineTransform& nodeToWorld, Texture2D* texture,
                   const Rect& area, const Rect& capInsets, const PictureStyle& style) {
    if (!texture) return;
    const Size size = pictureSize(texture);
    // The size divides the texture coordinates below, so an empty texture must stop here.
    if (size.width <= 0.0f || size.height <= 0.0f) return;
    Rect centre = capInsets;
    // Insets without width or height count as unset on both axes.
    if (centre.size.width <= 0.0f || centre.size.height <= 0.0f) {
        centre = Rect(size.width / 3.0f, size.height / 3.0f, size.width / 3.0f, size.height / 3.0f);
    }
    // Picture columns and rows (y measured from the top of the picture, as the insets are).
    const float px[4] = {0.0f, centre.getMinX(), centre.getMaxX(), size.width};
    const float py[4] = {0.0f, centre.getMinY(), centre.getMaxY(), size.height};
    // Where they land in the area: the corners keep their size unless the area is too small.
    const float left = px[1], right = size.width - px[2];
    const float top = py[1], bottom = size.height - py[2];
    // Caps of 10 and 10 in an area 100 wide keep their size, giving columns at 0, 10, 90 and 100.
    // In an area 10 wide the factor is 0.5 and they meet at 5, instead of overlapping. The small
    // minimum avoids a division by zero when both caps are empty.
    const float shrinkX = std::min(1.0f, area.size.width / std::max(left + right, 1e-3f));
    const float shrinkY = std::min(1.0f, area.size.height / std::max(top + bottom, 1e-3f));
    const float ax[4] = {area.getMinX(), area.getMinX() + left * shrinkX,
                         area.getMaxX() - right * shrinkX, area.getMaxX()};
    // Runs from the top edge down, to match the picture rows in py. A piece in a row therefore has
    // its lower edge at ay[row + 1].
    const float ay[4] = {area.getMaxY(), area.getMaxY() - top * shrinkY,
                         area.getMinY() + bottom * shrinkY, area.getMinY()};
    const Color4B color = vertexColor(style, texture->hasPremultipliedAlpha());
    Quad quads[9];
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect piece(ax[column], ay[row + 1], ax[column + 1] - ax[column],
                             ay[row] - ay[row + 1]);
            const UvRect uv{px[column] / size.width, py[row] / size.height,
                            px[column + 1] / size.width, py[row + 1] / size.height};
            quads[row * 3 + column] = makeQuad(nodeToWorld, piece, color, flipped(uv, style));
        }
    }
    renderer.addQuads(quads, 9, texture->getName(), style.blend, style.globalZ);
}

void drawSolidRect(Renderer& renderer, const AffineTransform& nodeToWorld, const Rect& area,
                   const Color4B& color, float globalZ) {
    PictureStyle style;
    style.color = color;
    // The colour is premultiplied here to match the blend below: (80, 80, 80) at alpha 150 goes
    // out as (47, 47, 47). No picture is sampled, so the texture coordinates are all zero.
    const Quad quad = makeQuad(nodeToWorld, area, vertexColor(style, true), {0, 0, 0, 0});
    renderer.addQuads(&quad, 1, 0, BlendFunc::ALPHA_PREMULTIPLIED, globalZ);
}

}  // namespace ui
}  // namespace engine
