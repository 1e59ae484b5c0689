// The dress-up scene played by the headless program from the map: the model dressed in
// several categories, each step visible on the model, then on to the nail salon.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "ScreenshotCheck.h"
#include "engine/render/Image.h"

namespace {

const std::string kAssets =
    std::getenv("MAKEOVER_ASSET_ROOT") ? std::getenv("MAKEOVER_ASSET_ROOT") : "";

const char* const kShots[] = {"01-dress-up.png", "02-hair.png", "03-hat-and-earrings.png",
                              "04-dress.png",    "05-top.png",  "06-shoes.png",
                              "07-bag.png"};

// Where the model stands on the 640x960 screen (pixels, top row first): her head, her body,
// and her feet, which the table hides until it is lowered.
struct Area {
    int left, top, right, bottom;
};
constexpr Area kHead{230, 90, 410, 330};
constexpr Area kBody{210, 280, 430, 640};
constexpr Area kFeet{230, 690, 410, 820};

double changed(const engine::Image& a, const engine::Image& b, const Area& area) {
    return hosttest::changedShare(a, b, area.left, area.top, area.right, area.bottom);
}

TEST(DressUpTour, DressesTheModelCategoryByCategoryAndGoesOnToTheNailSalon) {
    hosttest::TempFolder out;
    const auto run = hosttest::runProgram(
        {MAKEOVER_HEADLESS, "--assets", kAssets, "--writable", out.path() + "/data", "--script",
         std::string(MAKEOVER_SOURCE_DIR) + "/hosts/headless/dress_up.script", "--out", out.path()},
        280);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(hosttest::countOf(run.output, "reached DressUpScene"), 1u);
    EXPECT_EQ(hosttest::countOf(run.output, "reached NailPresetScene"), 1u);

    std::vector<engine::Image> shots;
    for (const char* shot : kShots) {
        const std::string path = out.path() + "/" + shot;
        ASSERT_TRUE(std::filesystem::exists(path)) << shot;
        EXPECT_NE(run.output.find(std::string(shot) + " (scene DressUpScene)"), std::string::npos)
            << shot;
        shots.push_back(engine::Image::fromFile(path));
        EXPECT_GT(hosttest::colourCount(shots.back()), 4u) << shot << " looks blank";
    }
    // Each pick shows on the model where it belongs.
    EXPECT_GT(changed(shots[0], shots[1], kHead), 0.1) << "the hair look did not change";
    EXPECT_GT(changed(shots[1], shots[2], kHead), 0.05) << "no hat or earrings";
    EXPECT_GT(changed(shots[2], shots[3], kBody), 0.2) << "no dress";
    EXPECT_GT(changed(shots[3], shots[4], kBody), 0.2) << "the top did not replace the dress";
    EXPECT_GT(changed(shots[4], shots[5], kFeet), 0.2) << "the table did not show the shoes";
    EXPECT_GT(changed(shots[5], shots[6], kBody), 0.02) << "no bag";
}

}  // namespace
