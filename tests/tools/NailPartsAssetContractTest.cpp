// The nail salon's design assets carry what the finger canvas and the design screen rely on:
// every picture, particle file and armature they load; one size for every picture laid on the
// nail; a nail shape and gloss for every form and length the salon offers; item folders with
// as many icons as items.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "AssetPack.h"
#include "PackFiles.h"

namespace assetcheck {
namespace {

using nlohmann::json;

// A picture's size in pixels. Zero by zero stands for a missing file or one that is not a PNG. Two
// such sizes are equal, so tests first assert that the size they compare against is positive.
struct Size {
    int width = 0, height = 0;
    bool operator==(const Size& other) const {
        return width == other.width && height == other.height;
    }
};

// The size a PNG's header gives; zero for anything else.
Size pngSize(const std::filesystem::path& path) {
    const std::string bytes = readText(path);
    // A PNG starts with an 8-byte signature and the 4-byte length of its first chunk, so the
    // chunk's name stands at 12, the width at 16 and the height at 20. The first 24 bytes hold all
    // of it, and the pixels are not decoded.
    if (bytes.size() < 24 || bytes.compare(12, 4, "IHDR") != 0) return {};
    // Numbers in a PNG have their highest byte first: 00 00 01 2C becomes 1 * 256 + 44 = 300. The
    // cast to uint8_t keeps bytes from 0x80 up from turning negative where char is signed.
    const auto word = [&bytes](size_t at) {
        uint32_t value = 0;
        for (size_t i = 0; i < 4; ++i)
            value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
        return static_cast<int>(value);
    };
    return {word(16), word(20)};
}

// Lookups shared by the tests below. A missing file gives a zero size and a missing folder a count
// of 0, so the tests have to assert that their starting values are positive.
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
        // Looks only at the folder itself, so the pictures of an "icon" folder inside it are not
        // counted with the items. The error code makes a folder that cannot be opened count as
        // empty instead of throwing.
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

    // Six prefixes with two endings each make twelve button pictures, such as "diamond_s.png" and
    // "diamond_d.png".
    for (const char* prefix : {"nail_polish_1_", "nail_polish_2_", "nail_polish_3_", "fingernail_",
                               "diamond_", "bowknot_"}) {
        for (const char* look : {"s.png", "d.png"}) {
            const std::string button = std::string("content/naildesign/ui/") + prefix + look;
            EXPECT_TRUE(pack.resolve(button)) << button;
        }
    }
}

TEST_F(NailPartsAssetContractTest, TheZoomHintsHaveTheArmatureAndMovementTheCanvasPlays) {
    // The armature is kept under two paths, and both copies have to meet the same demand.
    for (const char* file : {"animation/nail/nailzoom/zoom_motion.ExportJson",
                             "studio/animation/nailzoom/zoom_motion.ExportJson"}) {
        const auto path = pack.resolve(file);
        ASSERT_TRUE(path) << file;
        const json armatures = readJson(*path);
        bool found = false;
        for (const json& data : armatures.value("animations", json::array())) {
            if (data.value("name", "") != "zoom_motion") continue;
            for (const json& movement : data.value("movements", json::array())) {
                // One movement must have both the name and the loop flag. A movement that does not
                // state "loop" counts as not looping.
                found = found ||
                        (movement.value("name", "") == "zoom" && movement.value("loop", false));
            }
        }
        EXPECT_TRUE(found) << file << " has no looping \"zoom\" of \"zoom_motion\"";
    }
}

TEST_F(NailPartsAssetContractTest, PicturesLaidOnTheNailHaveTheNailsSize) {
    // This picture sets the size for everything laid on the nail. If it were missing, its zero
    // size would equal that of other missing pictures, hence the check that follows.
    const Size nail = sizeOf("content/naildesign/scrrible_rect.png");
    ASSERT_GT(nail.width, 0);
    EXPECT_EQ(sizeOf("content/naildesign/stencil.png"), nail);
    EXPECT_EQ(sizeOf("content/naildesign/sticker_alpha.png"), nail);
    EXPECT_EQ(sizeOf("content/nailpreset/form_light/1_1.png"), nail);
    for (const char* folder : {"bottle_1", "bottle_3", "sticker"}) {
        const std::string items = std::string("content/naildesign/") + folder;
        // Items must be numbered from 1 without gaps, up to the number of icons: 3 icons ask for
        // 1.png, 2.png and 3.png.
        for (int n = 1; n <= iconCount(items + "/icon"); ++n) {
            const std::string item = items + "/" + std::to_string(n) + ".png";
            EXPECT_EQ(sizeOf(item), nail) << item;
        }
    }
    // The finger is tall enough for the nail container (445 up) and its nail.
    const Size finger = sizeOf("content/naildesign/fingers/finger_1.png");
    // A nail picture 300 high, for example, needs a finger at least 745 high.
    EXPECT_GE(finger.height, 445 + nail.height);
}

TEST_F(NailPartsAssetContractTest, EveryFormAndLengthHasANailShapeAndAGloss) {
    const int forms = iconCount("content/nailpreset/form/icon");
    const int lengths = iconCount("content/nailpreset/length/icon");
    // A missing icon folder counts as 0 and would leave the loops below with nothing to check, so
    // the counts are asserted first. At least two of each are required.
    ASSERT_GT(forms, 1);
    ASSERT_GT(lengths, 1);
    const Size nail = sizeOf("content/naildesign/scrrible_rect.png");
    // Every pairing of form and length is needed: 3 forms and 4 lengths make 12 names, from
    // 1_1.png to 3_4.png, each in both folders and in the nail's size.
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
        // Both counts skip subfolders, so this compares the pictures in the item folder with those
        // in its "icon" folder. The check for more than 0 keeps two missing folders from matching.
        const int icons = iconCount(items + "/icon");
        EXPECT_GT(icons, 0) << items;
        EXPECT_EQ(iconCount(items), icons) << items;
    }
}

// The salon and its design screen.

// A list member of a JSON object, by reference (pointers into it stay valid); empty when absent.
const json& listOf(const json& object, const char* key) {
    // Static, so the reference returned for an absent list stays valid after the call.
    // json::value() would return a copy instead, and pointers into that copy would dangle.
    static const json empty = json::array();
    const auto found = object.find(key);
    return found != object.end() && found->is_array() ? *found : empty;
}

// The first node of that name in a layout tree, or null.
const json* findLayoutNode(const json& node, const std::string& name) {
    // Searches depth first and tests a node before its children, so the node passed in can itself
    // be the match. The pointer leads into the caller's tree and lasts only as long as that tree
    // is alive and unchanged.
    if (node.value("name", "") == name) return &node;
    for (const json& child : listOf(node, "children")) {
        if (const json* found = findLayoutNode(child, name)) return found;
    }
    return nullptr;
}

TEST_F(NailPartsAssetContractTest, TheSalonLayoutHasTheTableAndItsThreePanelButtons) {
    const auto path = pack.resolve("studio/nail_design_1.json");
    ASSERT_TRUE(path);
    // `root`, `table`, `panels` and `box` all refer into this object, so it has to stay alive and
    // unmodified to the end of the test.
    const json file = readJson(*path);
    ASSERT_TRUE(file.contains("root"));
    const json& root = file["root"];
    const json* table = findLayoutNode(root, "table");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->value("type", ""), "ImageView") << "the scene moves its margin";
    const json edges = table->value("layout", json::object()).value("edges", json::array());
    // The whole list is compared, so a second edge beside "bottom" fails as well.
    EXPECT_EQ(edges, json::array({"bottom"}));
    // The search starts at the table, so a "nail_scroll" elsewhere in the layout does not count.
    // The three boxes are looked for inside the panel in the same way.
    const json* panels = findLayoutNode(*table, "nail_scroll");
    ASSERT_NE(panels, nullptr);
    for (const char* panel : {"length", "form", "ring"}) {
        const json* box = findLayoutNode(*panels, panel);
        ASSERT_NE(box, nullptr) << panel;
        EXPECT_EQ(box->value("type", ""), "CheckBox") << panel;
    }
    EXPECT_TRUE(pack.resolve("studio/empty.json"));
}

// The nail bones show render-sized pictures, so the tap areas laid over them at the start are
// the nails the renders later show.
TEST_F(NailPartsAssetContractTest, TheHandArmatureHasItsBonesWithRenderSizedNails) {
    const auto path = pack.resolve("animation/nail/nailpreset/nail.ExportJson");
    ASSERT_TRUE(path);
    const json file = readJson(*path);
    // Points into `file`, which is why the lists are read through listOf() and not copied.
    const json* hand = nullptr;
    for (const json& armature : listOf(file, "armatures")) {
        if (armature.value("name", "") == "nail") hand = &armature;
    }
    ASSERT_NE(hand, nullptr);
    std::map<std::string, json> bones;
    for (const json& bone : listOf(*hand, "bones"))
        bones[bone.value("name", "")] = bone;
    const Size nail = sizeOf("content/naildesign/scrrible_rect.png");
    // A render has the nail's width and 200 pixels more in height: a nail of 100 by 150 would need
    // bone pictures of 100 by 350.
    const Size render{nail.width, nail.height + 200};
    ASSERT_TRUE(bones.count("hand"));
    for (int k = 1; k <= 5; ++k) {
        const std::string name = "f_nail_" + std::to_string(k);
        // Checked before the lookup below, because operator[] on the map would add an empty bone
        // under a missing name.
        ASSERT_TRUE(bones.count(name)) << name;
        // The bone's first display names the picture, which is then resolved starting from the
        // armature's own file.
        const std::string picture = bones[name]["displays"][0].value("name", "");
        const auto shown = pack.resolveFrom(*path, picture);
        ASSERT_TRUE(shown) << picture;
        EXPECT_EQ(pngSize(*shown), render) << name;
    }
    for (const char* ring : {"ring_1", "ring_2"})
        EXPECT_TRUE(bones.count(ring)) << ring;
    EXPECT_FALSE(bones.count("ring_3")) << "the ring parts end at the first missing one";
}

TEST_F(NailPartsAssetContractTest, EveryModelIdHasAHandAndEveryRingItsPictures) {
    // "hand_<model id + 1>": no model yet, model 1, model 2.
    for (int id = 1; id <= 3; ++id) {
        const std::string hand = "content/nailpreset/hands/hand_" + std::to_string(id) + ".png";
        EXPECT_TRUE(pack.resolve(hand)) << hand;
    }
    const int rings = iconCount("content/nailpreset/ring/icon");
    ASSERT_GT(rings, 1);
    // Record which kinds of ring turned up in the loop. Each ring sets exactly one of the two.
    bool plain = false, parts = false;
    for (int n = 1; n <= rings; ++n) {
        const std::string stem = "content/nailpreset/ring/" + std::to_string(n);
        // A ring is either one picture, "3.png", or two parts, "3_1.png" and "3_2.png". The first
        // part decides: where it exists the second must too, and the single picture is not asked
        // for.
        const bool hasParts = pack.resolve(stem + "_1.png").has_value();
        EXPECT_TRUE(hasParts || pack.resolve(stem + ".png")) << stem;
        if (hasParts) {
            EXPECT_TRUE(pack.resolve(stem + "_2.png")) << stem;
        }
        (hasParts ? parts : plain) = true;
    }
    EXPECT_TRUE(plain && parts) << "rings of both kinds, so both ways of showing one are used";
    for (const char* file :
         {"content/nailpreset/bg.jpg", "content/nailpreset/table_popup.png",
          "content/nailpreset/guide_quan.png", "ui/item_border.png", "ui/public/btn_photo.png",
          "ui/public/btn_next.png", "ui/public/btn_applyall.png", "ui/public/btn_done.png",
          "studio/studio_ui/public/public_table.png", "sound/bg/nail_bg.mp3",
          "sound/model/nail/nail_guide.mp3", "sound/model/nail/nail_1.mp3",
          "sound/model/nail/nail_5.mp3", "sound/slide_in.mp3", "sound/tool/select7.mp3",
          "sound/ui/button_next.mp3", "sound/ui/public/button_camera.mp3"}) {
        EXPECT_TRUE(pack.resolve(file)) << file;
    }
}

}  // namespace
}  // namespace assetcheck
