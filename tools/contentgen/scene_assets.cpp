/*
 * Shared helpers that build common layout nodes and pass finished layouts, pictures and sounds on
 * to an AssetSink. Layouts and pictures go to its pack, sounds to its sound writer. Positions
 * assume a design area of 640 x 960.
 */
#include "scene_assets.h"

namespace contentgen {

// "content/home/home_bg.png" gives "home_bg". A dot inside a folder name is ignored, so
// "a.b/readme" gives "readme".
std::string labelOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    const size_t start = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = path.rfind('.');
    return path.substr(start,
                       dot == std::string::npos || dot < start ? std::string::npos : dot - start);
}

LayoutKey key(int frame, Json value, std::string ease) {
    return {frame, std::move(value), std::move(ease)};
}

LayoutNode imageNode(const std::string& name, const std::string& image, float x, float y) {
    LayoutNode node("ImageView", name);
    node.position(x, y).anchor(0.5f, 0.5f).set("image", image);
    return node;
}

// Stores the share of the design area, so (320, 560) becomes about (0.5, 0.583). The node's own
// position is not set here: callers give the same point to both. The node itself is returned,
// ready to pass to add.
LayoutNode& keepPercentPosition(LayoutNode& node, float x, float y) {
    return node.set("layout", {{"percentPosition", point(x / 640.0f, y / 960.0f)}});
}

LayoutNode fullScreenMask(const std::string& name, int opacity) {
    LayoutNode mask("Panel", name);
    mask.position(0, 0).anchor(0, 0).size(640, 960);
    mask.set("backgroundColor", {0, 0, 0}).set("backgroundOpacity", opacity);
    mask.set("touchEnabled", true).set("swallowTouches", true);
    mask.set("layout", {{"percentSize", point(1, 1)}});
    return mask;
}

void writeLayout(AssetSink& out, const std::string& path, const LayoutFile& file) {
    const std::string text = file.toText();
    // Empty text counts as a failure: it is reported to the pack with the path, and no file is
    // written.
    if (text.empty()) return out.pack.fail("layout " + path + " not written");
    out.pack.writeText(path, text);
}

void writeNumberedItems(AssetSink& out, const std::string& folder, int count,
                        const std::function<Canvas(int)>& item,
                        const std::function<Canvas(int)>& icon) {
    // Numbering starts at 1, and item and icon are called with the same number. A count of 0
    // writes nothing.
    for (int n = 1; n <= count; ++n) {
        const std::string file = std::to_string(n) + ".png";
        out.pack.writePicture(folder + "/" + file, item(n));
        out.pack.writePicture(folder + "/icon/" + file, icon(n));
    }
}

void writeSound(AssetSink& out, const std::string& path, const std::vector<Note>& notes,
                float seconds) {
    out.sounds.add(path, synthesize(notes, seconds));
}

}  // namespace contentgen
