/*
 * Shows one picture over the widget's whole area, either stretched plainly or in nine slices.
 * Loading a picture and changing either size option all go through adaptSize, which decides
 * whether the widget takes the picture's size.
 */
#include "engine/ui/ImageView.h"

#include "engine/ui/PictureDraw.h"

namespace engine {
namespace ui {

ImageView::ImageView() = default;

ImageView* ImageView::create() {
    return createAutoreleased<ImageView>();
}

ImageView* ImageView::create(const std::string& path) {
    ImageView* view = create();
    if (view) view->loadTexture(path);
    return view;
}

bool ImageView::init() {
    return Widget::init();
}

void ImageView::loadTexture(const std::string& path) {
    _picture.load(path, "ImageView", getName());
    adaptSize();
}

void ImageView::setScale9Enabled(bool enabled) {
    _scale9 = enabled;
    adaptSize();
}

void ImageView::ignoreContentAdaptWithSize(bool ignore) {
    _adaptToPicture = ignore;
    adaptSize();
}

// Does nothing without a picture, with nine-slice on or with adapting off, so the current size
// stays. Switching nine-slice off while adapting is on replaces a size set by hand with the
// picture's.
void ImageView::adaptSize() {
    if (_picture.isLoaded() && _adaptToPicture && !_scale9) {
        setContentSize(pictureSize(_picture.texture()));
    }
}

void ImageView::draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint32_t) {
    Texture2D* picture = _picture.texture();
    if (!picture) return;
    const Size& size = getContentSize();
    const Rect area(0.0f, 0.0f, size.width, size.height);
    PictureStyle style;
    style.color = Color4B(getDisplayedColor(), getDisplayedOpacity());
    // A blend set by the caller outlives picture changes; otherwise it is picked anew for the
    // current picture.
    style.blend = _blendSet ? _blend : defaultBlendFor(picture);
    style.flipX = _flipX;
    style.flipY = _flipY;
    style.globalZ = getGlobalZOrder();
    if (_scale9) {
        drawNineSlice(renderer, nodeToWorld, picture, area, _capInsets, style);
    } else {
        drawPicture(renderer, nodeToWorld, picture, area, style);
    }
}

}  // namespace ui
}  // namespace engine
