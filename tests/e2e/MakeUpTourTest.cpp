// The makeup station played by the headless program from the map: eyes picked, brows, eye
// shadow, blusher and lipstick painted, each step visible on the face.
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

const char* const kShots[] = {"01-guide.png", "02-station.png", "03-eyes.png",
                              "04-brows-and-shadow.png", "05-lips-and-blusher.png"};

// Screen pixels (top row first) of the eyes, the lids and brows, and the mouth and cheeks.
struct Area {
    int left, top, right, bottom;
};
constexpr Area kEyes{190, 320, 420, 390};
constexpr Area kLids{170, 300, 440, 350};
constexpr Area kMouthAndCheeks{140, 420, 470, 530};

double changed(const engine::Image& a, const engine::Image& b, const Area& area) {
    return hosttest::changedShare(a, b, area.left, area.top, area.right, area.bottom);
}

TEST(MakeUpTour, PaintsTheFaceToolByTool) {
    hosttest::TempFolder out;
    const auto run = hosttest::runProgram(
        {MAKEOVER_HEADLESS, "--assets", kAssets, "--writable", out.path() + "/data", "--script",
         std::string(MAKEOVER_SOURCE_DIR) + "/hosts/headless/makeup.script", "--out", out.path()},
        280);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(hosttest::countOf(run.output, "reached MakeUpScene"), 1u);
    std::vector<engine::Image> shots;
    for (const char* shot : kShots) {
        const std::string path = out.path() + "/" + shot;
        ASSERT_TRUE(std::filesystem::exists(path)) << shot;
        shots.push_back(engine::Image::fromFile(path));
        EXPECT_GT(hosttest::colourCount(shots.back()), 4u) << shot << " looks blank";
    }
    EXPECT_GT(changed(shots[1], shots[2], kEyes), 0.05) << "the eyes did not change";
    EXPECT_GT(changed(shots[2], shots[3], kLids), 0.05) << "no brows or eye shadow";
    EXPECT_GT(changed(shots[3], shots[4], kMouthAndCheeks), 0.03) << "no lipstick or blusher";
}

}  // namespace
