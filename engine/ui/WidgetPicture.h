#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace ui {

// One picture a widget may show: the file it came from and its texture (none when the file
// did not load).
class WidgetPicture {
public:
    // Loads `path` (an empty path clears the picture); logs a picture that does not load.
    void load(const std::string& path, const char* widgetKind, const std::string& widgetName);
    void clear();

    Texture2D* texture() const { return _texture.get(); }
    bool isLoaded() const { return static_cast<bool>(_texture); }
    const std::string& file() const { return _file; }

private:
    RefPtr<Texture2D> _texture;
    std::string _file;
};

}  // namespace ui
}  // namespace engine
