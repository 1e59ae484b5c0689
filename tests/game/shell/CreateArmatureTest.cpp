// Armature creation: the file is read afresh every time and its shared data let go after.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"
#include "myutils/UtilSet.h"
#include "support/GLTestContext.h"

namespace {

namespace fs = std::filesystem;

// An armature file with one armature of one bone and nothing to show.
std::string armatureFile(const std::string& armatureName) {
    // Builds the JSON text around the name, which is inserted as it is and so must not contain
    // quotes or backslashes. With no displays, the bone's displayIndex is -1.
    return R"({"format": "makeover-armature", "version": 1, "armatures": [{"name": ")" +
           armatureName +
           R"(", "bones": [{"name": "root", "parent": "", "displayIndex": -1,
           "displays": []}]}], "animations": []})";
}

class CreateArmatureTest : public ::testing::Test {
protected:
    void SetUp() override {
        GL_TEST_REQUIRE();
        engine::FileUtils::getInstance().setSearchPaths({"content/"});
        // The process id keeps test processes running at the same time out of each other's folder.
        _folder = fs::temp_directory_path() / ("shell-armature-" + std::to_string(getpid()));
        fs::create_directories(_folder);
    }
    void TearDown() override {
        // Releases what the test left in the autorelease pool, so that it does not reach the next
        // test.
        engine::AutoreleasePool::current().clear();
        engine::FileUtils::getInstance().setSearchPaths({});
        fs::remove_all(_folder);
    }
    // Writes the text and returns the full path. An existing file is overwritten, and the
    // temporary stream closes at the end of its statement, so the text can be read on return.
    std::string write(const std::string& name, const std::string& text) {
        const fs::path path = _folder / name;
        std::ofstream(path) << text;
        return path.string();
    }
    static engine::ArmatureDataManager* armatures() {
        return engine::ArmatureDataManager::getInstance();
    }

    fs::path _folder;
};

TEST_F(CreateArmatureTest, MakesTheArmatureAndLetsTheFileDataGo) {
    const std::string file = "test/hand/hand.ExportJson";
    // The RefPtr keeps the armature alive by itself; the checks below show that the shared data is
    // already gone, both by armature name and by file.
    engine::RefPtr<engine::Armature> hand(UtilSet::getInstance()->createArmature(file, "hand"));
    ASSERT_TRUE(hand);
    EXPECT_EQ(armatures()->getArmatureData("hand"), nullptr);
    EXPECT_FALSE(armatures()->isFileRead(file));
    // A second one reads the file again.
    engine::RefPtr<engine::Armature> again(UtilSet::getInstance()->createArmature(file, "hand"));
    EXPECT_TRUE(again);
    EXPECT_NE(again.get(), hand.get());
}

TEST_F(CreateArmatureTest, ReadsAFileThatChangedSinceItWasFirstRead) {
    const std::string file = write("changing.ExportJson", armatureFile("before"));
    // Read by hand first, so the manager holds the old content when the file changes under the
    // same path.
    armatures()->addArmatureFileInfo(file);
    ASSERT_NE(armatures()->getArmatureData("before"), nullptr);
    write("changing.ExportJson", armatureFile("after"));

    // The name "after" exists solely in the new text, so success means the file was read again.
    // Neither name may remain registered afterwards.
    engine::RefPtr<engine::Armature> armature(
        UtilSet::getInstance()->createArmature(file, "after"));
    EXPECT_TRUE(armature);
    EXPECT_EQ(armatures()->getArmatureData("before"), nullptr);
    EXPECT_EQ(armatures()->getArmatureData("after"), nullptr);
}

TEST_F(CreateArmatureTest, UnknownNameOrMissingFileGivesNull) {
    // Two different failures with the same result: a file that loads but has no armature called
    // foot, and a file that does not exist.
    EXPECT_EQ(UtilSet::getInstance()->createArmature("test/hand/hand.ExportJson", "foot"), nullptr);
    EXPECT_EQ(UtilSet::getInstance()->createArmature("test/none.ExportJson", "hand"), nullptr);
}

}  // namespace
