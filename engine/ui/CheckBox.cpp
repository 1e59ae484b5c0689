/*
 * Keeps a selected flag and draws up to two pictures for it, a background with a cross over it.
 * releaseUpEvent flips the flag and tells the listener, while setSelected just stores it. The
 * getShown methods choose the pictures from the flag and the widget's bright and highlighted state
 * at draw time, so a state change needs no further update here.
 */
#include "engine/ui/CheckBox.h"

#include "engine/ui/PictureDraw.h"

namespace engine {
namespace ui {

CheckBox::CheckBox() = default;

CheckBox* CheckBox::create() {
    return createAutoreleased<CheckBox>();
}

CheckBox* CheckBox::create(const std::string& background, const std::string& cross) {
    CheckBox* box = create();
    if (box) box->loadTextures(background, "", cross, "", "");
    return box;
}

bool CheckBox::init() {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    return true;
}

void CheckBox::loadTextures(const std::string& background, const std::string& backgroundSelected,
                            const std::string& cross, const std::string& backgroundDisabled,
                            const std::string& crossDisabled) {
    // The background is loaded before the cross, because the cross sets the size only when no
    // background is there.
    loadTextureBackGround(background);
    loadTextureBackGroundSelected(backgroundSelected);
    loadTextureFrontCross(cross);
    loadTextureBackGroundDisabled(backgroundDisabled);
    loadTextureFrontCrossDisabled(crossDisabled);
}

void CheckBox::loadTextureBackGround(const std::string& path) {
    _background.load(path, "CheckBox", getName());
    // Takes over the size even if a cross had set it earlier.
    if (_background.isLoaded()) setContentSize(pictureSize(_background.texture()));
}

void CheckBox::loadTextureBackGroundSelected(const std::string& path) {
    _backgroundSelected.load(path, "CheckBox", getName());
}

void CheckBox::loadTextureFrontCross(const std::string& path) {
    _cross.load(path, "CheckBox", getName());
    // A box made of a cross alone still gets a size from it.
    if (_cross.isLoaded() && !_background.isLoaded()) {
        setContentSize(pictureSize(_cross.texture()));
    }
}

void CheckBox::loadTextureBackGroundDisabled(const std::string& path) {
    _backgroundDisabled.load(path, "CheckBox", getName());
}

void CheckBox::loadTextureFrontCrossDisabled(const std::string& path) {
    _crossDisabled.load(path, "CheckBox", getName());
}

void CheckBox::releaseUpEvent() {
    // The base call or the listener may release the last outside reference to this box, and
    // members are used after both.
    RefPtr<CheckBox> keepAlive(this);
    // Runs before the flip, so code called from it still reads the old isSelected().
    Widget::releaseUpEvent();
    _selected = !_selected;
    if (_eventCallback) {
        const EventCallback callback = _eventCallback;  // it may replace itself
        callback(this, _selected ? EventType::SELECTED : EventType::UNSELECTED);
    }
}

Texture2D* CheckBox::getShownBackground() const {
    // When not bright, a missing disabled picture leads to the plain background; the selected one
    // is used only while bright and highlighted.
    if (!isBright() && _backgroundDisabled.isLoaded()) return _backgroundDisabled.texture();
    if (isBright() && isHighlighted() && _backgroundSelected.isLoaded()) {
        return _backgroundSelected.texture();
    }
    return _background.texture();
}

Texture2D* CheckBox::getShownCross() const {
    // Unselected hides the cross in every state; pressing does not preview it.
    if (!_selected) return nullptr;
    if (!isBright() && _crossDisabled.isLoaded()) return _crossDisabled.texture();
    return _cross.texture();
}

void CheckBox::draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint32_t) {
    const Size& size = getContentSize();
    PictureStyle style;
    style.color = Color4B(getDisplayedColor(), getDisplayedOpacity());
    style.globalZ = getGlobalZOrder();
    // The list order is the drawing order, so the cross lands on top.
    for (Texture2D* picture : {getShownBackground(), getShownCross()}) {
        if (!picture) continue;
        // Each picture is centred at its own size, as a cross is often smaller than its box.
        const Size drawn = pictureSize(picture);
        // A 24 x 24 cross in a 40 x 40 box starts at (8, 8). A picture larger than the box gets a
        // negative offset and overhangs evenly.
        const Rect area((size.width - drawn.width) / 2.0f, (size.height - drawn.height) / 2.0f,
                        drawn.width, drawn.height);
        // Chosen for each picture, as the two may need different blending.
        style.blend = defaultBlendFor(picture);
        drawPicture(renderer, nodeToWorld, picture, area, style);
    }
}

}  // namespace ui
}  // namespace engine
