#include "engine/platform/UserDefault.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "support/ScopedTempDir.h"

namespace {

using engine::UserDefault;

class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance().setWritablePath(dir.path());
        UserDefault::resetForTests();
    }
    void TearDown() override {
        engine::setLogSink(nullptr);
        UserDefault::resetForTests();
        engine::FileUtils::getInstance().setWritablePath("");
    }
    static UserDefault& store() { return UserDefault::getInstance(); }
    // What a freshly started process would read.
    static UserDefault& restarted() {
        UserDefault::resetForTests();
        return UserDefault::getInstance();
    }

    testsupport::ScopedTempDir dir;
};

TEST_F(UserDefaultTest, ValuesSurviveARestart) {
    store().setBoolForKey("flag", false);
    store().setIntegerForKey("count", -42);
    store().setFloatForKey("volume", 0.35f);
    store().setDoubleForKey("precise", 0.1);
    store().setStringForKey("name", "Glimmerwick 2");

    UserDefault& again = restarted();
    EXPECT_EQ(again.getFilePath(), dir.path() + UserDefault::kFileName);
    EXPECT_FALSE(again.getBoolForKey("flag", true));
    EXPECT_EQ(again.getIntegerForKey("count", 0), -42);
    EXPECT_FLOAT_EQ(again.getFloatForKey("volume", 1.0f), 0.35f);
    EXPECT_DOUBLE_EQ(again.getDoubleForKey("precise", 0.0), 0.1);
    EXPECT_EQ(again.getStringForKey("name", ""), "Glimmerwick 2");
}

TEST_F(UserDefaultTest, MissingKeysAndOtherTypesReadAsTheDefault) {
    store().setStringForKey("text", "yes");
    store().setFloatForKey("half", 0.5f);
    EXPECT_TRUE(store().getBoolForKey("absent", true));
    EXPECT_EQ(store().getIntegerForKey("absent", 7), 7);
    EXPECT_TRUE(store().getBoolForKey("text", true));
    EXPECT_EQ(store().getIntegerForKey("half", 3), 3);
    EXPECT_EQ(store().getStringForKey("half", "none"), "none");
    // A whole number is a number for a float reader.
    store().setIntegerForKey("whole", 2);
    EXPECT_FLOAT_EQ(store().getFloatForKey("whole", 0.0f), 2.0f);
}

TEST_F(UserDefaultTest, DeletedKeysStayDeletedAfterARestart) {
    store().setBoolForKey("gone", true);
    store().deleteValueForKey("gone");
    EXPECT_FALSE(restarted().hasKey("gone"));
}

TEST_F(UserDefaultTest, AMalformedFileIsLoggedAndReadAsEmpty) {
    dir.write(UserDefault::kFileName, "{\"AllAudio\": tru");
    std::vector<std::string> lines;
    engine::setLogSink([&](const std::string& line) { lines.push_back(line); });

    EXPECT_TRUE(restarted().getBoolForKey("AllAudio", true));
    EXPECT_FALSE(store().hasKey("AllAudio"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("malformed"), std::string::npos);

    // The next change replaces the broken file with a whole one.
    store().setBoolForKey("AllAudio", false);
    EXPECT_FALSE(restarted().getBoolForKey("AllAudio", true));
}

TEST_F(UserDefaultTest, AHalfWrittenTemporaryFileFromACrashIsIgnored) {
    store().setBoolForKey("BgMusic", false);
    store().setFloatForKey("BgVolume", 0.25f);
    // The process died while writing the next version: only the temporary file is partial.
    dir.write(std::string(UserDefault::kFileName) + ".tmp", "{\"BgMusic\": tr");

    UserDefault& again = restarted();
    EXPECT_FALSE(again.getBoolForKey("BgMusic", true));
    EXPECT_FLOAT_EQ(again.getFloatForKey("BgVolume", 1.0f), 0.25f);

    again.setBoolForKey("BgMusic", true);
    EXPECT_TRUE(restarted().getBoolForKey("BgMusic", false));
    EXPECT_FALSE(std::filesystem::exists(dir.path() + UserDefault::kFileName + ".tmp"));
}

TEST_F(UserDefaultTest, AFailedWriteLeavesTheOldFileWholeAndIsRetriedByFlush) {
    store().setIntegerForKey("level", 1);
    const std::string before = dir.read(UserDefault::kFileName);
    // Something in the way of the temporary file makes the write fail before the rename.
    const std::string blocker = dir.path() + UserDefault::kFileName + ".tmp";
    std::filesystem::create_directories(blocker + "/inside");
    engine::setLogSink([](const std::string&) {});

    store().setIntegerForKey("level", 2);
    EXPECT_EQ(store().getIntegerForKey("level", 0), 2);  // still known in memory
    EXPECT_EQ(dir.read(UserDefault::kFileName), before);
    EXPECT_FALSE(store().flush());

    std::filesystem::remove_all(blocker);
    EXPECT_TRUE(store().flush());
    EXPECT_EQ(restarted().getIntegerForKey("level", 0), 2);
}

}  // namespace
