/*
 * Owns a framebuffer that draws into a texture, and shows that texture through a sprite of its
 * own. Drawing runs as begin, any number of visitNode calls, then end; _drawing is true only
 * between a begin that found a renderer and its end, and the other methods rely on it. clear wraps
 * such a pair, or uses GL directly when the director has no renderer. newImage and saveToFile read
 * the pixels back from the framebuffer.
 */
#include "engine/render/RenderTexture.h"

#include <GLES2/gl2ext.h>

#include <new>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/AssetFiles.h"
#include "engine/render/ReadPixels.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height, PixelFormat format,
                                     bool withDepthStencil) {
    RenderTexture* texture = new (std::nothrow) RenderTexture();
    if (texture && texture->initWithSize(width, height, format, withDepthStencil)) {
        texture->autorelease();
        return texture;
    }
    delete texture;
    return nullptr;
}

RenderTexture::~RenderTexture() {
    // An open target is ended first, so the renderer is not left with a framebuffer that is about
    // to be deleted.
    if (_drawing) end();
    if (_sprite) _sprite->release();
    if (_depthStencil) glDeleteRenderbuffers(1, &_depthStencil);
    if (_framebuffer) glDeleteFramebuffers(1, &_framebuffer);
}

bool RenderTexture::initWithSize(int width, int height, PixelFormat format, bool withDepthStencil) {
    if (!Node::init()) return false;
    if (width <= 0 || height <= 0 || format == PixelFormat::A8) {
        log("RenderTexture: cannot draw into %dx%d pixels of that format", width, height);
        return false;
    }
    // Null data allocates the texture without pixels; its contents are undefined until the clear
    // at the end of this method.
    Texture2D* texture = Texture2D::createWithData(nullptr, format, width, height, true);
    if (!texture) return false;

    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    // GL names go straight into members, so when a later step fails the destructor run by create()
    // frees them.
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->getName(),
                           0);
    if (withDepthStencil) {
        glGenRenderbuffers(1, &_depthStencil);
        glBindRenderbuffer(GL_RENDERBUFFER, _depthStencil);
        // One renderbuffer holds 24 bits of depth and 8 of stencil, which is why it is attached at
        // both points below.
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  _depthStencil);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  _depthStencil);
    }
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // The previous framebuffer is bound again before the status is judged, so the failure return
    // leaves it in place too.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        log("RenderTexture: framebuffer of %dx%d is incomplete (0x%x)", width, height, status);
        return false;
    }
    // The size must be stored before clear() runs, because begin() passes it to the renderer.
    _width = width;
    _height = height;
    _format = format;

    _sprite = Sprite::createWithTexture(texture);
    if (!_sprite) return false;
    // This reference keeps the sprite alive until the destructor releases it.
    _sprite->retain();
    // GL stores the drawn rows bottom first, so the sprite flips them to appear upright.
    _sprite->setFlippedY(true);
    // The sprite's corner sits on the node's origin so that it covers the content area, while the
    // node itself is placed by its centre: (100, 50) for a 200x100 texture.
    _sprite->setAnchorPoint(Vec2(0, 0));
    _sprite->setPosition(0, 0);
    setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // Start transparent rather than with whatever the driver left in the memory.
    clear(0, 0, 0, 0);
    return true;
}

Texture2D* RenderTexture::getTexture() const {
    return _sprite ? _sprite->getTexture() : nullptr;
}

void RenderTexture::begin() {
    if (_drawing) {
        log("RenderTexture: begin() while already drawing");
        return;
    }
    _renderer = Director::getInstance()->getRenderer();
    if (!_renderer) {
        log("RenderTexture: no renderer set on the director; nothing is drawn");
        return;
    }
    _renderer->beginTarget(_framebuffer, _width, _height);
    // Set only once the target is open; with no renderer it stays false, and the callers below
    // test it before using _renderer.
    _drawing = true;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    if (_drawing) _renderer->addClear(GL_COLOR_BUFFER_BIT, r, g, b, a);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a, float depth, int stencil) {
    begin();
    if (!_drawing) return;
    GLbitfield buffers = GL_COLOR_BUFFER_BIT;
    // Depth and stencil are cleared only if the texture was made with them; otherwise those two
    // arguments have no buffer to act on.
    if (_depthStencil) buffers |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    _renderer->addClear(buffers, r, g, b, a, depth, stencil);
}

void RenderTexture::visitNode(Node* node) {
    if (!_drawing || !node) {
        log("RenderTexture: visitNode() outside begin()/end() or without a node");
        return;
    }
    // Starting from the identity means the node's own transform applies but those of its parents
    // do not.
    node->visit(*_renderer, AffineTransform::IDENTITY, 0);
}

void RenderTexture::end() {
    if (!_drawing) {
        // When begin() did nothing for lack of a renderer, the matching end() stays silent instead
        // of logging a second time.
        if (_renderer || Director::getInstance()->getRenderer()) {
            log("RenderTexture: end() without begin()");
        }
        return;
    }
    _drawing = false;
    _renderer->endTarget();
}

void RenderTexture::clear(float r, float g, float b, float a) {
    if (Director::getInstance()->getRenderer()) {
        // Depth 1 is the far end of GL's range, so anything drawn afterwards can pass a less-than
        // depth test.
        beginWithClear(r, g, b, a, 1.0f, 0);
        end();
        return;
    }
    // No renderer yet (made before the host set one): clear with GL directly.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glClearColor(r, g, b, a);
    glClear(GL_COLOR_BUFFER_BIT |
            (_depthStencil ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

Image RenderTexture::newImage() const {
    Image image = readFramebufferPixels(_framebuffer, 0, 0, _width, _height);
    // The read-back is RGBA whatever the format, so an RGB888 texture has its alpha byte dropped
    // here.
    if (_format == PixelFormat::RGB888) return image.convertedTo(PixelFormat::RGB888);
    return image;
}

bool RenderTexture::saveToFile(const std::string& nameOrPath, bool withAlpha) const {
    return newImage().saveToFile(render_files::writableFileFor(nameOrPath), withAlpha);
}

void RenderTexture::visit(Renderer& renderer, const AffineTransform& parentToWorld,
                          uint32_t parentFlags) {
    if (!isVisible()) return;
    // Sampling a texture while it is the render target is undefined in GL, so the node and its
    // children are skipped until end().
    if (_drawing) {
        log("RenderTexture: cannot show itself while drawing into itself");
        return;
    }
    const AffineTransform nodeToWorld =
        AffineTransform::concat(getNodeToParentTransform(), parentToWorld);
    // The sprite is not added as a child, so it is visited by hand with this node's full
    // transform. Node::visit gets the parent's transform, just as this method did.
    _sprite->visit(renderer, nodeToWorld, parentFlags);
    Node::visit(renderer, parentToWorld, parentFlags);
}

}  // namespace engine
