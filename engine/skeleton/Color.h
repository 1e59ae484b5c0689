#pragma once

namespace engine {
namespace spine {

// Colour components in [0, 1], as the skeleton format stores them.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    Color& operator*=(const Color& o) {
        r *= o.r;
        g *= o.g;
        b *= o.b;
        a *= o.a;
        return *this;
    }
};

inline bool operator==(const Color& x, const Color& y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}

}  // namespace spine
}  // namespace engine
