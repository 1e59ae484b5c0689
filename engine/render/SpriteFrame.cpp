/*
 * Builds autoreleased frames that describe a piece of a texture and keep that texture retained for
 * as long as they live. The factories all end in the five-argument createWithTexture(), which
 * deletes the frame again if initWithTexture() refuses it.
 */
#include "engine/render/SpriteFrame.h"

#include <new>

#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance().addImage(filename);
    if (!texture) return nullptr;
    return createWithTexture(texture, rect);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    // An untrimmed frame: with no offset and equal sizes, Sprite puts the quad's corner at (0, 0).
    return createWithTexture(texture, rect, false, Vec2(), rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                            const Vec2& offset, const Size& originalSize) {
    SpriteFrame* frame = new (std::nothrow) SpriteFrame();
    if (frame && frame->initWithTexture(texture, rect, rotated, offset, originalSize)) {
        frame->autorelease();
        return frame;
    }
    delete frame;
    return nullptr;
}

SpriteFrame::~SpriteFrame() {
    if (_texture) _texture->release();
}

bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                  const Vec2& offset, const Size& originalSize) {
    // Checked before any field changes, so a failed call leaves the frame as it was.
    if (!texture) {
        log("SpriteFrame: no texture");
        return false;
    }
    // Retain comes before release so that initialising again with the same texture cannot drop its
    // count to zero in between.
    texture->retain();
    if (_texture) _texture->release();
    _texture = texture;
    _rect = rect;
    _rotated = rotated;
    _offset = offset;
    _originalSize = originalSize;
    return true;
}

}  // namespace engine
