// Runs the two programs as a player's machine would and looks at what they leave behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ProgramRun.h"
#include "ScreenshotCheck.h"
#include "engine/render/Image.h"

namespace {

using hosttest::runProgram;
using hosttest::TempFolder;

// Building a std::string from a null pointer is undefined, so an unset variable becomes an empty
// string.
const std::string kAssets =
    std::getenv("MAKEOVER_ASSET_ROOT") ? std::getenv("MAKEOVER_ASSET_ROOT") : "";

void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
}

TEST(HeadlessProgram, PlaysTheDemoScriptFromLaunchToTheHomeScreen) {
    TempFolder out;
    // The writable folder lies inside the output folder, so the destructor of `out` removes
    // everything the run leaves there.
    const auto run = runProgram(
        {MAKEOVER_HEADLESS, "--assets", kAssets, "--writable", out.path() + "/data", "--script",
         std::string(MAKEOVER_SOURCE_DIR) + "/hosts/headless/demo.script", "--out", out.path()},
        120);
    // A program that never started or ran past its 120 seconds has exit code -1, so this check
    // catches those cases as well.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("reached HomeScene"), std::string::npos) << run.output;
    for (const char* shot : {"01-splash.png", "02-loading.png", "03-home.png"}) {
        const std::string path = out.path() + "/" + shot;
        ASSERT_TRUE(std::filesystem::exists(path)) << shot;
        // colourCount looks at every third pixel in both directions, and a picture needs at least
        // five distinct colours among them to pass.
        EXPECT_GT(hosttest::colourCount(engine::Image::fromFile(path)), 4u)
            << shot << " looks blank";
    }
}

TEST(HeadlessProgram, RefusesBadScriptsAndReportsFailedSteps) {
    struct Case {
        const char* script;
        int exitCode;
        const char* says;
    };
    // Exit code 2 stands for a script refused for its text, with the message naming the line as
    // ":2:". Exit code 1 stands for a script that parsed but had a step fail while running.
    const Case cases[] = {
        {"wait 1\nfly 3\n", 2, ":2: unknown command 'fly'"},
        {"screenshot ../x.png\n", 2, ":1: screenshot takes a plain file name"},
        {"expect-scene NoSuchScene 0.5\n", 1, "line 1: expected the scene NoSuchScene"},
    };
    for (const Case& c : cases) {
        TempFolder out;
        // The script file shares the folder with the output, so each case starts from a fresh
        // folder and leaves nothing for the next.
        const std::string script = out.path() + "/case.script";
        writeText(script, c.script);
        const auto run = runProgram({MAKEOVER_HEADLESS, "--assets", kAssets, "--writable",
                                     out.path() + "/data", "--script", script, "--out", out.path()},
                                    60);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.script << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << c.script << run.output;
    }
}

TEST(HeadlessProgram, RefusesUnknownOptions) {
    const auto run = runProgram({MAKEOVER_HEADLESS, "--colour", "red"}, 30);
    // A wrong option ends with the same code as a script that does not parse.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("unknown option --colour"), std::string::npos) << run.output;
}

// The window system's libraries (X11, GLib, D-Bus, SDL) keep allocations to the end of the
// process; the game code they host is leak-checked by the headless program and the suites.
const std::string kNoLeakCheckForDesktopLibraries = "ASAN_OPTIONS=detect_leaks=0";

// The windowed host under a virtual X display: launch, splash, loading road, home screen.
TEST(DesktopProgram, RunsInAVirtualDisplayFromLaunchToTheHomeScreen) {
    const std::string desktop = MAKEOVER_DESKTOP;
    if (desktop.empty()) GTEST_SKIP() << "the desktop host was not built (no SDL2)";
    // When xvfb-run cannot be started, runProgram leaves the exit code at -1, so this probe turns
    // a missing tool into a skip and not a failure.
    if (runProgram({"xvfb-run", "--help"}, 10).exitCode != 0)
        GTEST_SKIP() << "xvfb-run is not installed";
    TempFolder out;
    const std::string shot = out.path() + "/desktop.png";
    // The -a option lets xvfb-run pick a free display number, so runs side by side do not collide.
    // The limit of 120 seconds covers the display's start and shutdown around the 10 seconds asked
    // of the host.
    const auto run =
        runProgram({"xvfb-run", "-a", "-s", "-screen 0 800x900x24", desktop, "--assets", kAssets,
                    "--writable", out.path() + "/data", "--seconds", "10", "--screenshot", shot},
                   120, {kNoLeakCheckForDesktopLibraries});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("stopped on HomeScene"), std::string::npos) << run.output;
    ASSERT_TRUE(std::filesystem::exists(shot));
    EXPECT_GT(hosttest::colourCount(engine::Image::fromFile(shot)), 4u)
        << "the window's screenshot looks blank";
}

}  // namespace
