// The headpiece place's assets carry what the necklace scene and the pendant designer rely on:
// the widgets of their layouts, the armatures' bones, item folders with an icon for every item,
// a frame, highlight and ground shape for every frame icon, twenty colours and glitters with
// their table rows, patterns and decorations for every wheel icon, and opaque region maps of
// their decoration's size.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image.h>
#pragma GCC diagnostic pop

#include "AssetPack.h"
#include "PackFiles.h"

namespace assetcheck {
namespace {

using nlohmann::json;

// A decoded picture with four bytes per pixel, in the order red, green, blue, alpha. A size of
// zero stands for a picture that is missing or could not be decoded, so tests check one width for
// being positive before they compare sizes.
struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    // Looks at the alpha bytes only, at 3, 7, 11 and so on. Without pixels the answer is false, so
    // a missing picture does not pass as opaque.
    bool opaque() const {
        for (size_t i = 3; i < rgba.size(); i += 4) {
            if (rgba[i] != 255) return false;
        }
        return !rgba.empty();
    }
};

Picture decode(const std::filesystem::path& path) {
    Picture picture;
    int channels = 0;
    // The final 4 asks for RGBA whatever the file holds. `channels` receives the file's own count,
    // so it must not be used to work out the buffer's size.
    unsigned char* data = stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 4);
    // Returns a new Picture instead of `picture`, so the size is zero no matter what the call left
    // in its width and height.
    if (!data) return {};
    // The cast comes first so that the whole product is computed as size_t. A picture of 2 by 3
    // pixels copies 24 bytes.
    picture.rgba.assign(data, data + size_t(picture.width) * picture.height * 4);
    stbi_image_free(data);
    return picture;
}

// Lookups shared by the tests below. Each turns a missing file or folder into an empty or zero
// result instead of failing, so the test itself has to assert that something was found.
class HeadpieceAssetContractTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (AssetPack::rootFromEnvironment().empty()) GTEST_SKIP() << "MAKEOVER_ASSET_ROOT unset";
    }

    Picture picture(const std::string& name) const {
        const auto path = pack.resolve(name);
        return path ? decode(*path) : Picture{};
    }

    // Counts the PNG files directly in the folder and does not descend, so an "icon" folder inside
    // an item folder adds nothing to the item count. With the error code passed in, a folder that
    // cannot be opened gives 0 instead of an exception.
    int fileCount(const std::string& folder) const {
        std::error_code error;
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(pack.root() / folder, error))
            count += entry.is_regular_file() && entry.path().extension() == ".png";
        return count;
    }

    // Widget types by name.
    std::map<std::string, std::string> widgets(const std::string& layout) const {
        std::map<std::string, std::string> types;
        const auto path = pack.resolve(layout);
        if (!path) return types;
        // Nodes without a name share the key "", and where a name occurs twice the node visited
        // last decides the type.
        forEachLayoutNode(readJson(*path).value("root", json()), [&](const json& node) {
            types[node.value("name", "")] = node.value("type", "");
        });
        return types;
    }

    // The bones of an armature and the type of each bone's first display ("" for none).
    std::map<std::string, std::string> bones(const std::string& file,
                                             const std::string& armature) const {
        std::map<std::string, std::string> found;
        const auto path = pack.resolve(file);
        if (!path) return found;
        for (const json& data : readJson(*path).value("armatures", json::array())) {
            if (data.value("name", "") != armature) continue;
            for (const json& bone : data.value("bones", json::array())) {
                const json displays = bone.value("displays", json::array());
                // A display that names no type counts as a "sprite". Only a bone with no displays
                // gets "", so the two cases stay apart.
                found[bone.value("name", "")] =
                    displays.empty() ? "" : displays[0].value("type", "sprite");
            }
        }
        return found;
    }

    int movementCount(const std::string& file, const std::string& armature) const {
        const auto path = pack.resolve(file);
        if (!path) return 0;
        for (const json& data : readJson(*path).value("animations", json::array())) {
            // The first entry with the armature's name decides. An unknown name ends in 0, the
            // same as a missing file.
            if (data.value("name", "") == armature) return int(data["movements"].size());
        }
        return 0;
    }

    AssetPack pack{AssetPack::rootFromEnvironment()};
};

TEST_F(HeadpieceAssetContractTest, LayoutsHoldTheWidgetsTheSceneAndTheDesignerFind) {
    // Layout file, then widget name, then the type the widget must have. Widgets that are not
    // listed are free to exist.
    const std::map<std::string, std::map<std::string, std::string>> contracts = {
        {"studio/necklace.csb", {{"diy_bg", "Button"}, {"stripe", "ImageView"}}},
        {"studio/DIY.csb",
         {{"icon_bg", "ImageView"}, {"pattern_bg", "ImageView"}, {"deco_bg", "ImageView"}}},
        {"studio/btn_done.csb", {{"btn_done", "Button"}}},
    };
    for (const auto& [layout, expected] : contracts) {
        const auto types = widgets(layout);
        // A missing layout yields an empty map, so this reports the file itself before any single
        // widget is looked for.
        ASSERT_FALSE(types.empty()) << layout;
        for (const auto& [name, type] : expected) {
            // Has to stop the test, because at() on the next line throws for a name that is not
            // there.
            ASSERT_TRUE(types.count(name)) << layout << ": no " << name;
            EXPECT_EQ(types.at(name), type) << layout << ": " << name;
        }
    }
    // A button of the designer's own layout would close it too.
    for (const auto& [name, type] : widgets("studio/DIY.csb"))
        EXPECT_NE(type, "Button") << name;
}

TEST_F(HeadpieceAssetContractTest, ArmaturesHaveTheBonesTheScenesDress) {
    // Every bone listed must exist and have a sprite as its first display. A bone without displays
    // maps to "" and fails the comparison.
    const auto necklace = bones("animation/pendant/toushi.ExportJson", "toushi");
    for (const char* bone : {"chain", "pendant"}) {
        ASSERT_TRUE(necklace.count(bone)) << bone;
        EXPECT_EQ(necklace.at(bone), "sprite") << bone;
    }
    EXPECT_GT(movementCount("animation/pendant/toushi.ExportJson", "toushi"), 0);

    const auto pendant = bones("animation/diy_necklace/diy_necklace.ExportJson", "diy_necklace");
    for (const char* bone : {"ground", "frame", "highlight", "decorate"}) {
        ASSERT_TRUE(pendant.count(bone)) << bone;
        EXPECT_EQ(pendant.at(bone), "sprite") << bone;
    }
    EXPECT_GT(movementCount("animation/diy_necklace/diy_necklace.ExportJson", "diy_necklace"), 0);
}

TEST_F(HeadpieceAssetContractTest, EveryFolderAndPictureTheScenesLoadIsThere) {
    for (const char* file :
         {"content/bg/necklace_bg.jpg", "content/bg/necklace_bg2.jpg", "ui/public/btn_next.png",
          "content/DIY/color/color_brush.png", "content/DIY/pattern/1.png",
          "particle/stars_click.plist", "particle/diy_pendant_appear_in_ui.plist",
          "sound/model/necklace_guide.mp3", "sound/model/headpiece/headpiece_guide.mp3",
          "sound/bg/headpiece_bg.mp3", "sound/ui/button_common2.mp3", "sound/ui/button_next.mp3",
          "sound/ui/popping.mp3", "sound/ui/gears.mp3"}) {
        EXPECT_TRUE(pack.resolve(file)) << file;
    }
    for (const char* category : {"chain", "pendant", "bead"}) {
        const std::string folder = std::string("content/necklace/") + category;
        // The icon count sets how many pictures the folder must hold: with 5 icons, 5 PNG files
        // have to lie directly in it. Asking for more than 0 keeps two missing folders from
        // agreeing with each other.
        const int icons = fileCount(folder + "/icon");
        EXPECT_GT(icons, 0) << folder;
        EXPECT_EQ(fileCount(folder), icons) << folder;
    }
}

TEST_F(HeadpieceAssetContractTest, EveryFrameIconHasAFrameAHighlightAndAGroundOfOneSize) {
    const int frames = fileCount("content/DIY/frame/icon");
    // The necklace scene's designer button cycles through frame icons 1 to 7.
    ASSERT_GE(frames, 7);
    // Runs to the number of icons found, not to 7, so an eighth icon needs its own frame,
    // highlight and grounding.
    for (int n = 1; n <= frames; ++n) {
        const std::string number = std::to_string(n);
        const Picture frame = picture("content/DIY/frame/frame" + number + ".png");
        // With a positive width here, a missing highlight or grounding, whose size is zero, cannot
        // pass the comparisons below.
        ASSERT_GT(frame.width, 0) << n;
        for (const char* kind : {"highlight", "grounding"}) {
            const Picture other =
                picture(std::string("content/DIY/frame/") + kind + number + ".png");
            EXPECT_EQ(other.width, frame.width) << kind << n;
            EXPECT_EQ(other.height, frame.height) << kind << n;
        }
    }
}

TEST_F(HeadpieceAssetContractTest, TwentyColoursAndGlittersWithARowForEveryColour) {
    EXPECT_GE(fileCount("content/DIY/color/icon"), 20);
    EXPECT_GE(fileCount("content/DIY/bling_color/icon"), 20);
    // Starts at 2, so no picture is asked for under number 1.
    for (int k = 2; k <= 20; ++k) {
        EXPECT_TRUE(pack.resolve("content/DIY/bling_color/" + std::to_string(k) + ".png")) << k;
    }
    const auto table = pack.resolve("content/DIY/color/colorConfig.csv");
    ASSERT_TRUE(table);
    std::istringstream lines(readText(*table));
    std::string header;
    // The table is split at '\r'. In a file with "\r\n" line ends, each later row therefore begins
    // with the '\n' left over from the one before, while the header comes out clean.
    std::getline(lines, header, '\r');
    // The header's cells are matched by exact name and in no particular order, and further columns
    // are allowed.
    std::set<std::string> columns;
    std::istringstream cells(header);
    for (std::string cell; std::getline(cells, cell, ',');)
        columns.insert(cell);
    for (const char* column : {"r", "g", "b"})
        EXPECT_TRUE(columns.count(column)) << column;
    int rows = 0;
    for (std::string line; std::getline(lines, line, '\r');)
        rows += line.size() > 1 ? 1 : 0;
    EXPECT_GE(rows, 20);
}

TEST_F(HeadpieceAssetContractTest, WheelIconsHaveTheirPatternsAndDecorationsWithRegionMaps) {
    // Icons are numbered from 0 and patterns from 1, so icon 0 belongs to 1.png and icon 16 to
    // 17.png.
    for (int icon = 0; icon <= 16; ++icon) {
        EXPECT_TRUE(pack.resolve("content/DIY/pattern/icon/" + std::to_string(icon) + ".png"));
        EXPECT_TRUE(pack.resolve("content/DIY/pattern/" + std::to_string(icon + 1) + ".png"));
    }
    // The same shift applies here: icon 10 belongs to the drawing 11.png and its region map
    // 11a.png.
    for (int icon = 0; icon <= 10; ++icon) {
        const std::string number = std::to_string(icon + 1);
        EXPECT_TRUE(pack.resolve("content/DIY/decoration/icon/" + std::to_string(icon) + ".png"));
        const Picture drawing = picture("content/DIY/decoration/" + number + ".png");
        const Picture regions = picture("content/DIY/decoration/" + number + "a.png");
        // If both pictures were missing, their zero sizes would be equal, so the drawing has to be
        // there first.
        ASSERT_GT(drawing.width, 0) << number;
        EXPECT_EQ(regions.width, drawing.width) << number;
        EXPECT_EQ(regions.height, drawing.height) << number;
        // A see-through pixel of the map would match every region.
        EXPECT_TRUE(regions.opaque()) << number;
    }
}

}  // namespace
}  // namespace assetcheck
