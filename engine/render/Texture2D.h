#pragma once

#include <GLES2/gl2.h>

#include "engine/base/Ref.h"
#include "engine/math/Size.h"
#include "engine/render/Image.h"
#include "engine/render/PixelFormat.h"

namespace engine {

// A GL texture. Pictures with alpha are premultiplied on upload unless asked otherwise, so the
// usual blend for them is (ONE, ONE_MINUS_SRC_ALPHA); hasPremultipliedAlpha() tells which.
// Filtering starts linear with edges clamped.
class Texture2D : public Ref {
public:
    static Texture2D* createWithImage(const Image& image, bool premultiply = true);
    // Raw pixels, tightly packed; the first row is v = 0, the top of the picture as sprites
    // sample it (render targets are the exception: GL writes their bottom row first).
    static Texture2D* createWithData(const void* data, PixelFormat format, int width, int height,
                                     bool premultiplied);
    // As createWithImage, but the caller owns the one reference (no autorelease): for owners
    // such as the cache that must see an exact reference count at once.
    static Texture2D* newWithImage(const Image& image, bool premultiply = true);
    ~Texture2D() override;

    bool initWithImage(const Image& image, bool premultiply = true);
    bool initWithData(const void* data, PixelFormat format, int width, int height,
                      bool premultiplied);

    GLuint getName() const { return _name; }
    int getPixelsWide() const { return _width; }
    int getPixelsHigh() const { return _height; }
    // The size in points (one texel is one point).
    Size getContentSize() const {
        return Size(static_cast<float>(_width), static_cast<float>(_height));
    }
    PixelFormat getPixelFormat() const { return _format; }
    bool hasPremultipliedAlpha() const { return _premultiplied; }
    bool hasAlpha() const { return formatHasAlpha(_format); }
    // GPU memory the pixels take.
    size_t getByteCount() const {
        return static_cast<size_t>(_width) * _height * bytesPerPixel(_format);
    }

    void setTexParameters(GLenum minFilter, GLenum magFilter, GLenum wrapS, GLenum wrapT);
    void setAntiAliasTexParameters();  // linear
    void setAliasTexParameters();      // nearest
    GLenum getMinFilter() const { return _minFilter; }
    GLenum getMagFilter() const { return _magFilter; }
    GLenum getWrapS() const { return _wrapS; }
    GLenum getWrapT() const { return _wrapT; }

    // Where the texture came from (the cache key), for logs.
    const std::string& getPath() const { return _path; }
    void setPath(const std::string& path) { _path = path; }

protected:
    Texture2D() = default;

private:
    GLuint _name = 0;
    int _width = 0;
    int _height = 0;
    PixelFormat _format = PixelFormat::RGBA8888;
    bool _premultiplied = false;
    GLenum _minFilter = GL_LINEAR;
    GLenum _magFilter = GL_LINEAR;
    GLenum _wrapS = GL_CLAMP_TO_EDGE;
    GLenum _wrapT = GL_CLAMP_TO_EDGE;
    std::string _path;
};

}  // namespace engine
