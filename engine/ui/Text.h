#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/Widget.h"

namespace engine {

class Label;

namespace ui {

// A text as a widget, drawn by an engine Label. Its size is the text's size, or the text
// area when one is set (the text wraps to its width and aligns inside it).
class Text : public Widget {
public:
    Text();
    static constexpr float kDefaultFontSize = 20.0f;

    static Text* create();
    // The font is a TTF found through the search paths; "" is DejaVu Sans.
    static Text* create(const std::string& text, const std::string& fontFile, float fontSize);
    bool init() override;
    bool init(const std::string& text, const std::string& fontFile, float fontSize);

    void setString(const std::string& text);
    const std::string& getString() const;
    void setFontSize(float size);
    float getFontSize() const { return _fontSize; }
    // A font that cannot be read keeps the one in use (logged).
    void setFontName(const std::string& fontFile);
    const std::string& getFontName() const { return _fontFile; }
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return _textColor; }
    void setTextHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getTextHorizontalAlignment() const { return _hAlignment; }
    void setTextVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getTextVerticalAlignment() const { return _vAlignment; }
    void setTextAreaSize(const Size& size);
    const Size& getTextAreaSize() const { return _areaSize; }

    Label* getVirtualRenderer() const { return _label; }

private:
    void fitToLabel();

    Label* _label = nullptr;  // a child
    std::string _fontFile;
    float _fontSize = kDefaultFontSize;
    Color4B _textColor = Color4B::WHITE;
    TextHAlignment _hAlignment = TextHAlignment::LEFT;
    TextVAlignment _vAlignment = TextVAlignment::TOP;
    Size _areaSize;
};

}  // namespace ui
}  // namespace engine
