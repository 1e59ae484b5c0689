// The nail salon's design assets carry what the finger canvas and the design screen rely on:
// every picture, particle file and armature they load; one size for every picture laid on the
// nail; a nail shape and gloss for every form and length the salon offers; item folders with
// as many icons as items.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "AssetPack.h"
#include "PackFiles.h"

namespace assetcheck {
namespace {

using nlohmann::json;

struct Size {
    int width = 0, height = 0;
    bool operator==(const Size& other) const {
        return width == other.width && height == other.height;
    }
};

// The size a PNG's header gives; zero for anything else.
Size pngSize(const std::filesystem::path& path) {
    const std::string bytes = readText(path);
    if (bytes.size() < 24 || bytes.compare(12, 4, "IHDR") != 0) return {};
    const auto word = [&bytes](size_t at) {
        uint32_t value = 0;
        for (size_t i = 0; i < 4; ++i)
            value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
        return static_cast<int>(value);
    };
    return {word(16), word(20)};
}

class NailPartsAssetContractTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (AssetPack::rootFromEnvironment().empty()) GTEST_SKIP() << "MAKEOVER_ASSET_ROOT unset";
    }

    Size sizeOf(const std::string& name) const {
        const auto path = pack.resolve(name);
        return path ? pngSize(*path) : Size{};
    }

    // The number of pictures in an icon folder, as the game counts them.
    int iconCount(const std::string& folder) const {
        std::error_code error;
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(pack.root() / folder, error)) {
            count += entry.path().extension() == ".png";
        }
        return count;
    }

    AssetPack pack{AssetPack::rootFromEnvironment()};
};

TEST_F(NailPartsAssetContractTest, EveryPictureParticleAndArmatureTheCanvasLoadsIsThere) {
    const char* const files[] = {
        "content/naildesign/fingers/finger_1.png",
        "content/naildesign/fingers/finger_2.png",
        "content/naildesign/fingers/finger_3.png",
        "content/naildesign/scrrible_rect.png",
        "content/naildesign/stencil.png",
        "content/naildesign/nail_shadow.png",
        "content/nailpreset/form_light/1_1.png",
        "content/naildesign/nail_remover_d.png",
        "content/naildesign/nail_cotton.png",
        "content/naildesign/sticker_alpha.png",
        "content/public/hand_tips.png",
        "content/brush_solid/solid_brush_48.png",
        "content/brush_solid/solid_brush_20.png",
        "content/brush_solid/solid_brush_old.png",
        "particle/nail_touch.plist",
        "particle/dress.plist",
        "content/point_1.png",
        "content/point_2.png",
    };
    for (const char* file : files)
        EXPECT_TRUE(pack.resolve(file)) << file;

    for (const char* prefix : {"nail_polish_1_", "nail_polish_2_", "nail_polish_3_", "fingernail_",
                               "diamond_", "bowknot_"}) {
        for (const char* look : {"s.png", "d.png"}) {
            const std::string button = std::string("content/naildesign/ui/") + prefix + look;
            EXPECT_TRUE(pack.resolve(button)) << button;
        }
    }
}

TEST_F(NailPartsAssetContractTest, TheZoomHintsHaveTheArmatureAndMovementTheCanvasPlays) {
    for (const char* file : {"animation/nail/nailzoom/zoom_motion.ExportJson",
                             "studio/animation/nailzoom/zoom_motion.ExportJson"}) {
        const auto path = pack.resolve(file);
        ASSERT_TRUE(path) << file;
        const json armatures = readJson(*path);
        bool found = false;
        for (const json& data : armatures.value("animations", json::array())) {
            if (data.value("name", "") != "zoom_motion") continue;
            for (const json& movement : data.value("movements", json::array())) {
                found = found ||
                        (movement.value("name", "") == "zoom" && movement.value("loop", false));
            }
        }
        EXPECT_TRUE(found) << file << " has no looping \"zoom\" of \"zoom_motion\"";
    }
}

TEST_F(NailPartsAssetContractTest, PicturesLaidOnTheNailHaveTheNailsSize) {
    const Size nail = sizeOf("content/naildesign/scrrible_rect.png");
    ASSERT_GT(nail.width, 0);
    EXPECT_EQ(sizeOf("content/naildesign/stencil.png"), nail);
    EXPECT_EQ(sizeOf("content/naildesign/sticker_alpha.png"), nail);
    EXPECT_EQ(sizeOf("content/nailpreset/form_light/1_1.png"), nail);
    for (const char* folder : {"bottle_1", "bottle_3", "sticker"}) {
        const std::string items = std::string("content/naildesign/") + folder;
        for (int n = 1; n <= iconCount(items + "/icon"); ++n) {
            const std::string item = items + "/" + std::to_string(n) + ".png";
            EXPECT_EQ(sizeOf(item), nail) << item;
        }
    }
    // The finger is tall enough for the nail container (445 up) and its nail.
    const Size finger = sizeOf("content/naildesign/fingers/finger_1.png");
    EXPECT_GE(finger.height, 445 + nail.height);
}

TEST_F(NailPartsAssetContractTest, EveryFormAndLengthHasANailShapeAndAGloss) {
    const int forms = iconCount("content/nailpreset/form/icon");
    const int lengths = iconCount("content/nailpreset/length/icon");
    ASSERT_GT(forms, 1);
    ASSERT_GT(lengths, 1);
    const Size nail = sizeOf("content/naildesign/scrrible_rect.png");
    for (int form = 1; form <= forms; ++form) {
        for (int length = 1; length <= lengths; ++length) {
            const std::string name = std::to_string(form) + "_" + std::to_string(length) + ".png";
            EXPECT_EQ(sizeOf("content/nailpreset/form&length/" + name), nail) << name;
            EXPECT_EQ(sizeOf("content/nailpreset/form_light/" + name), nail) << name;
        }
    }
}

TEST_F(NailPartsAssetContractTest, ItemFoldersHaveAnIconForEveryItem) {
    for (const char* folder : {"bottle_1", "bottle_3", "sticker", "gem", "decorate"}) {
        const std::string items = std::string("content/naildesign/") + folder;
        const int icons = iconCount(items + "/icon");
        EXPECT_GT(icons, 0) << items;
        EXPECT_EQ(iconCount(items), icons) << items;
    }
}

}  // namespace
}  // namespace assetcheck
