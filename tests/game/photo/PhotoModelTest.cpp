// The photo scene's model: the dress-up scene's dressed model as the record keeps it, or a
// fresh one dressed from the record when the photo place is entered from the map.
#include <string>

#include "PhotoStage.h"
#include "Scene/DressModel.h"
#include "Scene/DressUpScene.h"
#include "SceneEnterController.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/dressup/DressUpStage.h"

namespace photo_test {
namespace {

using dressup_test::textureOnSlot;
using engine::spine::SkeletonAnimation;

// Fixture for checks on the slots of the model that the scene shows. Its helpers fetch the model
// through photo at each call and keep no copy, so a test must open the scene, or set photo itself,
// before using them; lookPlaying also needs the model to be non-null.
class PhotoModelTest : public PhotoStage {
protected:
    // The stage is built before the GL check because GoogleTest still runs TearDown after a skip
    // in SetUp, and TearDown expects a finished stage.
    void SetUp() override {
        PhotoStage::SetUp();
        // Slot pictures are textures: they need the GL context.
        if (!testsupport::GLTestContext::context()) GTEST_SKIP() << "no headless GL";
    }

    SkeletonAnimation* model() const { return photo->getModel(); }
    bool shown(const std::string& slot) const { return dressmodel::isSlotShown(model(), slot); }
    // Path of the picture on a slot. A slot without a texture gives an empty string, so a search
    // for a file name then fails as an ordinary expectation instead of dereferencing null.
    std::string pictureOn(const std::string& slot) const {
        engine::Texture2D* texture = textureOnSlot(model(), slot);
        return texture ? texture->getPath() : "";
    }
    // The hair look runs on track 1. An empty result means that the track has no entry or that its
    // entry carries no animation, which is what the still look good1 is tested for.
    std::string lookPlaying() const {
        engine::spine::TrackEntry* entry = model()->getCurrent(1);
        return entry && entry->animation ? entry->animation->getName() : "";
    }
};

TEST_F(PhotoModelTest, FromTheMapAFreshModelShowsOnlyTheDefaultHairLook) {
    GameData::getInstance()->setModelId(2);
    ASSERT_NO_FATAL_FAILURE(openPhotoScene());
    ASSERT_NE(model(), nullptr);
    EXPECT_EQ(model()->getParent(), photo->getContentLayer());
    EXPECT_EQ(model()->getPosition(), CMVisibleRect::getPosition(320, 150, 1, 1));
    EXPECT_EQ(lookPlaying(), "bad1");
    for (const std::string& slot : dressmodel::startSlotNames()) {
        // Names in the list that this skeleton has no slot for are passed over. For the others,
        // rfind with position 0 is a starts-with test: a slot named bad1_1 must be shown, while
        // good3_2 must be hidden.
        if (!model()->findSlot(slot)) continue;
        EXPECT_EQ(shown(slot), slot.rfind("bad1_", 0) == 0) << slot;
    }
    // The part the shorter list of old left standing.
    ASSERT_NE(model()->findSlot("good3_2"), nullptr);
    EXPECT_FALSE(shown("good3_2"));
    for (const char* slot : {"headwear", "necklace", "earings", "bag", "handle", "dress"}) {
        EXPECT_FALSE(shown(slot)) << slot;
    }
    // Model id 2 in the record has to lead to model2.png on the body slot.
    EXPECT_NE(pictureOn("model").find("content/dressup/model/model2.png"), std::string::npos)
        << "the chosen model's body: " << pictureOn("model");
    EXPECT_TRUE(logged("Hair------------bad1"));
}

TEST_F(PhotoModelTest, TheStillHairLookPlaysNoAnimationAndShowsItsOwnPartOnly) {
    GameData::getInstance()->setHairstr("good1");
    ASSERT_NO_FATAL_FAILURE(openPhotoScene());
    EXPECT_EQ(lookPlaying(), "");
    for (const std::string& slot : dressmodel::hairSlotNames()) {
        if (!model()->findSlot(slot)) continue;
        // With no animation to set the slots, each hair slot found is checked directly: good1_1
        // must be shown and the rest hidden.
        EXPECT_EQ(shown(slot), slot == "good1_1") << slot;
    }
}

TEST_F(PhotoModelTest, TheRecordedJewelleryAndFaceGoOnTheirSlots) {
    // A piece is recorded as an id and a string. The string names the picture's folder and the id
    // its file, so necklace_b with id 1 gives content/makeup/necklace_b/1.png, yet the picture
    // still goes on the slot called necklace.
    GameData* record = GameData::getInstance();
    record->setHairstr("good3");
    record->setHeadwearId(2);
    record->setHeadwearStr("headwear");
    record->setNecklaceId(1);
    record->setNecklaceStr("necklace_b");
    record->setEarringId(3);
    record->setEarringStr("earings");
    // The face as the makeup station leaves it: the sprite of a render texture.
    drawFrames();
    // The face is 64 by 64, so the 32 by 32 texture expected on the slot make shows that it was
    // scaled by half on the way.
    engine::RenderTexture* face = engine::RenderTexture::create(64, 64);
    ASSERT_NE(face, nullptr);
    face->clear(1, 0.5f, 0.5f, 1);
    record->setMakeUpSprite(face->getSprite());

    // The scene is opened after the record is complete, because a fresh model takes its clothes
    // from the record while the scene is made.
    ASSERT_NO_FATAL_FAILURE(openPhotoScene());
    EXPECT_EQ(lookPlaying(), "good3");
    EXPECT_TRUE(shown("good3_2"));
    EXPECT_NE(pictureOn("headwear").find("content/makeup/headwear/2.png"), std::string::npos);
    EXPECT_NE(pictureOn("necklace").find("content/makeup/necklace_b/1.png"), std::string::npos);
    EXPECT_NE(pictureOn("earings").find("content/makeup/earings/3.png"), std::string::npos);
    for (const char* line : {"替换headwear", "替换necklace", "替换earrings"})
        EXPECT_TRUE(logged(line)) << line;
    engine::Texture2D* shownFace = textureOnSlot(model(), "make");
    ASSERT_NE(shownFace, nullptr);
    EXPECT_EQ(shownFace->getPixelsWide(), 32) << "the face at half its size";
    EXPECT_EQ(shownFace->getPixelsHigh(), 32);
}

TEST_F(PhotoModelTest, AfterTheDressUpSceneTheStoredModelStandsHereExactlyAsDressed) {
    GameData::getInstance()->setModelId(1);
    // This test walks the real road between scenes instead of using openPhotoScene, since the
    // model has to be handed over by the dress-up scene itself.
    runWith(nullptr);
    SceneEnterController::getInstance()->enterDressScene();
    ASSERT_TRUE(stepUntil([] { return runningSceneName() == DressUpScene::kSceneName; }, 8.0f));
    auto* dressUp =
        dynamic_cast<DressUpScene*>(director()->getRunningScene()->getChildren().front());
    ASSERT_NE(dressUp, nullptr);
    SkeletonAnimation* dressed = dressUp->getModel();
    ASSERT_NE(dressed, nullptr);
    // Waits a tenth of a second beyond the guide lock before the clothes are changed.
    wait(DressUpScene::kGuideLockSeconds + 0.1f);
    dressUp->changeClothes("hair", 5);
    dressUp->changeClothes("dress_b", 2);
    // The dress may hang on dress_1 or on dress, so the first slot that has a texture is used. The
    // path is kept as a string to compare by value after two scene changes.
    const std::string dressPicture = textureOnSlot(dressed, "dress_1")
                                         ? textureOnSlot(dressed, "dress_1")->getPath()
                                         : textureOnSlot(dressed, "dress")->getPath();
    tapNode(dressUp->findViewByName(DressUpScene::kNextButton));
    // The tap alone must already have stored the model in the record, before the next scene runs.
    ASSERT_EQ(GameData::getInstance()->getGameSpine(), dressed);
    // The nail salon follows; its next button leads here.
    ASSERT_TRUE(stepUntil([] { return runningSceneName() == "NailPresetScene"; }, 8.0f));
    SceneEnterController::getInstance()->enterPhotoScene();
    ASSERT_TRUE(stepUntil([] { return runningSceneName() == PhotoScene::kSceneName; }, 8.0f));
    // Set by hand because openPhotoScene was not used; model(), shown() and the other helpers read
    // it.
    photo = dynamic_cast<PhotoScene*>(director()->getRunningScene()->getChildren().front());
    ASSERT_NE(photo, nullptr);

    EXPECT_EQ(model(), dressed) << "the same skeleton";
    EXPECT_EQ(model()->getParent(), photo->getContentLayer());
    EXPECT_EQ(model()->getPosition(), CMVisibleRect::getPosition(320, 150, 1, 1));
    // Hair number 5 became the look good5, so its own part shows and the default bad1 part does
    // not. Likewise the dress has replaced the top.
    EXPECT_EQ(lookPlaying(), "good5");
    EXPECT_TRUE(shown("good5_1"));
    EXPECT_FALSE(shown("bad1_1"));
    EXPECT_TRUE(shown("dress"));
    EXPECT_FALSE(shown("top"));
    const std::string nowOnDress = textureOnSlot(model(), "dress_1")
                                       ? textureOnSlot(model(), "dress_1")->getPath()
                                       : textureOnSlot(model(), "dress")->getPath();
    EXPECT_EQ(nowOnDress, dressPicture);
    // A fresh model logs this prefix followed by its look, as in the map test above. Its absence
    // shows that the stored model did not go through dressing here.
    EXPECT_FALSE(logged("Hair------------")) << "a dressed model is not dressed again";
}

}  // namespace
}  // namespace photo_test
