#pragma once

#include <string>
#include <unordered_map>

#include "engine/render/Image.h"

namespace engine {

class Texture2D;

// Shares textures by the resolved path of their picture (or by a caller's key for pictures
// made in memory). The cache holds one reference to each texture it keeps.
class TextureCache {
public:
    static TextureCache& getInstance();

    // The texture of a picture found through FileUtils; null (and a log line) when the
    // picture is missing or does not decode. The same file gives the same texture.
    Texture2D* addImage(const std::string& name);
    // A texture made from `image`, kept under `key`; an existing texture of that key is returned
    // as it is.
    Texture2D* addImage(const Image& image, const std::string& key);
    // The cached texture for a name (resolved like addImage) or a key; null when not cached.
    Texture2D* getTextureForKey(const std::string& key) const;

    void removeTextureForKey(const std::string& key);
    void removeTexture(Texture2D* texture);
    // Drops every texture that nothing but the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();

    size_t getTextureCount() const { return _textures.size(); }
    // GPU memory of every cached texture.
    size_t getTotalTextureBytes() const;

private:
    TextureCache() = default;
    ~TextureCache();
    std::string keyFor(const std::string& nameOrKey) const;

    std::unordered_map<std::string, Texture2D*> _textures;
};

}  // namespace engine
