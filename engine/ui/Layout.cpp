/*
 * Draws a panel's background and clips its children to its rectangle when asked. Each visit()
 * first runs a pending doLayout(), so the children are placed before they are drawn, then leaves
 * the traversal to Node::visit(), wrapped in a scissor pair when clipping is on. draw() paints the
 * solid colour first and the picture over it.
 */
#include "engine/ui/Layout.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/PictureDraw.h"

namespace engine {
namespace ui {

Layout::Layout() = default;

Layout* Layout::create() {
    return createAutoreleased<Layout>();
}

bool Layout::init() {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    return true;
}

void Layout::setBackGroundColor(const Color3B& color) {
    _backGroundColor = color;
    _colorType = BackGroundColorType::SOLID;
}

void Layout::setBackGroundImage(const std::string& path) {
    _backGroundImage.load(path, "Layout", getName());
}

void Layout::layoutIfNeeded() {
    if (!_doLayoutDirty) return;
    // Cleared before the call, so a requestDoLayout() made inside doLayout() stays pending for the
    // next visit.
    _doLayoutDirty = false;
    doLayout();
}

void Layout::visit(Renderer& renderer, const AffineTransform& parentToWorld, uint32_t parentFlags) {
    layoutIfNeeded();
    if (!isVisible() || !_clippingEnabled) {
        Node::visit(renderer, parentToWorld, parentFlags);
        return;
    }
    const AffineTransform toWorld =
        AffineTransform::concat(getNodeToParentTransform(), parentToWorld);
    const Size& size = getContentSize();
    const Rect clip = toWorld.applyToRect(Rect(0.0f, 0.0f, size.width, size.height));
    // This push needs its pop after the children, with the same global Z order; the early return
    // above pushes nothing.
    renderer.pushScissor(clip.origin.x, clip.origin.y, clip.size.width, clip.size.height,
                         getGlobalZOrder());
    Node::visit(renderer, parentToWorld, parentFlags);
    renderer.popScissor(getGlobalZOrder());
}

void Layout::draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint32_t) {
    const Size& size = getContentSize();
    const Rect area(0.0f, 0.0f, size.width, size.height);
    const uint8_t opacity = getDisplayedOpacity();
    if (_colorType == BackGroundColorType::SOLID) {
        // Both opacities are multiplied as int, so nothing wraps before the division: 128 under a
        // displayed 128 gives 16384 / 255 = 64.
        const Color4B color(_backGroundColor, uint8_t(_backGroundOpacity * opacity / 255));
        drawSolidRect(renderer, nodeToWorld, area, color, getGlobalZOrder());
    }
    if (Texture2D* picture = _backGroundImage.texture()) {
        PictureStyle style;
        style.color = Color4B(getDisplayedColor(), opacity);
        style.blend = defaultBlendFor(picture);
        style.globalZ = getGlobalZOrder();
        if (_backGroundScale9) {
            drawNineSlice(renderer, nodeToWorld, picture, area, _backGroundCapInsets, style);
        } else {
            drawPicture(renderer, nodeToWorld, picture, area, style);
        }
    }
}

}  // namespace ui
}  // namespace engine
