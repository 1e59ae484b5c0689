#pragma once

#include <functional>
#include <string>

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetPicture.h"

namespace engine {
namespace ui {

// A two-state box: a touch released inside flips it and reports SELECTED (0) or UNSELECTED
// (1) after the touch's ENDED event. setSelected from code reports nothing.
class CheckBox : public Widget {
public:
    CheckBox();
    enum class EventType { SELECTED = 0, UNSELECTED = 1 };
    using EventCallback = std::function<void(Ref*, EventType)>;

    static CheckBox* create();
    static CheckBox* create(const std::string& background, const std::string& cross);
    bool init() override;

    void loadTextures(const std::string& background, const std::string& backgroundSelected,
                      const std::string& cross, const std::string& backgroundDisabled,
                      const std::string& crossDisabled);
    void loadTextureBackGround(const std::string& path);
    void loadTextureBackGroundSelected(const std::string& path);
    void loadTextureFrontCross(const std::string& path);
    void loadTextureBackGroundDisabled(const std::string& path);
    void loadTextureFrontCrossDisabled(const std::string& path);

    void setSelected(bool selected) { _selected = selected; }
    bool isSelected() const { return _selected; }

    void addEventListener(EventCallback callback) { _eventCallback = std::move(callback); }

    // The pictures drawn now, bottom first (null when that picture is absent or hidden).
    Texture2D* getShownBackground() const;
    Texture2D* getShownCross() const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint32_t flags) override;

protected:
    void releaseUpEvent() override;

private:
    WidgetPicture _background;
    WidgetPicture _backgroundSelected;
    WidgetPicture _cross;
    WidgetPicture _backgroundDisabled;
    WidgetPicture _crossDisabled;
    bool _selected = false;
    EventCallback _eventCallback;
};

}  // namespace ui
}  // namespace engine
