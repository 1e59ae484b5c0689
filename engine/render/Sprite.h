#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/math/BlendFunc.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class SpriteFrame;
class Texture2D;

// A textured quad. Its content size is its frame's untrimmed size; colour and opacity tint the
// texture. The blend function follows the texture (premultiplied or not) until set by hand.
// A sprite without a texture draws nothing.
class Sprite : public Node {
public:
    // An empty sprite (no texture).
    static Sprite* create();
    // Null (and a log line) when the picture is missing: the caller treats null as "no sprite".
    static Sprite* create(const std::string& filename);
    static Sprite* create(const std::string& filename, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    ~Sprite() override;

    bool init() override;
    bool initWithFile(const std::string& filename);
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    bool initWithSpriteFrame(SpriteFrame* frame);

    // The whole texture becomes the sprite's rectangle; null clears the picture.
    virtual void setTexture(Texture2D* texture);
    // False (sprite unchanged, log line) when the picture is missing.
    bool setTexture(const std::string& filename);
    Texture2D* getTexture() const { return _texture; }
    // `rect` in texture pixels, origin at the picture's top-left; the content size becomes its
    // size (or `untrimmedSize` when given).
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return _rect; }
    bool isTextureRectRotated() const { return _rectRotated; }
    void setSpriteFrame(SpriteFrame* frame);
    // A new frame describing what the sprite shows now.
    SpriteFrame* getSpriteFrame() const;
    bool isFrameDisplayed(SpriteFrame* frame) const;

    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }

    void setBlendFunc(const BlendFunc& blend);
    const BlendFunc& getBlendFunc() const { return _blend; }

    // The quad as it would be submitted now, in world points.
    Quad makeWorldQuad(const AffineTransform& nodeToWorld) const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint32_t flags) override;

protected:
    Sprite() = default;
    void updateColor() override;
    void updateTextureCoords();
    void updateVertexColor();

private:
    Texture2D* _texture = nullptr;  // retained
    Rect _rect;
    bool _rectRotated = false;
    Vec2 _offsetPosition;  // the trimmed rectangle's corner inside the content box
    Vec2 _unflippedOffset;
    bool _flippedX = false;
    bool _flippedY = false;
    BlendFunc _blend = BlendFunc::ALPHA_PREMULTIPLIED;
    bool _blendSetByHand = false;
    Quad _localQuad;  // positions in node space, texture coordinates and colours ready
};

}  // namespace engine
