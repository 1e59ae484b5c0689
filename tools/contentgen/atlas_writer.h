// Spine text atlases: regions packed onto one page picture.
#pragma once

#include <string>
#include <vector>

#include "png_canvas.h"

namespace contentgen {

struct AtlasRegion {
    std::string name;
    Canvas picture;
};

struct AtlasPage {
    Canvas picture;
    std::string atlasText;
};

// Packs the regions in rows (tallest first, then by name) onto the smallest square page
// of a power-of-two side that holds them; `pageName` is the page file the atlas names.
AtlasPage packAtlas(const std::string& pageName, const std::vector<AtlasRegion>& regions);

}  // namespace contentgen
