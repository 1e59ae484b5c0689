// The headpiece place played by the headless program from launch: the map's headpiece booth,
// a chain, a pendant designed and saved in the designer and hung on the necklace, beads tapped
// on and one dragged into a gap, and the next button on to the dress-up scene. The screenshots
// must show each of these.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "ProgramRun.h"
#include "ScreenshotCheck.h"
#include "engine/render/Image.h"

namespace {

const std::string kAssets =
    std::getenv("MAKEOVER_ASSET_ROOT") ? std::getenv("MAKEOVER_ASSET_ROOT") : "";

struct Colour {
    int r, g, b;
};

// Pixels within `radius` of a design point (y up) that are within `tolerance` of the colour.
int pixelsNear(const engine::Image& shot, int x, int y, int radius, Colour colour,
               int tolerance = 24) {
    int count = 0;
    const int row = shot.getHeight() - y;
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            if (dx * dx + dy * dy > radius * radius) continue;
            const int px = x + dx, py = row + dy;
            if (px < 0 || py < 0 || px >= shot.getWidth() || py >= shot.getHeight()) continue;
            const auto p = shot.getPixel(px, py);
            count += std::abs(p.r - colour.r) <= tolerance &&
                     std::abs(p.g - colour.g) <= tolerance && std::abs(p.b - colour.b) <= tolerance;
        }
    }
    return count;
}

const Colour kGold{204, 162, 32};  // the gold links' rings
const Colour kRed{229, 57, 53};    // colour 1 of the designer's table
const Colour kBead1{236, 64, 122};
const Colour kBead4{128, 203, 196};

class NecklaceTour : public ::testing::Test {
protected:
    engine::Image shot(const std::string& name) const {
        const std::string path = out.path() + "/" + name;
        EXPECT_TRUE(std::filesystem::exists(path)) << name;
        return engine::Image::fromFile(path);
    }
    bool takenOn(const std::string& name, const std::string& scene) const {
        return output.find(name + " (scene " + scene + ")") != std::string::npos;
    }

    hosttest::TempFolder out;
    std::string output;
};

TEST_F(NecklaceTour, ChainDesignedPendantAndBeadsThenOnToDressUp) {
    const auto run = hosttest::runProgram(
        {MAKEOVER_HEADLESS, "--assets", kAssets, "--writable", out.path() + "/data", "--script",
         std::string(MAKEOVER_SOURCE_DIR) + "/hosts/headless/necklace.script", "--out", out.path()},
        280);
    output = run.output;
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const char* scene : {"NecklaceScene", "DressUpScene"})
        EXPECT_NE(output.find(std::string("reached ") + scene), std::string::npos) << scene;
    for (const char* name : {"02-necklace.png", "03-chain.png", "05-designed.png",
                             "07-design-on-necklace.png", "10-bead-in-gap.png"}) {
        EXPECT_TRUE(takenOn(name, "NecklaceScene")) << name;
        EXPECT_GT(hosttest::colourCount(shot(name)), 4u) << name << " looks blank";
    }
    EXPECT_TRUE(takenOn("11-dress-up.png", "DressUpScene"));

    // The gold chain hangs where the plain one did, round the bottom of the necklace.
    EXPECT_EQ(pixelsNear(shot("02-necklace.png"), 320, 630, 12, kGold), 0);
    EXPECT_GT(pixelsNear(shot("03-chain.png"), 320, 630, 12, kGold), 10);

    // The designer shows the paint on the pendant, and the saved design carries it onto the
    // necklace's pendant.
    EXPECT_GT(pixelsNear(shot("05-designed.png"), 320, 580, 110, kRed), 300);
    EXPECT_EQ(pixelsNear(shot("06-design-listed.png"), 320, 586, 40, kRed), 0);
    EXPECT_GT(pixelsNear(shot("07-design-on-necklace.png"), 320, 586, 40, kRed), 10);
    EXPECT_TRUE(std::filesystem::exists(out.path() + "/data/necklaceDIY/1.png"));
    EXPECT_TRUE(std::filesystem::exists(out.path() + "/data/necklaceDIY/icon/1.png"));

    // Bead 1 in the first slot on the left (-100 degrees), bead 4 dropped into the second
    // (-112), between bead 1 and bead 2.
    const engine::Image beads = shot("10-bead-in-gap.png");
    EXPECT_GT(pixelsNear(beads, 283, 633, 8, kBead1), 40);
    EXPECT_GT(pixelsNear(beads, 239, 647, 8, kBead4), 40);
    EXPECT_EQ(pixelsNear(shot("08-beads.png"), 239, 647, 8, kBead4), 0);
}

}  // namespace
