/*
 * Checks that desktop answers to album saves and permission requests come from a later director
 * frame, not from inside the call that asked. A test makes a request with no backend installed,
 * then runs frames until the callback has fired and looks at the result or at the files below the
 * writable folder. The callbacks capture locals by reference, so an answer has to arrive while the
 * test body is still running.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "TestPictures.h"
#include "depends/device/RuntimePermissionManager.h"
#include "depends/device/ZQVInternalLibManager.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"

namespace {

// The desktop device services, answering through the director's frames.
class DeviceAnswersTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        // Director, album backend and log sink are shared by the whole process, so they are set
        // afresh here; the null backend leaves saves to the desktop service.
        engine::Director::getInstance()->reset();
        ZQVInternalLibManager::setBackend(nullptr);
        engine::setLogSink([](const std::string&) {});
    }
    void TearDown() override {
        engine::setLogSink(nullptr);
        engine::Director::getInstance()->reset();
        FrameworkFixture::TearDown();
    }
    static void frame() { engine::Director::getInstance()->mainLoop(); }
    // Runs frames until `done` or a generous number of them has passed.
    static int framesUntil(const std::function<bool()>& done) {
        // The count starts at 1, so an answer in the first frame returns 1, while the -1 after ten
        // frames fails the callers' check for at least 1.
        for (int frames = 1; frames <= 10; ++frames) {
            frame();
            if (done()) return frames;
        }
        return -1;
    }
};

TEST_F(DeviceAnswersTest, TheDesktopAlbumAnswersOnALaterFrame) {
    std::vector<bool> answers;
    const auto answer = [&](bool ok) { answers.push_back(ok); };
    ZQVInternalLibManager::saveToAlbum(solidPicture(3, 2, 0, 255, 0), answer, "Glimmerwick 2");
    EXPECT_TRUE(answers.empty());
    EXPECT_GE(framesUntil([&] { return !answers.empty(); }), 1);
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    // Pictures are numbered within the folder named after the album: this first save is 1.png and
    // the next one to the same album is 2.png.
    const engine::Image saved =
        engine::Image::fromFile(writable.path() + "albums/Glimmerwick 2/1.png");
    EXPECT_EQ(saved.getWidth(), 3);
    EXPECT_EQ(saved.getPixel(2, 1), (engine::Image::Pixel{0, 255, 0, 255}));

    ZQVInternalLibManager::saveToAlbum(solidPicture(1, 1, 9, 9, 9), answer, "Glimmerwick 2");
    framesUntil([&] { return answers.size() == 2; });
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    const std::string second = writable.path() + "albums/Glimmerwick 2/2.png";
    EXPECT_EQ(engine::Image::fromFile(second).getWidth(), 1);
}

TEST_F(DeviceAnswersTest, AnAlbumSaveOfNothingFailsOnALaterFrame) {
    std::vector<bool> answers;
    const auto answer = [&](bool ok) { answers.push_back(ok); };
    ZQVInternalLibManager::saveToAlbum(writable.path() + "missing.png", answer, "Glimmerwick");
    // Like the path with no file behind it, an empty image still owes its caller one false answer.
    ZQVInternalLibManager::saveToAlbum(engine::Image(), answer, "Glimmerwick");
    EXPECT_TRUE(answers.empty());
    framesUntil([&] { return answers.size() == 2; });
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_FALSE(std::filesystem::exists(writable.path() + "albums/Glimmerwick/1.png"));
}

TEST_F(DeviceAnswersTest, AlbumNamesCannotLeaveTheAlbumsFolder) {
    bool answered = false;
    ZQVInternalLibManager::saveToAlbum(
        solidPicture(1, 1, 1, 2, 3), [&](bool) { answered = true; }, "../../escape");
    framesUntil([&] { return answered; });
    EXPECT_FALSE(std::filesystem::exists(writable.path() + "escape"));
    // The leading dot and both slashes turn into underscores while the other dots stay, so
    // ../../escape becomes the single folder name _._.._escape.
    EXPECT_TRUE(std::filesystem::exists(writable.path() + "albums/_._.._escape/1.png"));
}

TEST_F(DeviceAnswersTest, ASavedAnswerWaitsWhileTheLoopIsStopped) {
    bool answered = false;
    ZQVInternalLibManager::saveToAlbum(
        solidPicture(1, 1, 1, 2, 3), [&](bool) { answered = true; }, "Glimmerwick");
    // The loop stops before any frame has run, so the answer is still pending; the three frames
    // must neither deliver nor lose it.
    engine::Director::getInstance()->stopAnimation();
    for (int i = 0; i < 3; ++i) {
        frame();
    }
    EXPECT_FALSE(answered);
    engine::Director::getInstance()->startAnimation();
    EXPECT_GE(framesUntil([&] { return answered; }), 1);
}

TEST_F(DeviceAnswersTest, TheDesktopGrantsPermissionsOnALaterFrame) {
    RuntimePermissionManager manager;
    std::vector<std::pair<int, bool>> results;
    manager.setPermissionResultCallback(
        [&](int code, bool granted) { results.emplace_back(code, granted); });
    manager.requestRuntimePermissions(2, RuntimePermissionManager::kPhotoLibraryPermission);
    EXPECT_TRUE(results.empty());
    EXPECT_GE(framesUntil([&] { return !results.empty(); }), 1);
    EXPECT_EQ(results, (std::vector<std::pair<int, bool>>{{2, true}}));
}

}  // namespace
