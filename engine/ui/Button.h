#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetPicture.h"

namespace engine {
namespace ui {

class Text;

// A push button: a normal picture, and optionally a pressed one (shown while the press is
// held inside) and a disabled one. Without a pressed picture, or with the pressed action
// on, the picture zooms by the zoom scale while pressed. Its size is the normal picture's.
class Button : public Widget {
public:
    Button();
    enum class Look { NORMAL, PRESSED, DISABLED };

    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "");
    bool init() override;
    bool init(const std::string& normal, const std::string& pressed, const std::string& disabled);

    void loadTextures(const std::string& normal, const std::string& pressed,
                      const std::string& disabled);
    void loadTextureNormal(const std::string& path);
    void loadTexturePressed(const std::string& path);
    void loadTextureDisabled(const std::string& path);
    const std::string& getNormalFile() const { return _normal.file(); }
    const std::string& getPressedFile() const { return _pressed.file(); }
    const std::string& getDisabledFile() const { return _disabled.file(); }

    void setTitleText(const std::string& text);
    std::string getTitleText() const;
    void setTitleFontSize(float size);
    float getTitleFontSize() const;
    void setTitleFontName(const std::string& fontFile);
    void setTitleColor(const Color3B& color);
    Color3B getTitleColor() const;
    // Null until a title is set.
    Text* getTitleRenderer() const { return _title; }

    // Extra scale while pressed (0.1 = 10% larger).
    void setZoomScale(float scale) { _zoomScale = scale; }
    float getZoomScale() const { return _zoomScale; }
    void setPressedActionEnabled(bool enabled) { _pressedActionEnabled = enabled; }
    bool isPressedActionEnabled() const { return _pressedActionEnabled; }

    // The sound the layout names for this button; the framework plays it on a click.
    void setClickSound(const std::string& sound) { _clickSound = sound; }
    const std::string& getClickSound() const { return _clickSound; }

    // What is shown now: the look, the picture drawn for it (null when none loaded) and the
    // scale the picture is drawn at.
    Look getShownLook() const;
    Texture2D* getShownPicture() const;
    float getShownPictureScale() const;

    void setContentSize(const Size& size) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint32_t flags) override;

private:
    Text* ensureTitle();
    void placeTitle();

    WidgetPicture _normal;
    WidgetPicture _pressed;
    WidgetPicture _disabled;
    Text* _title = nullptr;  // a child
    float _zoomScale = 0.1f;
    bool _pressedActionEnabled = false;
    std::string _clickSound;
};

}  // namespace ui
}  // namespace engine
