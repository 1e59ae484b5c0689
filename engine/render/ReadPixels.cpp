/*
 * Reads a framebuffer rectangle through glReadPixels and returns it as an upright Image, or an
 * empty one for a size of zero or less or a GL error.
 */
#include "engine/render/ReadPixels.h"

#include <vector>

#include "engine/base/Log.h"

namespace engine {

Image readFramebufferPixels(GLuint framebuffer, int x, int y, int width, int height) {
    if (width <= 0 || height <= 0) return Image();
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Rebinding comes before the error check so that the failure return also leaves the caller's
    // framebuffer bound.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR) {
        log("readFramebufferPixels: glReadPixels failed (0x%x)", error);
        return Image();
    }
    Image image;
    image.initWithRawData(pixels.data(), pixels.size(), width, height, PixelFormat::RGBA8888);
    image.flipVertically();
    return image;
}

}  // namespace engine
