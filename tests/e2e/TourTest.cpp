// The whole way through the shell as a player takes it, played by the headless program:
// launch, splash, loading, home (a model chosen), the map's first visit with its guided pan, a
// place, back to the map and the map's second visit.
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

struct Stop {
    const char* screenshot;
    const char* scene;  // what the player sees when it is taken ("" during a fade)
};

const Stop kStops[] = {
    {"01-splash.png", "DefaultScene"},    {"02-loading.png", "LoadingScene"},
    {"03-home.png", "HomeScene"},         {"04-home-chosen.png", "HomeScene"},
    {"05-map-right-end.png", "MapScene"}, {"06-map-guided-pan.png", "MapScene"},
    {"07-map-after-pan.png", "MapScene"}, {"08-map-zoom.png", ""},
    {"09-place.png", "DressUpScene"},     {"10-map-second-visit.png", "MapScene"},
    {"11-map-dragged.png", "MapScene"},
};
// Stops compared with each other: positions in kStops.
constexpr size_t kRightEnd = 4, kAfterPan = 6, kSecondVisit = 9, kDragged = 10;

TEST(Tour, PlaysFromLaunchThroughTheMapToAPlaceAndBack) {
    hosttest::TempFolder out;
    const auto run = hosttest::runProgram(
        {MAKEOVER_HEADLESS, "--assets", kAssets, "--writable", out.path() + "/data", "--script",
         std::string(MAKEOVER_SOURCE_DIR) + "/hosts/headless/tour.script", "--out", out.path()},
        280);
    ASSERT_EQ(run.exitCode, 0) << run.output;

    for (const char* scene : {"DefaultScene", "HomeScene", "DressUpScene"})
        EXPECT_EQ(hosttest::countOf(run.output, std::string("reached ") + scene), 1u) << scene;
    EXPECT_EQ(hosttest::countOf(run.output, "reached MapScene"), 2u)
        << "the first and the second visit";
    EXPECT_NE(run.output.find("model11 click"), std::string::npos) << "model 1 was tapped";

    std::vector<engine::Image> shots;
    for (const Stop& stop : kStops) {
        const std::string path = out.path() + "/" + stop.screenshot;
        ASSERT_TRUE(std::filesystem::exists(path)) << stop.screenshot;
        EXPECT_NE(run.output.find(std::string(stop.screenshot) + " (scene " + stop.scene + ")"),
                  std::string::npos)
            << stop.screenshot << " was not taken on " << stop.scene;
        shots.push_back(engine::Image::fromFile(path));
        EXPECT_GT(hosttest::colourCount(shots.back()), 4u) << stop.screenshot << " looks blank";
    }
    // The guided pan carried the strip from its right end to its left end.
    EXPECT_GT(hosttest::changedShare(shots[kRightEnd], shots[kAfterPan]), 0.3)
        << "the strip did not move in the pan";
    // The second visit opens where the tap left the strip, not at the right end again.
    EXPECT_GT(hosttest::changedShare(shots[kRightEnd], shots[kSecondVisit]), 0.3);
    // A drag on the second visit scrolls the strip.
    EXPECT_GT(hosttest::changedShare(shots[kSecondVisit], shots[kDragged]), 0.1);
}

}  // namespace
