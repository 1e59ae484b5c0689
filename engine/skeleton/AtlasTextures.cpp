/*
 * Connects atlas pages to engine textures and swaps whole pages onto attachments. Loading goes
 * through the texture cache, and the page keeps the texture as an opaque handle with one
 * reference. A picture supplied at run time first becomes a page through createTexturePage, which
 * copies the first page's settings; showPageOnAttachment then gives the attachment a private
 * region covering that page and rewrites its texture coordinates.
 */
#include "engine/skeleton/AtlasTextures.h"

#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/Attachment.h"

namespace engine {
namespace spine {

namespace {
GLenum glFilter(AtlasFilter filter) {
    switch (filter) {
        case AtlasFilter::Nearest:
            return GL_NEAREST;
        case AtlasFilter::Linear:
            return GL_LINEAR;
        // A minifying mipmap filter on a texture without mipmaps makes it incomplete in OpenGL,
        // and it would sample as black.
        case AtlasFilter::MipMap:
        case AtlasFilter::MipMapLinearLinear:
        case AtlasFilter::MipMapNearestLinear:
        case AtlasFilter::MipMapLinearNearest:
        case AtlasFilter::MipMapNearestNearest:
            // Textures carry no mipmaps here.
            return GL_LINEAR;
    }
    return GL_LINEAR;
}

GLenum glWrap(AtlasWrap wrap) {
    return wrap == AtlasWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
}
}  // namespace

TextureCacheAtlasLoader* TextureCacheAtlasLoader::shared() {
    static TextureCacheAtlasLoader loader;
    return &loader;
}

void* TextureCacheAtlasLoader::load(const std::string& path, int& width, int& height) {
    Texture2D* texture = TextureCache::getInstance().addImage(path);
    if (!texture) return nullptr;
    // The atlas's own reference, matched by release in freePage or the destructor.
    texture->retain();
    width = texture->getPixelsWide();
    height = texture->getPixelsHigh();
    return texture;
}

void TextureCacheAtlasLoader::retain(void* texture) {
    static_cast<Texture2D*>(texture)->retain();
}

void TextureCacheAtlasLoader::release(void* texture) {
    static_cast<Texture2D*>(texture)->release();
}

AtlasPage* createTexturePage(Atlas& atlas, const std::string& name, Texture2D* texture) {
    const int width = texture ? texture->getPixelsWide() : 0;
    const int height = texture ? texture->getPixelsHigh() : 0;
    // Without a first page `like` is null and the page gets the default settings. A null texture
    // gives a page of size 0 x 0.
    AtlasPage* page = atlas.createPage(name, texture, width, height, atlas.getFirstPage());
    if (texture) applyPageSettings(*page);
    return page;
}

void applyPageSettings(const AtlasPage& page) {
    Texture2D* texture = pageTexture(page);
    if (!texture) return;
    // Non-power-of-two pages cannot repeat in OpenGL ES 2.0.
    const auto isPowerOfTwo = [](int n) { return n > 0 && (n & (n - 1)) == 0; };
    const bool canRepeat =
        isPowerOfTwo(texture->getPixelsWide()) && isPowerOfTwo(texture->getPixelsHigh());
    texture->setTexParameters(glFilter(page.minFilter), glFilter(page.magFilter),
                              canRepeat ? glWrap(page.uWrap) : GL_CLAMP_TO_EDGE,
                              canRepeat ? glWrap(page.vWrap) : GL_CLAMP_TO_EDGE);
}

namespace {

// Returns the address of the field, because both classes have their own `region` and no common
// base declares it.
AtlasRegion** regionSlotOf(Attachment& attachment) {
    switch (attachment.getType()) {
        case AttachmentType::Region:
            return &static_cast<RegionAttachment&>(attachment).region;
        case AttachmentType::Mesh:
            return &static_cast<MeshAttachment&>(attachment).region;
        case AttachmentType::BoundingBox:
            break;
    }
    return nullptr;
}

void coverPage(AtlasRegion& region, AtlasPage& page) {
    region.page = &page;
    region.x = region.y = 0;
    region.width = region.originalWidth = page.width;
    region.height = region.originalHeight = page.height;
    region.offsetX = region.offsetY = 0;
    region.rotate = false;
    // Set directly instead of through updateUVs, which would skip a page of size 0.
    region.u = region.v = 0;
    region.u2 = region.v2 = 1;
}

}  // namespace

bool showPageOnAttachment(Atlas& atlas, Attachment& attachment, AtlasPage& page, TextureRows rows,
                          AtlasPage** previousPage) {
    AtlasRegion** slot = regionSlotOf(attachment);
    if (!slot) return false;
    AtlasRegion* current = *slot;
    // Read before coverPage, which overwrites the page when the attachment already has its own
    // region.
    if (previousPage) *previousPage = current ? current->page : nullptr;
    // Reusing a region this attachment owns keeps repeated swaps from adding regions to the atlas,
    // where they would stay until it is destroyed.
    AtlasRegion* own =
        current && current->owner == &attachment
            ? current
            : atlas.createRegion(current ? current->name : attachment.getName(), &attachment);
    coverPage(*own, page);
    // Texture v of the picture's top and bottom edges.
    const float top = rows == TextureRows::TopFirst ? 0.0f : 1.0f;
    const float bottom = 1.0f - top;
    if (attachment.getType() == AttachmentType::Region) {
        auto& region = static_cast<RegionAttachment&>(attachment);
        region.setRegion(own);
        // Must follow setRegion, which fills in the region's own top-first u/v. For a bottom-first
        // page this passes v = 1 for the top and v2 = 0 for the bottom.
        region.setUVs(0, top, 1, bottom, false);
    } else {
        auto& mesh = static_cast<MeshAttachment&>(attachment);
        mesh.region = own;
        mesh.regionU = 0;
        // With bottom-first rows regionV is 1 and regionV2 is 0, so updateUVs works with a height
        // of -1: t = 0.25 becomes v = 0.75.
        mesh.regionV = top;
        mesh.regionU2 = 1;
        mesh.regionV2 = bottom;
        mesh.regionRotate = false;
        mesh.updateUVs();
    }
    return true;
}

}  // namespace spine
}  // namespace engine
