#pragma once

#include <string>

#include "engine/skeleton/Atlas.h"

namespace engine {

class Texture2D;

namespace spine {

// Atlas pages of skeleton nodes hold engine textures (one reference each).
class TextureCacheAtlasLoader : public AtlasTextureLoader {
public:
    static TextureCacheAtlasLoader* shared();
    void* load(const std::string& path, int& width, int& height) override;
    void retain(void* texture) override;
    void release(void* texture) override;
};

inline Texture2D* pageTexture(const AtlasPage& page) {
    return static_cast<Texture2D*>(page.rendererObject);
}

// A page made at run time showing `texture` whole, with the filters and wraps of the atlas's
// first page (pictures swapped into slots, paint canvases).
AtlasPage* createTexturePage(Atlas& atlas, const std::string& name, Texture2D* texture);

// Sets the texture's filters and wraps from the page's settings.
void applyPageSettings(const AtlasPage& page);

}  // namespace spine
}  // namespace engine
