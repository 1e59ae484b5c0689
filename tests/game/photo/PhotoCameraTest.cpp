// The photo scene's camera as a player and the device see it: the permission asked for, the
// photo of backdrop, model and effects (and nothing of the buttons) in the album at the photo
// panel's size, the alert, the panel; refusals, other request codes, a busy album, and the
// scene going while the device still has to answer.
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "PhotoStage.h"
#include "engine/render/Image.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace photo_test {
namespace {

using engine::Image;

constexpr const char* kAlbum = "Glimmerwick 2";

class PhotoCameraTest : public PhotoStage {
protected:
    void SetUp() override {
        PhotoStage::SetUp();
        GL_TEST_REQUIRE();
        drawFrames();
    }

    engine::Node* photoArea() const { return inPhotoPanel("show_Panel"); }
    engine::Sprite* photoShown() const {
        engine::Node* area = photoArea();
        return area ? dynamic_cast<engine::Sprite*>(area->getChildByName("RenderSprite")) : nullptr;
    }
    int childrenNamed(engine::Node* parent, const std::string& name) const {
        int count = 0;
        for (engine::Node* child : parent->getChildren())
            count += child->getName() == name;
        return count;
    }

    // The frames from a granted permission to the photo: the answer waits for the next frame
    // of the scene's actions, the photo is taken on the one after.
    void stepToThePhoto() { step(2); }
    // A granted photo: the permission answered, the photo taken, the panel 0.2 s later.
    void takeGrantedPhoto() {
        ASSERT_NO_FATAL_FAILURE(takePhotoWithPermission(true));
        stepToThePhoto();
        wait(0.25f);
    }
};

// The colour of the backdrop where a point of the screen shows it: the 640x1280 picture sits
// centred on the 640x960 design area.
Image::Pixel backdropAt(const Image& backdrop, float screenX, float screenY) {
    const int x = static_cast<int>(screenX);
    const int y = static_cast<int>(backdrop.getHeight() / 2.0f - (screenY - 480.0f));
    return backdrop.getPixel(x, y);
}

// Where a point of the screen lands in a photo of `photo`'s size: the screen is scaled by
// the larger of the two ratios about the photo's middle.
Image::Pixel photoAt(const Image& photo, float screenX, float screenY) {
    const float scale = std::max(photo.getWidth() / 640.0f, photo.getHeight() / 960.0f);
    const float x = photo.getWidth() / 2.0f + (screenX - 320) * scale;
    const float yUp = photo.getHeight() / 2.0f + (screenY - 480) * scale;
    return photo.getPixel(static_cast<int>(x), static_cast<int>(photo.getHeight() - yUp));
}

bool near(const Image::Pixel& a, const Image::Pixel& b, int tolerance = 12) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

TEST_F(PhotoCameraTest, TheCameraAsksForThePhotoLibraryWithTheScenesOwnRequestCode) {
    ASSERT_NO_FATAL_FAILURE(openSettledPhotoScene());
    tapWidget(widget("btn_camera"));
    ASSERT_EQ(permissions->requests().size(), 1u);
    EXPECT_EQ(permissions->requests()[0].requestCode, 1);
    EXPECT_EQ(permissions->requests()[0].permissionMask, 0x800000);
    // Nothing happens before the device answers.
    step(30);
    EXPECT_TRUE(internalLib->saves().empty());
    EXPECT_TRUE(effectsPlayed().empty());
}

TEST_F(PhotoCameraTest, AfterAGrantThePhotoIsTakenOnTheNextFrameAndSavedToTheAlbum) {
    ASSERT_NO_FATAL_FAILURE(openSettledPhotoScene());
    ASSERT_NO_FATAL_FAILURE(takePhotoWithPermission(true));
    EXPECT_TRUE(logged("screen shot granted-------->"));
    EXPECT_TRUE(internalLib->saves().empty()) << "never inside the answer";
    step();
    EXPECT_TRUE(internalLib->saves().empty()) << "not in the frame of the answer either";
    step();
    EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"sound/ui/button_camera.mp3",
                                                         "sound/model/show/photo_done.mp3"}));
    ASSERT_EQ(internalLib->saves().size(), 1u);
    const RecordingInternalLib::Save& save = internalLib->saves()[0];
    EXPECT_EQ(save.albumName, kAlbum);
    const engine::Size panel = photoArea()->getContentSize();
    EXPECT_EQ(save.picture.getWidth(), static_cast<int>(panel.width));
    EXPECT_EQ(save.picture.getHeight(), static_cast<int>(panel.height));

    EXPECT_TRUE(internalLib->alerts().empty());
    ASSERT_TRUE(internalLib->answerNextSave(true));
    EXPECT_EQ(internalLib->alerts(), std::vector<std::string>{"Save Successfully!"});
}

TEST_F(PhotoCameraTest, ThePhotoShowsTheBackdropAndNoneOfTheButtons) {
    ASSERT_NO_FATAL_FAILURE(openSettledPhotoScene());
    ASSERT_NO_FATAL_FAILURE(takePhotoWithPermission(true));
    stepToThePhoto();
    ASSERT_EQ(internalLib->saves().size(), 1u);
    const Image& photoTaken = internalLib->saves()[0].picture;
    const Image backdrop = Image::fromFile("content/photo/show_bg_1.png");
    ASSERT_FALSE(backdrop.isEmpty());
    struct Spot {
        const char* what;
        float x, y;
    };
    // Button middles, and two points of plain backdrop for good measure.
    const Spot spots[] = {{"camera button", 320, 80},     {"backdrop button", 80, 80},
                          {"effects button", 560, 80},    {"top bar home button", 60, 900},
                          {"top bar settings", 580, 900}, {"plain backdrop", 560, 500},
                          {"plain backdrop", 100, 700}};
    for (const Spot& spot : spots) {
        const Image::Pixel seen = photoAt(photoTaken, spot.x, spot.y);
        const Image::Pixel expected = backdropAt(backdrop, spot.x, spot.y);
        EXPECT_TRUE(near(seen, expected))
            << spot.what << ": (" << int(seen.r) << "," << int(seen.g) << "," << int(seen.b)
            << ") where the backdrop is (" << int(expected.r) << "," << int(expected.g) << ","
            << int(expected.b) << ")";
        EXPECT_EQ(seen.a, 255) << spot.what;
    }
}

TEST_F(PhotoCameraTest, ThePanelShowsThePhotoAfterAFifthOfASecondThenStandsBy) {
    ASSERT_NO_FATAL_FAILURE(openSettledPhotoScene());
    ASSERT_NO_FATAL_FAILURE(takePhotoWithPermission(true));
    stepToThePhoto();
    wait(0.2f - kFrame);
    EXPECT_FALSE(photo->getPhotoPanel()->isVisible());
    step(2);
    ASSERT_TRUE(photo->getPhotoPanel()->isVisible());
    EXPECT_TRUE(showsAnimation(photo->getPhotoPanelTimeline(), "in"));
    engine::Sprite* shown = photoShown();
    ASSERT_NE(shown, nullptr);
    const engine::Size panel = photoArea()->getContentSize();
    EXPECT_EQ(shown->getContentSize(), panel);
    EXPECT_EQ(shown->getPosition(), Vec2(panel.width / 2, panel.height / 2));
    EXPECT_TRUE(shown->isFlippedY());
    wait(0.35f);
    EXPECT_TRUE(showsAnimation(photo->getPhotoPanelTimeline(), "standby"));

    // What the panel shows is what the album got, upright.
    step();
    const Image screen = engine::captureScene();
    const Image& saved = internalLib->saves()[0].picture;
    const Vec2 corner = shown->convertToWorldSpace(Vec2(0, 0));
    // The panel's stars and buttons lie over the photo's edges.
    constexpr int kEdge = 60;
    long difference = 0, samples = 0;
    for (int y = kEdge; y < saved.getHeight() - kEdge; y += 5) {
        for (int x = kEdge; x < saved.getWidth() - kEdge; x += 5) {
            const int screenRow =
                screen.getHeight() - 1 - int(corner.y) - (saved.getHeight() - 1 - y);
            const Image::Pixel a = saved.getPixel(x, y);
            const Image::Pixel b = screen.getPixel(int(corner.x) + x, screenRow);
            difference += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
            ++samples;
        }
    }
    EXPECT_LT(double(difference) / double(samples), 8.0) << "the panel shows another picture";
}

TEST_F(PhotoCameraTest, TheCloseButtonPlaysTheExitAndHidesThePanel) {
    ASSERT_NO_FATAL_FAILURE(openSettledPhotoScene());
    ASSERT_NO_FATAL_FAILURE(takeGrantedPhoto());
    wait(0.4f);
    tapWidget(inPhotoPanel("popup_btn_close"));
    EXPECT_TRUE(showsAnimation(photo->getPhotoPanelTimeline(), "out"));
    wait(0.2f);
    EXPECT_TRUE(photo->getPhotoPanel()->isVisible());
    wait(0.15f);
    EXPECT_FALSE(photo->getPhotoPanel()->isVisible());
}

TEST_F(PhotoCameraTest, TwoPhotosInARowShowTheNewerInTheSameSprite) {
    ASSERT_NO_FATAL_FAILURE(openSettledPhotoScene());
    ASSERT_NO_FATAL_FAILURE(takeGrantedPhoto());
    ASSERT_TRUE(internalLib->answerNextSave(true));
    engine::Sprite* first = photoShown();
    ASSERT_NE(first, nullptr);
    engine::Texture2D* firstPicture = first->getTexture();
    wait(0.4f);
    tapWidget(inPhotoPanel("popup_btn_close"));
    wait(0.4f);

    tapWidget(widget("btn_bg"));
    wait(0.4f);
    tapWidget(inChooser("show_btn_bg5"));
    wait(0.4f);
    ASSERT_NO_FATAL_FAILURE(takeGrantedPhoto());
    EXPECT_EQ(photoShown(), first);
    EXPECT_EQ(childrenNamed(photoArea(), "RenderSprite"), 1);
    EXPECT_NE(first->getTexture(), firstPicture);
    ASSERT_EQ(internalLib->saves().size(), 2u);
    // The second photo shows the night sky, the first the classroom.
    const Image backdrop5 = Image::fromFile("content/photo/show_bg_5.png");
    EXPECT_TRUE(
        near(photoAt(internalLib->saves()[1].picture, 560, 500), backdropAt(backdrop5, 560, 500)));
}

TEST_F(PhotoCameraTest, ARefusalDoesNothing) {
    ASSERT_NO_FATAL_FAILURE(openSettledPhotoScene());
    ASSERT_NO_FATAL_FAILURE(takePhotoWithPermission(false));
    wait(0.5f);
    EXPECT_TRUE(internalLib->saves().empty());
    EXPECT_TRUE(internalLib->alerts().empty());
    EXPECT_TRUE(effectsPlayed().empty());
    EXPECT_FALSE(photo->getPhotoPanel()->isVisible());
}

TEST_F(PhotoCameraTest, AnAnswerForAnotherRequestCodeIsNotThisScenes) {
    ASSERT_NO_FATAL_FAILURE(openSettledPhotoScene());
    tapWidget(widget("btn_camera"));
    ASSERT_TRUE(permissions->answerNextWithCode(2, true));
    wait(0.5f);
    EXPECT_TRUE(internalLib->saves().empty());
    EXPECT_FALSE(photo->getPhotoPanel()->isVisible());
    // The scene's own code still works afterwards.
    ASSERT_NO_FATAL_FAILURE(takeGrantedPhoto());
    EXPECT_EQ(internalLib->saves().size(), 1u);
}

TEST_F(PhotoCameraTest, WhileTheAlbumHasNotAnsweredAPhotoIsShownButNotSavedAgain) {
    ASSERT_NO_FATAL_FAILURE(openSettledPhotoScene());
    ASSERT_NO_FATAL_FAILURE(takeGrantedPhoto());
    wait(0.4f);
    tapWidget(inPhotoPanel("popup_btn_close"));
    wait(0.4f);
    ASSERT_NO_FATAL_FAILURE(takeGrantedPhoto());
    EXPECT_TRUE(photo->getPhotoPanel()->isVisible());
    EXPECT_EQ(internalLib->saves().size(), 1u);
    ASSERT_TRUE(internalLib->answerNextSave(true));
    EXPECT_FALSE(internalLib->answerNextSave(true));
    EXPECT_EQ(internalLib->alerts().size(), 1u);
}

TEST_F(PhotoCameraTest, AFailedSaveSaysSoAndThePhotoIsStillShown) {
    ASSERT_NO_FATAL_FAILURE(openSettledPhotoScene());
    ASSERT_NO_FATAL_FAILURE(takeGrantedPhoto());
    ASSERT_TRUE(internalLib->answerNextSave(false));
    EXPECT_EQ(internalLib->alerts(), std::vector<std::string>{"Save Failed!"});
    EXPECT_TRUE(photo->getPhotoPanel()->isVisible());
    EXPECT_NE(photoShown(), nullptr);
}

TEST_F(PhotoCameraTest, EachSceneStartsWithItsOwnDeviceWorkClear) {
    // The first scene's album never answers.
    ASSERT_NO_FATAL_FAILURE(openSettledPhotoScene());
    ASSERT_NO_FATAL_FAILURE(takeGrantedPhoto());
    ASSERT_EQ(internalLib->saves().size(), 1u);
    ASSERT_NO_FATAL_FAILURE(openSettledPhotoScene());
    ASSERT_NO_FATAL_FAILURE(takeGrantedPhoto());
    EXPECT_EQ(internalLib->saves().size(), 2u) << "the new scene saves its photo";
    EXPECT_TRUE(photo->getPhotoPanel()->isVisible());
}

TEST_F(PhotoCameraTest, ASceneReplacedWhileTheDeviceMustStillAnswerIsLeftAlone) {
    ASSERT_NO_FATAL_FAILURE(openSettledPhotoScene());
    // A photo on its way to the panel and to the album, and a second permission pending.
    ASSERT_NO_FATAL_FAILURE(takePhotoWithPermission(true));
    stepToThePhoto();
    tapWidget(widget("btn_camera"));
    ASSERT_EQ(permissions->pendingRequests(), 1u);
    photo = nullptr;
    runWith(nullptr);
    step(30);
    EXPECT_FALSE(
        static_cast<bool>(RuntimePermissionManager::getInstance()->getPermissionResultCallback()));

    ASSERT_TRUE(permissions->answerNext(true));
    ASSERT_TRUE(internalLib->answerNextSave(true));
    step(30);
    EXPECT_EQ(internalLib->alerts(), std::vector<std::string>{"Save Successfully!"});
    EXPECT_EQ(internalLib->saves().size(), 1u);
}

TEST_F(PhotoCameraTest, AnAnswerForASceneThatIsGoneFindsNobody) {
    ASSERT_NO_FATAL_FAILURE(openSettledPhotoScene());
    tapWidget(widget("btn_camera"));
    // Some other part of the game still holds the scene's answer function.
    const RuntimePermissionManager::ResultCallback kept =
        RuntimePermissionManager::getInstance()->getPermissionResultCallback();
    ASSERT_TRUE(static_cast<bool>(kept));
    photo = nullptr;
    runWith(nullptr);
    step(2);
    kept(1, true);
    step(30);
    EXPECT_TRUE(internalLib->saves().empty());
}

TEST_F(PhotoCameraTest, APhotoAreaOfNoSizeTakesNoPhoto) {
    ASSERT_NO_FATAL_FAILURE(openSettledPhotoScene());
    photoArea()->setContentSize(engine::Size(0, 0));
    ASSERT_NO_FATAL_FAILURE(takeGrantedPhoto());
    EXPECT_TRUE(internalLib->saves().empty());
    EXPECT_FALSE(photo->getPhotoPanel()->isVisible());
    EXPECT_TRUE(logged("no photo of 0x0 could be taken"));
    // The camera works again once the area has a size.
    photoArea()->setContentSize(engine::Size(200, 300));
    ASSERT_NO_FATAL_FAILURE(takeGrantedPhoto());
    ASSERT_EQ(internalLib->saves().size(), 1u);
    EXPECT_EQ(internalLib->saves()[0].picture.getWidth(), 200);
}

// The desktop's own device: a real album folder and the alert in the log.
TEST_F(PhotoCameraTest, OnTheDesktopThePhotoIsAnOrdinaryPngInTheAlbumFolder) {
    ZQVInternalLibManager::setBackend(nullptr);
    internalLib = nullptr;
    ASSERT_NO_FATAL_FAILURE(openSettledPhotoScene());
    ASSERT_NO_FATAL_FAILURE(takeGrantedPhoto());
    const std::string file = _writable.path() + "albums/" + kAlbum + "/1.png";
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    EXPECT_TRUE(logged("alert: Save Successfully!"));
    const Image read = Image::fromFile(file);
    ASSERT_FALSE(read.isEmpty());
    const engine::Size panel = photoArea()->getContentSize();
    EXPECT_EQ(read.getWidth(), static_cast<int>(panel.width));
    EXPECT_EQ(read.getHeight(), static_cast<int>(panel.height));
    const Image backdrop = Image::fromFile("content/photo/show_bg_1.png");
    EXPECT_TRUE(near(photoAt(read, 320, 80), backdropAt(backdrop, 320, 80)))
        << "no camera button in the photo";
}

}  // namespace
}  // namespace photo_test
