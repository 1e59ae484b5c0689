#pragma once

#include <GLES2/gl2.h>

#include <string>

#include "engine/core/Node.h"
#include "engine/render/Image.h"
#include "engine/render/PixelFormat.h"

namespace engine {

class Sprite;
class Texture2D;

// An offscreen picture to draw nodes into:
//
//     rt->beginWithClear(0, 0, 0, 0);
//     rt->visitNode(node);   // or node->visit(renderer, AffineTransform::IDENTITY, 0)
//     rt->end();             // drawn now: the texture is complete when end() returns
//
// One texture pixel is one point; (0, 0) is the texture's bottom-left corner, and a node
// visited into it draws with its own transform relative to the texture whatever its parent.
// Row order: the texture holds rows bottom first, as GL renders them, so the render texture's
// own sprite is flipped in Y to show it upright; newImage() and saveToFile() turn the rows
// upright (top row first). Colours in the texture are premultiplied by alpha, as blending
// premultiplied pictures leaves them.
//
// Drawing goes through the director's renderer; without one, begin/end log and do nothing.
class RenderTexture : public Node {
public:
    // Null (and a log line) when the size is bad or the framebuffer cannot be made.
    static RenderTexture* create(int width, int height, PixelFormat format = PixelFormat::RGBA8888,
                                 bool withDepthStencil = false);
    ~RenderTexture() override;

    bool initWithSize(int width, int height, PixelFormat format, bool withDepthStencil);

    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void beginWithClear(float r, float g, float b, float a, float depth, int stencil);
    // Visits `node` into the texture with the identity as its parent transform.
    void visitNode(Node* node);
    void end();
    bool isDrawing() const { return _drawing; }
    // Clears the texture now (a begin and end of its own).
    void clear(float r, float g, float b, float a);

    Sprite* getSprite() const { return _sprite; }
    Texture2D* getTexture() const;
    int getPixelsWide() const { return _width; }
    int getPixelsHigh() const { return _height; }
    bool hasDepthStencil() const { return _depthStencil != 0; }
    GLuint getFramebuffer() const { return _framebuffer; }

    // The texture's pixels, top row first (RGBA, or RGB for an RGB888 texture).
    Image newImage() const;
    // A PNG. A relative name goes to FileUtils' writable folder; an absolute path is used as
    // it is. False (and a log line) when the file cannot be written.
    bool saveToFile(const std::string& nameOrPath, bool withAlpha = true) const;

    // Shows the texture through its sprite.
    void visit(Renderer& renderer, const AffineTransform& parentToWorld,
               uint32_t parentFlags) override;

protected:
    RenderTexture() = default;

private:
    Renderer* _renderer = nullptr;  // the one begin() used
    Sprite* _sprite = nullptr;      // retained
    GLuint _framebuffer = 0;
    GLuint _depthStencil = 0;
    int _width = 0;
    int _height = 0;
    PixelFormat _format = PixelFormat::RGBA8888;
    bool _drawing = false;
};

}  // namespace engine
