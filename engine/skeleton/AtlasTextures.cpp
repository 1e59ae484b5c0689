#include "engine/skeleton/AtlasTextures.h"

#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace spine {

namespace {
GLenum glFilter(AtlasFilter filter) {
    switch (filter) {
        case AtlasFilter::Nearest:
            return GL_NEAREST;
        case AtlasFilter::Linear:
            return GL_LINEAR;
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

}  // namespace spine
}  // namespace engine
