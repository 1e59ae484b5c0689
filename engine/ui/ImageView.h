#pragma once

#include <string>

#include "engine/math/BlendFunc.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetPicture.h"

namespace engine {
namespace ui {

// A picture as a widget. It takes the picture's size unless nine-slice drawing is on (then
// the picture stretches over the widget's own size with fixed corners) or the size is kept.
class ImageView : public Widget {
public:
    ImageView();
    static ImageView* create();
    static ImageView* create(const std::string& path);
    bool init() override;

    // A picture that does not load leaves the view without one (logged).
    void loadTexture(const std::string& path);
    const std::string& getRenderFile() const { return _picture.file(); }
    Texture2D* getPicture() const { return _picture.texture(); }
    bool hasPicture() const { return _picture.isLoaded(); }

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return _scale9; }
    // The stretching centre, in picture points from the picture's top-left corner.
    void setCapInsets(const Rect& insets) { _capInsets = insets; }
    const Rect& getCapInsets() const { return _capInsets; }
    // True (the default): the view takes its picture's size.
    void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return _adaptToPicture; }

    void setFlippedX(bool flipped) { _flipX = flipped; }
    bool isFlippedX() const { return _flipX; }
    void setFlippedY(bool flipped) { _flipY = flipped; }
    bool isFlippedY() const { return _flipY; }
    // Unset: the one that suits the picture's alpha.
    void setBlendFunc(const BlendFunc& blend) {
        _blend = blend;
        _blendSet = true;
    }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint32_t flags) override;

private:
    void adaptSize();

    WidgetPicture _picture;
    bool _scale9 = false;
    Rect _capInsets;
    bool _adaptToPicture = true;
    bool _flipX = false;
    bool _flipY = false;
    BlendFunc _blend;
    bool _blendSet = false;
};

}  // namespace ui
}  // namespace engine
