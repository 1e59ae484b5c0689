/*
 * Fills a buffer with one repeated colour, four bytes a pixel, and loads it into an image as raw
 * data; without an alpha argument the picture is opaque.
 */
#pragma once

#include <vector>

#include "engine/render/Image.h"

// A small RGBA picture of one colour.
inline engine::Image solidPicture(int width, int height, unsigned char r, unsigned char g,
                                  unsigned char b, unsigned char a = 255) {
    std::vector<unsigned char> pixels;
    for (int i = 0; i < width * height; ++i)
        pixels.insert(pixels.end(), {r, g, b, a});
    engine::Image image;
    image.initWithRawData(pixels.data(), pixels.size(), width, height,
                          engine::PixelFormat::RGBA8888);
    return image;
}
