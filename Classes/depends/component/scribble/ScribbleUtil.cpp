/*
 * Reads one pixel of a picture at a point measured from its bottom-left corner.
 */
#include "depends/component/scribble/ScribbleUtil.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Image.h"

ScribbleUtil* ScribbleUtil::getInstance() {
    static ScribbleUtil instance;
    return &instance;
}

engine::Color4B ScribbleUtil::getColor(const engine::Image& image,
                                       const engine::Vec2& point) const {
    // Must come first: with a size of 0 the upper clamp bound would be -1, below the lower one.
    if (image.isEmpty()) return engine::Color4B::TRANSPARENT_BLACK;
    const auto clampTo = [](float value, int size) {
        // NaN lands on 0 like any other point before the picture.
        const float whole = std::isnan(value) ? 0.0f : std::floor(value);
        // Clamping before the cast keeps huge and infinite values within what an int can hold.
        return static_cast<int>(std::clamp(whole, 0.0f, static_cast<float>(size - 1)));
    };
    const int column = clampTo(point.x, image.getWidth());
    const int rowFromBottom = clampTo(point.y, image.getHeight());
    // Rows are stored from the top: at height 10, y = 2.7 is row 2 from the bottom, so row 7 is
    // read.
    const engine::Image::Pixel pixel =
        image.getPixel(column, image.getHeight() - 1 - rowFromBottom);
    return {pixel.r, pixel.g, pixel.b, pixel.a};
}
