/*
 * Converts design coordinates to world points. setupVisibleRect() stores the design size and picks
 * the view's scaling policy; after that each placement reads the director's visible area afresh,
 * works out the design offset and sends x and y through placeX() and placeY() separately. Setup
 * has to come first, or positions are reckoned from the 640x960 default.
 */
#include "depends/CMVisibleRect.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/core/Node.h"

using namespace engine;

namespace {

Size& designSize() {
    static Size size(640.0f, 960.0f);
    return size;
}

}  // namespace

void CMVisibleRect::setupVisibleRect(float designWidth, float designHeight) {
    if (designWidth <= 0.0f || designHeight <= 0.0f) {
        log("CMVisibleRect: design size %.0fx%.0f ignored", designWidth, designHeight);
        return;
    }
    // Stored before the view check, so the offset and centre use the new size even when no view
    // exists yet.
    designSize() = Size(designWidth, designHeight);
    GLView* view = Director::getInstance()->getOpenGLView();
    if (!view) {
        log("CMVisibleRect: no view yet, the design area is the whole screen");
        return;
    }
    const Size frame = view->getFrameSize();
    // Compares the two shapes by cross-multiplying, which avoids dividing by the frame size. For a
    // 640x960 design, a 1080x1920 frame gives 1228800 >= 1036800 and fixes the width; 1536x2048
    // gives 1310720 < 1474560 and fixes the height.
    const bool tallerThanDesign = frame.height * designWidth >= frame.width * designHeight;
    view->setDesignResolutionSize(
        designWidth, designHeight,
        tallerThanDesign ? ResolutionPolicy::FIXED_WIDTH : ResolutionPolicy::FIXED_HEIGHT);
}

Size CMVisibleRect::getDesignSize() {
    return designSize();
}

Rect CMVisibleRect::getVisibleRect() {
    Director* director = Director::getInstance();
    const Vec2 origin = director->getVisibleOrigin();
    const Size size = director->getVisibleSize();
    return Rect(origin.x, origin.y, size.width, size.height);
}

Vec2 CMVisibleRect::getDesignOffset() {
    const Rect visible = getVisibleRect();
    const Size& design = designSize();
    // Half the spare room on each axis: a visible area of 640x1136 at origin (0, 0) with a 640x960
    // design gives (0, 88).
    return Vec2(visible.origin.x + (visible.size.width - design.width) * 0.5f,
                visible.origin.y + (visible.size.height - design.height) * 0.5f);
}

Vec2 CMVisibleRect::getDesignCenter() {
    const Size& design = designSize();
    return getDesignOffset() + Vec2(design.width * 0.5f, design.height * 0.5f);
}

Vec2 CMVisibleRect::getPosition(float x, float y, int borderX, int borderY) {
    const Rect visible = getVisibleRect();
    const Vec2 offset = getDesignOffset();
    return Vec2(placeX(x, borderX, visible, offset.x), placeY(y, borderY, visible, offset.y));
}

void CMVisibleRect::setPosition(Node* node, float x, float y, int borderX, int borderY) {
    if (!node) {
        log("CMVisibleRect: setPosition without a node");
        return;
    }
    node->setPosition(getPosition(x, y, borderX, borderY));
}

void CMVisibleRect::setPosition(Node* node, const Vec2& point, int borderX, int borderY) {
    setPosition(node, point.x, point.y, borderX, borderY);
}

void CMVisibleRect::setPositionAdapted(Node* node, float x, float y, int borderX, int borderY) {
    setPosition(node, x, y, borderX, borderY);
}

float CMVisibleRect::placeX(float x, int border, const Rect& visible, float offsetX) {
    // Left wins if both edge bits are set. A bit for the other axis, such as kBorderTop, is logged
    // and x is then treated as a design coordinate.
    if (border & kBorderLeft) return visible.getMinX() + x;
    if (border & kBorderRight) return visible.getMaxX() - x;
    if (border & ~kBorderDesign) log("CMVisibleRect: border %d is not a horizontal one", border);
    return offsetX + x;
}

float CMVisibleRect::placeY(float y, int border, const Rect& visible, float offsetY) {
    if (border & kBorderBottom) return visible.getMinY() + y;
    if (border & kBorderTop) return visible.getMaxY() - y;
    if (border & ~kBorderDesign) log("CMVisibleRect: border %d is not a vertical one", border);
    return offsetY + y;
}
