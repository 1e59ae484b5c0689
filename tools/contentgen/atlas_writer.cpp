/*
 * Packs pictures onto one square page and writes the text that tells where each lies. Regions are
 * sorted, laid out in rows on ever larger pages, then drawn and listed from the same positions, so
 * picture and text agree.
 */
#include "atlas_writer.h"

#include <algorithm>
#include <cstdio>

namespace contentgen {
namespace {

constexpr int kPadding = 2;

// Borrows the region from the caller's vector, which must stay unchanged while packing.
struct Placement {
    const AtlasRegion* region;
    int x = 0;
    int y = 0;
};

// Shelf packing; false when the regions do not fit on a page of `side`.
bool placeOnPage(int side, std::vector<Placement>& placements) {
    int x = kPadding, y = kPadding, rowHeight = 0;
    for (Placement& p : placements) {
        const int w = p.region->picture.width(), h = p.region->picture.height();
        // On a 64-wide page, a first 30-wide picture goes to x = 2; the second would need 34 + 30
        // + 2 = 66, so it starts a new row.
        if (x + w + kPadding > side) {
            x = kPadding;
            y += rowHeight + kPadding;
            rowHeight = 0;
        }
        // The width is tested again because a fresh row does not help a picture wider than the
        // page.
        if (x + w + kPadding > side || y + h + kPadding > side) return false;
        p.x = x;
        p.y = y;
        x += w + kPadding;
        rowHeight = std::max(rowHeight, h);
    }
    return true;
}

std::string regionEntry(const Placement& p) {
    const int w = p.region->picture.width(), h = p.region->picture.height();
    char text[512];
    std::snprintf(text, sizeof text,
                  "%s\n  rotate: false\n  xy: %d, %d\n  size: %d, %d\n  orig: %d, %d\n"
                  "  offset: 0, 0\n  index: -1\n",
                  p.region->name.c_str(), p.x, p.y, w, h, w, h);
    return text;
}

}  // namespace

AtlasPage packAtlas(const std::string& pageName, const std::vector<AtlasRegion>& regions) {
    std::vector<Placement> placements;
    for (const AtlasRegion& region : regions)
        placements.push_back({&region});
    // Tallest first keeps rows evenly filled; the name settles ties, so input order does not
    // affect differently named regions.
    std::stable_sort(placements.begin(), placements.end(), [](const auto& a, const auto& b) {
        if (a.region->picture.height() != b.region->picture.height()) {
            return a.region->picture.height() > b.region->picture.height();
        }
        return a.region->name < b.region->name;
    });
    int side = 64;
    // Each attempt starts afresh and overwrites the positions of the one before.
    while (!placeOnPage(side, placements) && side < 4096)
        side *= 2;

    AtlasPage page{Canvas(side, side), {}};
    page.atlasText = "\n" + pageName + "\nsize: " + std::to_string(side) + "," +
                     std::to_string(side) +
                     "\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";
    for (const Placement& p : placements) {
        page.picture.draw(p.region->picture, p.x, p.y);
        page.atlasText += regionEntry(p);
    }
    return page;
}

}  // namespace contentgen
