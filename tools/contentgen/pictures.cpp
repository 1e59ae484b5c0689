/*
 * Builds each placeholder picture on a fresh Canvas and returns it by value, keeping no state
 * between calls. Shapes are painted from back to front, with an outline often made by laying a
 * smaller face over a darker shape, and drawLabel comes last so that the text stays on top. Sizes
 * come from the requested width and height, with fixed pixel insets for the borders.
 */
#include "pictures.h"

#include <algorithm>
#include <cmath>

#include "picture_label.h"

namespace contentgen {
namespace {

constexpr float kPi = 3.14159265358979f;

// Limits the text by height and width, with a floor of 10: a 240 x 80 button gives min(20, 40) =
// 20.
int labelSize(int w, int h) {
    return std::max(10, std::min(h / 4, w / 6));
}

// Dark ink on light faces, white on dark ones.
Rgba inkFor(Rgba face) {
    // Integer weights that add up to 1000, so the result stays within 0 to 255. kRose comes to 122
    // and gets white; kWhite gives 255 and gets a darkened shade of itself.
    const int luminance = (face.r * 299 + face.g * 587 + face.b * 114) / 1000;
    return luminance < 140 ? palette::kWhite : darker(face, 0.7f);
}

}  // namespace

void drawHeart(Canvas& c, float cx, float cy, float size, Rgba color) {
    // Two circles and a triangle. With this radius the lobes span 3.8 r, about 1.03 times `size`,
    // so particlePicture passes 0.9 of its canvas to keep them inside.
    const float r = size * 0.27f;
    c.fillEllipse(cx - r * 0.9f, cy - r * 0.6f, r, r, color);
    c.fillEllipse(cx + r * 0.9f, cy - r * 0.6f, r, r, color);
    c.fillTriangle(cx - r * 1.85f, cy - r * 0.35f, cx + r * 1.85f, cy - r * 0.35f, cx,
                   cy + size * 0.45f, color);
}

void drawStar(Canvas& c, float cx, float cy, float outer, Rgba color) {
    const float inner = outer * 0.45f;
    for (int i = 0; i < 5; ++i) {
        // Canvas y grows downwards, so -90 degrees is the upward point. Points are 72 degrees
        // apart with the inner corners 36 to either side, and each point is two triangles that
        // meet along its middle line.
        const float a0 = -kPi / 2 + i * 2 * kPi / 5;
        const float a1 = a0 + kPi / 5, aPrev = a0 - kPi / 5;
        c.fillTriangle(cx, cy, cx + inner * std::cos(aPrev), cy + inner * std::sin(aPrev),
                       cx + outer * std::cos(a0), cy + outer * std::sin(a0), color);
        c.fillTriangle(cx, cy, cx + outer * std::cos(a0), cy + outer * std::sin(a0),
                       cx + inner * std::cos(a1), cy + inner * std::sin(a1), color);
    }
}

Canvas backdropPicture(int w, int h, Rgba top, Rgba bottom, const std::string& label,
                       int gridStep) {
    Canvas c(w, h);
    c.fillVerticalGradient({0, 0, float(w), float(h)}, top, bottom);
    if (gridStep > 0) {
        const Rgba line = withAlpha(palette::kWhite, 60);
        // Starts one step in, so no line falls on the left edge; the loop for y does the same at
        // the top.
        for (int x = gridStep; x < w; x += gridStep)
            c.fillRect({float(x), 0, 2, float(h)}, line);
        for (int y = gridStep; y < h; y += gridStep)
            c.fillRect({0, float(y), float(w), 2}, line);
    }
    c.strokeRoundedRect({6, 6, float(w - 12), float(h - 12)}, 18, 4,
                        withAlpha(palette::kWhite, 160));
    const int size = std::max(18, std::min(w, h) / 14);
    // The label sits in the upper part, clear of what scenes put in the middle.
    const float labelY = h * 0.22f;
    // The pale plate is 0.8 of the width and two text sizes high, while the label is held to 0.75,
    // so the text stays on it over any gradient.
    c.fillRoundedRect({w / 2.0f - w * 0.4f, labelY - size, w * 0.8f, size * 2.0f}, size * 0.6f,
                      withAlpha(palette::kWhite, 150));
    drawLabel(c, label, w / 2.0f, labelY, size, w * 0.75f, palette::kInk);
    return c;
}

Canvas buttonPicture(int w, int h, Rgba face, const std::string& label) {
    Canvas c(w, h);
    const float radius = std::min(w, h) * 0.3f;
    c.fillRoundedRect({1, 1, float(w - 2), float(h - 2)}, radius, darker(face, 0.35f));
    // Insets of 1 and 4 leave a dark rim 3 pixels wide, and taking 3 off the radius keeps that
    // width around the corners.
    c.fillRoundedRect({4, 4, float(w - 8), float(h - 8)}, radius - 3, face);
    c.fillRoundedRect({8, 6, float(w - 16), float(h) * 0.4f}, radius * 0.6f,
                      withAlpha(palette::kWhite, 70));
    drawLabel(c, label, w / 2.0f, h / 2.0f, labelSize(w, h), w - 12.0f, palette::kWhite);
    return c;
}

Canvas roundButtonPicture(int diameter, Rgba face, const std::string& label) {
    Canvas c(diameter, diameter);
    const float r = diameter / 2.0f;
    c.fillEllipse(r, r, r - 1, r - 1, darker(face, 0.35f));
    c.fillEllipse(r, r, r - 4, r - 4, face);
    c.fillEllipse(r, r * 0.7f, r * 0.6f, r * 0.3f, withAlpha(palette::kWhite, 70));
    drawLabel(c, label, r, r, std::max(10, diameter / 7), diameter - 14.0f, palette::kWhite);
    return c;
}

Canvas slashPicture(int diameter, Rgba color) {
    Canvas c(diameter, diameter);
    const float d = float(diameter), t = diameter * 0.06f;
    // The slash is a four-cornered band cut into two triangles along a shared diagonal. For a
    // diameter of 100, t is 6 and the corners are (14, 26), (26, 14), (86, 74) and (74, 86).
    c.fillTriangle(d * 0.2f - t, d * 0.2f + t, d * 0.2f + t, d * 0.2f - t, d * 0.8f + t,
                   d * 0.8f - t, color);
    c.fillTriangle(d * 0.2f - t, d * 0.2f + t, d * 0.8f + t, d * 0.8f - t, d * 0.8f - t,
                   d * 0.8f + t, color);
    return c;
}

Canvas panelPicture(int w, int h, Rgba face, const std::string& label) {
    Canvas c(w, h);
    c.fillRoundedRect({2, 2, float(w - 4), float(h - 4)}, 24, face);
    c.strokeRoundedRect({2, 2, float(w - 4), float(h - 4)}, 24, 5, darker(face, 0.3f));
    // The title is a fixed 30 pixels from the top, whatever the height, so content laid over a
    // panel has to stay below it.
    drawLabel(c, label, w / 2.0f, 30, 22, w - 40.0f, inkFor(face));
    return c;
}

Canvas bubblePicture(int w, int h, Rgba face, const std::string& label) {
    Canvas c(w, h);
    const float bodyH = h * 0.78f;
    // The tail is painted before the body and starts 10 pixels above bodyH, so the body hides its
    // flat end and no gap shows.
    c.fillTriangle(w * 0.18f, bodyH - 10, w * 0.38f, bodyH - 10, w * 0.12f, h - 2.0f,
                   darker(face, 0.25f));
    c.fillRoundedRect({2, 2, float(w - 4), bodyH}, 22, darker(face, 0.25f));
    c.fillRoundedRect({6, 6, float(w - 12), bodyH - 8}, 18, face);
    drawLabel(c, label, w / 2.0f, bodyH / 2 + 2, labelSize(w, int(bodyH)), w - 24.0f,
              palette::kInk);
    return c;
}

Canvas glowPicture(int w, int h, Rgba color, const std::string& label) {
    Canvas c(w, h);
    const float r = std::min(w, h) / 2.0f;
    c.fillGlow(w / 2.0f, h / 2.0f, r, color);
    c.fillEllipse(w / 2.0f, h / 2.0f, r * 0.35f, r * 0.35f, lighter(color, 0.6f));
    drawLabel(c, label, w / 2.0f, h / 2.0f, labelSize(w, h), w * 0.8f, palette::kInk);
    return c;
}

Canvas rayPicture(int w, int h, Rgba color, const std::string& label) {
    Canvas c(w, h);
    const float cx = w / 2.0f;
    for (int y = 0; y < h; ++y) {
        const float t = float(y) / float(h);
        // The half width grows from 3 to w / 2 as the alpha falls from 200 towards 0. With w = 66
        // and h = 100, row 50 has a half width of 18 and an alpha of 100.
        const float half = 3 + (w / 2.0f - 3) * t;
        c.fillRect({cx - half, float(y), 2 * half, 1}, withAlpha(color, uint8_t(200 * (1 - t))));
    }
    drawLabel(c, label, cx, h * 0.3f, std::max(10, w / 3), w - 4.0f, palette::kInk);
    return c;
}

Canvas particlePicture(int size, Rgba color, const std::string& shape) {
    Canvas c(size, size);
    const float r = size / 2.0f;
    if (shape == "heart") {
        drawHeart(c, r, r, size * 0.9f, color);
    } else if (shape == "star") {
        drawStar(c, r, r, r * 0.95f, color);
    } else {
        // Any other shape name ends up here, so a misspelt "star" gives a soft dot and no error.
        c.fillGlow(r, r, r, color);
    }
    return c;
}

Canvas partPicture(int w, int h, Rgba face, const std::string& label, bool round) {
    Canvas c(w, h);
    const RectF box{1, 1, float(w - 2), float(h - 2)};
    if (round) {
        c.fillEllipse(w / 2.0f, h / 2.0f, w / 2.0f - 1, h / 2.0f - 1, face);
        c.strokeEllipse(w / 2.0f, h / 2.0f, w / 2.0f - 1, h / 2.0f - 1, 3, darker(face, 0.35f));
    } else {
        c.fillRoundedRect(box, std::min(w, h) * 0.25f, face);
        c.strokeRoundedRect(box, std::min(w, h) * 0.25f, 3, darker(face, 0.35f));
    }
    // The ink depends on the face, since parts come in light and dark colours, unlike the buttons,
    // whose labels are always white.
    drawLabel(c, label, w / 2.0f, h / 2.0f, labelSize(w, h), w - 8.0f, inkFor(face));
    return c;
}

}  // namespace contentgen
