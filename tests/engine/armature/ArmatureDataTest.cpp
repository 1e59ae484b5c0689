/*
 * Checks how armature JSON is read into data objects, how frames are sampled and eased, and how
 * the shared manager tracks which file supplied which name. The first tests pass text straight to
 * readArmatureFile, which returns false with a message when the text breaks a rule, and then
 * inspect or sample the result. The ArmatureFiles tests write real files to the temp directory and
 * go through the manager, a singleton that keeps its state between calls, so their fixture empties
 * it before a test and destroys it afterwards.
 */
#include "engine/armature/ArmatureData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ArmatureTestData.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

using testsupport::LogCapture;

TEST(ArmatureData, ReadsBonesDisplaysAndMovements) {
    ArmatureFileData file;
    std::string error;
    // The reader takes the JSON text itself and, separately, the directory to record, so "dir/"
    // comes back unchanged in hand.directory.
    ASSERT_TRUE(readArmatureFile(armature_test::kHandFile, "dir/", file, error)) << error;
    ASSERT_EQ(file.armatures.size(), 2u);
    const ArmatureData& hand = *file.armatures[0];
    EXPECT_EQ(hand.name, "hand");
    EXPECT_EQ(hand.directory, "dir/");
    ASSERT_EQ(hand.bones.size(), 3u);
    const BoneData* palm = hand.findBone("palm");
    ASSERT_TRUE(palm);
    EXPECT_EQ(palm->parent, "root");
    EXPECT_FLOAT_EQ(palm->scaleX, 2);
    // The blend names in the file become GL constants: "SRC_ALPHA" is 0x0302 and "ONE" is 1.
    EXPECT_EQ(palm->blendSource, 0x0302u);
    EXPECT_EQ(palm->blendDestination, 1u);
    ASSERT_EQ(palm->displays.size(), 2u);
    EXPECT_EQ(palm->displays[1].name, "fist.png");
    const BoneData* finger = hand.findBone("finger");
    // An index of -1 means the bone starts with nothing shown, although it has two displays to
    // switch to.
    EXPECT_EQ(finger->displayIndex, -1);
    EXPECT_EQ(finger->displays[1].type, DisplayData::Type::Armature);
    EXPECT_EQ(hand.findBone("thumb"), nullptr);
    // Bones without a blend keep the premultiplied default.
    EXPECT_EQ(hand.findBone("root")->blendSource, 1u);

    ASSERT_EQ(file.animations.size(), 1u);
    const MovementData* wave = file.animations[0]->findMovement("wave");
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->duration, 60);
    EXPECT_TRUE(wave->loop);
    // "point" has no "loop" key in the file, so a missing key has to read as false.
    EXPECT_FALSE(file.animations[0]->findMovement("point")->loop);
    EXPECT_EQ(file.animations[0]->findMovement("jump"), nullptr);
}

// Breaks one rule per case. Bones must be listed parents first and have distinct names, a blend
// needs both factors, and a bone inside a movement needs its frames.
TEST(ArmatureData, RejectsFilesThatAreNotArmatures) {
    const struct {
        const char* name;
        const char* json;
    } cases[] = {
        {"not json", "{ armatures"},
        {"wrong format", R"({"format": "other", "armatures": []})"},
        {"armatures not a list", R"({"format": "makeover-armature", "armatures": {}})"},
        {"nameless armature", R"({"format": "makeover-armature", "armatures": [{"bones": []}]})"},
        {"parent after child", R"({"format": "makeover-armature", "armatures": [{"name": "a",
            "bones": [{"name": "b", "parent": "c"}, {"name": "c"}]}]})"},
        {"twin bones", R"({"format": "makeover-armature", "armatures": [{"name": "a",
            "bones": [{"name": "b"}, {"name": "b"}]}]})"},
        {"bad blend", R"({"format": "makeover-armature", "armatures": [{"name": "a",
            "bones": [{"name": "b", "blend": ["ONE"]}]}]})"},
        {"unknown display", R"({"format": "makeover-armature", "armatures": [{"name": "a",
            "bones": [{"name": "b", "displays": [{"type": "particle", "name": "x"}]}]}]})"},
        {"frames missing", R"({"format": "makeover-armature", "animations": [{"name": "a",
            "movements": [{"name": "m", "bones": [{"name": "b"}]}]}]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh outputs for each case, so a message left by an earlier case cannot satisfy the
        // error check.
        ArmatureFileData file;
        std::string error;
        EXPECT_FALSE(readArmatureFile(c.json, "", file, error));
        EXPECT_FALSE(error.empty());
    }
}

// Numbers beyond their range are not errors: reading succeeds and the value is moved to the
// nearest limit.
TEST(ArmatureData, OutOfRangeNumbersAreClamped) {
    const char* json = R"({"format": "makeover-armature",
      "armatures": [{"name": "a", "bones": [{"name": "b", "z": 1e30, "displayIndex": -7}]}],
      "animations": [{"name": "a", "movements": [{"name": "m", "duration": -5, "bones": [
          {"name": "b", "frames": [{"frame": -1e30, "opacity": 9000}]}]}]}]})";
    ArmatureFileData file;
    std::string error;
    ASSERT_TRUE(readArmatureFile(json, "", file, error)) << error;
    const BoneData& bone = file.armatures[0]->bones[0];
    // Only a large value is asked for, so the exact upper limit of z can change without breaking
    // the test.
    EXPECT_GT(bone.z, 1000000);
    // -7 becomes -1, the index for showing nothing, so no other negative index reaches the bones.
    EXPECT_EQ(bone.displayIndex, -1);
    const MovementData& movement = file.animations[0]->movements[0];
    EXPECT_EQ(movement.duration, 0);
    // The lower limit of a key's frame is 0, the start of the movement, and opacity stops at 255.
    EXPECT_EQ(movement.bones[0].frames[0].frame, 0);
    EXPECT_EQ(movement.bones[0].frames[0].opacity, 255);
}

// The ease on a key shapes the stretch from that key to the next one. Sampled values are offsets
// from the setup pose: rotation is 30 here, although the palm itself is set up at 90.
TEST(ArmatureData, FramesTweenWithTheEarlierKeysEase) {
    ArmatureFileData file;
    std::string error;
    ASSERT_TRUE(readArmatureFile(armature_test::kHandFile, "", file, error));
    const auto& frames = file.animations[0]->findMovement("wave")->findBone("palm")->frames;
    FramePose pose;
    // Frame 15 is halfway between the keys at 0 and 30, so x goes 0 to 30 and gives 15, rotation 0
    // to 60 gives 30, and opacity 255 to 0 gives 127.5. The first key names no opacity, so 255 is
    // the default.
    ASSERT_TRUE(sampleFrames(frames, 15, pose));
    EXPECT_FLOAT_EQ(pose.x, 15);
    EXPECT_FLOAT_EQ(pose.rotation, 30);
    EXPECT_NEAR(pose.opacity, 127.5f, 1e-3);
    // The display index comes from the key, not tweened.
    EXPECT_EQ(pose.displayIndex, 0);
    ASSERT_TRUE(sampleFrames(frames, 45, pose));
    // "instant" holds until the next key.
    EXPECT_FLOAT_EQ(pose.x, 30);
    EXPECT_EQ(pose.displayIndex, 1);
    // Frames outside the keys take the nearest key: 90 gives the last one at 60, and -5 the first
    // one at 0.
    ASSERT_TRUE(sampleFrames(frames, 90, pose));
    EXPECT_FLOAT_EQ(pose.x, 0);
    ASSERT_TRUE(sampleFrames(frames, -5, pose));
    EXPECT_FLOAT_EQ(pose.x, 0);
    // Without keys there is nothing to sample, which the false result reports.
    EXPECT_FALSE(sampleFrames({}, 0, pose));
}

// Each ease has to meet 0 and 1 at its ends, otherwise a bone would jump when it passes a key.
TEST(ArmatureData, EasesStartAndEndOnTheKeys) {
    for (const char* name :
         {"linear", "sineIn", "sineOut", "sineInOut", "quadIn", "quadOut", "quadInOut", "backIn",
          "backOut", "backInOut", "elasticOut", "bounceOut"}) {
        SCOPED_TRACE(name);
        const EaseKind ease = frameEaseFromName(name);
        EXPECT_NEAR(applyEase(ease, 0), 0, 1e-5);
        EXPECT_NEAR(applyEase(ease, 1), 1, 1e-5);
    }
    // An unknown ease name falls back to linear instead of failing.
    EXPECT_EQ(frameEaseFromName("wobble"), EaseKind::Linear);
    EXPECT_LT(applyEase(EaseKind::QuadIn, 0.5f), 0.5f);
    EXPECT_GT(applyEase(EaseKind::QuadOut, 0.5f), 0.5f);
    // The back eases swing below 0 before moving forward, so callers cannot assume a result within
    // 0 to 1.
    EXPECT_LT(applyEase(EaseKind::BackIn, 0.2f), 0.0f);
}

// Gives each test an empty manager. The instance is shared by the whole process, so data left by
// one test would otherwise be visible in the next.
class ArmatureFiles : public ::testing::Test {
protected:
    void SetUp() override { ArmatureDataManager::getInstance()->removeAll(); }
    void TearDown() override { ArmatureDataManager::destroyInstance(); }
    ArmatureDataManager& manager() { return *ArmatureDataManager::getInstance(); }
};

TEST_F(ArmatureFiles, AddReadsOnceAndRemoveDropsTheFilesData) {
    const std::string path = armature_test::writeTemp("hand.ExportJson", armature_test::kHandFile);
    manager().addArmatureFileInfo(path);
    auto hand = manager().getArmatureData("hand");
    ASSERT_TRUE(hand);
    EXPECT_EQ(hand->directory, armature_test::tempDir().string() + "/");
    EXPECT_TRUE(manager().getArmatureData("ring"));
    EXPECT_TRUE(manager().getAnimationData("hand"));
    EXPECT_TRUE(manager().isFileRead(path));

    // Read once: a changed file is not read again while it is known.
    armature_test::writeTemp("hand.ExportJson",
                             R"({"format": "makeover-armature", "armatures": [{"name": "hand"}]})");
    manager().addArmatureFileInfo(path);
    // Comparing the pointers proves that nothing was read again, because a second read would have
    // made a new object.
    EXPECT_EQ(manager().getArmatureData("hand"), hand);

    // Forgotten: read afresh, replacing the data; the old data lives on with its holders.
    manager().forgetArmatureFile(path);
    manager().addArmatureFileInfo(path);
    auto fresh = manager().getArmatureData("hand");
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, hand);
    EXPECT_TRUE(fresh->bones.empty());
    // The old object still has its three bones, because the test's own pointer keeps it alive
    // after the manager has replaced it.
    EXPECT_EQ(hand->bones.size(), 3u);

    manager().removeArmatureFileInfo(path);
    EXPECT_EQ(manager().getArmatureData("hand"), nullptr);
    EXPECT_EQ(manager().getAnimationData("hand"), nullptr);
    EXPECT_FALSE(manager().isFileRead(path));
}

// Both files define "ring" and the later one takes the name over. Removing the first file may then
// drop only "hand", which it still owns.
TEST_F(ArmatureFiles, RemovingAFileKeepsNamesAnotherFileOwnsNow) {
    const std::string first = armature_test::writeTemp("a.ExportJson", armature_test::kHandFile);
    const std::string second = armature_test::writeTemp(
        "b.ExportJson",
        R"({"format": "makeover-armature", "armatures": [{"name": "ring", "bones": []}]})");
    manager().addArmatureFileInfo(first);
    manager().addArmatureFileInfo(second);
    manager().removeArmatureFileInfo(first);
    EXPECT_EQ(manager().getArmatureData("hand"), nullptr);
    ASSERT_TRUE(manager().getArmatureData("ring"));
    // Empty bones show that this is the second file's ring, as the first file's ring has the bone
    // "band".
    EXPECT_TRUE(manager().getArmatureData("ring")->bones.empty());
}

TEST_F(ArmatureFiles, BadFilesAreLoggedAndAddNothing) {
    LogCapture log;
    manager().addArmatureFileInfo("/no/such/hand.ExportJson");
    const std::string bad = armature_test::writeTemp("bad.ExportJson", "{ not json");
    manager().addArmatureFileInfo(bad);
    // The count must stop the test on failure, because the next lines index into the list.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_THAT(log.lines[0], ::testing::HasSubstr("/no/such/hand.ExportJson"));
    EXPECT_THAT(log.lines[1], ::testing::HasSubstr(bad));
    EXPECT_FALSE(manager().isFileRead(bad));
    EXPECT_EQ(manager().getArmatureData("hand"), nullptr);
}

}  // namespace
