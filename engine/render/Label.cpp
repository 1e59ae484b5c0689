/*
 * Turns a string and its style into a texture that the Sprite base class shows. The setters store
 * their value and then call updateTexture, which rasterizes the whole text again and swaps the
 * texture. The font face is the one thing that must exist first: setFont loads it, and initWithTTF
 * calls setFont last so that the first drawing already sees the text, box and alignment.
 */
#include "engine/render/Label.h"

#include <cmath>
#include <new>

#include "engine/base/Log.h"
#include "engine/render/FontFace.h"
#include "engine/render/Texture2D.h"

namespace engine {

Label* Label::create() {
    return createWithTTF("", "", 24.0f);
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment,
                            TextVAlignment vAlignment) {
    Label* label = new (std::nothrow) Label();
    if (label && label->initWithTTF(text, fontFile, fontSize, dimensions, hAlignment, vAlignment)) {
        label->autorelease();
        return label;
    }
    // A label that failed to initialise was not handed to autorelease, so it is deleted directly;
    // deleting null is harmless.
    delete label;
    return nullptr;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& /*fontName*/,
                                   float fontSize, const Size& dimensions,
                                   TextHAlignment hAlignment, TextVAlignment vAlignment) {
    return createWithTTF(text, "", fontSize, dimensions, hAlignment, vAlignment);
}

bool Label::initWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                        const Size& dimensions, TextHAlignment hAlignment,
                        TextVAlignment vAlignment) {
    if (!Sprite::init()) return false;
    _text = text;
    _dimensions = dimensions;
    _style.hAlignment = hAlignment;
    _style.vAlignment = vAlignment;
    if (!setFont(fontFile, fontSize)) return false;
    return true;
}

bool Label::setFont(const std::string& fontFile, float fontSize) {
    // The face is loaded at a whole size, so 23.5 asks for 24, while getFontSize still returns
    // 23.5. Members change only once the face is there, which keeps the old font usable after a
    // failure.
    auto face = FontFace::get(fontFile, static_cast<int>(std::lround(fontSize)));
    if (!face) return false;
    _face = std::move(face);
    _fontFile = fontFile;
    _fontSize = fontSize;
    updateTexture();
    return true;
}

void Label::setString(const std::string& text) {
    // Setting the same text again costs no rasterizing or new texture.
    if (text == _text) return;
    _text = text;
    updateTexture();
}

void Label::setTextColor(const Color4B& color) {
    if (color == _style.color) return;
    _style.color = color;
    updateTexture();
}

void Label::setAlignment(TextHAlignment hAlignment) {
    setAlignment(hAlignment, _style.vAlignment);
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    _style.hAlignment = hAlignment;
    _style.vAlignment = vAlignment;
    updateTexture();
}

void Label::setVerticalAlignment(TextVAlignment vAlignment) {
    setAlignment(_style.hAlignment, vAlignment);
}

void Label::setDimensions(float width, float height) {
    // Negative sizes become 0, which stands for no limit in that direction.
    _dimensions = Size(std::max(width, 0.0f), std::max(height, 0.0f));
    updateTexture();
}

float Label::getLineHeight() const {
    return _face ? static_cast<float>(_face->lineHeight()) : 0;
}

void Label::updateTexture() {
    // Without a face the values are just kept; the next successful setFont draws with them.
    if (!_face) return;
    _style.maxWidth = static_cast<int>(std::lround(_dimensions.width));
    _style.boxHeight = static_cast<int>(std::lround(_dimensions.height));
    const TextBitmap bitmap = rasterizeText(*_face, _text, _style);
    // Empty text counts as 0 lines whatever the rasterizer reports.
    _lineCount = _text.empty() ? 0 : bitmap.lineCount;
    Texture2D* texture = nullptr;
    if (!_text.empty() && bitmap.width > 0 && bitmap.height > 0) {
        texture = Texture2D::createWithData(bitmap.pixels.data(), PixelFormat::RGBA8888,
                                            bitmap.width, bitmap.height, true);
    }
    setTexture(texture);
    // With no texture to take a size from, the content size becomes the requested box, which is
    // 0x0 when none was set.
    if (!texture) setContentSize(_dimensions);
}

}  // namespace engine
