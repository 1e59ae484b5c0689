#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetPicture.h"

namespace engine {

namespace ui {

// A panel: a widget that holds others at absolute positions, with an optional background
// colour or picture and optional clipping of its children to its rectangle (a clipped
// child is also only touched inside it).
class Layout : public Widget {
public:
    Layout();
    enum class BackGroundColorType { NONE, SOLID };
    enum class Type { ABSOLUTE };

    static Layout* create();
    bool init() override;

    void setClippingEnabled(bool enabled) { _clippingEnabled = enabled; }
    bool isClippingEnabled() const { return _clippingEnabled; }

    void setBackGroundColorType(BackGroundColorType type) { _colorType = type; }
    BackGroundColorType getBackGroundColorType() const { return _colorType; }
    // Also turns the solid colour on.
    void setBackGroundColor(const Color3B& color);
    const Color3B& getBackGroundColor() const { return _backGroundColor; }
    void setBackGroundColorOpacity(uint8_t opacity) { _backGroundOpacity = opacity; }
    uint8_t getBackGroundColorOpacity() const { return _backGroundOpacity; }

    // An empty path removes the picture; a picture that does not load leaves none (logged).
    void setBackGroundImage(const std::string& path);
    const std::string& getBackGroundImageFile() const { return _backGroundImage.file(); }
    bool hasBackGroundImage() const { return _backGroundImage.isLoaded(); }
    void setBackGroundImageScale9Enabled(bool enabled) { _backGroundScale9 = enabled; }
    void setBackGroundImageCapInsets(const Rect& insets) { _backGroundCapInsets = insets; }

    void setLayoutType(Type type) { _layoutType = type; }
    Type getLayoutType() const { return _layoutType; }

    // Places the children; the absolute layout leaves them where they are. Subclasses (list
    // and page views) override it. Runs before the next drawing when requested, or at once
    // through layoutIfNeeded().
    virtual void doLayout() {}
    void requestDoLayout() { _doLayoutDirty = true; }
    bool isLayoutDirty() const { return _doLayoutDirty; }
    // The requested doLayout(), now; nothing when none is pending.
    void layoutIfNeeded() override;

    void visit(Renderer& renderer, const AffineTransform& parentToWorld,
               uint32_t parentFlags) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint32_t flags) override;

private:
    bool _clippingEnabled = false;
    BackGroundColorType _colorType = BackGroundColorType::NONE;
    Color3B _backGroundColor = Color3B::WHITE;
    uint8_t _backGroundOpacity = 255;
    WidgetPicture _backGroundImage;
    bool _backGroundScale9 = false;
    Rect _backGroundCapInsets;
    Type _layoutType = Type::ABSOLUTE;
    bool _doLayoutDirty = false;
};

}  // namespace ui
}  // namespace engine
