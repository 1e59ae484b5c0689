#pragma once

#include <cstddef>

namespace engine {

// Pixel layouts the engine keeps in memory and on the GPU: 8 bits per channel.
enum class PixelFormat {
    RGBA8888,
    RGB888,
    A8,  // alpha only (glyph masks)
};

inline size_t bytesPerPixel(PixelFormat format) {
    switch (format) {
        case PixelFormat::RGBA8888:
            return 4;
        case PixelFormat::RGB888:
            return 3;
        case PixelFormat::A8:
            return 1;
    }
    return 4;
}

inline bool formatHasAlpha(PixelFormat format) {
    return format != PixelFormat::RGB888;
}

}  // namespace engine
