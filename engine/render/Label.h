#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/TextRasterizer.h"

namespace engine {

class FontFace;

// Text drawn with FreeType into a texture of its own, redrawn when the text or its style
// changes. The font is any TTF (a file name found through FileUtils or an absolute path); ""
// means DejaVu Sans. The content size is the text's size, or the box set with setDimensions
// (width 0: no wrapping; height 0: as tall as the lines). The text colour is baked into the
// texture; the node colour and opacity tint it further.
class Label : public Sprite {
public:
    static Label* create();
    // Null (and a log line) when the font cannot be read.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile,
                                float fontSize, const Size& dimensions = Size(0, 0),
                                TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    // The system font is DejaVu Sans whatever the name.
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName,
                                       float fontSize, const Size& dimensions = Size(0, 0),
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);

    bool initWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                     const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment);

    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    // False (label unchanged) when the font cannot be read.
    bool setFont(const std::string& fontFile, float fontSize);
    const std::string& getFontFile() const { return _fontFile; }
    float getFontSize() const { return _fontSize; }
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return _style.color; }
    void setAlignment(TextHAlignment hAlignment);
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    void setHorizontalAlignment(TextHAlignment hAlignment) { setAlignment(hAlignment); }
    void setVerticalAlignment(TextVAlignment vAlignment);
    TextHAlignment getHorizontalAlignment() const { return _style.hAlignment; }
    TextVAlignment getVerticalAlignment() const { return _style.vAlignment; }
    void setDimensions(float width, float height);
    void setWidth(float width) { setDimensions(width, _dimensions.height); }
    void setMaxLineWidth(float width) { setWidth(width); }
    const Size& getDimensions() const { return _dimensions; }
    int getLineCount() const { return _lineCount; }
    float getLineHeight() const;

protected:
    Label() = default;

private:
    void updateTexture();

    std::string _text;
    std::string _fontFile;
    float _fontSize = 0;
    std::shared_ptr<FontFace> _face;
    TextStyle _style;
    Size _dimensions;
    int _lineCount = 0;
};

}  // namespace engine
