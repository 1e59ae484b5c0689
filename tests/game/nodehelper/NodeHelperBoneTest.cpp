// Bone tap areas, bone pictures and bone blending on an armature of the UI editor.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "NodeHelperFixture.h"
#include "Scene/nailpreset/core/NodeHelper.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/Bone.h"
#include "engine/core/Layer.h"
#include "engine/math/BlendFunc.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "support/GLTestContext.h"

namespace nodehelper_test {
namespace {

// "hand": a nail bone with a setup scale and two pictures, a bone showing another armature,
// a bone with no display at all; "slide" moves the nail 100 points to the right.
const char* kHandFile = R"({
  "format": "makeover-armature", "version": 1,
  "armatures": [
    { "name": "nh_hand", "bones": [
        { "name": "root", "parent": "" },
        { "name": "f_nail_1", "parent": "root", "x": 100, "y": 200, "scaleX": 1.5, "scaleY": 0.5,
          "blend": ["SRC_ALPHA", "ONE"], "displayIndex": 0,
          "displays": [ { "type": "sprite", "name": "nail.png" }, { "type": "sprite", "name": "chip.png" } ] },
        { "name": "ring", "parent": "root", "x": -50, "y": 0, "blend": ["SRC_ALPHA", "ONE_MINUS_SRC_ALPHA"],
          "displays": [ { "type": "armature", "name": "nh_gem" } ] },
        { "name": "bare", "parent": "root", "displayIndex": -1 } ] },
    { "name": "nh_gem", "bones": [ { "name": "stone", "displays": [ { "type": "sprite", "name": "chip.png" } ] } ] } ],
  "animations": [
    { "name": "nh_hand", "movements": [
        { "name": "slide", "duration": 30, "bones": [
            { "name": "f_nail_1", "frames": [ { "frame": 0, "x": 0 }, { "frame": 30, "x": 100 } ] } ] } ] } ]
})";

// Fills a w by h picture with one opaque colour, four bytes per pixel, and saves it as a file. The
// tests give their pictures different sizes, so a content size read back from a skin tells which
// picture it shows.
void writePicture(const std::filesystem::path& path, int w, int h, unsigned char r, unsigned char g,
                  unsigned char b) {
    std::vector<unsigned char> bytes;
    for (int i = 0; i < w * h; ++i)
        bytes.insert(bytes.end(), {r, g, b, 255});
    engine::Image image;
    image.initWithRawData(bytes.data(), bytes.size(), w, h, engine::PixelFormat::RGBA8888);
    ASSERT_TRUE(image.saveToFile(path.string()));
}

// Each test gets its own armature built from real files on disk, placed in the scene with an empty
// layer above it for the tap areas. The pictures become textures, so the fixture needs a renderer
// and skips the test when there is none.
class NodeHelperBones : public NodeHelperTest {
protected:
    void SetUp() override {
        NodeHelperTest::SetUp();
        // The skip leaves SetUp here, yet googletest still calls TearDown. By then file and folder
        // are still empty, which is why TearDown checks both before using them.
        if (!testsupport::GLTestContext::renderer()) GTEST_SKIP() << "no headless GL context";
        // The process id in the name keeps test processes running at the same time out of each
        // other's folder.
        folder = std::filesystem::temp_directory_path() /
                 ("nodehelper-bones-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        writePicture(folder / "nail.png", 20, 40, 255, 0, 0);
        writePicture(folder / "chip.png", 6, 6, 0, 255, 0);
        writePicture(folder / "blue.png", 10, 12, 0, 0, 255);
        file = (folder / "nh_hand.ExportJson").string();
        // The stream is a temporary that closes at the end of this statement, so the whole text is
        // on disk before the next line has it loaded.
        std::ofstream(file) << kHandFile;
        engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(file);
        hand = engine::Armature::create("nh_hand");
        ASSERT_NE(hand, nullptr);
        // Position and scale together fix the numbers the tap tests use: the nail bone at (100,
        // 200) lands at (200 + 2 * 100, 300 + 2 * 200) = (400, 700).
        hand->setPosition(200, 300);
        hand->setScale(2);
        scene->addChild(hand);
        ui = engine::Layer::create();
        scene->addChild(ui, 10);
    }
    void TearDown() override {
        // The data manager is a singleton that outlives the test, so the armature's data is taken
        // out of it here under the same path it was added with.
        if (!file.empty()) engine::ArmatureDataManager::getInstance()->removeArmatureFileInfo(file);
        std::error_code ignored;
        // The overload with an error code reports a failed removal through that argument instead
        // of throwing, so cleaning up cannot end the test with an exception.
        if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
        NodeHelperTest::TearDown();
    }

    // Null when the bone shows another armature or nothing, because the cast fails. The bone
    // itself must exist, since the result of getBone is used unchecked.
    engine::Sprite* skinOf(const std::string& bone) const {
        return dynamic_cast<engine::Sprite*>(hand->getBone(bone)->getDisplayRenderNode());
    }
    std::string picture(const std::string& name) const { return (folder / name).string(); }

    std::filesystem::path folder;
    std::string file;
    engine::Armature* hand = nullptr;
    engine::Layer* ui = nullptr;
};

// A tap inside the area reports phase 0 and then phase 2, so the four taps below must leave
// exactly two such pairs: the first two hit and the last two miss.
TEST_F(NodeHelperBones, ATapAreaCoversTheBonesDisplayWithTheBonesSetupScale) {
    std::vector<int> phases;
    NodeHelper::getInstance()->addBoneEvent(
        ui, hand, "f_nail_1", [&phases](NodeHelper::_EventParams p) { phases.push_back(p.phase); });
    engine::Node* area = ui->getChildByName("f_nail_1");
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(area->getContentSize(), engine::Size(20, 40));
    // The armature's own scale 2 is not in it: only the bone's setup scale.
    EXPECT_FLOAT_EQ(area->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(area->getScaleY(), 0.5f);
    // The nail picture's centre: the armature at (200, 300) scaled 2, the bone at (100, 200).
    EXPECT_NEAR(area->getPosition().x, 400, 0.01);
    EXPECT_NEAR(area->getPosition().y, 700, 0.01);

    // 30 x 20 points around (400, 700).
    tap({400, 700});
    // The area reaches 20 * 1.5 / 2 = 15 points sideways and 40 * 0.5 / 2 = 10 points up and down.
    // Offsets of 14 and 9 are inside; 17 and 12 are outside. With the armature's scale of 2
    // included, the reach would be 30 and 20 and those two would hit as well.
    tap({414, 709});
    tap({417, 700});
    tap({400, 712});
    EXPECT_EQ(phases, (std::vector<int>{0, 2, 0, 2}));
}

// The area is a node on the UI layer, placed once from the bone's pose. It does not follow the
// animation: after the slide the old spot still answers and the nail's new spot does not.
TEST_F(NodeHelperBones, ATapAreaKeepsThePoseOfTheMomentItWasMade) {
    int taps = 0;
    NodeHelper::getInstance()->addBoneEvent(
        ui, hand, "f_nail_1", [&taps](NodeHelper::_EventParams p) { taps += p.isTouchBegan(); });
    hand->getAnimation()->play("slide");
    time.stepSeconds(1);
    // (10, 20) is the middle of the 20 x 40 nail picture. The slide's 100 points count double
    // under the armature's scale, so the nail heads from x = 400 towards 600, well clear of the
    // area's right edge at 415.
    const engine::Vec2 nailNow =
        hand->getBone("f_nail_1")->getDisplayRenderNode()->convertToWorldSpace({10, 20});
    ASSERT_GT(nailNow.x, 550) << "the movement has moved the nail";
    EXPECT_NEAR(ui->getChildByName("f_nail_1")->getPosition().x, 400, 0.01);
    tap(nailNow);
    EXPECT_EQ(taps, 0);
    tap({400, 700});
    EXPECT_EQ(taps, 1);
}

// The area swallows the touch even with a null callback. The second tap, away from the area, shows
// that the counter behind does receive touches, so the zero before it means something.
TEST_F(NodeHelperBones, ATapAreaSwallowsItsTouches) {
    addTouchCounterBehind();
    NodeHelper::getInstance()->addBoneEvent(ui, hand, "f_nail_1", nullptr);
    tap({400, 700});
    EXPECT_EQ(touchesBehind(), 0);
    tap({100, 100});
    EXPECT_EQ(touchesBehind(), 1);
}

// The final child count covers the three calls together: unknown bone, null armature and a bone
// with display index -1 all leave the layer empty.
TEST_F(NodeHelperBones, AMissingBoneIsReportedAndAddsNothing) {
    NodeHelper::getInstance()->addBoneEvent(ui, hand, "f_nail_9", nullptr);
    EXPECT_EQ(countLog("The Bone is nullptr"), 1);
    NodeHelper::getInstance()->addBoneEvent(ui, nullptr, "f_nail_1", nullptr);
    EXPECT_EQ(countLog("The Armature is nullptr"), 1);
    // A bone that shows nothing has nothing to cover.
    NodeHelper::getInstance()->addBoneEvent(ui, hand, "bare", nullptr);
    EXPECT_EQ(ui->getChildrenCount(), 0u);
}

TEST_F(NodeHelperBones, APictureReplacesTheSkinsFrameOnDisplayZero) {
    // Starting from display 1 makes the index check below meaningful: the change has to bring the
    // bone back to display 0. The count staying at 2 shows that the picture took over an existing
    // display and was not added as a third.
    hand->getBone("f_nail_1")->changeDisplayWithIndex(1, true);
    NodeHelper::getInstance()->changeBoneSkin(hand, "f_nail_1", picture("blue.png"));
    engine::Bone* nail = hand->getBone("f_nail_1");
    EXPECT_EQ(nail->getDisplayIndex(), 0);
    EXPECT_EQ(nail->getDisplayCount(), 2);
    engine::Sprite* skin = skinOf("f_nail_1");
    ASSERT_NE(skin, nullptr);
    engine::Sprite* blue = engine::Sprite::create(picture("blue.png"));
    EXPECT_EQ(skin->getTexture(), blue->getTexture());
    EXPECT_EQ(skin->getTextureRect(), engine::Rect(0, 0, 10, 12));
    EXPECT_EQ(skin->getContentSize(), engine::Size(10, 12));
}

TEST_F(NodeHelperBones, ASpritesFrameIsTakenByTheSkin) {
    // The sprite shows just a 4 x 5 part of the 10 x 12 picture, so the rectangle check tells
    // taking over the sprite's frame from taking its whole texture.
    engine::Sprite* chip = engine::Sprite::create(picture("blue.png"), engine::Rect(2, 3, 4, 5));
    ASSERT_NE(chip, nullptr);
    engine::Sprite* skinBefore = skinOf("f_nail_1");
    NodeHelper::getInstance()->changeBoneSkin(hand, "f_nail_1", chip);
    EXPECT_EQ(skinOf("f_nail_1"), skinBefore) << "the skin stays, only its frame changes";
    EXPECT_EQ(skinBefore->getTexture(), chip->getTexture());
    EXPECT_EQ(skinBefore->getTextureRect(), engine::Rect(2, 3, 4, 5));
}

// A failed load must not leave the nail blank or resized: the same sprite, the same texture and
// the 20 x 40 size are all still there afterwards.
TEST_F(NodeHelperBones, APictureThatDoesNotLoadLeavesTheSkinAsItWas) {
    engine::Sprite* skin = skinOf("f_nail_1");
    engine::Texture2D* before = skin->getTexture();
    NodeHelper::getInstance()->changeBoneSkin(hand, "f_nail_1", picture("missing.png"));
    EXPECT_EQ(skinOf("f_nail_1"), skin);
    EXPECT_EQ(skin->getTexture(), before);
    EXPECT_EQ(skin->getContentSize(), engine::Size(20, 40));
}

// The ring shows a nested armature, so there is no sprite whose frame could be changed. Here the
// given sprite itself becomes the display, hence the pointer comparison with blue, unlike the
// nail, which keeps its own skin.
TEST_F(NodeHelperBones, ABoneShowingAnotherArmatureGetsTheSpriteAsDisplayZero) {
    engine::Bone* ring = hand->getBone("ring");
    ASSERT_NE(dynamic_cast<engine::Armature*>(ring->getDisplayRenderNode()), nullptr);
    engine::Sprite* blue = engine::Sprite::create(picture("blue.png"));
    NodeHelper::getInstance()->changeBoneSkin(hand, "ring", blue);
    EXPECT_EQ(ring->getDisplayIndex(), 0);
    EXPECT_EQ(ring->getDisplayRenderNode(), blue);

    // Without a picture such a bone is left alone.
    engine::Bone* bare = hand->getBone("bare");
    NodeHelper::getInstance()->changeBoneSkin(hand, "bare", picture("missing.png"));
    EXPECT_EQ(bare->getDisplayRenderNode(), nullptr);
}

TEST_F(NodeHelperBones, ANullArmatureOrAnUnknownBoneChangesNothing) {
    engine::Sprite* blue = engine::Sprite::create(picture("blue.png"));
    NodeHelper::getInstance()->changeBoneSkin(nullptr, "f_nail_1", blue);
    EXPECT_EQ(countLog("The Armature is nullptr"), 1);
    NodeHelper::getInstance()->changeBoneSkin(hand, "no_such_bone", blue);
    EXPECT_EQ(skinOf("f_nail_1")->getContentSize(), engine::Size(20, 40));
    // A sprite handed over with an unknown bone is not attached anywhere, so it still has no
    // parent.
    EXPECT_EQ(blue->getParent(), nullptr);
}

TEST_F(NodeHelperBones, EveryBoneBlendsPremultiplied) {
    // The nail is set up with SRC_ALPHA and ONE, so the later checks cannot pass merely because
    // the bone blended premultiplied from the start.
    ASSERT_NE(hand->getBone("f_nail_1")->getBlendFunc(), engine::BlendFunc::ALPHA_PREMULTIPLIED);
    NodeHelper::getInstance()->setBonesBlendFuncAlpha(hand);
    // The loop also reaches root and bare, which show nothing, so having no display does not
    // exempt a bone. The trace adds the bone's name to a failure message.
    for (const auto& entry : hand->getBoneDic()) {
        SCOPED_TRACE(entry.first);
        EXPECT_EQ(entry.second->getBlendFunc(), engine::BlendFunc::ALPHA_PREMULTIPLIED);
    }
    // The blend has to reach the displayed sprite as well as the bone's own setting.
    EXPECT_EQ(skinOf("f_nail_1")->getBlendFunc(), engine::BlendFunc::ALPHA_PREMULTIPLIED);
    NodeHelper::getInstance()->setBonesBlendFuncAlpha(nullptr);
    EXPECT_EQ(countLog("The Armature is nullptr"), 1);
}

}  // namespace
}  // namespace nodehelper_test
