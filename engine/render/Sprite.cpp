/*
 * Keeps a ready-made quad in node space and submits it, moved to world space, on each draw.
 * Setters refresh just the part of the quad they affect: the rectangle sets positions and texture
 * coordinates, flips set coordinates, and colour or texture changes set vertex colours. Picture
 * changes go through setTexture(), which resets the rectangle and the trim offset, so a custom
 * rectangle or frame has to be applied after it. The sprite holds one retain on its texture until
 * it is replaced or the sprite is destroyed.
 */
#include "engine/render/Sprite.h"

#include <new>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// Takes ownership of `sprite`, which is null when the nothrow allocation failed. On success it
// goes to the autorelease pool, so a caller who wants to keep it must retain it or give it an
// owner; on failure it is deleted here.
template <typename Init>
Sprite* makeSprite(Sprite* sprite, Init&& init) {
    if (sprite && init(sprite)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

// A null texture gives a zero rectangle, which draw() skips.
Rect wholeTexture(const Texture2D* texture) {
    if (!texture) return Rect::ZERO;
    return Rect(0, 0, static_cast<float>(texture->getPixelsWide()),
                static_cast<float>(texture->getPixelsHigh()));
}

}  // namespace

// Sprite's constructor is protected; these factories are members, so `new Sprite` is allowed.
Sprite* Sprite::create() {
    return makeSprite(new (std::nothrow) Sprite(), [](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& filename) {
    return makeSprite(new (std::nothrow) Sprite(),
                      [&](Sprite* s) { return s->initWithFile(filename); });
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance().addImage(filename);
    if (!texture) return nullptr;
    return createWithTexture(texture, rect);
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return createWithTexture(texture, wholeTexture(texture));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!texture) {
        log("Sprite: no texture given");
        return nullptr;
    }
    return makeSprite(new (std::nothrow) Sprite(),
                      [&](Sprite* s) { return s->initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        log("Sprite: no sprite frame given");
        return nullptr;
    }
    return makeSprite(new (std::nothrow) Sprite(),
                      [&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite::~Sprite() {
    if (_texture) _texture->release();
}

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    updateVertexColor();
    return true;
}

bool Sprite::initWithFile(const std::string& filename) {
    Texture2D* texture = TextureCache::getInstance().addImage(filename);
    if (!texture) return false;  // the cache said why
    return initWithTexture(texture, wholeTexture(texture));
}

// setTexture() selects the whole texture, so the requested rectangle must be set after it or it
// would be lost.
bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!init()) return false;
    setTexture(texture);
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!init()) return false;
    setSpriteFrame(frame);
    // setSpriteFrame() returns nothing and ignores a null frame, so the texture shows whether the
    // frame was taken.
    return _texture != nullptr;
}

void Sprite::setTexture(Texture2D* texture) {
    if (texture != _texture) {
        // Retained before the old one is released, so the new texture cannot die if the old one
        // held its last reference.
        if (texture) texture->retain();
        if (_texture) _texture->release();
        _texture = texture;
        if (!_blendSetByHand) {
            // No texture counts as premultiplied, the same rule updateVertexColor() uses, so
            // blending and vertex colours agree.
            const bool premultiplied = !_texture || _texture->hasPremultipliedAlpha();
            _blend =
                premultiplied ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED;
        }
    }
    // Must be cleared before setTextureRect(), which adds it to the quad's corner.
    _unflippedOffset = Vec2();  // a trimmed frame's offset does not carry over to a new picture
    setTextureRect(wholeTexture(_texture));
    // The new texture may differ in premultiplication, which changes how the vertex colours are
    // scaled.
    updateVertexColor();
}

bool Sprite::setTexture(const std::string& filename) {
    Texture2D* texture = TextureCache::getInstance().addImage(filename);
    if (!texture) return false;
    setTexture(texture);
    return true;
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    _rect = rect;
    _rectRotated = rotated;
    setContentSize(untrimmedSize);
    // Turns the centre-to-centre offset into the trimmed rectangle's lower-left corner. For a
    // 60x40 rectangle in a 100x80 frame with offset (5, -10), the corner is (5 + 20, -10 + 20) =
    // (25, 10) and the quad reaches to (85, 50).
    _offsetPosition = Vec2(_unflippedOffset.x + (untrimmedSize.width - rect.size.width) / 2,
                           _unflippedOffset.y + (untrimmedSize.height - rect.size.height) / 2);
    const float x0 = _offsetPosition.x;
    const float y0 = _offsetPosition.y;
    const float x1 = x0 + rect.size.width;
    const float y1 = y0 + rect.size.height;
    _localQuad.bl.x = x0, _localQuad.bl.y = y0;
    _localQuad.br.x = x1, _localQuad.br.y = y0;
    _localQuad.tl.x = x0, _localQuad.tl.y = y1;
    _localQuad.tr.x = x1, _localQuad.tr.y = y1;
    updateTextureCoords();
}

void Sprite::updateTextureCoords() {
    // Without a texture there is no size to divide by; the old coordinates stay, and draw() does
    // not submit them.
    if (!_texture) return;
    const float width = static_cast<float>(_texture->getPixelsWide());
    const float height = static_cast<float>(_texture->getPixelsHigh());
    const Rect& r = _rect;
    // Texture v = 0 is the picture's top row.
    if (!_rectRotated) {
        // In a 256x128 texture the rectangle (64, 32, 128, 32) gives u 0.25..0.75 and v 0.25..0.5.
        // The lower corners take the larger v because positions run upwards and texture rows
        // downwards.
        float left = r.origin.x / width, right = (r.origin.x + r.size.width) / width;
        float top = r.origin.y / height, bottom = (r.origin.y + r.size.height) / height;
        if (_flippedX) std::swap(left, right);
        if (_flippedY) std::swap(top, bottom);
        _localQuad.bl.u = left, _localQuad.bl.v = bottom;
        _localQuad.br.u = right, _localQuad.br.v = bottom;
        _localQuad.tl.u = left, _localQuad.tl.v = top;
        _localQuad.tr.u = right, _localQuad.tr.v = top;
        return;
    }
    // Stored turned clockwise: the upright picture's top edge runs down the stored right edge.
    float left = r.origin.x / width, right = (r.origin.x + r.size.height) / width;
    // The rectangle keeps its upright size, so width and height trade places here: an upright
    // 30x50 frame covers 50 texels across and 30 down.
    float top = r.origin.y / height, bottom = (r.origin.y + r.size.width) / height;
    // Upright x runs along the texture's v in a turned frame, so a horizontal flip swaps top and
    // bottom, and a vertical one left and right.
    if (_flippedX) std::swap(top, bottom);
    if (_flippedY) std::swap(left, right);
    // The clockwise turn carries the upright bottom-left corner to the stored top-left, top-left
    // to top-right, and so on round.
    _localQuad.bl.u = left, _localQuad.bl.v = top;
    _localQuad.br.u = left, _localQuad.br.v = bottom;
    _localQuad.tl.u = right, _localQuad.tl.v = top;
    _localQuad.tr.u = right, _localQuad.tr.v = bottom;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        log("Sprite: setSpriteFrame with no frame");
        return;
    }
    setTexture(frame->getTexture());
    // Has to sit between the two calls: setTexture() clears the offset and setTextureRect() reads
    // it.
    _unflippedOffset = frame->getOffset();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

SpriteFrame* Sprite::getSpriteFrame() const {
    if (!_texture) return nullptr;
    // The content size is passed as the original size, the reverse of setSpriteFrame(). The frame
    // is autoreleased, so retain it to keep it.
    return SpriteFrame::createWithTexture(_texture, _rect, _rectRotated, _unflippedOffset,
                                          getContentSize());
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    // Compares the texture by pointer and the rectangle by value; rotation, offset and original
    // size play no part.
    return frame && frame->getTexture() == _texture && frame->getRect() == _rect;
}

void Sprite::setFlippedX(bool flipped) {
    if (_flippedX == flipped) return;
    _flippedX = flipped;
    // Recomputed from _rect rather than swapped in place, so flipping twice restores the exact
    // coordinates.
    updateTextureCoords();
}

void Sprite::setFlippedY(bool flipped) {
    if (_flippedY == flipped) return;
    _flippedY = flipped;
    updateTextureCoords();
}

void Sprite::setBlendFunc(const BlendFunc& blend) {
    _blend = blend;
    // From now on setTexture() leaves the blend function alone, even if the one given equals the
    // automatic choice.
    _blendSetByHand = true;
}

void Sprite::updateColor() {
    updateVertexColor();
}

void Sprite::updateVertexColor() {
    const Color3B& color = getDisplayedColor();
    const uint8_t opacity = getDisplayedOpacity();
    const bool premultiply = !_texture || _texture->hasPremultipliedAlpha();
    auto scale = [&](uint8_t c) {
        // Adding 127 rounds to nearest: colour 201 at opacity 128 gives (25728 + 127) / 255 = 101,
        // not 100. The product is computed as int, so it cannot overflow. Straight-alpha textures
        // keep the colour as it is and carry opacity in alpha alone.
        return premultiply ? static_cast<uint8_t>((c * opacity + 127) / 255) : c;
    };
    for (Vertex* v : {&_localQuad.bl, &_localQuad.br, &_localQuad.tl, &_localQuad.tr}) {
        v->r = scale(color.r);
        v->g = scale(color.g);
        v->b = scale(color.b);
        v->a = opacity;
    }
}

Quad Sprite::makeWorldQuad(const AffineTransform& t) const {
    // Works on a copy, so _localQuad stays in node space and transforms do not pile up from draw
    // to draw.
    Quad quad = _localQuad;
    for (Vertex* v : {&quad.bl, &quad.br, &quad.tl, &quad.tr}) {
        // Both are saved first because v->x is overwritten before the new y, which needs the old
        // x, is computed.
        const float x = v->x, y = v->y;
        v->x = t.a * x + t.c * y + t.tx;
        v->y = t.b * x + t.d * y + t.ty;
    }
    return quad;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint32_t /*flags*/) {
    // The texture check also guards the getName() call below; empty or negative rectangles submit
    // nothing.
    if (!_texture || _rect.size.width <= 0 || _rect.size.height <= 0) return;
    const Quad quad = makeWorldQuad(nodeToWorld);
    renderer.addQuads(&quad, 1, _texture->getName(), _blend, getGlobalZOrder());
}

}  // namespace engine
