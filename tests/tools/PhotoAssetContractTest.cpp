// The photo scene's assets carry what the scene relies on: the widgets and timelines of its
// three layouts, a particle bar that unfolds on the screen and folds out of reach, a photo
// area inside the frame, backdrops that fill the screen and tell themselves apart, a
// thumbnail for every backdrop button, and every particle file and sound it plays.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "AssetPack.h"
#include "LayoutContract.h"
#include "PackContractTest.h"
#include "PackFiles.h"
#include "engine/render/Image.h"

namespace assetcheck {
namespace {

using nlohmann::json;

constexpr int kBackdrops = 6;

class PhotoAssetContractTest : public PackContractTest {
protected:
    // A node's own fields, found by name.
    json node(const json& file, const std::string& name) const {
        json found;
        forEachLayoutNode(file.value("root", json()), [&](const json& n) {
            if (n.value("name", "") == name) found = n;
        });
        return found;
    }
};

std::string effectBox(int n) {
    return "btn_particle_" + std::to_string(n);
}

TEST_F(PhotoAssetContractTest, LayoutsHaveEveryNamedWidgetAndTimeline) {
    LayoutContract scene{"show_1.csb",
                         {{"btn_people", "Button"},
                          {"btn_bg", "Button"},
                          {"public_btn_next", "Button"},
                          {"btn_camera", "Button"},
                          {"btn_particle", "Button"}},
                         {"in", "open", "close"}};
    for (int n = 1; n <= 6; ++n)
        scene.widgets[effectBox(n)] = "CheckBox";
    LayoutContract chooser{"show_2.csb", {{"show_btn_close", "Button"}}, {"in", "out"}};
    for (int n = 1; n <= kBackdrops; ++n)
        chooser.widgets["show_btn_bg" + std::to_string(n)] = "Button";
    const LayoutContract panel{"show_4.csb",
                               {{"show_Panel", "Panel"},
                                {"show_frame", "ImageView"},
                                {"btn_mail", "Button"},
                                {"popup_btn_close", "Button"}},
                               {"in", "standby", "out"}};

    for (const LayoutContract& c : {scene, chooser, panel})
        EXPECT_EQ(contractBreaches(layout(c.file), c), std::vector<std::string>{});
}

// The scene plays the next animation, or hides the layout, after fixed times: each of these
// animations must be over by then, or its last frames are cut off.
TEST_F(PhotoAssetContractTest, AnimationsTheSceneCutsShortAreOverInTime) {
    struct Deadline {
        const char* file;
        const char* animation;
        int frames;  // at 60 frames a second
    };
    const Deadline deadlines[] = {
        {"show_1.csb", "in", 30},   // "close" 0.5 s after it starts
        {"show_2.csb", "out", 18},  // hidden 0.3 s after it starts
        {"show_4.csb", "in", 18},   // "standby" 0.3 s after it starts
        {"show_4.csb", "out", 18},  // hidden 0.3 s after it starts
    };
    for (const Deadline& d : deadlines) {
        const auto ranges = animationRanges(layout(d.file));
        ASSERT_TRUE(ranges.count(d.animation)) << d.file << ": " << d.animation;
        const auto [start, end] = ranges.at(d.animation);
        EXPECT_LT(end - start, d.frames) << d.file << ": " << d.animation;
    }
}

TEST_F(PhotoAssetContractTest, HiddenButtonsStartHiddenAndNoSceneButtonPlaysALayoutSound) {
    const json scene = layout("show_1.csb");
    for (const char* hidden : {"btn_bg", "public_btn_next"}) {
        EXPECT_EQ(node(scene, hidden).value("visible", true), false) << hidden;
    }
    // The scene plays its own clicks; a layout sound would play a second one.
    for (const char* button : {"btn_people", "btn_camera", "btn_particle"}) {
        EXPECT_FALSE(node(scene, button).contains("sound")) << button;
    }
    EXPECT_FALSE(node(layout("show_2.csb"), "show_btn_close").contains("sound"));
}

TEST_F(PhotoAssetContractTest, TheParticleBarUnfoldsOnTheScreenAndFoldsOutOfReach) {
    const json scene = layout("show_1.csb");
    const auto ranges = animationRanges(scene);
    std::set<double> heights;
    for (int n = 1; n <= 6; ++n) {
        const json opened = keyAt(scene, effectBox(n), "position", ranges.at("open").second);
        const json closed = keyAt(scene, effectBox(n), "position", ranges.at("close").second);
        ASSERT_TRUE(opened.is_array() && closed.is_array()) << n;
        EXPECT_GT(opened[1].get<double>(), closed[1].get<double>()) << n << " opens upwards";
        EXPECT_LT(opened[1].get<double>() + 45, 960) << n << " opens beyond the screen";
        heights.insert(opened[1].get<double>());
        EXPECT_EQ(keyAt(scene, effectBox(n), "visible", ranges.at("open").first), json(true));
        EXPECT_EQ(keyAt(scene, effectBox(n), "visible", ranges.at("close").second), json(false));
        EXPECT_EQ(node(scene, effectBox(n)).value("visible", true), false) << n << " starts folded";
    }
    EXPECT_EQ(heights.size(), 6u) << "the boxes unfold to six places";
}

TEST_F(PhotoAssetContractTest, ThePhotoAreaSitsInsideTheFrameAndTheButtonsOnIt) {
    const json panel = layout("show_4.csb");
    const json area = node(panel, "show_Panel");
    const auto frame = pack.resolve(node(panel, "show_frame").value("image", ""));
    ASSERT_TRUE(frame);
    const engine::Image framePicture = engine::Image::fromFile(frame->string());
    ASSERT_FALSE(framePicture.isEmpty());
    const int frameWidth = framePicture.getWidth(), frameHeight = framePicture.getHeight();
    const double areaWidth = area["size"][0], areaHeight = area["size"][1];
    EXPECT_GT(areaWidth, 100);
    EXPECT_GT(areaHeight, 100);
    EXPECT_LT(areaWidth, frameWidth);
    EXPECT_LT(areaHeight, frameHeight);
    // Frame and area share their middle; the buttons lie on the frame, so they would show in
    // the mailed picture if the scene did not hide them.
    EXPECT_EQ(area["position"], node(panel, "show_frame")["position"]);
    for (const char* button : {"btn_mail", "popup_btn_close"}) {
        const json at = node(panel, button)["position"];
        EXPECT_LE(std::fabs(at[0].get<double>()), frameWidth / 2.0) << button;
        EXPECT_LE(std::fabs(at[1].get<double>()), frameHeight / 2.0) << button;
    }
}

TEST_F(PhotoAssetContractTest, StandbyLoopsWithoutAJump) {
    int keyed = 0;
    EXPECT_EQ(loopJumps(layout("show_4.csb"), "standby", keyed), std::vector<std::string>{});
    EXPECT_GT(keyed, 0) << "standby moves nothing";
}

engine::Image readPicture(const std::filesystem::path& path) {
    return engine::Image::fromFile(path.string()).convertedTo(engine::PixelFormat::RGB888);
}

// How far apart two pictures of one size look: the mean difference of their channels.
double meanDifference(const engine::Image& a, const engine::Image& b) {
    if (a.getDataLen() != b.getDataLen() || a.isEmpty()) return 0;
    double sum = 0;
    for (size_t i = 0; i < a.getDataLen(); ++i)
        sum += std::abs(int(a.getData()[i]) - int(b.getData()[i]));
    return sum / double(a.getDataLen());
}

TEST_F(PhotoAssetContractTest, BackdropsFillTheScreenAndLookDifferent) {
    std::vector<engine::Image> backdrops;
    const json chooser = layout("show_2.csb");
    for (int n = 1; n <= kBackdrops; ++n) {
        const std::string name = "content/photo/show_bg_" + std::to_string(n) + ".png";
        const auto path = pack.resolve(name);
        ASSERT_TRUE(path) << name;
        backdrops.push_back(readPicture(*path));
        EXPECT_EQ(backdrops.back().getWidth(), 640) << name;
        EXPECT_GE(backdrops.back().getHeight(), 1136) << name << " leaves tall phones' edges bare";
        // Its chooser button shows it.
        const std::string thumb =
            node(chooser, "show_btn_bg" + std::to_string(n)).value("normal", "");
        EXPECT_TRUE(pack.resolve(thumb)) << thumb;
    }
    for (size_t a = 0; a < backdrops.size(); ++a) {
        for (size_t b = a + 1; b < backdrops.size(); ++b) {
            EXPECT_GT(meanDifference(backdrops[a], backdrops[b]), 25)
                << "backdrops " << a + 1 << " and " << b + 1 << " look alike";
        }
    }
}

TEST_F(PhotoAssetContractTest, EveryPictureParticleFileAndSoundTheSceneLoadsIsThere) {
    const char* const files[] = {
        "studio_ui/show/btn_bg.png",
        "particle/photo_fireworks_downup.plist",
        "particle/photo_heart.plist",
        "particle/particle24.plist",
        "particle/photo_golden_powder.plist",
        "particle/photo_particle2.plist",
        "particle/photo_particle1.plist",
        "particle/photo_photo.plist",
        "sound/bg/home_map_shop_photo_bg.mp3",
        "sound/model/show/photo_guide.mp3",
        "sound/model/show/photo_background.mp3",
        "sound/model/show/photo_done.mp3",
        "sound/ui/button_camera.mp3",
        "sound/ui/button_common2.mp3",
        "sound/ui/magic.mp3",
    };
    for (const char* file : files)
        EXPECT_TRUE(pack.resolve(file)) << file;
    for (const char* family : {"good", "bad"}) {
        for (int n = 1; n <= 3; ++n) {
            const std::string voice = std::string("sound/model/show/photo_particle_") + family +
                                      std::to_string(n) + ".mp3";
            EXPECT_TRUE(pack.resolve(voice)) << voice;
        }
    }
}

TEST_F(PhotoAssetContractTest, TheFireworksAndItsSecondEmitterStayOnTheScreen) {
    const auto path = pack.resolve("particle/photo_fireworks_downup.plist");
    ASSERT_TRUE(path);
    const std::string text = readText(*path);
    auto real = [&](const std::string& key) {
        const size_t at = text.find("<key>" + key + "</key>");
        if (at == std::string::npos) return -1.0;
        const size_t value = text.find("<real>", at);
        return std::stod(text.substr(value + 6));
    };
    const double x = real("sourcePositionx");
    EXPECT_GE(x, 0);
    EXPECT_LE(x + 381, 640) << "the second emitter, 381 to the right, leaves the screen";
    EXPECT_LT(real("duration"), 0) << "effects run until switched off";
}

}  // namespace
}  // namespace assetcheck
