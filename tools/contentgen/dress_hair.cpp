// The eighteen hair looks of the dress-up model: nine good ones (tidy, bright) and nine bad
// ones (messy, dull), each with a silhouette of its own so a screenshot tells them apart. A
// look's part 1 lies in front of the body, its part 2 behind it; bad1 has a third part on top.
#include <cmath>
#include <functional>

#include "dress_assets.h"
#include "picture_label.h"

namespace contentgen {
namespace dress {
namespace {

using Paint = std::function<void(Figure&, Rgba)>;

// A look is a colour and up to three painters. front has to be set, because it is called without a
// test and an empty std::function throws when called; behind and extra are tested first. The
// painters draw in body coordinates, so the same ones serve the model parts, the zoomed layers and
// the icon.
struct Look {
    Rgba color;
    Paint front;   // part 1
    Paint behind;  // part 2, or empty
    Paint extra;   // part 3, or empty
};

constexpr float kPi = 3.14159265f;

// The hair over the crown, clear of the eyes.
void cap(Figure& f, Rgba c, float height = 34) {
    // The centre drops by as much as the radius grows, so the crown stays at 682 whatever the
    // height. With 34 the cap reaches down to 614, with 30 to 622.
    f.ellipse(0, 682 - height, 60, height, c);
    f.rect(-58, 608, -44, 650, c, 6);
    f.rect(44, 608, 58, 650, c, 6);
}

// Darker lines that give the hair a direction.
void strands(Figure& f, Rgba c, float x0, float y0, float x1, float y1, int count, float gap) {
    const Rgba line = withAlpha(darker(c, 0.3f), 150);
    for (int i = 0; i < count; ++i) {
        // Offsets are even around the middle: count 5 and gap 14 give -28, -14, 0, 14, 28. The
        // lower ends use 1.2 times that, so the lines fan out a little.
        const float dx = (i - (count - 1) / 2.0f) * gap;
        f.capsule(x0 + dx, y0, x1 + dx * 1.2f, y1, 1.4f, line);
    }
}

void straightFringe(Figure& f, Rgba c, float bottom) {
    f.rect(-46, bottom, 46, 662, c, 8);
    for (int i = 0; i < 6; ++i)
        f.ellipse(-38 + i * 15.2f, bottom + 1, 8, 5, c);
}

void sweptFringe(Figure& f, Rgba c) {
    f.triangle(-50, 664, 52, 660, 50, 612, c);
    f.triangle(-50, 664, -20, 668, 30, 622, c);
}

void sideCurtain(Figure& f, Rgba c, float side, float bottom, float width) {
    // side is -1 for the left and 1 for the right. On the left the outer edge is the smaller x
    // (-64 against -44 for width 20), hence the min and max below.
    const float inner = side * 44, outer = side * (44 + width);
    f.rect(std::min(inner, outer), bottom, std::max(inner, outer), 640, c, width / 2);
}

// Circles around the head from `from` to `to` degrees (0 is to the right, counterclockwise).
void curlRing(Figure& f, Rgba c, float radius, float curl, float from, float to, int count) {
    for (int i = 0; i < count; ++i) {
        // Both end angles are used, so count has to be at least 2 or this divides by zero. From
        // -30 to 210 with 16 curls the step is 240 / 15 = 16 degrees.
        const float a = (from + (to - from) * i / (count - 1)) * kPi / 180;
        const float x = std::cos(a) * radius, y = 612 + std::sin(a) * radius * 1.05f;
        f.ellipse(x, y, curl, curl, c);
        f.ring(x, y, curl * 0.6f, curl * 0.6f, 2, darker(c, 0.25f));
    }
}

// A lumpy mass: overlapping circles with sizes from a fixed sequence.
void blob(Figure& f, Rgba c, float cx, float cy, float rx, float ry, int count, int seed) {
    for (int i = 0; i < count; ++i) {
        // No random source is used, so the same seed draws the same mass on every run. For seed 1
        // and i = 1, t is 0.48 and u is 0.60, which puts a circle of radius 18 six tenths of the
        // way out; circles shrink from 24 at the centre towards 14 at the rim.
        const float t = float((i * 37 + seed * 11) % 100) / 100.0f;
        const float u = float((i * 53 + seed * 7) % 100) / 100.0f;
        const float a = t * 2 * kPi;
        f.ellipse(cx + std::cos(a) * rx * u, cy + std::sin(a) * ry * u, 14 + 10 * (1 - u),
                  14 + 10 * (1 - u), c);
    }
}

void bow(Figure& f, float x, float y, Rgba c) {
    f.triangle(x, y, x - 18, y + 12, x - 18, y - 12, c);
    f.triangle(x, y, x + 18, y + 12, x + 18, y - 12, c);
    f.ellipse(x, y, 5, 5, darker(c, 0.2f));
}

void longBack(Figure& f, Rgba c, float width, float bottom) {
    f.ellipse(0, 625, width, 62, c);
    f.rect(-width, bottom, width, 630, c, 18);
}

// The tables are built on the first call and live until the program ends, so the returned
// reference stays valid. A look's number is its place in its table, so reordering entries
// renumbers the looks.
const Look& lookOf(bool good, int number) {
    static const Look goodLooks[] = {
        // 1: chestnut bob
        {{140, 82, 50, 255},
         [](Figure& f, Rgba c) {
             cap(f, c);
             sideCurtain(f, c, -1, 552, 20);
             sideCurtain(f, c, 1, 552, 20);
             straightFringe(f, c, 626);
             strands(f, c, 0, 676, 0, 640, 5, 14);
         },
         nullptr,
         nullptr},
        // 2: black, long and straight, parted in the middle
        {{38, 34, 40, 255},
         [](Figure& f, Rgba c) {
             cap(f, c);
             f.triangle(-50, 668, -4, 672, -52, 612, c);
             f.triangle(50, 668, 4, 672, 52, 612, c);
             sideCurtain(f, c, -1, 470, 18);
             sideCurtain(f, c, 1, 470, 18);
             f.capsule(0, 676, 0, 650, 1.5f, lighter(c, 0.3f));
         },
         [](Figure& f, Rgba c) {
             longBack(f, c, 76, 400);
             // strands darkens the colour it is given, and a darkened near-black would hardly
             // show, so it gets a lightened one here.
             strands(f, lighter(c, 0.5f), 0, 640, 0, 410, 7, 18);
         },
         nullptr},
        // 3: auburn twin tails with green bows
        {{178, 70, 40, 255},
         [](Figure& f, Rgba c) {
             cap(f, c);
             straightFringe(f, c, 630);
             bow(f, -64, 628, {67, 160, 71, 255});
             bow(f, 64, 628, {67, 160, 71, 255});
         },
         [](Figure& f, Rgba c) {
             for (float side : {-1.0f, 1.0f}) {
                 f.capsule(side * 66, 620, side * 98, 560, 22, c);
                 f.ellipse(side * 100, 520, 28, 70, c);
                 f.ellipse(side * 104, 458, 16, 24, c);
                 strands(f, c, side * 98, 580, side * 104, 450, 3, 10);
             }
         },
         nullptr},
        // 4: platinum bun high on the crown, no fringe
        {{236, 226, 192, 255},
         [](Figure& f, Rgba c) {
             cap(f, c, 30);
             f.ellipse(0, 708, 32, 30, c);
             f.ring(0, 708, 20, 18, 3, darker(c, 0.2f));
             f.capsule(-30, 724, 30, 692, 3, {255, 202, 40, 255});
             strands(f, c, 0, 676, 0, 646, 7, 12);
         },
         nullptr,
         nullptr},
        // 5: golden waves to the waist
        {{232, 182, 60, 255},
         [](Figure& f, Rgba c) {
             cap(f, c);
             sweptFringe(f, c);
             for (float side : {-1.0f, 1.0f}) {
                 for (int i = 0; i < 5; ++i)
                     f.ellipse(side * (52 + (i % 2) * 8), 600 - i * 26, 14, 16, c);
             }
         },
         [](Figure& f, Rgba c) {
             f.ellipse(0, 625, 84, 62, c);
             for (int i = 0; i < 8; ++i) {
                 // Every second row sits 10 farther out, which makes the waves. Rows are 26 apart
                 // and the filling rectangles 28 high, so they overlap by 2 and leave no gap in
                 // the middle.
                 const float y = 600 - i * 26, shift = (i % 2) * 10;
                 f.ellipse(-62 - shift, y, 26, 20, c);
                 f.ellipse(62 + shift, y, 26, 20, c);
                 f.rect(-62, y - 14, 62, y + 14, c);
             }
         },
         nullptr},
        // 6: pink pixie cut
        {{240, 120, 170, 255},
         [](Figure& f, Rgba c) {
             cap(f, c, 28);
             for (int i = 0; i < 5; ++i) {
                 const float x = -40 + i * 20;
                 f.triangle(x - 12, 660, x + 12, 660, x + 4, 628, c);
             }
             f.triangle(-58, 640, -46, 640, -52, 590, c);
             f.triangle(58, 640, 46, 640, 52, 590, c);
         },
         nullptr,
         nullptr},
        // 7: dark brown big curls all round
        {{86, 54, 36, 255},
         [](Figure& f, Rgba c) {
             // The outer curls go from 30 degrees below the right-hand side over the crown to the
             // same height on the left, leaving the space under the head open. The cap is painted
             // last and covers the curls it meets on the crown.
             curlRing(f, c, 74, 20, -30, 210, 16);
             curlRing(f, c, 56, 16, 20, 160, 7);
             cap(f, c, 30);
         },
         nullptr,
         nullptr},
        // 8: lilac ponytail swept to one side
        {{170, 120, 210, 255},
         [](Figure& f, Rgba c) {
             cap(f, c);
             sweptFringe(f, c);
             f.ellipse(58, 640, 10, 10, {236, 64, 122, 255});
         },
         [](Figure& f, Rgba c) {
             // Each capsule starts where the last one ended, with radius 26, 20 and 13, so the
             // round ends hide the bends and the tail tapers.
             f.capsule(58, 640, 92, 580, 26, c);
             f.capsule(92, 580, 104, 500, 20, c);
             f.capsule(104, 500, 96, 440, 13, c);
             strands(f, c, 92, 600, 102, 450, 3, 8);
         },
         nullptr},
        // 9: honey braid worn as a crown, with flowers
        {{212, 150, 70, 255},
         [](Figure& f, Rgba c) {
             cap(f, c);
             for (int i = 0; i < 11; ++i) {
                 const float a = (15 + i * 15) * kPi / 180;
                 const float x = std::cos(a) * 60, y = 628 + std::sin(a) * 46;
                 f.ellipse(x, y, 11, 8, darker(c, 0.12f));
                 f.ring(x, y, 11, 8, 2, darker(c, 0.35f));
             }
             for (float x : {-34.0f, 0.0f, 34.0f}) {
                 // The height on the braid's oval, from x alone: 3600 is 60 squared, so x = 34
                 // gives about 666 and x = 0 gives 674. max keeps a negative value out of the
                 // square root for an x beyond 60.
                 const float y = 628 + std::sqrt(std::max(0.0f, 1 - x * x / 3600)) * 46;
                 f.ellipse(x, y, 7, 7, {255, 255, 255, 255});
                 f.ellipse(x, y, 3, 3, {255, 202, 40, 255});
             }
         },
         nullptr,
         nullptr},
    };
    static const Look badLooks[] = {
        // 1: a grey frizz with a pencil stuck in it
        {{125, 106, 86, 255},
         [](Figure& f, Rgba c) {
             cap(f, c);
             for (int i = 0; i < 12; ++i) {
                 const float a = (10 + i * 14) * kPi / 180;
                 const float x = std::cos(a) * 62, y = 626 + std::sin(a) * 50;
                 f.triangle(x - 8, y, x + 8, y, x * 1.3f, y + 12 + (i % 3) * 6, c);
             }
         },
         [](Figure& f, Rgba c) { blob(f, c, 0, 600, 90, 90, 40, 1); },
         [](Figure& f, Rgba) {
             f.capsule(-20, 690, 40, 730, 5, {255, 214, 0, 255});
             f.capsule(40, 730, 46, 734, 5, {244, 143, 177, 255});
             f.triangle(-20, 686, -20, 694, -30, 684, {90, 70, 50, 255});
         }},
        // 2: long greasy strings, greenish
        {{122, 132, 82, 255},
         [](Figure& f, Rgba c) {
             cap(f, c, 30);
             for (int i = 0; i < 6; ++i) {
                 const float side = i < 3 ? -1.0f : 1.0f, k = float(i % 3);
                 f.capsule(side * (40 + k * 7), 640, side * (46 + k * 9), 520 - k * 20, 3.5f, c);
             }
         },
         [](Figure& f, Rgba c) {
             for (int i = 0; i < 9; ++i)
                 f.capsule(-56 + i * 14, 640, -60 + i * 15, 440 + (i % 3) * 30, 6, c);
         },
         nullptr},
        // 3: orange spikes straight up
        {{240, 120, 30, 255},
         [](Figure& f, Rgba c) {
             cap(f, c);
             for (int i = 0; i < 7; ++i) {
                 const float x = -48 + i * 16;
                 // The middle spike rises to 736 and the outer ones, at x = -48 and 48, to about
                 // 717, so the tips stay below the top of the front box at 740; anything higher
                 // would be cut off.
                 f.triangle(x - 11, 666, x + 11, 666, x, 736 - std::fabs(x) * 0.4f, c);
             }
         },
         nullptr,
         nullptr},
        // 4: a bowl cut, flat across the brows
        {{112, 80, 50, 255},
         [](Figure& f, Rgba c) {
             f.ellipse(0, 640, 62, 44, c);
             f.rect(-62, 618, 62, 642, c);
             f.rect(-62, 590, -46, 642, c);
             f.rect(46, 590, 62, 642, c);
             f.capsule(-60, 619, 60, 619, 2, darker(c, 0.35f));
         },
         nullptr,
         nullptr},
        // 5: a straw mullet
        {{200, 170, 92, 255},
         [](Figure& f, Rgba c) {
             f.rect(-56, 650, 56, 680, c, 6);
             f.rect(-58, 612, -44, 662, c, 4);
             f.rect(44, 612, 58, 662, c, 4);
             for (float side : {-1.0f, 1.0f}) {
                 f.capsule(side * 40, 556, side * 58, 470, 9, c);
                 f.capsule(side * 30, 552, side * 44, 480, 7, c);
             }
         },
         nullptr,
         nullptr},
        // 6: lopsided, long on one side only
        {{122, 162, 152, 255},
         [](Figure& f, Rgba c) {
             cap(f, c);
             f.triangle(-56, 660, 44, 664, -56, 600, c);
             f.rect(-76, 440, -44, 640, c, 14);
             f.rect(44, 600, 58, 640, c, 5);
         },
         [](Figure& f, Rgba c) {
             f.ellipse(-20, 620, 70, 58, c);
             f.rect(-90, 420, -20, 620, c, 20);
         },
         nullptr},
        // 7: a bird's nest with a twig
        {{100, 86, 60, 255},
         [](Figure& f, Rgba c) {
             cap(f, c);
             for (int i = 0; i < 9; ++i) {
                 const float x = -44 + i * 11, y = 672 + (i % 3) * 10;
                 f.ring(x, y, 14, 10, 3, darker(c, 0.2f + 0.05f * (i % 2)));
             }
             f.capsule(-30, 690, 50, 716, 3, {121, 85, 72, 255});
             f.ellipse(52, 718, 8, 5, {104, 159, 56, 255});
         },
         [](Figure& f, Rgba c) { blob(f, c, 0, 590, 80, 70, 30, 7); },
         nullptr},
        // 8: limp and dull, hanging flat
        {{110, 90, 122, 255},
         [](Figure& f, Rgba c) {
             cap(f, c, 26);
             for (int i = 0; i < 8; ++i) {
                 const float x = -42 + i * 12;
                 f.capsule(x, 656, x * 1.05f, 630 - (i % 2) * 6, 4, c);
             }
             sideCurtain(f, c, -1, 520, 12);
             sideCurtain(f, c, 1, 520, 12);
         },
         [](Figure& f, Rgba c) { longBack(f, c, 60, 470); },
         nullptr},
        // 9: a thin grey comb-over
        {{150, 150, 150, 255},
         [](Figure& f, Rgba c) {
             for (int i = 0; i < 5; ++i) {
                 const float y = 640 + i * 7;
                 // The lines are 5 thick and 7 apart, so skin shows between them, and each rises
                 // by 18 from left to right.
                 f.capsule(-56, y - 12, 50, y + 6, 2.5f, c);
             }
             f.rect(-58, 590, -46, 628, c, 4);
         },
         [](Figure& f, Rgba c) { f.ring(0, 610, 58, 40, 10, c); },
         nullptr},
    };
    // Numbers outside 1 to 9 are clamped, so 0 gives look 1 and 12 gives look 9. lookName does not
    // clamp, so name and picture agree only within the range.
    const int index = std::max(1, std::min(9, number)) - 1;
    return good ? goodLooks[index] : badLooks[index];
}

std::string lookName(bool good, int number) {
    return std::string(good ? "good" : "bad") + std::to_string(number);
}

HairPart partOf(const std::string& slot, bool behind, const Paint& paint, Rgba color) {
    // The parameter slot does not get in the way of the namespace slot, because a name before ::
    // is looked up as a namespace or type only. The figure has zoom 1, which cutToContent relies
    // on, and paint has to be non-empty.
    Figure f(behind ? slot::kHairBack : slot::kHairFront);
    paint(f, color);
    Cut cut = cutToContent(f);
    return {slot, behind, cut.picture, cut.area};
}

}  // namespace

std::vector<HairPart> hairParts(bool good, int number) {
    const Look& look = lookOf(good, number);
    const std::string name = lookName(good, number);
    // The suffix stands for the role, not for the position in the list: bad1 gives _1, _2 and _3,
    // while a look with no part behind gives just _1.
    std::vector<HairPart> parts{partOf(name + "_1", false, look.front, look.color)};
    if (look.behind) parts.push_back(partOf(name + "_2", true, look.behind, look.color));
    if (look.extra) parts.push_back(partOf(name + "_3", false, look.extra, look.color));
    return parts;
}

HairLayers hairLayers(bool good, int number, Box front, Box behind, float zoom) {
    const Look& look = lookOf(good, number);
    // Front and extra share one canvas, extra on top. Nothing is cut to its content, so both
    // canvases keep the full size of the boxes passed in.
    Figure f(front, zoom);
    look.front(f, look.color);
    if (look.extra) look.extra(f, look.color);
    Figure b(behind, zoom);
    if (look.behind) look.behind(b, look.color);
    return {f.canvas(), b.canvas(), static_cast<bool>(look.behind)};
}

Canvas hairIcon(bool good, int number) {
    const Look& look = lookOf(good, number);
    // Shows x from -125 to 125 and y from 420 to 760, so hair that hangs lower, such as the back
    // of good look 2 down to 400, ends at the picture's edge. The order from here on is back to
    // front: hair behind, neck, shoulders, head, face, front hair.
    Figure f({-125, 420, 250, 340});
    if (look.behind) look.behind(f, look.color);
    const Rgba skin = skinOf(1);
    f.rect(-15, 480, 15, 560, skin);
    f.ellipse(0, 470, 60, 24, skin);
    f.ellipse(body::kHeadX, body::kHeadY, body::kHeadRx, body::kHeadRy, skin);
    // The face's corner in canvas pixels: -70 + 125 = 55 from the left and 760 - 675 = 85 from the
    // top. This works at zoom 1, where a point is a pixel.
    f.canvas().draw(facePicture(), int(slot::kMake.left - f.area().left),
                    int(f.area().top() - slot::kMake.top()));
    look.front(f, look.color);
    if (look.extra) look.extra(f, look.color);
    Canvas icon = fitInto(f.canvas(), kIconSize, kIconSize, 4);
    // Added after scaling, so the number keeps its size and stays sharp.
    drawLabel(icon, std::to_string(number), kIconSize - 14.0f, kIconSize - 14.0f, 18, 24,
              good ? Rgba{236, 64, 122, 255} : Rgba{90, 90, 90, 255});
    return icon;
}

}  // namespace dress
}  // namespace contentgen
