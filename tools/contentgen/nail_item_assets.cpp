// The items of the nail design screen, each a numbered folder with its icons: plain polishes
// ("bottle_1", also shown by the thin-brush category), patterned polishes ("bottle_3"),
// stickers, gems and decorations. Polish pictures are what the brush lays onto the nail, so
// they cover the whole nail area; stickers are transparent around their motif.
#include <cmath>
#include <string>

#include "nail_parts_assets.h"
#include "picture_label.h"

namespace contentgen::nail {
namespace {

using namespace palette;

constexpr const char* kFolder = "content/naildesign/";

// The item count is taken from this array, so adding a colour adds a polish.
const Rgba kPlainPolish[] = {{229, 57, 53, 255},  {240, 98, 146, 255}, {255, 138, 101, 255},
                             {142, 36, 170, 255}, {30, 136, 229, 255}, {38, 166, 154, 255},
                             {255, 193, 7, 255},  {33, 33, 33, 255}};
// These counts have to agree with the switches below: a number without a case of its own is drawn
// as the default motif, so raising a count alone repeats that one.
constexpr int kPatternedPolish = 6;
constexpr int kStickers = 6;
constexpr int kGems = 6;
constexpr int kDecorations = 6;
// Indexed with number - 1, so it needs at least kGems entries.
const Rgba kGemColors[] = {{236, 64, 122, 255}, {41, 182, 246, 255}, {102, 187, 106, 255},
                           {171, 71, 188, 255}, {255, 213, 79, 255}, {224, 224, 224, 255}};

// A polish bottle: cap, glass body in the polish's colour, a shine and the item number.
Canvas bottleIcon(Rgba polish, int number) {
    Canvas c(100, 120);
    c.fillRoundedRect({36, 4, 28, 40}, 6, kInk);
    // The darker body is 4 larger on each side than the coloured one laid over it, which leaves a
    // rim of glass. It also covers the lower end of the cap, from 40 to 44.
    c.fillRoundedRect({14, 40, 72, 76}, 20, darker(polish, 0.25f));
    c.fillRoundedRect({18, 44, 64, 68}, 16, polish);
    c.fillRoundedRect({26, 52, 10, 40}, 5, withAlpha(kWhite, 110));
    drawLabel(c, std::to_string(number), 58, 80, 22, 40, kWhite);
    return c;
}

// y grows downwards here, so the nail's tip is at y = 0.
Canvas patternedPolish(int number) {
    Canvas c(kNailWidth, kNailHeight);
    const float w = kNailWidth, h = kNailHeight;
    switch (number) {
        case 1:  // pink glitter
            c.fillRect({0, 0, w, h}, {248, 187, 208, 255});
            // The remainders scatter the specks without a random generator, so each run yields the
            // same picture. Odd ones are white, even ones gold.
            for (int i = 0; i < 90; ++i) {
                c.fillEllipse(float((i * 37) % kNailWidth), float((i * 53) % kNailHeight), 3, 3,
                              i % 2 ? kWhite : kGold);
            }
            break;
        case 2:  // candy stripes
            c.fillRect({0, 0, w, h}, kWhite);
            // A stripe moves right by h on its way from the bottom edge to the top, so the first
            // has to start at -h to fill the upper left corner. Stripes are 22 wide and 44 apart,
            // which leaves white gaps of the same width.
            for (float x = -h; x < w; x += 44) {
                // The two triangles share a diagonal and together form one slanted stripe.
                c.fillTriangle(x, h, x + 22, h, x + h + 22, 0, kRose);
                c.fillTriangle(x, h, x + h + 22, 0, x + h, 0, kRose);
            }
            break;
        case 3:  // sunset gradient
            c.fillVerticalGradient({0, 0, w, h}, {255, 112, 67, 255}, {171, 71, 188, 255});
            break;
        case 4:  // polka dots
            c.fillRect({0, 0, w, h}, kSky);
            for (float y = 20; y < h; y += 40) {
                // Every other row is moved by half the spacing: at y = 20 the row index is 0 and
                // dots start at 40, at y = 60 it is 1 and they start at 20.
                for (float x = (int(y) / 40 % 2) ? 20.0f : 40.0f; x < w; x += 40) {
                    c.fillEllipse(x, y, 9, 9, kWhite);
                }
            }
            break;
        case 5:  // French: pale pink with a white tip
            c.fillRect({0, 0, w, h}, {252, 228, 236, 255});
            c.fillRect({0, 0, w, 90}, kWhite);
            break;
        default:  // starry night
            c.fillRect({0, 0, w, h}, kNavy);
            for (int i = 0; i < 12; ++i) {
                drawStar(c, float((i * 71) % kNailWidth), float((i * 97) % kNailHeight), 9, kLemon);
            }
            break;
    }
    return c;
}

Canvas patternedIcon(int number) {
    Canvas picture = patternedPolish(number);
    Canvas c(100, 120);
    c.fillRoundedRect({36, 4, 28, 40}, 6, kInk);
    c.fillRoundedRect({14, 40, 72, 76}, 20, kInk);
    // A swatch of the pattern through the glass.
    for (int y = 0; y < 64; ++y) {
        // Takes every third column and every fourth row, so the 60 by 64 swatch shows the top left
        // 180 by 256 of the polish. The last pixel read is (177, 252), which must lie inside the
        // picture.
        for (int x = 0; x < 60; ++x)
            c.blend(20 + x, 46 + y, picture.pixel(x * 3, y * 4));
    }
    drawLabel(c, std::to_string(number), 58, 80, 22, 40, kWhite);
    return c;
}

// Sticker motifs sit on the middle of the nail, where every form and length has nail.
Canvas stickerPicture(int number) {
    Canvas c(kNailWidth, kNailHeight);
    const float cx = kNailWidth / 2.0f, cy = 200;
    switch (number) {
        case 1:
            drawStar(c, cx, cy, 56, kGold);
            drawStar(c, cx, cy, 30, kLemon);
            break;
        case 2:
            drawHeart(c, cx, cy, 110, kRose);
            break;
        case 3:  // a flower
            for (int i = 0; i < 6; ++i) {
                // Six petals, 60 degrees apart. The yellow centre follows after the loop to cover
                // where they meet.
                const float a = i * 3.14159265f / 3;
                c.fillEllipse(cx + 30 * std::cos(a), cy + 30 * std::sin(a), 22, 22, kPink);
            }
            c.fillEllipse(cx, cy, 18, 18, kLemon);
            break;
        case 4:  // rainbow bands
            for (int i = 0; i < 5; ++i) {
                const Rgba band[] = {kRose, kPeach, kLemon, kMint, kSky};
                // Bands start at 140, 162, 184, 206 and 228; at 20 high, they leave 2 transparent
                // rows between them.
                c.fillRect({0, 140 + i * 22.0f, float(kNailWidth), 20}, band[i]);
            }
            break;
        case 5:  // cherries
            c.fillRect({cx - 2, cy - 70, 4, 50}, {56, 142, 60, 255});
            c.fillEllipse(cx - 26, cy, 24, 24, {211, 47, 47, 255});
            c.fillEllipse(cx + 26, cy + 6, 24, 24, {211, 47, 47, 255});
            break;
        default:  // a shower of stars
            drawStar(c, cx, cy, 40, kLemon);
            drawStar(c, cx - 50, cy - 70, 16, kWhite);
            drawStar(c, cx + 48, cy - 40, 12, kGold);
            drawStar(c, cx + 40, cy + 62, 14, kWhite);
            break;
    }
    return c;
}

Canvas stickerIcon(int number) {
    Canvas sticker = stickerPicture(number);
    Canvas c(100, 120);
    // At scale 0.36 the medium nail is 64.8 wide and 295 * 0.36 = 106.2 high, so it spans about y
    // = 12 to 118.
    fillNailShape(c, 1, 2, 50, 118, 0.36f, kBareNail);
    for (int y = 0; y < 100; ++y) {
        // Reads sticker columns 4 to 193 and rows 110 to 308, around the motif's centre: row 200
        // lands at 14 + 45 = 59 in the icon. Blending lets the bare nail show through where the
        // sticker is transparent.
        for (int x = 0; x < 64; ++x)
            c.blend(18 + x, 14 + y, sticker.pixel(x * 3 + 4, y * 2 + 110));
    }
    drawLabel(c, std::to_string(number), 86, 16, 16, 24, kInk);
    return c;
}

// A cut stone seen from above: a diamond with lighter and darker facets.
Canvas gemPicture(Rgba color, int size) {
    Canvas c(size, size);
    const float s = float(size), m = s / 2;
    // The light upper and dark lower half come first, then the inner facets in the plain colour,
    // leaving the outer ones as a bevel. Apart from the 1 pixel margin the measures scale with
    // size, so the item at 56 and its icon at 64 look alike.
    c.fillTriangle(m, 1, s - 1, m, 1, m, lighter(color, 0.35f));
    c.fillTriangle(1, m, s - 1, m, m, s - 1, darker(color, 0.2f));
    c.fillTriangle(m, s * 0.22f, s * 0.78f, m, s * 0.22f, m, color);
    c.fillTriangle(s * 0.22f, m, s * 0.78f, m, m, s * 0.78f, color);
    c.fillEllipse(m - s * 0.12f, m - s * 0.14f, s * 0.07f, s * 0.07f, withAlpha(kWhite, 220));
    return c;
}

Canvas gemIcon(int number) {
    Canvas c = roundButtonPicture(100, {250, 240, 245, 255}, "");
    // 18 + 64 + 18 = 100 centres the stone across the button; it ends at y = 82, above the middle
    // of the number at 88.
    c.draw(gemPicture(kGemColors[number - 1], 64), 18, 18);
    drawLabel(c, std::to_string(number), 50, 88, 14, 30, kInk);
    return c;
}

Canvas decorationPicture(int number) {
    Canvas c(100, 76);
    switch (number) {
        case 1:
        case 2: {  // bows
            const Rgba ribbon = number == 1 ? kRose : kSky;
            c.fillTriangle(50, 38, 4, 6, 4, 70, ribbon);
            c.fillTriangle(50, 38, 96, 6, 96, 70, ribbon);
            // The knot is drawn last to hide the point where both loops meet.
            c.fillEllipse(50, 38, 12, 14, darker(ribbon, 0.25f));
            break;
        }
        case 3:  // a daisy
            for (int i = 0; i < 8; ++i) {
                const float a = i * 3.14159265f / 4;
                c.fillEllipse(50 + 22 * std::cos(a), 38 + 22 * std::sin(a), 13, 13, kWhite);
            }
            c.fillEllipse(50, 38, 14, 14, kGold);
            break;
        case 4:  // three pearls
            for (float x : {24.0f, 50.0f, 76.0f}) {
                c.fillEllipse(x, 40, 16, 16, {240, 232, 224, 255});
                c.fillEllipse(x - 5, 35, 5, 5, kWhite);
            }
            break;
        case 5:  // a crown
            c.fillRect({12, 44, 76, 24}, kGold);
            // Three teeth, 24 wide and 26 apart, span 12 to 88 exactly like the band. Their base
            // at 46 lies inside the band, which starts at 44, so no seam shows.
            for (float x : {12.0f, 38.0f, 64.0f})
                c.fillTriangle(x, 46, x + 24, 46, x + 12, 8, kGold);
            c.fillEllipse(50, 56, 7, 7, kRose);
            break;
        default:  // a butterfly
            c.fillEllipse(30, 26, 24, 20, kLilac);
            c.fillEllipse(70, 26, 24, 20, kLilac);
            c.fillEllipse(32, 54, 16, 14, kPink);
            c.fillEllipse(68, 54, 16, 14, kPink);
            c.fillRoundedRect({46, 14, 8, 52}, 4, kInk);
            break;
    }
    return c;
}

Canvas decorationIcon(int number) {
    Canvas c = roundButtonPicture(100, {250, 240, 245, 255}, "");
    // The 76 high picture sits 12 below the top, in the middle of the button; the number is drawn
    // over its lower edge.
    c.draw(decorationPicture(number), 0, 12);
    drawLabel(c, std::to_string(number), 50, 90, 14, 30, kInk);
    return c;
}

}  // namespace

// The drawing functions take the item number from 1, so patternedPolish() and its like are passed
// on directly, while the colour tables need a lambda that subtracts 1.
void addNailItemAssets(AssetSink& out) {
    const int plain = int(sizeof(kPlainPolish) / sizeof(kPlainPolish[0]));
    writeNumberedItems(
        out, std::string(kFolder) + "bottle_1", plain,
        [](int n) { return Canvas(kNailWidth, kNailHeight, kPlainPolish[n - 1]); },
        [](int n) { return bottleIcon(kPlainPolish[n - 1], n); });
    writeNumberedItems(out, std::string(kFolder) + "bottle_3", kPatternedPolish, patternedPolish,
                       patternedIcon);
    writeNumberedItems(out, std::string(kFolder) + "sticker", kStickers, stickerPicture,
                       stickerIcon);
    writeNumberedItems(
        out, std::string(kFolder) + "gem", kGems,
        [](int n) { return gemPicture(kGemColors[n - 1], 56); }, gemIcon);
    writeNumberedItems(out, std::string(kFolder) + "decorate", kDecorations, decorationPicture,
                       decorationIcon);
}

}  // namespace contentgen::nail
