// The clothes and accessories of the dress-up categories. Each category has six styles, a
// good and a bad version of each: good items are bright and neat, bad ones come in dull
// colours with patches, holes and stains. A top stops at the hips, a bottom starts there, and
// a dress runs from the shoulders far down in one piece.
#include <cmath>
#include <functional>
#include <map>

#include "dress_assets.h"
#include "dress_items.h"

namespace contentgen {
namespace dress {
namespace {

// Draws every clothing and accessory picture from plain shapes placed in the model's own
// coordinates, with x 0 on the body's middle line and y growing upwards. itemPart picks a drawing
// function by category name; that function opens a Figure on the category's slot, takes its
// colours mostly from styleColour and paints back to front, so later shapes cover earlier ones.
// Many bad versions end with marks from shabby. Nothing is kept between calls and the scatter is
// computed from fixed seeds, so an item drawn again at another zoom for its icon has the same
// design.
constexpr float kPi = 3.14159265f;
const Rgba kWhite{255, 255, 255, 255};
const Rgba kGold{255, 202, 40, 255};
const Rgba kSilver{207, 216, 220, 255};
const Rgba kRose{236, 64, 122, 255};

// The look of style 1 to 6 (0: the plain piece the model wears at first).
Rgba styleColour(int style, bool bad) {
    // Indexed directly by style number, with entry 0 for the plain piece, so the order of the rows
    // decides which colour each item gets. The limit of 6 in the clamp below has to follow the
    // last index if rows are added or removed.
    static const Rgba good[] = {{224, 224, 224, 255}, {244, 143, 177, 255}, {129, 212, 250, 255},
                                {128, 203, 196, 255}, {186, 104, 200, 255}, {255, 202, 40, 255},
                                {236, 64, 122, 255}};
    // Clamping keeps the index inside the table for any style: -1 takes entry 0 and 9 takes entry
    // 6.
    const Rgba c = good[std::max(0, std::min(6, style))];
    // Bad versions: the same hue gone dull and brownish.
    return bad ? mix(c, {118, 104, 80, 255}, 0.62f) : c;
}

// Repeatable scatter instead of a random generator: the same seed and salt give the same number on
// every run. With seed 1 and range 100, salt 0 gives 90, salt 1 gives 241 % 997 % 100 = 41 and
// salt 2 gives 92. Range must not be zero, and seed and salt should not be negative, since % would
// then yield negative results.
int pseudo(int seed, int salt, int range) {
    return ((seed * 73 + salt * 151 + 17) % 997) % range;
}

// Patches with stitches, holes and stains spread over the given part of the body.
void shabby(Figure& f, float left, float bottom, float right, float top, int seed) {
    // The corners go in as left, bottom, right, top; width and height scale the scattered
    // percentages below, so swapped edges would put the marks outside the box.
    const float w = right - left, h = top - bottom;
    for (int i = 0; i < 3; ++i) {
        // The percentage runs from 0 to 99, so a mark's centre stays in the box, but its outline
        // may reach past the edge. Callers therefore need to leave some margin inside the cloth.
        const float x = left + w * pseudo(seed, i, 100) / 100.0f;
        // The salt is shifted by 7 so that y does not repeat the numbers used for x, which would
        // line the marks up on a diagonal.
        const float y = bottom + h * pseudo(seed, i + 7, 100) / 100.0f;
        // Three consecutive values modulo 3 hit each case once, so every shabby item gets exactly
        // one patch, one hole and one stain; the seed only changes their order and places. Seed 1
        // draws hole, stain, patch.
        switch ((seed + i) % 3) {
            case 0: {
                // Half the side of the patch, held to a fifth of the shorter edge of the box so
                // that it suits small items: an 88 by 130 box gives the full 9, a 36 by 20 box on
                // a shoe gives 4.
                const float s = std::min(9.0f, std::min(w, h) / 5);
                f.rect(x - s, y - s, x + s, y + s, {191, 96, 52, 255}, 2);
                // The three stitches stick out 3 units from the left edge of the patch, at its
                // lower corner, middle and upper corner.
                for (int k = 0; k < 3; ++k)
                    f.capsule(x - s, y - s + k * s, x - s - 3, y - s + k * s, 1, {50, 40, 30, 255});
                break;
            }
            case 1:
                f.ellipse(x, y, 5, 4, {45, 35, 28, 230});
                break;
            default:
                // The low alpha makes the stain a tint over the cloth, where the hole above is
                // nearly opaque.
                f.ellipse(x, y, 9, 6, {95, 80, 30, 120});
        }
    }
}

// Scatters five sparkles inside the box, using pseudo with a salt shift of 3 between x and y. Each
// is two overlapping triangles, one pointing up and one down, reaching from y - 3 to y + 7, so the
// box needs some room above its top edge.
void sparkles(Figure& f, float left, float bottom, float right, float top, int seed, Rgba c) {
    for (int i = 0; i < 5; ++i) {
        const float x = left + (right - left) * pseudo(seed, i, 100) / 100.0f;
        const float y = bottom + (top - bottom) * pseudo(seed, i + 3, 100) / 100.0f;
        f.triangle(x - 4, y, x + 4, y, x, y + 7, c);
        f.triangle(x - 4, y + 4, x + 4, y + 4, x, y - 3, c);
    }
}

// --- tops and dresses share the torso ---

void torso(Figure& f, Rgba c, float hem, float topEdge = 524) {
    // A top edge of 520 or more means covered shoulders: a wider upper edge here and two round
    // caps below. A lower edge, such as the 500 of the tank and the sundress, gives a narrower
    // bodice to which the caller adds straps.
    const float shoulder = topEdge >= 520 ? 68 : 56;
    f.quad(-shoulder, topEdge, shoulder, topEdge, 50, 410, -50, 410, c);
    // The lower panel starts at 412, two units above the end of the bodice, so no seam shows
    // between them. Dresses pass a hem of 410, which skips this panel and leaves the skirt to
    // them.
    if (hem < 410) f.quad(-50, 412, 50, 412, 58, hem, -58, hem, c);
    if (topEdge >= 520) {
        f.ellipse(-58, 510, 18, 16, c);
        f.ellipse(58, 510, 18, 16, c);
    }
}

// Mirrors one sleeve by multiplying x by the side. The inner corner at 54 lies within the torso's
// shoulder half-width of 68, so sleeve and body overlap without a gap.
void shortSleeves(Figure& f, Rgba c) {
    for (float side : {-1.0f, 1.0f})
        f.quad(side * 54, 527, side * 80, 516, side * 90, 468, side * 64, 462, c);
}

void longSleeves(Figure& f, Rgba c) {
    for (float side : {-1.0f, 1.0f})
        f.capsule(side * 64, 512, side * 92, 356, 16, c);
}

// A darker oval centred one unit below the default top edge of 524, which reads as the neck
// opening. It has to be drawn after the torso or the cloth would cover it.
void neckline(Figure& f, Rgba c) {
    f.ellipse(0, 523, 19, 9, darker(c, 0.3f));
}

Canvas top(int style, bool bad, float zoom) {
    Figure f(slot::kTop, zoom);
    const Rgba c = styleColour(style, bad);
    switch (style) {
        case 1:  // tee with a heart
            torso(f, c, 352);
            shortSleeves(f, c);
            f.ellipse(-8, 466, 9, 9, kWhite);
            f.ellipse(8, 466, 9, 9, kWhite);
            f.triangle(-17, 463, 17, 463, 0, 444, kWhite);
            break;
        case 2:  // blouse with a collar and buttons
            torso(f, c, 346);
            longSleeves(f, c);
            f.triangle(-24, 526, 0, 500, -34, 504, kWhite);
            f.triangle(24, 526, 0, 500, 34, 504, kWhite);
            for (int i = 0; i < 4; ++i)
                f.ellipse(0, 488 - i * 28, 3.5f, 3.5f, kWhite);
            break;
        case 3:  // striped tank
            torso(f, c, 356, 500);
            // The straps begin at 498, just under the bodice edge at 500, so they join the cloth
            // without a gap.
            for (float side : {-1.0f, 1.0f})
                f.rect(side * 40 - 5, 498, side * 40 + 5, 526, c, 3);
            for (int i = 0; i < 4; ++i)
                f.rect(-52, 480 - i * 28, 52, 470 - i * 28, lighter(c, 0.5f));
            break;
        case 4:  // long knitted sweater
            torso(f, c, 336);
            longSleeves(f, c);
            f.rect(-58, 336, 58, 350, darker(c, 0.2f), 4);
            // The seven ribs run from 14 units apart at the shoulders to 14.6 at the bottom,
            // following the slight flare of the torso, and end at 352, just above the hem band
            // that reaches 350.
            for (int i = 0; i < 7; ++i)
                f.capsule(-42 + i * 14, 508, -44 + i * 14.6f, 352, 1.2f, darker(c, 0.15f));
            break;
        case 5:  // cropped, with sparkles
            // torso cannot be used here because its bodice always reaches down to 410, while this
            // one ends at 446. The shoulder width, the top edge and the caps repeat torso's
            // numbers so that the sleeves still fit; change them together.
            f.quad(-68, 524, 68, 524, 54, 446, -54, 446, c);
            f.ellipse(-58, 510, 18, 16, c);
            f.ellipse(58, 510, 18, 16, c);
            shortSleeves(f, c);
            sparkles(f, -44, 456, 44, 510, style, kWhite);
            break;
        case 6:  // ruffles and puffed sleeves
            torso(f, c, 356);
            for (float side : {-1.0f, 1.0f})
                f.ellipse(side * 70, 504, 22, 18, lighter(c, 0.2f));
            // Ovals 15 apart with a half-width of 9 overlap, so the frill along the hem has no
            // gaps. The same holds vertically for the front frill below, at 22 apart only with
            // small spaces between its ovals.
            for (int i = 0; i < 8; ++i)
                f.ellipse(-52 + i * 15, 356, 9, 7, lighter(c, 0.35f));
            for (int i = 0; i < 5; ++i)
                f.ellipse(0, 500 - i * 22, 7, 9, lighter(c, 0.35f));
            break;
        default:  // the plain tee the model wears at first
            torso(f, c, 352);
            shortSleeves(f, c);
    }
    // The plain tee goes without the darker opening, and the tank's cloth ends at 500, so an oval
    // at 523 would float between its straps.
    if (style != 0 && style != 3) neckline(f, c);
    if (bad) shabby(f, -44, 370, 44, 500, style);
    return f.canvas();
}

// The waist is fixed at y 352 and 58 units to each side; `half` is the half-width at the hem, so a
// larger value flares the skirt more.
void skirt(Figure& f, Rgba c, float hem, float half) {
    f.quad(-58, 352, 58, 352, half, hem, -half, hem, c);
}

// The hip piece covers 300 to 354 and the legs start inside it at 312, which hides the join and
// leaves a gap of 4 between the legs. A hem of 300 or more would vanish behind the hip piece; 282
// and 290 give shorts, 44 full length.
void trousers(Figure& f, Rgba c, float hem) {
    f.rect(-60, 300, 60, 354, c, 6);
    f.quad(-60, 312, -2, 312, -14, hem, -52, hem, c);
    f.quad(60, 312, 2, 312, 14, hem, 52, hem, c);
}

Canvas bottom(int style, bool bad, float zoom) {
    Figure f(slot::kBottom, zoom);
    // The first denim shorts and the jeans have their own blues because the shared palette would
    // not look like denim. Style 0 keeps its colour whatever `bad` says.
    const Rgba c = style == 0   ? Rgba{100, 140, 200, 255}
                   : style == 2 ? (bad ? Rgba{96, 100, 96, 255} : Rgba{63, 112, 190, 255})
                                : styleColour(style, bad);
    switch (style) {
        case 1:  // pleated skirt
            skirt(f, c, 250, 78);
            // The pleats fan out with the cloth: 16 apart at the waist, 22 apart near the hem.
            for (int i = 0; i < 7; ++i)
                f.capsule(-48 + i * 16, 348, -66 + i * 22, 254, 1.3f, darker(c, 0.25f));
            break;
        case 2:  // jeans
            trousers(f, c, 44);
            f.capsule(-30, 300, -33, 50, 1.3f, lighter(c, 0.4f));
            f.capsule(30, 300, 33, 50, 1.3f, lighter(c, 0.4f));
            break;
        case 3:  // shorts with turn-ups
            trousers(f, c, 282);
            f.rect(-54, 282, -10, 292, darker(c, 0.15f), 3);
            f.rect(10, 282, 54, 292, darker(c, 0.15f), 3);
            break;
        case 4:  // maxi skirt with dots
            skirt(f, c, 60, 76);
            // A staggered grid of four columns and three rows that relies on integer division: i =
            // 5 is column 1 of row 1, at x = -17 and y = 320 - 90 - 30 = 200. Odd columns sit 30
            // lower.
            for (int i = 0; i < 12; ++i) {
                f.ellipse(-50 + (i % 4) * 33, 320 - (i / 4) * 90 - (i % 2) * 30, 5, 5,
                          lighter(c, 0.6f));
            }
            break;
        case 5:  // tutu
            skirt(f, c, 270, 78);
            for (int i = 0; i < 9; ++i)
                f.ellipse(-72 + i * 18, 272, 11, 8, lighter(c, 0.4f));
            for (int i = 0; i < 7; ++i)
                f.ellipse(-54 + i * 18, 312, 10, 7, lighter(c, 0.25f));
            break;
        case 6:  // trousers with a belt
            trousers(f, c, 44);
            f.rect(-60, 340, 60, 354, bad ? darker(c, 0.4f) : kGold, 3);
            break;
        default:  // the denim shorts the model wears at first
            trousers(f, c, 290);
    }
    if (style != 0) f.rect(-60, 340, 60, 354, darker(c, 0.2f), 4);
    if (bad) shabby(f, -50, style == 3 || style == 5 ? 290 : 150, 50, 340, style + 3);
    return f.canvas();
}

// The skirt part of a dress. It starts at 412, overlapping the bodice that torso ends at 410.
void flare(Figure& f, Rgba c, float hem, float half) {
    f.quad(-50, 412, 50, 412, half, hem, -half, hem, c);
}

Canvas dress(int style, bool bad, float zoom) {
    Figure f(slot::kDress, zoom);
    const Rgba c = style == 6 ? (bad ? Rgba{130, 80, 70, 255} : Rgba{211, 47, 47, 255})
                              : styleColour(style, bad);
    const Rgba trim = bad ? darker(c, 0.35f) : kGold;
    switch (style) {
        case 2:  // sundress on straps, knee length
            torso(f, c, 410, 500);
            for (float side : {-1.0f, 1.0f})
                f.rect(side * 40 - 4, 498, side * 40 + 4, 526, c, 3);
            flare(f, c, 240, 80);
            for (int i = 0; i < 8; ++i)
                f.ellipse(-50 + (i % 4) * 33, 380 - (i / 4) * 80, 6, 6, kWhite);
            break;
        case 3:  // slim evening gown to the ankles
            torso(f, c, 410);
            f.quad(-50, 412, 50, 412, 64, 124, -64, 124, c);
            f.rect(-52, 402, 52, 418, trim, 3);
            sparkles(f, -40, 200, 40, 390, style, lighter(c, 0.6f));
            break;
        case 4:  // princess dress with puffed sleeves
            torso(f, c, 410);
            for (float side : {-1.0f, 1.0f})
                f.ellipse(side * 70, 506, 24, 20, lighter(c, 0.3f));
            flare(f, c, 150, 100);
            f.rect(-100, 150, 100, 168, kWhite, 6);
            break;
        case 5:  // party dress in two tiers
            torso(f, c, 410);
            flare(f, c, 330, 72);
            // The lower tier starts at 332 with the same half-width of 72 at which the upper one
            // ends at 330, so the two meet without a step and only the darker shade separates
            // them.
            f.quad(-72, 332, 72, 332, 92, 262, -92, 262, darker(c, 0.12f));
            for (int i = 0; i < 10; ++i)
                f.ellipse(-84 + i * 18.6f, 262, 10, 7, lighter(c, 0.35f));
            break;
        case 6:  // sheath with a high collar and trim
            torso(f, c, 410);
            f.quad(-50, 412, 50, 412, 58, 200, -58, 200, c);
            f.rect(-20, 520, 20, 540, c, 4);
            f.capsule(0, 520, 0, 204, 2, trim);
            f.rect(-58, 200, 58, 210, trim);
            break;
        default:  // 1: ball gown with a sash
            torso(f, c, 410);
            flare(f, c, 130, 108);
            // The sash spans 400 to 420 and so also covers the join of bodice and skirt.
            f.rect(-52, 400, 52, 420, trim, 4);
            // The box is wider than the skirt near the waist, but the points for seed 1 fall on
            // cloth: the first is at x 64, y 254, where the skirt reaches about 82. Check the
            // points again after changing seed, box or flare.
            sparkles(f, -80, 160, 80, 380, style, kWhite);
    }
    if (style != 2) neckline(f, c);
    if (bad) shabby(f, -50, 220, 50, 480, style + 5);
    return f.canvas();
}

// One shoe; `side` -1 is the left foot, +1 the right.
Canvas shoe(int style, bool bad, float side, float zoom) {
    Figure f(side < 0 ? slot::kShoeLeft : slot::kShoeRight, zoom);
    const Rgba c = style == 0   ? kWhite
                   : style == 3 ? (bad ? Rgba{90, 80, 60, 255} : Rgba{141, 90, 60, 255})
                                : styleColour(style, bad);
    // Every shape of the shoe is placed relative to this x. Only details that differ between inner
    // and outer edge, such as the heel, are multiplied by `side` again.
    const float x = side * (body::kFootX + 2);
    switch (style) {
        case 1:
        case 6:  // heels
            f.ellipse(x, 18, 27, 12, c);
            f.rect(x + side * 16 - 4, 0, x + side * 16 + 4, 18, darker(c, 0.3f));
            f.ellipse(x - side * 14, 16, 13, 10, darker(c, 0.15f));
            if (style == 6) sparkles(f, x - 20, 10, x + 20, 26, 3, kWhite);
            break;
        case 2:  // sneakers with a stripe
            f.rect(x - 28, 4, x + 28, 34, c, 12);
            f.rect(x - 30, 2, x + 30, 10, kWhite, 4);
            f.capsule(x - 18, 24, x + 14, 14, 3, bad ? darker(c, 0.4f) : kRose);
            break;
        case 3:  // boots up the shin
            f.rect(x - 20, 14, x + 20, 104, c, 8);
            f.ellipse(x, 16, 28, 13, c);
            f.rect(x - 21, 94, x + 21, 104, darker(c, 0.25f), 4);
            break;
        case 4:  // ballet flats with ribbons
            f.ellipse(x, 16, 27, 11, c);
            f.capsule(x - 12, 22, x + 10, 70, 2, darker(c, 0.2f));
            f.capsule(x + 12, 22, x - 10, 70, 2, darker(c, 0.2f));
            break;
        case 5:  // strappy sandals
            f.ellipse(x, 10, 27, 7, darker(c, 0.2f));
            for (int i = 0; i < 3; ++i)
                f.capsule(x - 22 + i * 6, 14 + i * 9, x + 22 - i * 4, 14 + i * 9, 2.5f, c);
            break;
        default:  // the plain plimsolls the model wears at first
            f.rect(x - 27, 4, x + 27, 28, c, 11);
            f.rect(x - 28, 2, x + 28, 8, {189, 189, 189, 255}, 3);
    }
    // The marks reach up the shaft for boots and stay near the foot for the rest. Both feet use
    // the same seed, so their marks are equal, not mirrored.
    if (bad) shabby(f, x - 18, 6, x + 18, style == 3 ? 90 : 26, style);
    return f.canvas();
}

Canvas headwear(int style, bool bad, float zoom) {
    Figure f(slot::kHeadwear, zoom);
    const Rgba c = styleColour(style, bad);
    // These three bad items are different objects rather than dull hats. They use fixed colours
    // and return early, so the second switch never runs for them.
    if (bad && style <= 3) {
        switch (style) {
            case 1:  // a cooking pot
                f.rect(-56, 666, 56, 716, {144, 164, 174, 255}, 8);
                f.rect(-62, 710, 62, 722, {120, 144, 156, 255}, 4);
                f.capsule(56, 700, 84, 706, 5, {69, 90, 100, 255});
                break;
            case 2:  // a traffic cone
                f.triangle(-50, 668, 50, 668, 0, 762, {255, 112, 67, 255});
                f.quad(-34, 700, 34, 700, 24, 722, -24, 722, kWhite);
                f.rect(-60, 662, 60, 674, {230, 81, 0, 255}, 3);
                break;
            default:  // a bucket
                f.quad(-50, 666, 50, 666, 40, 738, -40, 738, {100, 181, 246, 140});
                f.ring(0, 668, 56, 40, 3, {84, 110, 122, 255});
        }
        shabby(f, -40, 674, 40, 716, style);
        return f.canvas();
    }
    switch (style) {
        case 2:  // sun hat
            f.ellipse(0, 676, 86, 16, c);
            f.ellipse(0, 702, 48, 32, c);
            f.rect(-46, 680, 46, 694, bad ? darker(c, 0.4f) : kRose, 4);
            break;
        case 3:  // a big bow
            f.triangle(34, 700, 0, 726, 0, 674, c);
            f.triangle(34, 700, 68, 726, 68, 674, c);
            f.ellipse(34, 700, 9, 9, darker(c, 0.25f));
            break;
        case 4:  // flower crown
            for (int i = 0; i < 7; ++i) {
                // Seven flowers from 30 to 150 degrees along the upper arc of an oval; i = 3 is at
                // 90 degrees, the top, at y 684. Multiplying by the float kPi before dividing by
                // 180 avoids an integer division that would lose the angle.
                const float a = (30 + i * 20) * kPi / 180;
                const float x = std::cos(a) * 62, y = 640 + std::sin(a) * 44;
                for (int k = 0; k < 5; ++k) {
                    const float b = k * 2 * kPi / 5;
                    f.ellipse(x + std::cos(b) * 7, y + std::sin(b) * 7, 6, 6,
                              i % 2 ? c : lighter(c, 0.5f));
                }
                // Drawn after the petals, which stop about one unit short of the middle, so the
                // gold centre fills that gap.
                f.ellipse(x, y, 4, 4, kGold);
            }
            break;
        case 5:  // beret
            f.ellipse(10, 694, 70, 24, c);
            f.ellipse(10, 712, 5, 8, darker(c, 0.3f));
            break;
        case 6:  // cat ears on a band
            f.ring(0, 640, 62, 44, 5, darker(c, 0.4f));
            for (float side : {-1.0f, 1.0f}) {
                f.triangle(side * 22, 676, side * 56, 666, side * 46, 716, darker(c, 0.4f));
                f.triangle(side * 28, 678, side * 50, 671, side * 44, 704, c);
            }
            break;
        default:  // 1: tiara
            for (int i = 0; i < 7; ++i) {
                // The spikes are 20, 26, 20, 36, 20, 26 and 20 high, symmetrical around the tall
                // middle one. They stand 14 apart with a half-width of 7, so their feet touch, and
                // the band drawn next covers them.
                const float x = -42 + i * 14, h = 20 + (i == 3 ? 16 : (i % 2) * 6);
                f.triangle(x - 7, 672, x + 7, 672, x, 672 + h, bad ? c : kGold);
            }
            f.rect(-48, 664, 48, 676, bad ? darker(c, 0.2f) : kGold, 5);
            f.ellipse(0, 696, 6, 6, bad ? darker(c, 0.5f) : Rgba{66, 165, 245, 255});
    }
    if (bad) shabby(f, -40, 672, 40, 710, style);
    return f.canvas();
}

// The hanging curve of a chain, a parabola with its lowest point at y 492 in the middle and 538 at
// x = -24 and 24, where it meets the neck.
float chainY(float x) {
    return 492 + 46 * (x / 24) * (x / 24);
}

// Beads are spaced evenly in x, not along the curve, so they spread out towards the steep ends:
// with 13 beads, neighbours are about 4 apart in the middle and almost 15 at the ends. `count`
// must be at least 2, because 1 would divide zero by zero.
void beads(Figure& f, Rgba c, float radius, int count) {
    for (int i = 0; i < count; ++i) {
        const float x = -24 + 48.0f * i / (count - 1);
        f.ellipse(x, chainY(x), radius, radius, c);
    }
}

Canvas necklace(int style, bool bad, float zoom) {
    Figure f(slot::kNecklace, zoom);
    const Rgba c = styleColour(style, bad);
    switch (style) {
        case 1:  // pearls
            // The grey beads go first and are larger, leaving a rim of 1.4 around each pearl. Both
            // calls need the same count, or rims and pearls would not line up.
            beads(f, {176, 190, 197, 255}, 6, 13);
            beads(f, bad ? c : kWhite, 4.6f, 13);
            break;
        case 2:  // gold chain with a heart
            beads(f, bad ? c : kGold, 2, 30);
            f.ellipse(-6, 486, 7, 7, bad ? darker(c, 0.3f) : kRose);
            f.ellipse(6, 486, 7, 7, bad ? darker(c, 0.3f) : kRose);
            f.triangle(-13, 484, 13, 484, 0, 468, bad ? darker(c, 0.3f) : kRose);
            break;
        case 3:  // choker with a cameo
            f.rect(-20, 526, 20, 536, bad ? c : Rgba{33, 33, 33, 255}, 4);
            f.ellipse(0, 524, 8, 10, bad ? darker(c, 0.2f) : kWhite);
            break;
        case 4:  // silver chain with a blue gem
            beads(f, bad ? c : kSilver, 2, 30);
            f.quad(0, 496, 10, 482, 0, 466, -10, 482,
                   bad ? darker(c, 0.3f) : Rgba{30, 136, 229, 255});
            break;
        case 5:  // coloured beads
            for (int i = 0; i < 9; ++i) {
                const float x = -24 + 6.0f * i;
                // Nine beads cycle through styles 1 to 6 and then 1 to 3 again. The palette is
                // asked for its good colours since the bad necklace uses its single dull colour
                // instead.
                f.ellipse(x, chainY(x), 6, 6, bad ? c : styleColour(1 + i % 6, false));
            }
            break;
        default:  // 6: gold star
            beads(f, bad ? c : kGold, 2, 30);
            f.triangle(-12, 484, 12, 484, 0, 466, bad ? darker(c, 0.3f) : kGold);
            f.triangle(-12, 476, 12, 476, 0, 494, bad ? darker(c, 0.3f) : kGold);
    }
    if (bad) shabby(f, -20, 480, 20, 520, style);
    return f.canvas();
}

Canvas earings(int style, bool bad, float zoom) {
    Figure f(slot::kEarings, zoom);
    const Rgba c = styleColour(style, bad);
    // Both earrings go into one picture, unlike shoes and bracelets. The icon code relies on this
    // when it keeps only the left half.
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * (body::kEarX + 2), y = body::kEarY - 10;
        switch (style) {
            case 1:  // pearl studs
                f.ellipse(x, y, 6.5f, 6.5f, {176, 190, 197, 255});
                f.ellipse(x, y, 5, 5, bad ? c : kWhite);
                break;
            case 2:  // gold hoops
                f.ring(x, y - 14, 13, 14, 3.5f, bad ? c : kGold);
                break;
            case 3:  // blue drops
                f.ellipse(x, y, 4, 4, kSilver);
                f.ellipse(x, y - 22, 7, 9, bad ? c : Rgba{30, 136, 229, 255});
                f.triangle(x - 6, y - 19, x + 6, y - 19, x, y - 6,
                           bad ? c : Rgba{30, 136, 229, 255});
                break;
            case 4:  // stars
                f.triangle(x - 9, y - 4, x + 9, y - 4, x, y + 9, bad ? c : kGold);
                f.triangle(x - 9, y + 3, x + 9, y + 3, x, y - 12, bad ? c : kGold);
                break;
            case 5:  // long chains with a ball
                f.capsule(x, y, x, y - 30, 1.2f, bad ? c : kGold);
                f.ellipse(x, y - 34, 6, 6, bad ? darker(c, 0.2f) : kRose);
                break;
            default:  // 6: hearts
                f.ellipse(x - 4, y - 8, 5, 5, bad ? c : kRose);
                f.ellipse(x + 4, y - 8, 5, 5, bad ? c : kRose);
                f.triangle(x - 9, y - 9, x + 9, y - 9, x, y - 22, bad ? c : kRose);
        }
        // A single slanted grey stroke marks a bad earring, as the patches of shabby would be
        // large next to such a small piece.
        if (bad) f.capsule(x - 5, y - 4, x + 5, y - 12, 2, {84, 110, 122, 255});
    }
    return f.canvas();
}

Canvas bracelet(int style, bool bad, float side, float zoom) {
    Figure f(side < 0 ? slot::kWristLeft : slot::kWristRight, zoom);
    const Rgba c = style == 1 ? (bad ? styleColour(1, true) : kGold) : styleColour(style, bad);
    const float x = side * body::kWristX, y = body::kWristY;
    f.ring(x, y, 17, 7, 5, c);
    for (int i = 0; i < 4; ++i) {
        // Angles 200 to 335 degrees all have a negative sine, so the four beads sit on the lower,
        // front half of the ring.
        const float a = (200 + i * 45) * kPi / 180;
        f.ellipse(x + std::cos(a) * 17, y + std::sin(a) * 7, 3.5f, 3.5f,
                  style == 2 ? kWhite : lighter(c, 0.4f));
    }
    if (style == 4 && side > 0) {  // a watch face on the right
        f.ellipse(x, y - 6, 9, 9, kSilver);
        f.ellipse(x, y - 6, 6, 6, kWhite);
    }
    if (bad) f.ellipse(x - 6, y - 4, 4, 3, {45, 35, 28, 230});
    return f.canvas();
}

Canvas purse(int style, bool bad, float zoom) {
    Figure f(slot::kHandle, zoom);
    const Rgba c = styleColour(style, bad);
    // Drawn before the body, so the lower end of the handle, down to about 266, disappears behind
    // the purse, whose top is at 272.
    f.ring(112, 292, 18, 26, 4, darker(c, 0.3f));
    f.rect(78, 186, 148, 272, c, 14);
    f.rect(78, 244, 148, 272, darker(c, 0.15f), 14);
    f.ellipse(113, 244, 6, 6, bad ? darker(c, 0.5f) : kGold);
    // The box ends at 236 to keep the centres of the marks below the flap and its clasp at 244.
    if (bad) shabby(f, 86, 196, 140, 236, style);
    return f.canvas();
}

Canvas bag(int style, bool bad, float zoom) {
    Figure f(slot::kBag, zoom);
    const Rgba c = styleColour(style, bad);
    f.capsule(-52, 518, -120, 334, 4, darker(c, 0.3f));
    if (style == 6) {  // heart shaped
        f.ellipse(-132, 310, 22, 22, c);
        f.ellipse(-100, 310, 22, 22, c);
        f.triangle(-154, 304, -78, 304, -116, 248, c);
    } else if (style == 3) {  // bucket bag
        f.rect(-150, 236, -84, 330, c, 28);
        f.capsule(-150, 318, -84, 318, 3, darker(c, 0.3f));
    } else {
        f.rect(-152, 236, -84, 330, c, 10);
        f.rect(-152, 290, -84, 330, darker(c, 0.15f), 10);
        f.ellipse(-118, 290, 6, 6, bad ? darker(c, 0.5f) : kGold);
        if (style == 1) {
            for (int i = 0; i < 4; ++i)
                f.capsule(-148 + i * 18, 240, -130 + i * 18, 286, 1, lighter(c, 0.4f));
        }
        if (style == 5) {
            // Three white stripes from 246 up to 280, which end below the flap that starts at 290.
            for (int i = 0; i < 3; ++i)
                f.rect(-152, 246 + i * 14, -84, 252 + i * 14, kWhite);
        }
    }
    if (bad) shabby(f, -146, 244, -90, 300, style);
    return f.canvas();
}

}  // namespace

// Only paired items use `side`: part 2 is the right one and any other number the left. For "hand"
// the part, not the style, decides the kind of item, so part 0 gives a purse and 1 or 2 a
// bracelet; callers must pass a part that suits the style. An unknown category name raises no
// error and falls through to a bag.
Canvas itemPart(const std::string& base, int style, bool bad, int part, float zoom) {
    const float side = part == 2 ? 1.0f : -1.0f;
    if (base == "top") return top(style, bad, zoom);
    if (base == "bottom") return bottom(style, bad, zoom);
    if (base == "dress") return dress(style, bad, zoom);
    if (base == "shoes") return shoe(style, bad, side, zoom);
    if (base == "headwear") return headwear(style, bad, zoom);
    if (base == "necklace") return necklace(style, bad, zoom);
    if (base == "earings") return earings(style, bad, zoom);
    if (base == "hand")
        return part == 0 ? purse(style, bad, zoom) : bracelet(style, bad, side, zoom);
    return bag(style, bad, zoom);
}

}  // namespace dress
}  // namespace contentgen
