// The photo scene played by the headless program from launch: the map's photo booth, a
// backdrop chosen, the model dragged, two effects, a photo into the album and into an e-mail,
// the panel closed. Checks what the player sees and what the desktop's device keeps.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "ScreenshotCheck.h"
#include "engine/render/Image.h"

namespace {

const std::string kAssets =
    std::getenv("MAKEOVER_ASSET_ROOT") ? std::getenv("MAKEOVER_ASSET_ROOT") : "";

const char* const kShots[] = {
    "photo-00-map.png",        "photo-01-entered.png", "photo-02-chooser.png",
    "photo-03-backdrop-3.png", "photo-04-dragged.png", "photo-05-effects.png",
    "photo-06-photo.png",      "photo-07-mailed.png",  "photo-08-closed.png",
};
enum Shot { kMap, kEntered, kChooser, kBackdrop3, kDragged, kEffects, kPhoto, kMailed, kClosed };

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The photo panel's frame is cream; the backdrops are not.
bool showsTheFrame(const engine::Image& shot) {
    const auto p = shot.getPixel(100, 480);
    return p.r > 240 && p.g > 235 && p.b > 205 && p.b < 240;
}

TEST(PhotoTour, TakesAPhotoBeforeAChosenBackdropIntoTheAlbumAndAnEmail) {
    hosttest::TempFolder out;
    const std::string data = out.path() + "/data";
    const auto run = hosttest::runProgram(
        {MAKEOVER_HEADLESS, "--assets", kAssets, "--writable", data, "--script",
         std::string(MAKEOVER_SOURCE_DIR) + "/tests/e2e/photo.script", "--out", out.path()},
        280);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("reached PhotoScene"), std::string::npos);

    std::vector<engine::Image> shots;
    for (const char* name : kShots) {
        const std::string path = out.path() + "/" + name;
        ASSERT_TRUE(std::filesystem::exists(path)) << name;
        const std::string scene = name == std::string(kShots[kMap]) ? "MapScene" : "PhotoScene";
        EXPECT_NE(run.output.find(std::string(name) + " (scene " + scene + ")"), std::string::npos)
            << name << " was not taken on " << scene;
        shots.push_back(engine::Image::fromFile(path));
        EXPECT_GT(hosttest::colourCount(shots.back()), 4u) << name << " looks blank";
    }

    // A new backdrop changes most of the screen.
    EXPECT_GT(hosttest::changedShare(shots[kEntered], shots[kBackdrop3]), 0.5);
    // The drag moves the model in the middle of the screen, clear of every button.
    EXPECT_GT(hosttest::changedShare(shots[kBackdrop3], shots[kDragged], 150, 200, 490, 780), 0.05);
    // The effects show above the bottom buttons.
    EXPECT_GT(hosttest::changedShare(shots[kDragged], shots[kEffects], 0, 480, 500, 800), 0.05);
    EXPECT_TRUE(showsTheFrame(shots[kPhoto]));
    EXPECT_TRUE(showsTheFrame(shots[kMailed]));
    EXPECT_FALSE(showsTheFrame(shots[kClosed]));

    // The album holds the photo as an ordinary picture of the photo area's size.
    const engine::Image album = engine::Image::fromFile(data + "/albums/Glimmerwick 2/1.png");
    ASSERT_FALSE(album.isEmpty());
    EXPECT_EQ(album.getWidth(), 400);
    EXPECT_EQ(album.getHeight(), 600);
    EXPECT_NE(run.output.find("alert: Save Successfully!"), std::string::npos);

    // The mail carries the framed photo as its attachment.
    const std::string mail = readFile(data + "/mail/1.eml");
    ASSERT_FALSE(mail.empty());
    EXPECT_NE(mail.find("Subject: The Best Selfie with the awesome friends"), std::string::npos);
    EXPECT_NE(mail.find("Content-Type: image/png; name=\"Glimmerwick 2.png\""), std::string::npos);
    const engine::Image attachment = engine::Image::fromFile(data + "/Glimmerwick 2.png");
    EXPECT_EQ(attachment.getWidth(), 480);
    EXPECT_EQ(attachment.getHeight(), 680);
}

}  // namespace
