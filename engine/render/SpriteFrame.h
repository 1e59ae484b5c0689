#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace engine {

class Texture2D;

// A rectangle of a texture, in texture pixels with the origin at the picture's top-left
// corner (as atlas tools write it). A trimmed frame also knows the untrimmed size and the
// offset of the trimmed rectangle's centre from the untrimmed centre (y up). A rotated frame
// is stored turned 90 degrees clockwise in the texture: its rect keeps the upright size.
class SpriteFrame : public Ref {
public:
    // Null (and a log line) when the picture is missing.
    static SpriteFrame* create(const std::string& filename, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                          const Vec2& offset, const Size& originalSize);
    ~SpriteFrame() override;

    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                         const Size& originalSize);

    Texture2D* getTexture() const { return _texture; }
    const Rect& getRect() const { return _rect; }
    bool isRotated() const { return _rotated; }
    const Vec2& getOffset() const { return _offset; }
    const Size& getOriginalSize() const { return _originalSize; }

private:
    SpriteFrame() = default;

    Texture2D* _texture = nullptr;  // retained
    Rect _rect;
    bool _rotated = false;
    Vec2 _offset;
    Size _originalSize;
};

}  // namespace engine
