/*
 * Shows a string through one child Label and keeps the widget exactly as large as that label. The
 * setters hand a change to the label, and those that can alter its extent end in fitToLabel, which
 * copies the size back and recentres the label. The label is created in init, so the setters and
 * getString may be used only after init has succeeded.
 */
#include "engine/ui/Text.h"

#include "engine/base/Log.h"
#include "engine/render/Label.h"

namespace engine {
namespace ui {

Text::Text() = default;

Text* Text::create() {
    return createAutoreleased<Text>();
}

Text* Text::create(const std::string& text, const std::string& fontFile, float fontSize) {
    return createAutoreleased<Text>(text, fontFile, fontSize);
}

bool Text::init() {
    return init("", "", kDefaultFontSize);
}

bool Text::init(const std::string& text, const std::string& fontFile, float fontSize) {
    if (!Widget::init()) return false;
    _fontSize = fontSize;
    _label = Label::createWithTTF(text, fontFile, fontSize);
    if (_label) {
        _fontFile = fontFile;
    } else {
        engine::log("Text: font '%s' cannot be read, DejaVu Sans used", fontFile.c_str());
        // _fontFile stays empty on this path, so a later setFontSize asks for the fallback font
        // again and not for the unreadable file.
        _label = Label::createWithTTF(text, "", fontSize);
    }
    if (!_label) return false;
    _label->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    addChild(_label);
    fitToLabel();
    return true;
}

// The label's anchor is its middle, so a 120 by 30 label is placed at (60, 15) to cover the widget
// from (0, 0).
void Text::fitToLabel() {
    const Size size = _label->getContentSize();
    Widget::setContentSize(size);
    _label->setPosition(size.width / 2.0f, size.height / 2.0f);
}

void Text::setString(const std::string& text) {
    _label->setString(text);
    fitToLabel();
}

const std::string& Text::getString() const {
    return _label->getString();
}

void Text::setFontSize(float size) {
    // The size is recorded only when the label accepts it, so later font changes keep using the
    // last size that worked.
    if (_label->setFont(_fontFile, size)) _fontSize = size;
    fitToLabel();
}

void Text::setFontName(const std::string& fontFile) {
    if (_label->setFont(fontFile, _fontSize)) {
        _fontFile = fontFile;
    } else {
        engine::log("Text '%s': font '%s' cannot be read, kept '%s'", getName().c_str(),
                    fontFile.c_str(), _fontFile.c_str());
    }
    fitToLabel();
}

void Text::setTextColor(const Color4B& color) {
    _textColor = color;
    _label->setTextColor(color);
}

void Text::setTextHorizontalAlignment(TextHAlignment alignment) {
    _hAlignment = alignment;
    // The label takes both alignments together, so the stored vertical one is passed along
    // unchanged.
    _label->setAlignment(_hAlignment, _vAlignment);
}

void Text::setTextVerticalAlignment(TextVAlignment alignment) {
    _vAlignment = alignment;
    _label->setAlignment(_hAlignment, _vAlignment);
}

void Text::setTextAreaSize(const Size& size) {
    _areaSize = size;
    _label->setDimensions(size.width, size.height);
    fitToLabel();
}

}  // namespace ui
}  // namespace engine
