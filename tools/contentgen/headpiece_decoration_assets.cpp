// The pendant designer's patterns and decorations. A decoration is a line drawing over the
// paint ("<n>.png") with its region map ("<n>a.png"): every region in a flat colour of its own,
// no smoothing, so the colour under the finger names exactly one region. A pattern is a band of
// motifs laid over the bottom of the pendant.
#include <cmath>
#include <string>
#include <vector>

#include "headpiece_assets.h"
#include "headpiece_shapes.h"
#include "picture_label.h"
#include "pictures.h"

namespace contentgen {
namespace headpiece {
namespace {

using namespace palette;

constexpr float kPi = 3.14159265358979f;
const std::string kRoot = "content/DIY/";
constexpr int kDecorations = 11;
constexpr int kPatterns = 17;
constexpr int kDecorationSize = 240;
constexpr int kIconSize = 56;
constexpr int kBandWidth = 360, kBandHeight = 130;

// Region colours of the maps: region 0 (around the drawing) first.
const Rgba kRegionColours[] = {{255, 255, 255, 255}, {255, 0, 0, 255},   {0, 200, 0, 255},
                               {0, 0, 255, 255},     {255, 255, 0, 255}, {255, 0, 255, 255},
                               {0, 255, 255, 255},   {128, 0, 0, 255},   {0, 100, 0, 255},
                               {0, 0, 128, 255},     {128, 128, 0, 255}};
// How the icons show the regions.
const Rgba kPreviewColours[] = {
    {255, 255, 255, 0}, kPink, kSky, kLemon, kMint, kLilac, kPeach, kGold, kRose, kNavy, kSky};

Shape petalRing(int petals, float distance, float radius) {
    std::vector<Shape> shapes;
    for (int i = 0; i < petals; ++i) {
        const float angle = kPi / 2 + i * 2 * kPi / petals;
        shapes.push_back(circle(distance * std::cos(angle), distance * std::sin(angle), radius));
    }
    return unite(std::move(shapes));
}

Shape upperHalf(const Shape& shape, float from) {
    return [=](float u, float v) { return v >= from && shape(u, v); };
}

// The regions of decoration n, drawn in order (a later one covers an earlier one).
std::vector<Shape> decorationRegions(int number) {
    switch (number) {
        case 1:  // flower: petals and a heart
            return {petalRing(6, 0.52f, 0.34f), circle(0, 0, 0.3f)};
        case 2:  // heart within a heart
            return {heart(0, 0, 0.85f), heart(0, 0.02f, 0.42f)};
        case 3:  // star with a round middle
            return {star(0, 0, 0.92f, 0.42f, 5), circle(0, 0.02f, 0.2f)};
        case 4:  // butterfly
            return {ellipse(-0.46f, 0.3f, 0.42f, 0.5f), ellipse(0.46f, 0.3f, 0.42f, 0.5f),
                    ellipse(-0.36f, -0.45f, 0.3f, 0.35f), ellipse(0.36f, -0.45f, 0.3f, 0.35f),
                    ellipse(0, 0, 0.1f, 0.75f)};
        case 5:  // moon and star
            return {subtract(circle(-0.1f, 0, 0.8f), circle(0.28f, 0.15f, 0.62f)),
                    star(0.48f, -0.4f, 0.32f, 0.14f, 5)};
        case 6:  // bow
            return {polygon({{-0.92f, 0.55f}, {-0.92f, -0.55f}, {0, 0}}),
                    polygon({{0.92f, 0.55f}, {0, 0}, {0.92f, -0.55f}}), circle(0, 0, 0.22f)};
        case 7:  // crown with three jewels
            return {polygon({{-0.8f, -0.5f},
                             {0.8f, -0.5f},
                             {0.86f, 0.45f},
                             {0.42f, 0.05f},
                             {0, 0.62f},
                             {-0.42f, 0.05f},
                             {-0.86f, 0.45f}}),
                    circle(-0.45f, -0.25f, 0.12f), circle(0, -0.22f, 0.14f),
                    circle(0.45f, -0.25f, 0.12f)};
        case 8:  // clover
            return {circle(0, 0.42f, 0.38f), circle(0.42f, 0, 0.38f), circle(0, -0.42f, 0.38f),
                    circle(-0.42f, 0, 0.38f), circle(0, 0, 0.15f)};
        case 9:  // cut gem: four facets
            return {polygon({{-0.8f, 0.2f}, {0, 0.85f}, {0, 0.2f}}),
                    polygon({{0, 0.85f}, {0.8f, 0.2f}, {0, 0.2f}}),
                    polygon({{-0.8f, 0.2f}, {0, 0.2f}, {0, -0.85f}}),
                    polygon({{0, 0.2f}, {0.8f, 0.2f}, {0, -0.85f}})};
        case 10:  // rainbow over two clouds
            return {upperHalf(ring(circle(0, -0.35f, 0.9f), 0.2f), -0.35f),
                    upperHalf(ring(circle(0, -0.35f, 0.72f), 0.25f), -0.35f),
                    upperHalf(ring(circle(0, -0.35f, 0.54f), 0.33f), -0.35f),
                    unite({circle(-0.68f, -0.4f, 0.24f), circle(-0.45f, -0.45f, 0.2f)}),
                    unite({circle(0.68f, -0.4f, 0.24f), circle(0.45f, -0.45f, 0.2f)})};
        default:  // rings of an ornament
            return {circle(0, 0, 0.88f), circle(0, 0, 0.64f), circle(0, 0, 0.4f),
                    circle(0, 0, 0.16f)};
    }
}

// The region under each pixel of a size x size picture: the last region holding its middle.
std::vector<int> regionGrid(int number, int size) {
    const std::vector<Shape> regions = decorationRegions(number);
    std::vector<int> grid(size_t(size) * size, 0);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float u = (x + 0.5f) / size * 2 - 1, v = 1 - (y + 0.5f) / size * 2;
            for (size_t r = 0; r < regions.size(); ++r) {
                if (regions[r](u, v)) grid[size_t(y) * size + x] = int(r) + 1;
            }
        }
    }
    return grid;
}

// Ink where regions meet: the share of a pixel's neighbours in another region.
void drawOutlines(Canvas& c, const std::vector<int>& grid, int size, int reach, Rgba ink) {
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int here = grid[size_t(y) * size + x];
            int other = 0;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    const int nx = std::min(size - 1, std::max(0, x + dx));
                    const int ny = std::min(size - 1, std::max(0, y + dy));
                    other += grid[size_t(ny) * size + nx] != here ? 1 : 0;
                }
            }
            if (other > 0) c.blend(x, y, ink, std::min(1.0f, other / float(2 * reach + 1)));
        }
    }
}

Canvas regionMap(int number) {
    const std::vector<int> grid = regionGrid(number, kDecorationSize);
    Canvas c(kDecorationSize, kDecorationSize);
    for (int y = 0; y < kDecorationSize; ++y) {
        for (int x = 0; x < kDecorationSize; ++x)
            c.blend(x, y, kRegionColours[grid[size_t(y) * kDecorationSize + x]]);
    }
    return c;
}

Canvas decorationIcon(int iconNumber) {
    const int number = iconNumber + 1;
    Canvas c = iconBadge(kIconSize, kWhite);
    constexpr int inner = 40;
    const std::vector<int> grid = regionGrid(number, inner);
    Canvas drawing(inner, inner);
    for (int y = 0; y < inner; ++y) {
        for (int x = 0; x < inner; ++x) {
            const int region = grid[size_t(y) * inner + x];
            if (region > 0) drawing.blend(x, y, kPreviewColours[region]);
        }
    }
    drawOutlines(drawing, grid, inner, 1, kInk);
    c.draw(drawing, (kIconSize - inner) / 2, (kIconSize - inner) / 2);
    return c;
}

struct PatternLook {
    int motif;  // 0 lace, 1 dots, 2 stripes, 3 zigzag, 4 hearts, 5 stars
    Rgba colour;
};

PatternLook patternLook(int number) {
    const Rgba colours[] = {kWhite, kGold, kRose, kSky, kLilac, kMint};
    return {(number - 1) % 6, colours[((number - 1) + (number - 1) / 6) % 6]};
}

// The band's motifs over a w x h canvas; `s` scales them (1 for the band, less for icons).
void drawMotif(Canvas& c, const PatternLook& look, float s) {
    const float w = float(c.width()), h = float(c.height());
    const Rgba colour = withAlpha(look.colour, 235);
    const Rgba edge = withAlpha(darker(look.colour, 0.35f), 235);
    switch (look.motif) {
        case 0:  // lace: scallops along the top, holes under them
            for (float x = 0; x < w + 30 * s; x += 30 * s) {
                c.fillEllipse(x, 20 * s, 16 * s, 16 * s, colour);
                c.fillEllipse(x, 22 * s, 5 * s, 5 * s, edge);
            }
            c.fillRect({0, 20 * s, w, h - 20 * s}, withAlpha(look.colour, 150));
            for (float x = 15 * s; x < w; x += 30 * s)
                c.fillEllipse(x, 50 * s, 6 * s, 6 * s, edge);
            break;
        case 1:  // dots
            for (float y = 12 * s; y < h; y += 26 * s) {
                for (float x = (int(y / (26 * s)) % 2) * 13 * s; x < w + 13 * s; x += 26 * s)
                    c.fillEllipse(x, y, 8 * s, 8 * s, colour);
            }
            break;
        case 2:  // stripes across
            for (float y = 6 * s; y < h; y += 24 * s)
                c.fillRect({0, y, w, 10 * s}, colour);
            break;
        case 3:  // zigzag
            for (float y = 14 * s; y < h; y += 34 * s) {
                for (float x = 0; x < w; x += 28 * s) {
                    c.fillTriangle(x, y + 14 * s, x + 14 * s, y, x + 28 * s, y + 14 * s, colour);
                }
            }
            break;
        case 4:  // hearts
            for (float y = 22 * s; y < h; y += 40 * s) {
                for (float x = 20 * s; x < w; x += 40 * s)
                    drawHeart(c, x, y, 26 * s, colour);
            }
            break;
        default:  // stars
            for (float y = 20 * s; y < h; y += 38 * s) {
                for (float x = 20 * s; x < w; x += 38 * s)
                    drawStar(c, x, y, 14 * s, colour);
            }
            break;
    }
}

Canvas patternPicture(int number) {
    Canvas c(kBandWidth, kBandHeight);
    drawMotif(c, patternLook(number), 1.0f);
    return c;
}

Canvas patternIcon(int iconNumber) {
    Canvas c = iconBadge(kIconSize, {120, 110, 140, 255});
    Canvas piece(40, 40);
    drawMotif(piece, patternLook(iconNumber + 1), 0.5f);
    c.draw(piece, 8, 8);
    return c;
}

}  // namespace

Canvas decorationPicture(int number) {
    Canvas c(kDecorationSize, kDecorationSize);
    drawOutlines(c, regionGrid(number, kDecorationSize), kDecorationSize, 2, kInk);
    return c;
}

void addPatternAndDecorationAssets(AssetSink& out) {
    for (int n = 1; n <= kDecorations; ++n) {
        const std::string number = std::to_string(n);
        out.pack.writePicture(kRoot + "decoration/" + number + ".png", decorationPicture(n));
        out.pack.writePicture(kRoot + "decoration/" + number + "a.png", regionMap(n));
        // Icon i stands for decoration i + 1.
        out.pack.writePicture(kRoot + "decoration/icon/" + std::to_string(n - 1) + ".png",
                              decorationIcon(n - 1));
    }
    for (int n = 1; n <= kPatterns; ++n) {
        out.pack.writePicture(kRoot + "pattern/" + std::to_string(n) + ".png", patternPicture(n));
        out.pack.writePicture(kRoot + "pattern/icon/" + std::to_string(n - 1) + ".png",
                              patternIcon(n - 1));
    }
}

}  // namespace headpiece
}  // namespace contentgen
