#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace spine {

enum class AtlasFormat { Alpha, Intensity, LuminanceAlpha, RGB565, RGBA4444, RGB888, RGBA8888 };
enum class AtlasFilter {
    Nearest,
    Linear,
    MipMap,
    MipMapNearestNearest,
    MipMapLinearNearest,
    MipMapNearestLinear,
    MipMapLinearLinear
};
enum class AtlasWrap { ClampToEdge, Repeat };

// The picture behind an atlas page. The skeleton node loads pages through the texture cache;
// tests supply their own loader. `texture` is an opaque handle the loader understands.
class AtlasTextureLoader {
public:
    virtual ~AtlasTextureLoader() = default;
    // Returns null when the picture cannot be loaded; may report the picture's size.
    virtual void* load(const std::string& path, int& width, int& height) = 0;
    // Takes a reference on a texture handed in by the caller (pages made at run time).
    virtual void retain(void* texture) = 0;
    virtual void release(void* texture) = 0;
};

struct AtlasPage {
    std::string name;
    int width = 0;
    int height = 0;
    AtlasFormat format = AtlasFormat::RGBA8888;
    AtlasFilter minFilter = AtlasFilter::Nearest;
    AtlasFilter magFilter = AtlasFilter::Nearest;
    AtlasWrap uWrap = AtlasWrap::ClampToEdge;
    AtlasWrap vWrap = AtlasWrap::ClampToEdge;
    bool premultipliedAlpha = false;
    // The loader's texture handle, one reference held by the atlas; null when it did not load.
    void* rendererObject = nullptr;
};

struct AtlasRegion {
    std::string name;
    AtlasPage* page = nullptr;
    int x = 0;
    int y = 0;
    // Size of the picture as drawn (before packing rotation).
    int width = 0;
    int height = 0;
    // Whitespace stripped by the packer: offsets from the lower-left of the original picture.
    int offsetX = 0;
    int offsetY = 0;
    int originalWidth = 0;
    int originalHeight = 0;
    int index = -1;
    // Stored turned 90 degrees counter-clockwise in the page.
    bool rotate = false;
    float u = 0, v = 0, u2 = 0, v2 = 0;
    // Regions made at run time for one attachment (a picture shown on it): that attachment.
    // Null for the regions of the atlas file, which several attachments may share.
    const void* owner = nullptr;

    // Recomputes u/v/u2/v2 from x, y, size, rotation and the page size.
    void updateUVs();
};

class Atlas {
public:
    // Reads the text atlas format; pictures are looked up relative to `directory`.
    // Returns null (and logs) when the text is malformed. Pages whose picture does not load keep
    // a null renderer object and draw nothing.
    // `sourceName` (the atlas file) names the atlas in log lines.
    static std::unique_ptr<Atlas> parse(const std::string& text, const std::string& directory,
                                        AtlasTextureLoader* loader,
                                        const std::string& sourceName = "");
    static std::unique_ptr<Atlas> createFromFile(const std::string& path,
                                                 AtlasTextureLoader* loader);

    Atlas() = default;
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    AtlasRegion* findRegion(const std::string& name) const;
    const std::vector<std::unique_ptr<AtlasPage>>& getPages() const { return _pages; }
    const std::vector<std::unique_ptr<AtlasRegion>>& getRegions() const { return _regions; }
    AtlasPage* getFirstPage() const { return _pages.empty() ? nullptr : _pages.front().get(); }

    // A page made at run time from a texture the caller already has (a reference is taken).
    // Settings default to those of `like` when given.
    AtlasPage* createPage(const std::string& name, void* texture, int width, int height,
                          const AtlasPage* like = nullptr);
    // A region made at run time for one attachment (`owner`), on no page yet; it lives as long
    // as the atlas.
    AtlasRegion* createRegion(const std::string& name, const void* owner);
    // Frees a page and its texture reference; regions still on it lose their page.
    void freePage(AtlasPage* page);
    bool ownsPage(const AtlasPage* page) const;

    AtlasTextureLoader* getLoader() const { return _loader; }
    // The file the atlas was read from ("" for text given directly).
    const std::string& getSourceName() const { return _sourceName; }

private:
    AtlasTextureLoader* _loader = nullptr;
    std::string _sourceName;
    std::vector<std::unique_ptr<AtlasPage>> _pages;
    std::vector<std::unique_ptr<AtlasRegion>> _regions;

    friend class AtlasReader;
};

}  // namespace spine
}  // namespace engine
