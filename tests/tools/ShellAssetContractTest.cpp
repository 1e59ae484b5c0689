// The game shell's assets carry the names and shapes its scenes rely on: widgets and
// timelines of each layout, animations of each skeleton, every picture, particle file
// and sound the shell loads.
#include <gtest/gtest.h>

#include <map>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <stb_image.h>
#pragma GCC diagnostic pop

#include "AssetPack.h"
#include "LayoutContract.h"
#include "PackContractTest.h"
#include "PackFiles.h"

namespace assetcheck {
namespace {

using nlohmann::json;

// Adds no state of its own: pack, layout() and the other helpers come from PackContractTest and
// the included headers.
class ShellAssetContractTest : public PackContractTest {};

// Each row gives a layout, its widgets with the type expected of each, and its timelines. Empty
// braces name nothing: home.csb lists no widgets, only two timelines. A new name looked up by a
// scene needs an entry here to be covered.
TEST_F(ShellAssetContractTest, LayoutsHaveTheWidgetsAndTimelinesTheScenesLookUp) {
    const LayoutContract contracts[] = {
        {"loading.csb", {}, {"standby"}},
        {"home.csb", {}, {"in", "standby"}},
        {"home_1.csb", {}, {"standby"}},
        {"studio/empty.csb", {}, {}},
        {"studio/btn_2.csb",
         {{"public_btn_home", "Button"},
          {"public_btn_map", "Button"},
          {"public_btn_rate", "Button"},
          {"public_btn_more", "Button"},
          {"public_btn_list", "CheckBox"},
          {"public_btn_music", "CheckBox"}},
         {"in", "out", "open", "close"}},
        {"studio/pop_dialog.csb",
         {{"Text_dialog", "Text"}, {"btn_yes", "Button"}, {"btn_no", "Button"}, {"bg", "Panel"}},
         {"in", "out"}},
    };
    // Comparing with an empty vector, instead of asking whether the result is empty, makes a
    // failure print the breaches themselves. EXPECT lets the remaining layouts be checked after
    // one has failed.
    for (const LayoutContract& c : contracts)
        EXPECT_EQ(contractBreaches(layout(c.file), c), std::vector<std::string>{});
}

TEST_F(ShellAssetContractTest, StandbyTimelinesLoopWithoutAJump) {
    for (const char* file : {"loading.csb", "home.csb", "home_1.csb"}) {
        // Filled in by loopJumps() and reset for each file, so that one layout's count cannot hide
        // another's lack of keys.
        int keyed = 0;
        EXPECT_EQ(loopJumps(layout(file), "standby", keyed), std::vector<std::string>{}) << file;
        // A timeline with nothing keyed has no jump to report either, so the check above would
        // accept it on its own.
        EXPECT_GT(keyed, 0) << file << ": standby moves nothing";
    }
}

// Reads the keyed values at the ends of the timelines: in each range, first is the starting frame
// and second the last one. The y axis points up, so a smaller y is lower on the screen.
TEST_F(ShellAssetContractTest, TopBarListFoldsOpenOnScreenAndShutOutOfSight) {
    const json bar = layout("studio/btn_2.csb");
    const auto ranges = animationRanges(bar);
    for (const char* item : {"public_btn_music", "public_btn_rate", "public_btn_more"}) {
        const json opened = keyAt(bar, item, "position", ranges.at("open").second);
        const json closed = keyAt(bar, item, "position", ranges.at("close").second);
        // Reading an element of a const json that is not an array throws, so the kind is settled
        // before the y values, element 1, are read.
        ASSERT_TRUE(opened.is_array() && closed.is_array()) << item;
        // Items are placed in the right-hand group anchored at the top-right corner.
        EXPECT_LT(opened[1].get<double>(), closed[1].get<double>()) << item << " opens upwards";
        // An item's y is an offset from its group, which rests at 960 once "in" has ended. An
        // offset of -300 puts the item at 660, on the screen; -1000 gives -40 and fails.
        EXPECT_GT(960 + opened[1].get<double>(), 0) << item << " opens below the screen";
        // The item must show from the first frame of "open", or its unfolding could not be seen.
        EXPECT_EQ(keyAt(bar, item, "visible", ranges.at("open").first), json(true)) << item;
        // Hidden is required only at the last frame of "close", so an item may stay visible while
        // it folds away.
        EXPECT_EQ(keyAt(bar, item, "visible", ranges.at("close").second), json(false)) << item;
    }
    // The bars slide in from above the 960-high design area and leave the same way.
    for (const char* group : {"left_bar", "right_bar"}) {
        const json from = keyAt(bar, group, "position", ranges.at("in").first);
        const json to = keyAt(bar, group, "position", ranges.at("in").second);
        ASSERT_TRUE(from.is_array() && to.is_array()) << group;
        EXPECT_GT(from[1].get<double>(), 960) << group << " starts above the screen";
        EXPECT_EQ(to[1].get<double>(), 960) << group << " ends at the top edge";
        // Compares the whole position, x as well as y: a bar that has gone out rests exactly where
        // "in" picks it up again, so showing it a second time starts without a jump.
        EXPECT_EQ(keyAt(bar, group, "position", ranges.at("out").second), from) << group;
    }
}

// Both paths are pack names to be resolved; the animation is a key under "animations" in the
// skeleton's json.
struct SkeletonContract {
    const char* json;
    const char* atlas;
    const char* animation;
};

TEST_F(ShellAssetContractTest, SkeletonsHaveTheAnimationsTheScenesPlayAndTheyMove) {
    const SkeletonContract contracts[] = {
        {"home/model1/model_1.json", "home/model1/model_1.atlas", "model1"},
        {"home/model2/model_2.json", "home/model2/model_2.atlas", "model2"},
        {"animation/map/nail/skeleton.json", "animation/map/nail/skeleton.atlas", "animation"},
        {"animation/map/makeup/skeleton.json", "animation/map/makeup/skeleton.atlas", "animation"},
        {"animation/map/dress/skeleton.json", "animation/map/dress/skeleton.atlas", "animation"},
        {"animation/map/headermaker/skeleton.json", "animation/map/headermaker/skeleton.atlas",
         "animation"},
        {"animation/map/photo/skeleton.json", "animation/map/photo/skeleton.atlas", "animation"},
    };
    for (const SkeletonContract& c : contracts) {
        const auto path = pack.resolve(c.json);
        // The result is dereferenced below, so a name that does not resolve has to end the test
        // here.
        ASSERT_TRUE(path) << c.json;
        ASSERT_TRUE(pack.resolve(c.atlas)) << c.atlas;
        const json skeleton = readJson(*path);
        // The order matters: operator[] on a const json has undefined behaviour for a missing key,
        // so the shape and then the animation's name are confirmed before either is indexed.
        ASSERT_TRUE(isSpineSkeleton(skeleton)) << c.json;
        ASSERT_TRUE(skeleton["animations"].contains(c.animation)) << c.json << ": " << c.animation;
        bool moves = false;
        for (const auto& [bone, timelines] : skeleton["animations"][c.animation]["bones"].items()) {
            for (const auto& [kind, keys] : timelines.items()) {
                for (const json& k : keys)
                    moves = moves || k != keys.front();
            }
        }
        EXPECT_TRUE(moves) << c.json << ": " << c.animation << " stands still";
        // A skeleton that stores no height reads as 0 and passes; a stored one may not exceed the
        // 960 points of the design height.
        EXPECT_LE(skeleton["skeleton"].value("height", 0.0), 960.0) << c.json;
    }
}

TEST_F(ShellAssetContractTest, EveryPictureParticleAndSoundTheShellLoadsIsThere) {
    const char* const files[] = {
        "content/default/studio_loading.jpg",
        "content/bg/loading/loading_bg.png",
        "content/home/home_bg.png",
        "home/model_1.png",
        "home/model_2.png",
        "studio_ui/home/btn_PrivacyPolicy.png",
        "studio/studio_ui/public/public_btn_more.png",
        "studio/studio_ui/home/heart_5.plist",
        "content/bg/map/1.png",
        "content/bg/map/2.png",
        "content/bg/map/3.png",
        "content/bg/map/4.png",
        "content/bg/map/parts/light1.png",
        "content/bg/map/parts/light2.png",
        "content/bg/map/parts/light3.png",
        "content/bg/map/parts/shine1.png",
        "content/bg/map/parts/shine8.png",
        "content/bg/map/parts/stool.png",
        "sound/ui/magic.mp3",
        "sound/bg/home_map_shop_photo_bg.mp3",
        "sound/model/Home/title.mp3",
        "sound/bg/ding.mp3",
        "sound/model/Home/patical.mp3",
        "sound/Genie Magic.mp3",
        "sound/model/Home/model4.mp3",
        "sound/model/Home/model1.mp3",
        "sound/model/map/map_nail.mp3",
        "sound/model/map/map_makeup.mp3",
        "sound/model/map/map_dressup.mp3",
        "sound/model/map/map_headpiece.mp3",
        "sound/model/map/map_photo.mp3",
        "sound/model/map/map_guide.mp3",
    };
    // EXPECT carries on after a miss, so one run lists all the absent files.
    for (const char* file : files)
        EXPECT_TRUE(pack.resolve(file)) << file;
}

// Starts at 0 x 0, which is what the tests see for a picture that was not found; their size checks
// rely on that to fail.
struct PictureSize {
    int width = 0, height = 0;
};

// Asks stb for the dimensions without decoding the pixels, which keeps the checks on large
// backgrounds cheap. A name that does not resolve returns the zero size and raises no failure
// here, so the caller has to check.
PictureSize sizeOf(const AssetPack& pack, const std::string& name) {
    PictureSize size;
    int channels = 0;
    if (const auto path = pack.resolve(name)) {
        stbi_info(path->c_str(), &size.width, &size.height, &channels);
    }
    return size;
}

// The 640-wide design area shows 1493 points on a 21:9 phone, the tallest in common use.
constexpr int kTallestScreenHeight = 1493;

TEST_F(ShellAssetContractTest, FullScreenPicturesReachTheEdgesOfTheTallestPhones) {
    for (const char* file : {"content/default/studio_loading.jpg",
                             "content/bg/loading/loading_bg.png", "content/home/home_bg.png"}) {
        const PictureSize size = sizeOf(pack, file);
        // The width must match the design width exactly, while the height is only a minimum: 640 *
        // 21 / 9 is 1493.3, so a 640 x 1500 picture passes and a 640 x 1136 one does not.
        EXPECT_EQ(size.width, 640) << file;
        EXPECT_GE(size.height, kTallestScreenHeight) << file;
    }
}

// Centred so near the corner, the picture has its upper and right parts off the screen, which
// leaves roughly its lower-left quarter in view. One pixel in the middle of each quarter stands
// for that quarter.
TEST_F(ShellAssetContractTest, ThePrivacyButtonIsDrawnInTheQuarterThatShows) {
    // The game centres the picture 10 points in from the top-right corner of the screen.
    const auto path = pack.resolve("studio_ui/home/btn_PrivacyPolicy.png");
    ASSERT_TRUE(path);
    int width = 0, height = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file holds; channels receives the file's own count
    // and is not used for indexing.
    unsigned char* pixels = stbi_load(path->c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    // Rows run from the top and each pixel takes 4 bytes, alpha last. In a 240 x 100 picture,
    // (0.25, 0.75) is column 60 of row 75, so the byte is (75 * 240 + 60) * 4 + 3 = 72243.
    // Fractions must stay below 1 to remain inside the buffer.
    const auto alphaAt = [&](float fx, float fy) {  // fractions from the top-left
        return pixels[(static_cast<int>(fy * height) * width + static_cast<int>(fx * width)) * 4 +
                      3];
    };
    EXPECT_EQ(alphaAt(0.25f, 0.75f), 255) << "the lower-left quarter is the button";
    EXPECT_EQ(alphaAt(0.75f, 0.75f), 0);
    EXPECT_EQ(alphaAt(0.25f, 0.25f), 0);
    EXPECT_EQ(alphaAt(0.75f, 0.25f), 0);
    // Half the width and half the height are measured, since only that quarter can be seen and
    // touched.
    EXPECT_GE(width / 2, 120) << "wide enough to read and tap";
    EXPECT_GE(height / 2, 44);
    // The checks since the load are all EXPECTs, which do not return early; an ASSERT among them
    // would skip this call and leak the pixels.
    stbi_image_free(pixels);
}

TEST_F(ShellAssetContractTest, MapStripHoldsEveryPlaceAndDecoration) {
    const PictureSize left = sizeOf(pack, "content/bg/map/2.png");
    const PictureSize right = sizeOf(pack, "content/bg/map/3.png");
    // Two missing pictures would both measure 0 x 0 and agree in height, so the left one must be
    // known to exist first.
    ASSERT_GT(left.width, 0);
    EXPECT_EQ(left.height, right.height);
    EXPECT_GE(left.height, kTallestScreenHeight);
    // The furthest things the map places on its strip: the photo place and the sixth shine.
    EXPECT_GT(left.width + right.width, 2032.31);
    // The outer pieces need the same height as the middle ones. A missing piece measures 0 and
    // fails here, because left.height is already known not to match that.
    for (const char* piece : {"content/bg/map/1.png", "content/bg/map/4.png"}) {
        EXPECT_EQ(sizeOf(pack, piece).height, left.height) << piece;
    }
}

}  // namespace
}  // namespace assetcheck
