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

class Attachment;

// How a page's texture stores its rows: pictures top row first (texture v = 0 at the top),
// render textures bottom row first.
enum class TextureRows { TopFirst, BottomFirst };

// Shows `page` whole, upright, on a region or mesh attachment, stretched over the attachment's
// region: the attachment gets a region of its own (made on the atlas the first time, so an
// atlas region other attachments share is left alone) that covers the page (size and untrimmed
// size of the page, offsets 0, not rotated) and its texture coordinates are made again (a
// weighted mesh's rotate flag cleared). False, changing nothing, for other attachment types.
// `previousPage`, when given, receives the page the attachment showed before (null for none).
bool showPageOnAttachment(Atlas& atlas, Attachment& attachment, AtlasPage& page, TextureRows rows,
                          AtlasPage** previousPage = nullptr);

}  // namespace spine
}  // namespace engine
