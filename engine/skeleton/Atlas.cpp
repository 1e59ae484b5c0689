/*
 * Turns atlas text into pages and regions and keeps their texture references balanced. A reader
 * fills the atlas line by line; parse then loads the page pictures through the loader, takes
 * missing page sizes from them and works out the regions' u/v once more. Pages and regions sit in
 * vectors of unique_ptr, so raw pointers to them stay valid while the vectors grow. The loader is
 * not owned and must outlive the atlas, because freePage and the destructor hand references back
 * through it.
 */
#include "engine/skeleton/Atlas.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/LogText.h"
#include "engine/skeleton/ResourceText.h"

namespace engine {
namespace spine {

// Leaves u/v as they were when the region has no page or the page size is not known yet, which
// also avoids dividing by zero. That is why parse calls it again after loading.
void AtlasRegion::updateUVs() {
    if (!page || page->width <= 0 || page->height <= 0) return;
    const float pw = static_cast<float>(page->width);
    const float ph = static_cast<float>(page->height);
    // A rotated region occupies height x width pixels in the page.
    const int packedWidth = rotate ? height : width;
    // Example: a 32 x 16 region at 64, 32 with rotate set on a 256 x 128 page takes 16 x 32
    // pixels, so u = 0.25, v = 0.25, u2 = 80 / 256 = 0.3125 and v2 = 64 / 128 = 0.5.
    const int packedHeight = rotate ? width : height;
    u = x / pw;
    v = y / ph;
    u2 = (x + packedWidth) / pw;
    v2 = (y + packedHeight) / ph;
}

namespace {

// Dropping '\r' matters for files with Windows line ends: a blank line there would otherwise hold
// one character and not end the page.
std::string trim(const std::string& s) {
    const auto begin = s.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return std::string();
    const auto end = s.find_last_not_of(" \t\r");
    return s.substr(begin, end - begin + 1);
}

std::string lower(std::string s) {
    // Takes unsigned char because tolower is undefined for most negative values, which a plain
    // char can have.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Empty text gives no values. An empty item between commas is kept: "4,,8" gives "4", "" and "8",
// which toInts then refuses.
std::vector<std::string> splitValues(const std::string& s) {
    std::vector<std::string> values;
    std::stringstream in(s);
    std::string item;
    while (std::getline(in, item, ','))
        values.push_back(trim(item));
    return values;
}

// Ignores values beyond `count`. `out` may be partly filled on failure, so it is valid only after
// true.
bool toInts(const std::vector<std::string>& values, size_t count, int* out) {
    if (values.size() < count) return false;
    for (size_t i = 0; i < count; ++i) {
        char* end = nullptr;
        const long value = std::strtol(values[i].c_str(), &end, 10);
        // Refuses an item without digits, and one with text after the number, such as "12px".
        if (end == values[i].c_str() || *end != '\0') return false;
        out[i] = static_cast<int>(value);
    }
    return true;
}

bool parseFormat(const std::string& s, AtlasFormat& out) {
    static const std::pair<const char*, AtlasFormat> names[] = {
        {"alpha", AtlasFormat::Alpha},
        {"intensity", AtlasFormat::Intensity},
        {"luminancealpha", AtlasFormat::LuminanceAlpha},
        {"rgb565", AtlasFormat::RGB565},
        {"rgba4444", AtlasFormat::RGBA4444},
        {"rgb888", AtlasFormat::RGB888},
        {"rgba8888", AtlasFormat::RGBA8888}};
    for (const auto& [name, format] : names) {
        if (lower(s) == name) {
            out = format;
            return true;
        }
    }
    return false;
}

bool parseFilter(const std::string& s, AtlasFilter& out) {
    static const std::pair<const char*, AtlasFilter> names[] = {
        {"nearest", AtlasFilter::Nearest},
        {"linear", AtlasFilter::Linear},
        {"mipmap", AtlasFilter::MipMap},
        {"mipmapnearestnearest", AtlasFilter::MipMapNearestNearest},
        {"mipmaplinearnearest", AtlasFilter::MipMapLinearNearest},
        {"mipmapnearestlinear", AtlasFilter::MipMapNearestLinear},
        {"mipmaplinearlinear", AtlasFilter::MipMapLinearLinear}};
    for (const auto& [name, filter] : names) {
        if (lower(s) == name) {
            out = filter;
            return true;
        }
    }
    return false;
}

}  // namespace

// Line-based reader: a page is a picture name followed by "key: value" lines; every other
// name line starts a region of the current page. A blank line ends the page.
class AtlasReader {
public:
    AtlasReader(Atlas& atlas, const std::string& directory) : _atlas(atlas), _dir(directory) {}

    bool read(const std::string& text) {
        std::stringstream in(text);
        std::string raw;
        while (std::getline(in, raw)) {
            ++_lineNumber;
            const std::string line = trim(raw);
            // A blank line closes both levels, so the next name line starts a page, not a region.
            // Several in a row do no harm, as finishRegion does nothing without an open region.
            if (line.empty()) {
                finishRegion();
                _page = nullptr;
                continue;
            }
            const auto colon = line.find(':');
            // The colon alone tells a property from a name, so a name containing one is read as a
            // property.
            if (colon == std::string::npos) {
                if (!startEntry(line)) return false;
                continue;
            }
            if (!_page) return fail("a property before any page");
            const std::string key = lower(trim(line.substr(0, colon)));
            const std::string value = trim(line.substr(colon + 1));
            // Page properties have to stand before the first region name, because an open region
            // takes every property. The key size exists at both levels.
            if (!(_region ? regionProperty(key, value) : pageProperty(key, value))) return false;
        }
        // The last region may have no line after it to close it.
        finishRegion();
        return true;
    }

    std::string error;

private:
    bool fail(const std::string& what) {
        error = "line " + std::to_string(_lineNumber) + ": " + what;
        return false;
    }

    bool startEntry(const std::string& name) {
        // Must run before the reset below, since it still needs the previous region's
        // _sawOriginal.
        finishRegion();
        if (!_page) {
            auto page = std::make_unique<AtlasPage>();
            page->name = name;
            _page = page.get();
            _atlas._pages.push_back(std::move(page));
            return true;
        }
        _region = std::make_unique<AtlasRegion>();
        _region->name = name;
        _region->page = _page;
        _sawOriginal = false;
        return true;
    }

    bool pageProperty(const std::string& key, const std::string& value) {
        const auto values = splitValues(value);
        int ints[2];
        if (key == "size") {
            if (!toInts(values, 2, ints)) return fail("bad page size \"" + value + "\"");
            _page->width = ints[0];
            _page->height = ints[1];
        } else if (key == "format") {
            if (!parseFormat(value, _page->format)) return fail("unknown format \"" + value + "\"");
        } else if (key == "filter") {
            if (values.size() < 2 || !parseFilter(values[0], _page->minFilter) ||
                !parseFilter(values[1], _page->magFilter)) {
                return fail("bad filter \"" + value + "\"");
            }
        } else if (key == "repeat") {
            const std::string r = lower(value);
            // "xy" repeats both ways, "x" only across, and "none" contains neither letter and
            // clamps both.
            _page->uWrap =
                r.find('x') != std::string::npos ? AtlasWrap::Repeat : AtlasWrap::ClampToEdge;
            _page->vWrap =
                r.find('y') != std::string::npos ? AtlasWrap::Repeat : AtlasWrap::ClampToEdge;
        } else if (key == "pma") {
            _page->premultipliedAlpha = lower(value) == "true";
        }
        // Other keys (scale...) do not change how we draw.
        return true;
    }

    bool regionProperty(const std::string& key, const std::string& value) {
        const auto values = splitValues(value);
        int ints[4];
        AtlasRegion& r = *_region;
        if (key == "xy") {
            if (!toInts(values, 2, ints)) return fail("bad xy \"" + value + "\"");
            r.x = ints[0];
            r.y = ints[1];
        } else if (key == "size") {
            if (!toInts(values, 2, ints)) return fail("bad size \"" + value + "\"");
            r.width = ints[0];
            r.height = ints[1];
        } else if (key == "bounds") {
            if (!toInts(values, 4, ints)) return fail("bad bounds \"" + value + "\"");
            r.x = ints[0];
            r.y = ints[1];
            r.width = ints[2];
            r.height = ints[3];
        } else if (key == "orig") {
            if (!toInts(values, 2, ints)) return fail("bad orig \"" + value + "\"");
            r.originalWidth = ints[0];
            r.originalHeight = ints[1];
            _sawOriginal = true;
        } else if (key == "offset") {
            if (!toInts(values, 2, ints)) return fail("bad offset \"" + value + "\"");
            r.offsetX = ints[0];
            r.offsetY = ints[1];
        } else if (key == "offsets") {
            if (!toInts(values, 4, ints)) return fail("bad offsets \"" + value + "\"");
            r.offsetX = ints[0];
            r.offsetY = ints[1];
            r.originalWidth = ints[2];
            r.originalHeight = ints[3];
            _sawOriginal = true;
        } else if (key == "rotate") {
            const std::string rotate = lower(value);
            if (rotate == "true" || rotate == "90") {
                r.rotate = true;
            } else if (rotate == "false" || rotate == "0") {
                r.rotate = false;
            } else {
                // A region stores its rotation as one flag, so another angle, such as 180, stops
                // the reading.
                return fail("unsupported rotate \"" + value + "\"");
            }
        } else if (key == "index") {
            if (!toInts(values, 1, ints)) return fail("bad index \"" + value + "\"");
            r.index = ints[0];
        }
        // split, pad and custom keys are for nine-patches; not used here.
        return true;
    }

    // Waits until the region's properties are all read: they may come in any order, and the
    // fallback size and u/v depend on several of them. The move at the end leaves _region null, so
    // a second call does nothing.
    void finishRegion() {
        if (!_region) return;
        if (!_sawOriginal) {
            _region->originalWidth = _region->width;
            _region->originalHeight = _region->height;
        }
        _region->updateUVs();
        _atlas._regions.push_back(std::move(_region));
    }

    Atlas& _atlas;
    std::string _dir;
    // Not owned, points into the atlas's page list. While null, the next name line starts a page.
    AtlasPage* _page = nullptr;
    std::unique_ptr<AtlasRegion> _region;
    bool _sawOriginal = false;
    int _lineNumber = 0;
};

std::unique_ptr<Atlas> Atlas::parse(const std::string& text, const std::string& directory,
                                    AtlasTextureLoader* loader, const std::string& sourceName) {
    auto atlas = std::make_unique<Atlas>();
    atlas->_loader = loader;
    atlas->_sourceName = sourceName;
    // Every complaint names the file, so a broken one in a pack of many is found at once.
    const std::string source = printableForLog(sourceName.empty() ? "atlas text" : sourceName);
    AtlasReader reader(*atlas, directory);
    // No picture is loaded yet, so a failed read leaves no texture references to give back.
    if (!reader.read(text)) {
        engine::log("Atlas: %s is malformed (%s)", source.c_str(),
                    printableForLog(reader.error).c_str());
        return nullptr;
    }
    if (atlas->_pages.empty()) {
        engine::log("Atlas: %s has no page", source.c_str());
        return nullptr;
    }
    for (auto& page : atlas->_pages) {
        if (!loader) continue;
        int width = 0;
        int height = 0;
        // The strings are joined as they stand, so a non-empty `directory` has to end with its
        // separator. The reference that load returns belongs to the page from here on.
        page->rendererObject = loader->load(directory + page->name, width, height);
        if (!page->rendererObject) {
            engine::log("Atlas: page picture %s of %s did not load",
                        printableForLog(directory + page->name).c_str(), source.c_str());
            continue;
        }
        // A size written in the file wins, since region positions are measured against it; the
        // picture's size only replaces a missing one.
        if (page->width <= 0 || page->height <= 0) {
            page->width = width;
            page->height = height;
        }
    }
    // Regions finished while their page had no size were skipped by updateUVs; the size may be
    // known now.
    for (auto& region : atlas->_regions)
        region->updateUVs();
    return atlas;
}

std::unique_ptr<Atlas> Atlas::createFromFile(const std::string& path, AtlasTextureLoader* loader) {
    std::string text;
    std::string fullPath;
    if (!readResourceText(path, text, &fullPath)) {
        engine::log("Atlas: cannot read %s", printableForLog(path).c_str());
        return nullptr;
    }
    return parse(text, directoryOf(fullPath), loader, path);
}

// Gives back the one reference held by each page; the vectors free the pages and regions
// afterwards.
Atlas::~Atlas() {
    for (auto& page : _pages) {
        if (_loader && page->rendererObject) _loader->release(page->rendererObject);
    }
}

// Linear search, first match wins. Regions made at run time may repeat a name from the file, but
// they are appended later, so the file's region is found first.
AtlasRegion* Atlas::findRegion(const std::string& name) const {
    for (const auto& region : _regions) {
        if (region->name == name) return region.get();
    }
    return nullptr;
}

AtlasPage* Atlas::createPage(const std::string& name, void* texture, int width, int height,
                             const AtlasPage* like) {
    auto page = std::make_unique<AtlasPage>();
    // This copies the other page's texture handle too, so name, size and handle must be
    // overwritten afterwards.
    if (like) *page = *like;
    page->name = name;
    page->width = width;
    page->height = height;
    page->rendererObject = texture;
    // The caller keeps its own reference; this one is the page's, given back by freePage or the
    // destructor.
    if (_loader && texture) _loader->retain(texture);
    _pages.push_back(std::move(page));
    return _pages.back().get();
}

AtlasRegion* Atlas::createRegion(const std::string& name, const void* owner) {
    auto region = std::make_unique<AtlasRegion>();
    region->name = name;
    region->owner = owner;
    _regions.push_back(std::move(region));
    return _regions.back().get();
}

bool Atlas::ownsPage(const AtlasPage* page) const {
    return std::any_of(_pages.begin(), _pages.end(),
                       [page](const auto& p) { return p.get() == page; });
}

void Atlas::freePage(AtlasPage* page) {
    const auto it = std::find_if(_pages.begin(), _pages.end(),
                                 [page](const auto& p) { return p.get() == page; });
    // Null or a page of another atlas is ignored, so no foreign reference is released.
    if (it == _pages.end()) return;
    // Regions hold plain pointers, so they are cleared before the page goes. The regions
    // themselves stay, as attachments may still point to them.
    for (auto& region : _regions) {
        if (region->page == page) region->page = nullptr;
    }
    // Has to come before erase, which destroys the page holding the handle.
    if (_loader && page->rendererObject) _loader->release(page->rendererObject);
    _pages.erase(it);
}

}  // namespace spine
}  // namespace engine
