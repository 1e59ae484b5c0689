#include "engine/render/Texture2D.h"

#include <new>
#include <vector>

#include "engine/base/Log.h"

namespace engine {
namespace {

GLenum glFormat(PixelFormat format) {
    switch (format) {
        case PixelFormat::RGBA8888:
            return GL_RGBA;
        case PixelFormat::RGB888:
            return GL_RGB;
        case PixelFormat::A8:
            return GL_ALPHA;
    }
    return GL_RGBA;
}

std::vector<unsigned char> premultiplied(const unsigned char* pixels, size_t count) {
    std::vector<unsigned char> out(pixels, pixels + count * 4);
    for (size_t i = 0; i < count; ++i) {
        unsigned char* p = &out[i * 4];
        const unsigned alpha = p[3];
        for (int c = 0; c < 3; ++c)
            p[c] = static_cast<unsigned char>((p[c] * alpha + 127) / 255);
    }
    return out;
}

}  // namespace

Texture2D* Texture2D::createWithImage(const Image& image, bool premultiply) {
    Texture2D* texture = new (std::nothrow) Texture2D();
    if (texture && texture->initWithImage(image, premultiply)) {
        texture->autorelease();
        return texture;
    }
    delete texture;
    return nullptr;
}

Texture2D* Texture2D::newWithImage(const Image& image, bool premultiply) {
    Texture2D* texture = new (std::nothrow) Texture2D();
    if (texture && texture->initWithImage(image, premultiply)) return texture;
    delete texture;
    return nullptr;
}

Texture2D* Texture2D::createWithData(const void* data, PixelFormat format, int width, int height,
                                     bool premultiplied) {
    Texture2D* texture = new (std::nothrow) Texture2D();
    if (texture && texture->initWithData(data, format, width, height, premultiplied)) {
        texture->autorelease();
        return texture;
    }
    delete texture;
    return nullptr;
}

Texture2D::~Texture2D() {
    if (_name) glDeleteTextures(1, &_name);
}

bool Texture2D::initWithImage(const Image& image, bool premultiply) {
    if (image.isEmpty()) {
        log("Texture2D: empty image");
        return false;
    }
    // GL wants the first row at the bottom; flipping here would make every texture coordinate
    // computation carry a flip, so the image's top row is uploaded first and sprites sample with
    // v = 0 at the top.
    if (image.hasAlpha() && premultiply) {
        const size_t count = static_cast<size_t>(image.getWidth()) * image.getHeight();
        const std::vector<unsigned char> pixels = premultiplied(image.getData(), count);
        return initWithData(pixels.data(), image.getPixelFormat(), image.getWidth(),
                            image.getHeight(), true);
    }
    return initWithData(image.getData(), image.getPixelFormat(), image.getWidth(),
                        image.getHeight(), false);
}

bool Texture2D::initWithData(const void* data, PixelFormat format, int width, int height,
                             bool premultiplied) {
    if (width <= 0 || height <= 0) {
        log("Texture2D: bad size %dx%d", width, height);
        return false;
    }
    if (!_name) glGenTextures(1, &_name);
    glBindTexture(GL_TEXTURE_2D, _name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLenum layout = glFormat(format);
    glTexImage2D(GL_TEXTURE_2D, 0, layout, width, height, 0, layout, GL_UNSIGNED_BYTE, data);
    _width = width;
    _height = height;
    _format = format;
    _premultiplied = premultiplied && formatHasAlpha(format);
    setTexParameters(_minFilter, _magFilter, _wrapS, _wrapT);
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR) {
        log("Texture2D: upload of %dx%d failed (0x%x)", width, height, error);
        return false;
    }
    return true;
}

void Texture2D::setTexParameters(GLenum minFilter, GLenum magFilter, GLenum wrapS, GLenum wrapT) {
    _minFilter = minFilter;
    _magFilter = magFilter;
    _wrapS = wrapS;
    _wrapT = wrapT;
    if (!_name) return;
    glBindTexture(GL_TEXTURE_2D, _name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(minFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(magFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(wrapS));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(wrapT));
}

void Texture2D::setAntiAliasTexParameters() {
    setTexParameters(GL_LINEAR, GL_LINEAR, _wrapS, _wrapT);
}

void Texture2D::setAliasTexParameters() {
    setTexParameters(GL_NEAREST, GL_NEAREST, _wrapS, _wrapT);
}

}  // namespace engine
