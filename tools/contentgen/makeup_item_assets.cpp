// The makeup station's item folders under "content/makeup": the painting tools' targets (the
// finished makeup of a slot, drawn at exactly the slot's size, six good items and six "_b"
// ones with icons for the grids, or a single item for a tool without a grid), the eyes and the
// false lashes put on their slots, and the station's two layers of every hair look. The
// headwear, necklace and earring folders are the dress-up pack's.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "makeup_assets.h"
#include "pictures.h"

namespace contentgen {
namespace makeup {
namespace {

using namespace palette;
using dress::Figure;

// Items per grid folder, good and bad alike. The colour lists in gridCategories() are indexed with
// n - 1 and no bounds check, so raising this means lengthening each of those lists first.
constexpr int kItems = 6;

using Draw = std::function<void(Figure&, Rgba, bool bad, int n)>;

// Describes one grid tool and both of its folders. gridCategories() fills it by position, so
// reordering the fields means reordering the rows there.
struct Category {
    std::string type;
    Box box;
    Draw draw;
    std::vector<Rgba> good;  // one colour per item
    std::vector<Rgba> bad;
};

const std::vector<Rgba> kLipColours = {{216, 27, 96, 255},  {198, 40, 40, 255},
                                       {240, 98, 146, 255}, {173, 20, 87, 255},
                                       {255, 112, 67, 255}, {142, 36, 170, 255}};
// Shared by the grid categories other than "h_eye", which brings its own bad irises.
const std::vector<Rgba> kBadColours = {{124, 179, 66, 255}, {0, 0, 0, 255},     {255, 235, 59, 255},
                                       {121, 85, 72, 255},  {0, 188, 212, 255}, {255, 87, 34, 255}};

// The face is symmetrical about x = 0 and y grows upwards (lips near 563, eyes 603, brows 624).
// The loop over side = -1 and 1 mirrors one set of numbers onto both halves, so an offset meant to
// go outwards has to be multiplied by side too.
void eyeShadow(Figure& f, Rgba c, bool bad, int n) {
    for (float side : {-1.0f, 1.0f}) {
        // n matters for the bad look only: n % 3 moves the smear outwards, to 22 for item 1, 23
        // for item 2 and 21 for item 3.
        if (bad) {
            // Smeared up to the brow, lopsided.
            f.ellipse(side * (21 + n % 3), 611, 16, 8.5f, withAlpha(c, 210));
            f.ellipse(side * 30, 614, 7, 4, withAlpha(darker(c, 0.3f), 200));
        } else {
            f.ellipse(side * 21, 609.5f, 14, 6.5f, withAlpha(c, 190));
            f.ellipse(side * 24, 610.5f, 9, 4.5f, withAlpha(darker(c, 0.2f), 200));
        }
    }
}

void eyeliner(Figure& f, Rgba c, bool bad, int) {
    for (float side : {-1.0f, 1.0f}) {
        if (bad) {
            f.capsule(side * 8, 605, side * 36, 609, 2.6f, withAlpha(c, 230));
            f.capsule(side * 30, 601, side * 36, 599, 1.5f, withAlpha(c, 200));
        } else {
            f.capsule(side * 10, 607, side * 32, 608.5f, 1.2f, c);
            // The wing starts exactly where the lid line ends, at (32, 608.5); move both points
            // together or a gap opens.
            f.capsule(side * 32, 608.5f, side * 36, 611.5f, 0.9f, c);
        }
    }
}

// Shared by mascara() and falseLashes(), which differ only in the length they pass. A good item
// ignores n.
void lashes(Figure& f, Rgba c, bool bad, int n, float length) {
    for (float side : {-1.0f, 1.0f}) {
        const int count = bad ? 4 : 7;
        for (int i = 0; i < count; ++i) {
            // t runs from 0 at the inner corner to 1 at the outer one, which puts x between 11 and
            // 32. The count is 7 or 4, so the divisor is never zero; a count of 1 would make it
            // so.
            const float t = float(i) / float(count - 1);
            const float x = side * (11 + 21 * t);
            // Half a sine wave lifts the roots along the lid: 608 at both corners, 610.5 in the
            // middle.
            const float y = 608 + 2.5f * std::sin(t * 3.14159f);
            // Neighbouring bad lashes alternate between 1.4 and 1.7 times the length, for mascara
            // 7.7 and 9.35. Adding n swaps the long and the short ones from item to item.
            const float len = bad ? length * (1.4f + 0.3f * float((i + n) % 2)) : length;
            f.capsule(x, y, x + side * (1.5f + 3 * t), y + len, bad ? 1.2f : 0.6f, c);
        }
    }
}

void mascara(Figure& f, Rgba c, bool bad, int n) {
    lashes(f, c, bad, n, 5.5f);
}

void falseLashes(Figure& f, Rgba c, bool bad, int n) {
    lashes(f, c, bad, n, 8.0f);
}

void brows(Figure& f, Rgba c, bool bad, int n) {
    // Bad items 1, 3 and 5 get the joined brow and return here; 2, 4 and 6 go on to the thick,
    // steep arches below.
    if (bad && n % 2 == 1) {
        f.capsule(-33, 624, 33, 624, 3.2f, c);  // one brow across
        return;
    }
    for (float side : {-1.0f, 1.0f}) {
        if (bad) {
            f.capsule(side * 33, 621, side * 22, 629, 2.8f, c);
            f.capsule(side * 22, 629, side * 12, 622, 2.8f, c);
        } else {
            f.capsule(side * 33, 623, side * 22, 628, 2.0f, c);
            f.capsule(side * 22, 628, side * 12, 626, 2.3f, c);
        }
    }
}

void blusher(Figure& f, Rgba c, bool bad, int) {
    for (float side : {-1.0f, 1.0f}) {
        if (bad) {
            f.ellipse(side * 33, 578, 12, 9, withAlpha(c, 230));
        } else {
            // A wide faint ellipse under a smaller, stronger one makes the colour fade towards the
            // rim, where the bad look is a single almost opaque patch.
            f.ellipse(side * 33, 578, 12, 7, withAlpha(c, 90));
            f.ellipse(side * 33, 578, 8, 4.5f, withAlpha(c, 120));
        }
    }
}

void facePaint(Figure& f, Rgba c, bool bad, int n) {
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * 38, y = 590;
        // A bad item is a cross whatever its number. Good ones alternate: hearts for 1, 3 and 5,
        // stars for 2, 4 and 6.
        if (bad) {
            f.capsule(x - 6, y - 6, x + 6, y + 6, 1.6f, c);
            f.capsule(x - 6, y + 6, x + 6, y - 6, 1.6f, c);
        } else if (n % 2 == 1) {
            f.ellipse(x - 2.5f, y + 1.5f, 3, 3, c);  // a heart
            f.ellipse(x + 2.5f, y + 1.5f, 3, 3, c);
            // The base reaches 5.6 to either side, just past the discs' outer edge at 2.5 + 3 =
            // 5.5, so the lobes run into the point without a step.
            f.triangle(x - 5.6f, y + 0.5f, x + 5.6f, y + 0.5f, x, y - 6, c);
        } else {
            f.triangle(x - 5, y - 2, x + 5, y - 2, x, y + 6, c);  // a star
            f.triangle(x - 5, y + 3, x + 5, y + 3, x, y - 5, c);
        }
    }
}

void lips(Figure& f, Rgba c, bool bad, int) {
    if (bad) {
        f.ellipse(0, 563, 18, 7, withAlpha(c, 235));  // drawn far past the lips
        return;
    }
    // One wide ellipse forms the lower lip and two at x = -5 and 5 the upper one, with a dip
    // between them. lipLiner() outlines these same three ellipses, so the numbers have to change
    // in both places.
    f.ellipse(0, 561.5f, 13, 4.2f, c);
    f.ellipse(-5, 565, 7.5f, 3, c);
    f.ellipse(5, 565, 7.5f, 3, c);
    // The line between the lips comes last because the ellipses would cover it.
    f.capsule(-11, 563, 11, 563, 0.5f, darker(c, 0.35f));
}

void gloss(Figure& f, Rgba c, bool bad, int n) {
    // For a bad item lips() sets the alpha itself, so the 235 given here counts only for a good
    // one, where the colour is used as passed. The two white shines are added in both cases.
    lips(f, withAlpha(lighter(c, 0.25f), 235), bad, n);
    f.ellipse(-4, 560.5f, 4, 1.2f, withAlpha(kWhite, 200));
    f.ellipse(5, 566, 2.5f, 0.9f, withAlpha(kWhite, 180));
}

void eyes(Figure& f, Rgba c, bool bad, int n) {
    for (float side : {-1.0f, 1.0f}) {
        f.ellipse(side * 21, 603, 11, 7.5f, bad && n == 1 ? Rgba{255, 205, 210, 255} : kWhite);
        // Bad eyes: crossed, tiny, mismatched, spiral, sleepy.
        const float shift = bad && n == 2 ? -side * 4 : 0;
        // Item 3 has an iris of radius 3 instead of 6. The pupil is half the iris, so it shrinks
        // along with it to 1.5.
        const float iris = bad && n == 3 ? 3.0f : 6.0f;
        // Item 4 recolours only the eye on the positive side; the other keeps the item's colour,
        // which gives the mismatch.
        const Rgba colour = bad && n == 4 && side > 0 ? Rgba{76, 175, 80, 255} : c;
        // Drawn from back to front: white, iris, pupil, shine, lid line. The shift is added to
        // iris, pupil and shine alike so that item 2's gaze moves towards the nose as one piece.
        f.ellipse(side * 21 + shift, 603, iris, iris + 0.5f, colour);
        if (bad && n == 5) {
            f.ring(side * 21, 603, 4, 4, 1, {20, 20, 20, 255});
        } else {
            f.ellipse(side * 21 + shift, 603, iris / 2, iris / 2, {20, 20, 20, 255});
        }
        f.ellipse(side * 19 + shift, 606, 1.6f, 1.6f, kWhite);
        f.capsule(side * 33, 607, side * 10, 610, 1.2f, {70, 45, 40, 255});
        if (bad && n == 6) f.rect(side * 32 - 1, 604, side * 10 + 1, 611, {224, 172, 140, 255});
    }
}

// The last two parameters are unnamed because this tool has a single good item; they remain so
// that the function fits Draw, as in the other painters without a grid.
void glitterLiner(Figure& f, Rgba c, bool, int) {
    for (float side : {-1.0f, 1.0f}) {
        f.capsule(side * 10, 607, side * 33, 609, 1.3f, c);
        // Five white specks at x = 12, 17, 22, 27 and 32, within the line's span of 10 to 33.
        for (int i = 0; i < 5; ++i)
            f.ellipse(side * (12 + 5 * float(i)), 609.5f, 0.8f, 0.8f, kWhite);
    }
}

void highlight(Figure& f, Rgba c, bool, int) {
    for (float side : {-1.0f, 1.0f})
        f.ellipse(side * 36, 588, 9, 4, withAlpha(c, 110));
    // The bridge of the nose lies on the mirror axis, so it is drawn once, after the loop; inside
    // it the translucent ellipse would be laid on twice.
    f.ellipse(0, 590, 2.5f, 8, withAlpha(c, 110));
}

void freckles(Figure& f, Rgba c, bool, int) {
    // Positions for the positive side only; mirroring turns the six into twelve.
    const float spots[][2] = {{18, 585}, {24, 588}, {29, 584}, {34, 587}, {22, 581}, {27, 591}};
    for (float side : {-1.0f, 1.0f})
        for (const auto& p : spots)
            f.ellipse(side * p[0], p[1], 0.9f, 0.9f, withAlpha(c, 200));
}

void lipLiner(Figure& f, Rgba c, bool, int) {
    f.ring(0, 561.5f, 13, 4.2f, 0.7f, c);
    f.ring(-5, 565, 7.5f, 3, 0.6f, c);
    f.ring(5, 565, 7.5f, 3, 0.6f, c);
}

void glitter(Figure& f, Rgba c, bool, int) {
    // This table holds the negative side, hence the minus sign where x is used below.
    const float spots[][2] = {{-40, 576}, {-33, 581}, {-27, 575}, {-36, 572}, {-30, 585}};
    for (float side : {-1.0f, 1.0f})
        for (const auto& p : spots)
            f.ellipse(side * -p[0], p[1], 1.2f, 1.2f, c);
}

// The box goes to faceFigure() alone. The painters work in fixed face coordinates and never see
// it, so a shape must be placed within its own slot's area.
Canvas drawn(const Box& box, const Draw& draw, Rgba colour, bool bad, int n) {
    Figure f = faceFigure(box);
    draw(f, colour, bad, n);
    return f.canvas();
}

// An icon: the item enlarged to what it shows, on a light card.
Canvas iconOf(const Canvas& item, Rgba colour) {
    Canvas icon(dress::kIconSize, dress::kIconSize);
    icon.fillRoundedRect({2, 2, 96, 96}, 16, lighter(colour, 0.8f));
    icon.strokeRoundedRect({2, 2, 96, 96}, 16, 3, colour);
    // Trimmed before fitting: a slot's picture can be largely empty, and scaling it whole would
    // leave a tiny motif. At 84 in a card of 96, at least 6 remain on either side, enough to clear
    // the border of 3.
    Canvas shown = dress::fitInto(dress::trimmed(item), 84, 84, 2);
    icon.draw(shown, (dress::kIconSize - shown.width()) / 2,
              (dress::kIconSize - shown.height()) / 2);
    return icon;
}

// Writes one folder: "lipstick" for the good items, "lipstick_b" for the bad. n counts from 1,
// hence the n - 1 in the lookups. Both callbacks capture locals by reference and are valid only
// during this call.
void writeCategory(AssetSink& out, const Category& c, bool bad) {
    const std::vector<Rgba>& colours = bad ? c.bad : c.good;
    writeNumberedItems(
        out, std::string(kRoot) + "/" + c.type + (bad ? "_b" : ""), kItems,
        [&](int n) { return drawn(c.box, c.draw, colours[size_t(n - 1)], bad, n); },
        [&](int n) {
            // The icon draws the item afresh with the same arguments, so it cannot differ from the
            // picture; a painter must therefore depend on its arguments alone.
            return iconOf(drawn(c.box, c.draw, colours[size_t(n - 1)], bad, n),
                          colours[size_t(n - 1)]);
        });
}

// Each row pairs a painter with the slot it is drawn for. "lipstick" and "gloss" share slot and
// colours and differ only in the painter, as do "eyelash" and "h_eyelash".
std::vector<Category> gridCategories() {
    const std::vector<Rgba> shadows = {{171, 71, 188, 255}, {66, 165, 245, 255},
                                       {38, 166, 154, 255}, {255, 167, 38, 255},
                                       {236, 64, 122, 255}, {141, 110, 99, 255}};
    const std::vector<Rgba> darks = {{33, 33, 33, 255}, {62, 39, 35, 255},  {26, 35, 126, 255},
                                     {27, 94, 32, 255}, {74, 20, 140, 255}, {93, 64, 55, 255}};
    const std::vector<Rgba> browns = {{93, 64, 55, 255},   {62, 39, 35, 255},  {161, 136, 127, 255},
                                      {141, 110, 99, 255}, {121, 85, 72, 255}, {33, 33, 33, 255}};
    const std::vector<Rgba> cheeks = {{240, 98, 146, 255},  {255, 138, 101, 255},
                                      {236, 64, 122, 255},  {255, 171, 145, 255},
                                      {206, 147, 216, 255}, {229, 115, 115, 255}};
    const std::vector<Rgba> paints = {{236, 64, 122, 255}, {255, 202, 40, 255},
                                      {66, 165, 245, 255}, {171, 71, 188, 255},
                                      {38, 166, 154, 255}, {255, 112, 67, 255}};
    const std::vector<Rgba> irises = {{30, 136, 229, 255},  {67, 160, 71, 255},
                                      {142, 36, 170, 255},  {141, 110, 99, 255},
                                      {120, 144, 156, 255}, {255, 160, 0, 255}};
    // Matched by position to the special cases in eyes(): the fourth colour, for instance, is the
    // one set against the green iris.
    const std::vector<Rgba> badIrises = {{211, 47, 47, 255},  {121, 85, 72, 255},
                                         {30, 136, 229, 255}, {156, 39, 176, 255},
                                         {66, 66, 66, 255},   {121, 85, 72, 255}};
    return {
        {"eye_shadow", kEyeShadowSlot.box, eyeShadow, shadows, kBadColours},
        {"eyeliner", kEyelinerSlot.box, eyeliner, darks, kBadColours},
        {"eyelash", kEyelashSlot.box, mascara, darks, kBadColours},
        {"h_brow", kBrowSlot.box, brows, browns, kBadColours},
        {"blusher", kBlusherSlot.box, blusher, cheeks, kBadColours},
        {"face", kFaceSlot.box, facePaint, paints, kBadColours},
        {"lipstick", kMouthSlot.box, lips, kLipColours, kBadColours},
        {"gloss", kMouthSlot.box, gloss, kLipColours, kBadColours},
        {"h_eye", eyeBox(), eyes, irises, badIrises},
        {"h_eyelash", kEyelashSlot.box, falseLashes, darks, kBadColours},
    };
}

// The tools without a grid paint their item 1.
void addSingleTargets(AssetSink& out) {
    // "shimmer" borrows the good branch of eyeShadow(), which ignores n, so only its colour sets
    // it apart from the grid's shadows.
    const struct {
        const char* type;
        Box box;
        Draw draw;
        Rgba colour;
    } singles[] = {
        {"liner_glitter", kEyelinerSlot.box, glitterLiner, kGold},
        {"shimmer", kEyeShadowSlot.box, eyeShadow, {225, 190, 231, 255}},
        {"highlight", kFaceSlot.box, highlight, kWhite},
        {"freckles", kFaceSlot.box, freckles, {141, 90, 60, 255}},
        {"lipliner", kMouthSlot.box, lipLiner, {136, 14, 79, 255}},
        {"glitter", kBlusherSlot.box, glitter, kGold},
    };
    for (const auto& s : singles) {
        // No icon is written here, only the picture, always as good item 1.
        out.pack.writePicture(std::string(kRoot) + "/" + s.type + "/1.png",
                              drawn(s.box, s.draw, s.colour, false, 1));
    }
}

// Layer 1 (in front of the face) and layer 2 (behind it) of each look; a look with nothing
// behind has no layer 2, so the station clears "hair_2".
void addHairLayers(AssetSink& out) {
    for (bool good : {true, false}) {
        const std::string folder = std::string(kRoot) + (good ? "/hair/" : "/hair_b/");
        // Hair has nine looks in either folder, independent of kItems. Good look 3 becomes
        // "/hair/3_1.png" and, if it has hair behind the face, "/hair/3_2.png".
        for (int n = 1; n <= 9; ++n) {
            // Both layers come from one call with the same zoom, which keeps front and back hair
            // in step.
            const dress::HairLayers layers =
                dress::hairLayers(good, n, kHairFrontBox, kHairBackBox, kHairZoom);
            out.pack.writePicture(folder + std::to_string(n) + "_1.png", layers.front);
            if (layers.hasBehind) {
                out.pack.writePicture(folder + std::to_string(n) + "_2.png", layers.behind);
            }
        }
    }
}

}  // namespace

void addMakeupItems(AssetSink& out) {
    for (const Category& c : gridCategories()) {
        writeCategory(out, c, false);
        writeCategory(out, c, true);
    }
    addSingleTargets(out);
    addHairLayers(out);
}

}  // namespace makeup
}  // namespace contentgen
