#include "engine/render/TextureCache.h"

#include <new>

#include "engine/base/Log.h"
#include "engine/render/AssetFiles.h"
#include "engine/render/Texture2D.h"

namespace engine {

TextureCache& TextureCache::getInstance() {
    // Never destroyed: its textures belong to a GL context that may already be gone at exit.
    static TextureCache* instance = new TextureCache();
    return *instance;
}

TextureCache::~TextureCache() {
    removeAllTextures();
}

std::string TextureCache::keyFor(const std::string& nameOrKey) const {
    if (_textures.count(nameOrKey)) return nameOrKey;
    const std::string path = render_files::fullPath(nameOrKey);
    return path.empty() ? nameOrKey : path;
}

Texture2D* TextureCache::addImage(const std::string& name) {
    const std::string path = render_files::fullPath(name);
    if (path.empty()) {
        log("TextureCache: picture '%s' not found", name.c_str());
        return nullptr;
    }
    auto found = _textures.find(path);
    if (found != _textures.end()) return found->second;
    Image image;
    if (!image.initWithImageFile(path)) return nullptr;
    Texture2D* texture = Texture2D::newWithImage(image);
    if (!texture) return nullptr;
    texture->setPath(path);
    _textures.emplace(path, texture);
    return texture;
}

Texture2D* TextureCache::addImage(const Image& image, const std::string& key) {
    auto found = _textures.find(key);
    if (found != _textures.end()) return found->second;
    Texture2D* texture = Texture2D::newWithImage(image);
    if (!texture) return nullptr;
    texture->setPath(key);
    _textures.emplace(key, texture);
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    auto found = _textures.find(keyFor(key));
    return found == _textures.end() ? nullptr : found->second;
}

void TextureCache::removeTextureForKey(const std::string& key) {
    auto found = _textures.find(keyFor(key));
    if (found == _textures.end()) return;
    found->second->release();
    _textures.erase(found);
}

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = _textures.begin(); it != _textures.end(); ++it) {
        if (it->second == texture) {
            texture->release();
            _textures.erase(it);
            return;
        }
    }
}

void TextureCache::removeUnusedTextures() {
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAllTextures() {
    for (auto& entry : _textures)
        entry.second->release();
    _textures.clear();
}

size_t TextureCache::getTotalTextureBytes() const {
    size_t total = 0;
    for (const auto& entry : _textures)
        total += entry.second->getByteCount();
    return total;
}

}  // namespace engine
