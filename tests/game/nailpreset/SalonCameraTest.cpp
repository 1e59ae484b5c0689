// The salon's camera: the permission asked with the salon's code, one picture of the hand
// (without the buttons and table) in the album at the visible size, a second save refused
// while one is on its way, the busy flag cleared whatever happens, and the permission answer
// and the delayed save gone with the salon.
#include <gtest/gtest.h>

#include "SalonStage.h"

namespace nail_test {
namespace {

class SalonCameraTest : public SalonStage {
protected:
    void SetUp() override {
        SalonStage::SetUp();
        GL_TEST_REQUIRE();
        drawFrames();
        ASSERT_NO_FATAL_FAILURE(openSalon());
    }

    void tapCamera() {
        engine::Node* camera = salon->getUILayer()->getChildByName(NailPresetScene::kCameraButton);
        ASSERT_NE(camera, nullptr);
        tapNode(camera);
    }
    // A camera tap answered by the device, and the frame the save runs in.
    void takeGrantedPicture() {
        tapCamera();
        ASSERT_TRUE(permissions->answerNext(true));
        step(2);
    }
};

TEST_F(SalonCameraTest, TheCameraAsksForThePhotoPermissionWithTheSalonsCode) {
    ASSERT_NO_FATAL_FAILURE(tapCamera());
    EXPECT_TRUE(played("sound/ui/public/button_camera.mp3"));
    ASSERT_EQ(permissions->requests().size(), 1u);
    EXPECT_EQ(permissions->requests()[0].requestCode, 2);
    EXPECT_EQ(permissions->requests()[0].permissionMask, 0x800000);
    EXPECT_TRUE(internalLib->saves().empty());
}

TEST_F(SalonCameraTest, AGrantedPermissionSavesOnePictureOfTheHandWithoutTheButtons) {
    ASSERT_NO_FATAL_FAILURE(tapCamera());
    ASSERT_TRUE(permissions->answerNext(true));
    EXPECT_TRUE(internalLib->saves().empty()) << "the save waits for the next frame";
    step(2);
    EXPECT_TRUE(logged("-------->anroid runtime permisson was granted,requestcode = 2"));
    ASSERT_EQ(internalLib->saves().size(), 1u);
    const RecordingInternalLib::Save& save = internalLib->saves()[0];
    EXPECT_EQ(save.albumName, "Glimmerwick");
    const engine::Size visible = director()->getVisibleSize();
    EXPECT_EQ(save.picture.getWidth(), int(visible.width));
    EXPECT_EQ(save.picture.getHeight(), int(visible.height));

    // The hand's nail is in it; where the camera button and the table are, the salon's
    // backdrop shows instead.
    const engine::Image shot = screen();
    const Vec2 nail = onHandNail(3, 100, 60);
    EXPECT_TRUE(near(screenAt(save.picture, nail), kBareNail, 24));
    engine::Node* camera = salon->getUILayer()->getChildByName(NailPresetScene::kCameraButton);
    const engine::Size size = camera->getContentSize();
    const Vec2 onCamera = camera->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    const Vec2 onTable(600, 30);
    for (const Vec2& point : {onCamera, onTable}) {
        const auto inPicture = screenAt(save.picture, point);
        const auto onScreen = screenAt(shot, point);
        EXPECT_FALSE(near(inPicture, {onScreen.r, onScreen.g, onScreen.b, onScreen.a}, 8))
            << "the UI at (" << point.x << ", " << point.y << ") is in the picture";
    }

    EXPECT_TRUE(NailPresetScene::isSaving());
    ASSERT_TRUE(internalLib->answerNextSave(true));
    step();
    EXPECT_EQ(internalLib->alerts(), std::vector<std::string>{"Save Successfully!"});
    EXPECT_FALSE(NailPresetScene::isSaving());
}

TEST_F(SalonCameraTest, ASecondPictureWhileOneIsOnItsWayIsRefusedAndTheNextAfterTheAlertSaves) {
    ASSERT_NO_FATAL_FAILURE(takeGrantedPicture());
    ASSERT_NO_FATAL_FAILURE(takeGrantedPicture());
    EXPECT_EQ(internalLib->saves().size(), 1u);
    ASSERT_TRUE(internalLib->answerNextSave(false));
    step();
    EXPECT_EQ(internalLib->alerts(), std::vector<std::string>{"Save Failed!"});
    ASSERT_NO_FATAL_FAILURE(takeGrantedPicture());
    EXPECT_EQ(internalLib->saves().size(), 2u);
}

TEST_F(SalonCameraTest, ARefusedPermissionOrAnotherCodeSavesNothing) {
    ASSERT_NO_FATAL_FAILURE(tapCamera());
    ASSERT_TRUE(permissions->answerNext(false));
    step(2);
    EXPECT_TRUE(logged("-------->anroid runtime permisson was not  granted,requestcode = 2"));
    ASSERT_NO_FATAL_FAILURE(tapCamera());
    ASSERT_TRUE(permissions->answerNextWithCode(1, true));
    step(2);
    EXPECT_TRUE(internalLib->saves().empty());
    EXPECT_FALSE(NailPresetScene::isSaving());
}

// Without a renderer there is no picture: the salon says so and a later camera tap can save.
TEST_F(SalonCameraTest, APictureThatCannotBeTakenLeavesTheCameraFree) {
    director()->setRenderer(nullptr);
    ASSERT_NO_FATAL_FAILURE(takeGrantedPicture());
    EXPECT_TRUE(logged("NailPresetScene: the picture could not be taken; nothing is saved"));
    EXPECT_TRUE(internalLib->saves().empty());
    EXPECT_FALSE(NailPresetScene::isSaving());
    drawFrames();
    ASSERT_NO_FATAL_FAILURE(takeGrantedPicture());
    EXPECT_EQ(internalLib->saves().size(), 1u);
}

TEST_F(SalonCameraTest, AnAnswerAfterTheSalonHasGoneReachesNothing) {
    ASSERT_NO_FATAL_FAILURE(tapCamera());
    runWith(engine::Node::create());
    step();
    EXPECT_FALSE(RuntimePermissionManager::getInstance()->getPermissionResultCallback());
    ASSERT_TRUE(permissions->answerNext(true));
    step(3);
    EXPECT_TRUE(internalLib->saves().empty());
    EXPECT_FALSE(NailPresetScene::isSaving());
}

// The save waits a frame on the salon itself: a salon replaced in that frame saves nothing.
TEST_F(SalonCameraTest, ASalonReplacedBeforeItsDelayedSaveSavesNothing) {
    ASSERT_NO_FATAL_FAILURE(tapCamera());
    ASSERT_TRUE(permissions->answerNext(true));
    // The answer arrives in the next frame's tick, and the salon is replaced in that frame.
    engine::Scene* next = engine::Scene::create();
    director()->replaceScene(next);
    step(3);
    EXPECT_TRUE(logged("-------->anroid runtime permisson was granted,requestcode = 2"));
    EXPECT_EQ(director()->getRunningScene(), next);
    EXPECT_TRUE(internalLib->saves().empty());
    EXPECT_FALSE(NailPresetScene::isSaving());
}

// The album's answer after the salon has gone still frees the camera for the next visit.
TEST_F(SalonCameraTest, TheAlbumsAnswerAfterTheSalonHasGoneStillFreesTheCamera) {
    ASSERT_NO_FATAL_FAILURE(takeGrantedPicture());
    runWith(engine::Node::create());
    ASSERT_TRUE(internalLib->answerNextSave(true));
    step();
    EXPECT_FALSE(NailPresetScene::isSaving());
    EXPECT_EQ(internalLib->alerts(), std::vector<std::string>{"Save Successfully!"});
}

}  // namespace
}  // namespace nail_test
