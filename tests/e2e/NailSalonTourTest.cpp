// The nail salon played by the headless program, entered from the dress-up scene's next
// button: nails reshaped, a ring, one nail designed and then one design applied to all five,
// each visible on the hand; a picture in the album and on to the photo scene.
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

const char* const kShots[] = {
    "01-salon.png",         "02-long-nails.png", "03-square-nails-and-ring.png",
    "04-design-screen.png", "05-painted.png",    "06-designed-nail.png",
    "07-all-nails.png"};

struct Rgb {
    int r, g, b;
};
constexpr Rgb kRed{229, 57, 53};
constexpr Rgb kBlue{30, 136, 229};
constexpr Rgb kBareNail{250, 214, 218};

// Where a point of each nail's render lies on the 640x960 screen (pixels, top row first): the
// hand stands at (330.76, 398.2), each nail bone holds the 200x520 render's centre at its
// scale. The point is 95 up the nail, in its middle, where the tour painted a stroke.
struct NailPoint {
    int x, y;
};
NailPoint paintedPointOf(int nail) {
    const struct {
        float x, y, scale;
    } bones[] = {{-205, 118, 0.3f},
                 {-105, 318, 0.3f},
                 {0, 358, 0.3f},
                 {100, 323, 0.3f},
                 {180, 187.6f, 0.26f}};
    const auto& bone = bones[nail - 1];
    const float y = 398.2f + bone.y + (95 - 260) * bone.scale;
    return {int(330.76f + bone.x), int(960 - y)};
}

bool near(const engine::Image& shot, NailPoint at, Rgb colour, int tolerance = 40) {
    const auto p = shot.getPixel(at.x, at.y);
    return std::abs(p.r - colour.r) <= tolerance && std::abs(p.g - colour.g) <= tolerance &&
           std::abs(p.b - colour.b) <= tolerance;
}

TEST(NailSalonTour, DesignsTheNailsSavesAPictureAndGoesOnToThePhotoScene) {
    hosttest::TempFolder out;
    const auto run = hosttest::runProgram(
        {MAKEOVER_HEADLESS, "--assets", kAssets, "--writable", out.path() + "/data", "--script",
         std::string(MAKEOVER_SOURCE_DIR) + "/hosts/headless/nail_salon.script", "--out",
         out.path()},
        280);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("reached DressUpScene"), std::string::npos);
    EXPECT_NE(run.output.find("reached NailPresetScene"), std::string::npos);
    EXPECT_NE(run.output.find("reached PhotoScene"), std::string::npos);

    std::vector<engine::Image> shots;
    for (const char* shot : kShots) {
        const std::string path = out.path() + "/" + shot;
        ASSERT_TRUE(std::filesystem::exists(path)) << shot;
        EXPECT_NE(run.output.find(std::string(shot) + " (scene NailPresetScene)"),
                  std::string::npos)
            << shot;
        shots.push_back(engine::Image::fromFile(path));
        EXPECT_GT(hosttest::colourCount(shots.back()), 4u) << shot << " looks blank";
    }
    const engine::Image& entry = shots[0];
    const engine::Image& oneNail = shots[5];
    const engine::Image& allNails = shots[6];
    for (int nail = 1; nail <= 5; ++nail)
        EXPECT_TRUE(near(entry, paintedPointOf(nail), kBareNail)) << "nail " << nail;
    // Nail 3 wears its red polish; the others are still bare.
    EXPECT_TRUE(near(oneNail, paintedPointOf(3), kRed)) << "nail 3 after done";
    for (int nail : {1, 2, 4, 5})
        EXPECT_TRUE(near(oneNail, paintedPointOf(nail), kBareNail)) << "nail " << nail;
    // The thumb's blue design went onto all five.
    for (int nail = 1; nail <= 5; ++nail)
        EXPECT_TRUE(near(allNails, paintedPointOf(nail), kBlue)) << "nail " << nail;

    // One picture in the salon's album, at the screen's size.
    const std::string album = out.path() + "/data/albums/Glimmerwick/1.png";
    ASSERT_TRUE(std::filesystem::exists(album)) << run.output;
    EXPECT_FALSE(std::filesystem::exists(out.path() + "/data/albums/Glimmerwick/2.png"));
    const engine::Image picture = engine::Image::fromFile(album);
    EXPECT_EQ(picture.getWidth(), 640);
    EXPECT_EQ(picture.getHeight(), 960);
    EXPECT_TRUE(near(picture, paintedPointOf(3), kBlue)) << "the hand in the picture";
    EXPECT_NE(run.output.find("alert: Save Successfully!"), std::string::npos);
}

}  // namespace
