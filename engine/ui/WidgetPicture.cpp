/*
 * Keeps a widget picture's texture and file name in step: when the loader gives no texture, both
 * end up empty.
 */
#include "engine/ui/WidgetPicture.h"

#include "engine/ui/PictureDraw.h"

namespace engine {
namespace ui {

void WidgetPicture::load(const std::string& path, const char* widgetKind,
                         const std::string& widgetName) {
    _texture = loadWidgetPicture(path, widgetKind, widgetName);
    _file = _texture ? path : std::string();
}

void WidgetPicture::clear() {
    _texture.reset();
    _file.clear();
}

}  // namespace ui
}  // namespace engine
