/*
 * Draws one of three pictures according to the widget's bright and highlighted state, with an
 * optional text child on top. The normal picture sets the content size, and each size change
 * re-centres the title. draw holds no state of its own: it asks getShownPicture and
 * getShownPictureScale, which both rest on getShownLook, so the picture and its scale agree.
 */
#include "engine/ui/Button.h"

#include "engine/ui/PictureDraw.h"
#include "engine/ui/Text.h"

namespace engine {
namespace ui {

Button::Button() = default;

Button* Button::create() {
    return createAutoreleased<Button>();
}

Button* Button::create(const std::string& normal, const std::string& pressed,
                       const std::string& disabled) {
    return createAutoreleased<Button>(normal, pressed, disabled);
}

bool Button::init() {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool Button::init(const std::string& normal, const std::string& pressed,
                  const std::string& disabled) {
    if (!init()) return false;
    loadTextures(normal, pressed, disabled);
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed,
                          const std::string& disabled) {
    loadTextureNormal(normal);
    loadTexturePressed(pressed);
    loadTextureDisabled(disabled);
}

void Button::loadTextureNormal(const std::string& path) {
    _normal.load(path, "Button", getName());
    // Only the normal picture sizes the button; if it does not load, the size stays as it was.
    if (_normal.isLoaded()) setContentSize(pictureSize(_normal.texture()));
}

void Button::loadTexturePressed(const std::string& path) {
    _pressed.load(path, "Button", getName());
}

void Button::loadTextureDisabled(const std::string& path) {
    _disabled.load(path, "Button", getName());
}

// Creates the title on first use, so the title setters work in any order and a button without text
// has no extra child.
Text* Button::ensureTitle() {
    if (!_title) {
        _title = Text::create();
        // Keeps the label from taking touches meant for the button.
        _title->setTouchEnabled(false);
        addChild(_title, 1);
        placeTitle();
    }
    return _title;
}

void Button::placeTitle() {
    // Size changes also arrive before any title exists, for instance from loadTextureNormal.
    if (!_title) return;
    const Size& size = getContentSize();
    _title->setPosition(size.width / 2.0f, size.height / 2.0f);
}

void Button::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    // Has to follow the base call, because placeTitle reads the new size back.
    placeTitle();
}

void Button::setTitleText(const std::string& text) {
    ensureTitle()->setString(text);
}

std::string Button::getTitleText() const {
    // The title getters do not create a title; without one they return an empty string, 0 or
    // white.
    return _title ? _title->getString() : std::string();
}

void Button::setTitleFontSize(float size) {
    ensureTitle()->setFontSize(size);
}

float Button::getTitleFontSize() const {
    return _title ? _title->getFontSize() : 0.0f;
}

void Button::setTitleFontName(const std::string& fontFile) {
    ensureTitle()->setFontName(fontFile);
}

void Button::setTitleColor(const Color3B& color) {
    ensureTitle()->setTextColor(Color4B(color, 255));
}

Color3B Button::getTitleColor() const {
    return _title ? Color3B(_title->getTextColor()) : Color3B::WHITE;
}

Button::Look Button::getShownLook() const {
    // Tested first, so a button that is not bright looks disabled even while highlighted.
    if (!isBright()) return Look::DISABLED;
    if (isHighlighted()) return Look::PRESSED;
    return Look::NORMAL;
}

// A look without its own picture falls back to the normal one, so the result is null only when
// that is missing too.
Texture2D* Button::getShownPicture() const {
    switch (getShownLook()) {
        case Look::DISABLED:
            return _disabled.isLoaded() ? _disabled.texture() : _normal.texture();
        case Look::PRESSED:
            return _pressed.isLoaded() ? _pressed.texture() : _normal.texture();
        case Look::NORMAL:
            break;
    }
    return _normal.texture();
}

float Button::getShownPictureScale() const {
    if (getShownLook() != Look::PRESSED) return 1.0f;
    // With the default zoom scale of 0.1, a pressed button that zooms is drawn at 1.1.
    const bool zooms = _pressedActionEnabled || !_pressed.isLoaded();
    return zooms ? 1.0f + _zoomScale : 1.0f;
}

void Button::draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint32_t) {
    Texture2D* picture = getShownPicture();
    if (!picture) return;
    const Size& size = getContentSize();
    const float scale = getShownPictureScale();
    const Size drawn = size * scale;
    // Grows the picture about the centre: a 100 x 40 button at scale 1.1 draws 110 x 44 from (-5,
    // -2). The content size and the title do not change.
    const Rect area((size.width - drawn.width) / 2.0f, (size.height - drawn.height) / 2.0f,
                    drawn.width, drawn.height);
    PictureStyle style;
    style.color = Color4B(getDisplayedColor(), getDisplayedOpacity());
    style.blend = defaultBlendFor(picture);
    style.globalZ = getGlobalZOrder();
    drawPicture(renderer, nodeToWorld, picture, area, style);
}

}  // namespace ui
}  // namespace engine
