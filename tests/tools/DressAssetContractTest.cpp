// The dress-up scene's assets carry what the scene relies on: the layout's named pieces and
// timelines, the model skeleton's slots and look animations (also those the photo scene
// hides), item pictures the size of the slots they go on, the twenty item folders, and the
// pictures and sounds the scene loads.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "AssetPack.h"
#include "PackFiles.h"
#include "engine/render/Image.h"

namespace assetcheck {
namespace {

using nlohmann::json;

// Names of check boxes in the layout. They match the folder names below except for the last, where
// the "accessories" box stands against the "bag" folder.
const char* const kCategoryBoxes[] = {"hair",  "headwear", "necklace", "earings", "hand",
                                      "dress", "top",      "bottom",   "shoes",   "accessories"};
const char* const kCategories[] = {"hair",  "headwear", "necklace", "earings", "hand",
                                   "dress", "top",      "bottom",   "shoes",   "bag"};
// The hair pieces of looks 1 to 9, good and bad, with one to three slots for a look: "bad1" has
// three, "good9" one. The test looks them up in a set, so their order here does not matter.
const char* const kHairSlots[] = {"good9_1", "good8_1", "good8_2", "good7_1", "good6_1", "good5_1",
                                  "good5_2", "good4_1", "good3_1", "good3_2", "good2_1", "good2_2",
                                  "good1_1", "bad9_1",  "bad9_2",  "bad8_2",  "bad8_1",  "bad7_1",
                                  "bad7_2",  "bad6_2",  "bad6_1",  "bad5_1",  "bad4_1",  "bad3_1",
                                  "bad2_1",  "bad2_2",  "bad1_1",  "bad1_2",  "bad1_3"};

class DressAssetContractTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (AssetPack::rootFromEnvironment().empty()) GTEST_SKIP() << "MAKEOVER_ASSET_ROOT unset";
        const auto path = pack.resolve("content/dressup/model/hair.json");
        // If the file is absent the skeleton stays a null JSON value, which the isSpineSkeleton
        // assertion is there to catch.
        if (path) skeleton = readJson(*path);
    }

    json file(const std::string& name) const {
        const auto path = pack.resolve(name);
        // A missing file becomes a null JSON value, so a caller checks is_object before it reads
        // from the result.
        return path ? readJson(*path) : json();
    }

    // The size of the picture the skeleton gives a slot, from its attachment of the slot's
    // own name.
    std::pair<int, int> slotSize(const std::string& slot) const {
        // The first `slot` picks the slot within the default skin, the second the attachment of
        // that name inside it.
        const json& region = skeleton["skins"]["default"][slot][slot];
        return {region.value("width", 0), region.value("height", 0)};
    }

    std::pair<int, int> pictureSize(const std::string& name) const {
        const auto path = pack.resolve(name);
        // A missing picture has size 0 by 0, which fails a comparison with a slot of real size.
        if (!path) return {0, 0};
        const engine::Image image = engine::Image::fromFile(path->string());
        return {image.getWidth(), image.getHeight()};
    }

    int iconCount(const std::string& category) const {
        // resolve finds files and not folders, so the first icon serves to locate the folder.
        // Without "1.png" the count is 0, even if other icons are there.
        const auto folder = pack.resolve("content/makeup/" + category + "/icon/1.png");
        if (!folder) return 0;
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder->parent_path()))
            count += entry.is_regular_file() ? 1 : 0;
        return count;
    }

    AssetPack pack{AssetPack::rootFromEnvironment()};
    json skeleton;
};

TEST_F(DressAssetContractTest, TheLayoutHasEveryNamedPieceAndTimeline) {
    const json layout = file("dress.csb");
    ASSERT_TRUE(layout.is_object());
    std::map<std::string, std::string> types;
    forEachLayoutNode(layout["root"], [&](const json& node) {
        // Keyed by name, so when two nodes share a name the one visited last decides the type.
        types[node.value("name", "")] = node.value("type", "");
    });
    const std::map<std::string, std::string> pieces = {
        {"Scroll_dress", "ScrollView"},   {"dress_btn_next", "Button"},
        {"dress_down", "CheckBox"},       {"table", "ImageView"},
        {"dress_item_good", "ImageView"}, {"dress_item_bad", "ImageView"}};
    for (const auto& [name, type] : pieces) {
        // at() throws for an unknown name, so the assertion has to come first and end the test
        // with the name shown.
        ASSERT_TRUE(types.count(name)) << name;
        EXPECT_EQ(types.at(name), type) << name;
    }
    for (const char* box : kCategoryBoxes) {
        ASSERT_TRUE(types.count(box)) << box;
        EXPECT_EQ(types.at(box), "CheckBox") << box;
    }

    std::map<std::string, std::pair<int, int>> ranges;
    for (const json& a : layout["animation"]["animations"])
        ranges[a["name"]] = {a["start"], a["end"]};
    // Asserted before the lengths are read: operator[] on the map would otherwise create a range
    // of 0 to 0 for an absent animation, and the limits below would pass.
    for (const char* name : {"in", "in_2", "out"})
        ASSERT_TRUE(ranges.count(name)) << name;
    // The guide locks the screen for 2 s; the grids hide 0.5 s after "out" starts.
    EXPECT_LE(ranges["in"].second - ranges["in"].first, 120);
    EXPECT_LE(ranges["out"].second - ranges["out"].first, 30);
    EXPECT_LE(ranges["in_2"].second - ranges["in_2"].first, 30);
}

TEST_F(DressAssetContractTest, TheSceneMovesTheBarAndTheTableItselfSoNoTimelineKeysThem) {
    const json layout = file("dress.csb");
    std::map<int, std::string> names;
    forEachLayoutNode(layout["root"], [&](const json& node) {
        // Timelines refer to nodes by action tag, so this map leads from the tag back to the name.
        names[node.value("actionTag", -1)] = node.value("name", "");
    });
    for (const json& timeline : layout["animation"]["timelines"]) {
        // A tag without a node yields an empty name, which matches neither of the two names
        // checked below.
        const std::string& node = names[timeline["actionTag"]];
        EXPECT_NE(node, "Scroll_dress");
        if (node != "table") continue;
        // Only the first entry raises the table into place.
        for (const json& key : timeline["frames"])
            EXPECT_LE(key["frame"].get<int>(), 60) << "the table is keyed after the entry";
    }
}

TEST_F(DressAssetContractTest, TheModelHasEverySlotAndLookAnimation) {
    // Asserted, because the lookups below rely on the skeleton's structure.
    ASSERT_TRUE(isSpineSkeleton(skeleton));
    ASSERT_TRUE(pack.resolve("content/dressup/model/hair.atlas"));
    std::set<std::string> slots;
    for (const json& slot : skeleton["slots"])
        slots.insert(slot["name"]);
    for (const char* slot : kHairSlots)
        EXPECT_TRUE(slots.count(slot)) << slot;
    for (const char* slot :
         {"bag", "handle", "dress", "model", "make", "headwear", "necklace", "earings", "top",
          "bottom", "shoes", "shoes_1", "shoes_2", "hand_1", "hand_2"}) {
        EXPECT_TRUE(slots.count(slot)) << slot;
    }
    // Part slots are numbered from 1 without gaps; the items' numbered pictures rely on it.
    EXPECT_FALSE(slots.count("shoes_3"));
    EXPECT_FALSE(slots.count("hand_3"));
    EXPECT_FALSE(slots.count("top_1"));

    const json& animations = skeleton["animations"];
    for (const char* prefix : {"good", "bad"}) {
        for (int n = 1; n <= 9; ++n) {
            const std::string look = prefix + std::to_string(n);
            // "good1" is the one look without an animation, though its hair slot is still required
            // above. That leaves 17 animations to find: good 2 to 9 and bad 1 to 9.
            if (look == "good1") {
                EXPECT_FALSE(animations.contains(look));
                continue;
            }
            // Indexing a constant JSON object with an absent key is not allowed, so the look must
            // be known to exist before the next checks read it.
            ASSERT_TRUE(animations.contains(look)) << look;
            // Looks move bones only: slot colours and pictures stay as the scene sets them.
            EXPECT_FALSE(animations[look].contains("slots")) << look;
            EXPECT_TRUE(animations[look].contains("bones")) << look;
        }
    }
}

TEST_F(DressAssetContractTest, ItemPicturesAreTheSizeOfTheSlotsTheyGoOn) {
    EXPECT_EQ(pictureSize("content/dressup/model/model1.png"), slotSize("model"));
    EXPECT_EQ(pictureSize("content/dressup/model/model2.png"), slotSize("model"));
    // Maps a category to pairs of file suffix and slot. Item 3 of "hand" may have "3_1.png" for
    // slot "hand_1", "3_2.png" for "hand_2" and "3.png" for "handle". Hair is not in the table, so
    // its pictures are not measured here.
    const std::map<std::string, std::vector<std::pair<std::string, std::string>>> slotsOf = {
        {"top", {{"", "top"}}},
        {"bottom", {{"", "bottom"}}},
        {"dress", {{"", "dress"}}},
        {"headwear", {{"", "headwear"}}},
        {"necklace", {{"", "necklace"}}},
        {"earings", {{"", "earings"}}},
        {"bag", {{"", "bag"}}},
        {"shoes", {{"_1", "shoes_1"}, {"_2", "shoes_2"}}},
        {"hand", {{"_1", "hand_1"}, {"_2", "hand_2"}, {"", "handle"}}},
    };
    for (const auto& [category, pictures] : slotsOf) {
        for (const std::string& folder : {category, category + "_b"}) {
            // The icons set how many items to expect: with 8 icons, items 1 to 8 must have
            // pictures.
            const int items = iconCount(folder);
            // Without this check an empty or absent folder would pass, since the loop below would
            // not run.
            EXPECT_GT(items, 0) << folder;
            for (int n = 1; n <= items; ++n) {
                bool found = false;
                for (const auto& [suffix, slot] : pictures) {
                    const std::string name =
                        "content/makeup/" + folder + "/" + std::to_string(n) + suffix + ".png";
                    // An item need not have all its parts. Those present must have the slot's
                    // size, and `found` makes sure that there is at least one.
                    if (!pack.resolve(name)) continue;
                    found = true;
                    EXPECT_EQ(pictureSize(name), slotSize(slot)) << name;
                }
                EXPECT_TRUE(found) << folder << " has no picture for item " << n;
            }
        }
    }
}

TEST_F(DressAssetContractTest, TwentyItemFoldersHaveTheirIcons) {
    for (const char* category : kCategories) {
        // Both elements are written as std::string because a braced list needs a single element
        // type; a plain character pointer beside a string would not compile.
        for (const std::string& folder : {std::string(category), std::string(category) + "_b"}) {
            EXPECT_GE(iconCount(folder), 6) << folder;
        }
    }
    // Hair needs an exact count, not a minimum, as its icons stand for looks 1 to 9 and a tenth
    // would have no look to go with.
    EXPECT_EQ(iconCount("hair"), 9) << "one icon per good look";
    EXPECT_EQ(iconCount("hair_b"), 9) << "one icon per bad look";
    EXPECT_EQ(pictureSize("content/border.png"), pictureSize("content/table.png"))
        << "the frame lies exactly over a cell";
}

TEST_F(DressAssetContractTest, EveryPictureAndSoundTheSceneLoadsIsThere) {
    for (const char* name :
         {"content/dressup/dress_bg.png", "content/table.png", "content/border.png",
          "sound/bg/dressup_bg.mp3", "sound/model/Dress/dressup_guide.mp3",
          "sound/tool/select7.mp3", "sound/ui/button1.mp3", "sound/ui/button_next.mp3",
          "sound/model/Dress/dress_bottom.mp3", "sound/model/Dress/dress_bottom2.mp3",
          "sound/model/Dress/dressup_top1.mp3", "sound/model/Dress/dressup_top2.mp3",
          "sound/model/Dress/dressup_dress.mp3", "sound/model/Dress/dressup_hairwear.mp3",
          "sound/model/Dress/dressup_necklace.mp3", "sound/model/Dress/dressup_shoes.mp3",
          "sound/model/Dress/dressup_accessory1.mp3", "sound/model/Dress/dressup_accessory2.mp3",
          "sound/model/Dress/dressup_dressbad.mp3"}) {
        // EXPECT rather than ASSERT, so that one run lists all the missing files.
        EXPECT_TRUE(pack.resolve(name)) << name;
    }
    // The background covers the tallest common screens around the design area.
    EXPECT_GE(pictureSize("content/dressup/dress_bg.png").second, 1280);
}

}  // namespace
}  // namespace assetcheck
