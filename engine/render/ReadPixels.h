#pragma once

#include <GLES2/gl2.h>

#include "engine/render/Image.h"

namespace engine {

// Reads a rectangle of a framebuffer (x, y from its bottom-left corner, as GL counts) into an
// RGBA image. GL hands rows over bottom first; the image is turned upright, top row first.
// The framebuffer bound before the call is bound again afterwards.
Image readFramebufferPixels(GLuint framebuffer, int x, int y, int width, int height);

}  // namespace engine
