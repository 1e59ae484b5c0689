/*
 * Checks that UserDefault keeps settings across restarts and survives damaged files, failed writes
 * and a missing home folder. Tests change values through store(), then call restarted(), which
 * drops the instance so the next one loads from disk. The fixtures redirect the writable folder
 * first, because the settings file lives there. An fsync() defined in this program records what is
 * synced, so the order of steps in a write can be checked.
 */
#include "engine/platform/UserDefault.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "support/ScopedTempDir.h"

// Every fsync of this test program passes through here, so a test can see which files and
// folders were synced (the real call still runs).
namespace {
// A function-local static is built on first use, so fsync() can record a path even before this
// file's globals would have been set up.
std::vector<std::string>& syncedPaths() {
    static std::vector<std::string> paths;
    return paths;
}
}  // namespace

// A definition in the program itself is found before the C library's, and C linkage gives it the
// same symbol name.
extern "C" int fsync(int fd) {
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[4096];
    // Gives the path the descriptor has at this moment, so a file synced before its rename is
    // recorded under its temporary name. readlink() adds no terminator, hence the explicit length
    // below.
    const ssize_t n = ::readlink(link, target, sizeof target - 1);
    if (n > 0) syncedPaths().push_back(std::string(target, static_cast<size_t>(n)));
    using Fsync = int (*)(int);
    // RTLD_NEXT skips this definition and finds the next one; a plain lookup by name could return
    // this function and recurse without end.
    static const Fsync real = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
    return real ? real(fd) : 0;
}

namespace {

using engine::UserDefault;

class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance().setWritablePath(dir.path());
        // Reset comes after the folder is set, so the next instance loads from this test's folder
        // and not from one used earlier.
        UserDefault::resetForTests();
    }
    void TearDown() override {
        // Sinks installed by tests capture their locals or the fixture, so none may stay in place
        // after the test.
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

// Each default passed when reading differs from the value stored, so a lost key cannot pass
// unnoticed. No flush() is called, so the setters alone have to be enough.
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
    // A fraction is not cut down to an integer: 0.5 would give 0, but the default 3 comes back.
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
    // One load logs one line, although two reads follow it.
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
    // The leftover is gone because the new write used the same temporary name and then renamed it
    // over the settings file.
    EXPECT_FALSE(std::filesystem::exists(dir.path() + UserDefault::kFileName + ".tmp"));
}

TEST_F(UserDefaultTest, AFailedWriteLeavesTheOldFileWholeAndIsRetriedByFlush) {
    store().setIntegerForKey("level", 1);
    const std::string before = dir.read(UserDefault::kFileName);
    // Something in the way of the temporary file makes the write fail before the rename.
    const std::string blocker = dir.path() + UserDefault::kFileName + ".tmp";
    // A folder at the temporary path cannot be opened for writing, and the entry inside it means
    // it cannot be removed as an empty folder either.
    std::filesystem::create_directories(blocker + "/inside");
    engine::setLogSink([](const std::string&) {});

    store().setIntegerForKey("level", 2);
    EXPECT_EQ(store().getIntegerForKey("level", 0), 2);  // still known in memory
    EXPECT_EQ(dir.read(UserDefault::kFileName), before);
    // The unsaved change stays pending: flush() tries again and reports failure while the path is
    // blocked, then succeeds once it is free.
    EXPECT_FALSE(store().flush());

    std::filesystem::remove_all(blocker);
    EXPECT_TRUE(store().flush());
    EXPECT_EQ(restarted().getIntegerForKey("level", 0), 2);
}

// The settings file a test leaves for the next start, and what the store logged on the way.
class UnreadableSettingsTest : public UserDefaultTest {
protected:
    void SetUp() override {
        // The base goes first to set the folder and reset the store. Its TearDown removes the sink
        // while lines, a member, still exists.
        UserDefaultTest::SetUp();
        engine::setLogSink([this](const std::string& line) { lines.push_back(line); });
    }
    bool loggedWith(const std::string& a, const std::string& b = "") const {
        for (const std::string& line : lines) {
            // Both texts must be in the same line. The default "" is found in any string, so
            // leaving out b checks a alone.
            if (line.find(a) != std::string::npos && line.find(b) != std::string::npos) return true;
        }
        return false;
    }
    // The names beside the settings file that hold a moved-aside file.
    std::vector<std::string> movedAside() const {
        std::vector<std::string> names;
        // Matches the settings name followed by, for example, ".unreadable-12345678-123456", with
        // or without a further "-2". The whole name has to match, so the settings file and its
        // .tmp are not counted.
        const std::regex pattern(std::string(UserDefault::kFileName) +
                                 R"(\.unreadable-\d{8}-\d{6}(-\d+)?)");
        // Entries are not filtered by kind, so a folder that was moved aside counts too.
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            const std::string name = entry.path().filename().string();
            if (std::regex_match(name, pattern)) names.push_back(name);
        }
        return names;
    }
    std::string settingsPath() const { return dir.path() + UserDefault::kFileName; }

    std::vector<std::string> lines;
};

TEST_F(UnreadableSettingsTest, AMalformedFileIsMovedAsideBeforeTheFirstChangeIsWritten) {
    // The closing brace is missing, so although each value looks complete the file as a whole is
    // rejected, and AllAudio reads as the default true.
    const std::string broken = "{\"AllAudio\": false, \"BgVolume\": 0.4, \"Level\": 1";
    dir.write(UserDefault::kFileName, broken);
    EXPECT_TRUE(restarted().getBoolForKey("AllAudio", true));
    // Reading alone moves nothing.
    EXPECT_TRUE(movedAside().empty());
    EXPECT_EQ(dir.read(UserDefault::kFileName), broken);

    // The first change triggers the move, which keeps the broken text byte for byte under the new
    // name before the settings path is written again.
    store().setBoolForKey("BgMusic", false);
    const std::vector<std::string> kept = movedAside();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(dir.read(kept[0]), broken);
    EXPECT_TRUE(loggedWith("moved the unreadable", kept[0]));
    EXPECT_FALSE(restarted().getBoolForKey("BgMusic", true));

    // Only the first write moves the file; the next ones write over the store's own file.
    store().setBoolForKey("EffectMusic", false);
    EXPECT_EQ(movedAside().size(), 1u);
}

TEST_F(UnreadableSettingsTest, AFileThatIsNotAnObjectIsKeptToo) {
    // This is valid JSON, but an array has no keys to read, so it is treated like a malformed
    // file.
    dir.write(UserDefault::kFileName, "[1, 2, 3]");
    store().setIntegerForKey("level", 3);
    ASSERT_EQ(movedAside().size(), 1u);
    EXPECT_EQ(dir.read(movedAside()[0]), "[1, 2, 3]");
}

TEST_F(UnreadableSettingsTest, AFileThatCannotBeReadIsMovedAsideWhole) {
    // A folder in the file's place cannot be read (whoever runs the test).
    std::filesystem::create_directories(settingsPath());
    dir.write(std::string(UserDefault::kFileName) + "/note", "mine");
    EXPECT_EQ(restarted().getIntegerForKey("level", 7), 7);
    EXPECT_TRUE(loggedWith("cannot be read"));

    store().setIntegerForKey("level", 2);
    ASSERT_EQ(movedAside().size(), 1u);
    // The note can be read under the new name, so the folder was moved with its contents and not
    // emptied or deleted.
    EXPECT_EQ(dir.read(movedAside()[0] + "/note"), "mine");
    EXPECT_EQ(restarted().getIntegerForKey("level", 0), 2);
}

TEST_F(UnreadableSettingsTest, AnEmptyFileIsLogged) {
    dir.write(UserDefault::kFileName, "");
    EXPECT_TRUE(restarted().getBoolForKey("AllAudio", true));
    EXPECT_TRUE(loggedWith("is empty"));
    store().setBoolForKey("AllAudio", false);
    EXPECT_FALSE(restarted().getBoolForKey("AllAudio", true));
}

TEST_F(UnreadableSettingsTest, AWellFormedFileIsNeverMovedAside) {
    store().setBoolForKey("AllAudio", false);
    // Writes over a good file that an earlier instance left, which must cause neither a move nor a
    // log line.
    restarted().setBoolForKey("BgMusic", false);
    EXPECT_TRUE(movedAside().empty());
    EXPECT_TRUE(lines.empty());
}

TEST_F(UserDefaultTest, TheTemporaryFileIsNeverWrittenThroughALink) {
    const std::string victim = dir.write("elsewhere/victim.txt", "untouched");
    store().setIntegerForKey("level", 1);
    const std::string temporary = dir.path() + UserDefault::kFileName + ".tmp";
    // Puts a link where the next write creates its temporary file. Opening it as it stands would
    // overwrite the victim, and renaming it would turn the settings file into a link; the checks
    // below cover both.
    std::filesystem::create_symlink(victim, temporary);

    store().setIntegerForKey("level", 2);
    EXPECT_EQ(dir.read("elsewhere/victim.txt"), "untouched");
    EXPECT_FALSE(std::filesystem::is_symlink(dir.path() + UserDefault::kFileName));
    EXPECT_EQ(restarted().getIntegerForKey("level", 0), 2);
}

TEST_F(UserDefaultTest, TheFolderIsSyncedAfterTheFileIsRenamedIntoPlace) {
    // The list is shared by the whole program, so syncs from earlier tests have to be dropped
    // first.
    syncedPaths().clear();
    store().setBoolForKey("AllAudio", false);
    // The recorded paths come from /proc with links resolved, so the expected ones must be
    // canonical to compare equal.
    const std::string folder = std::filesystem::canonical(dir.path()).string();
    const std::string file = folder + "/" + UserDefault::kFileName + ".tmp";
    // Gives the position of the first sync of a path, or an empty optional if it was never synced.
    // The two ASSERTs below must pass before the positions are dereferenced.
    const auto at = [&](const std::string& path) {
        for (size_t i = 0; i < syncedPaths().size(); ++i) {
            if (syncedPaths()[i] == path) return std::optional<size_t>(i);
        }
        return std::optional<size_t>();
    };
    ASSERT_TRUE(at(file).has_value());
    ASSERT_TRUE(at(folder).has_value());
    // The content has to reach the disk before the folder entry that points to it; in the other
    // order a crash could leave the settings name on an incomplete file.
    EXPECT_LT(*at(file), *at(folder));
}

// Without a home folder the last resort is a folder of this user's own under the temporary
// folder: nobody else may enter it.
class LastResortFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : kVariables) {
            const char* value = std::getenv(name);
            // Copies the value before it is unset. An empty optional marks a variable that was not
            // set, so TearDown unsets it again rather than leaving it empty.
            saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(name);
        }
        ::setenv("TMPDIR", temporary.path().c_str(), 1);
        engine::FileUtils::getInstance().setWritablePath("");
    }
    void TearDown() override {
        // saved was filled in the order of kVariables, so the same index pairs a name with its old
        // value.
        for (size_t i = 0; i < std::size(kVariables); ++i) {
            if (saved[i]) {
                ::setenv(kVariables[i], saved[i]->c_str(), 1);
            } else {
                ::unsetenv(kVariables[i]);
            }
        }
        // Must follow the restored variables, because the default path is derived from them.
        engine::FileUtils::getInstance().setWritablePath("");
        engine::setLogSink(nullptr);
    }
    static mode_t modeOf(const std::string& path) {
        // Zeroed first, so if lstat() fails the mode reads as 0 and the comparison with 0700
        // fails.
        struct stat info {};
        ::lstat(path.c_str(), &info);
        // Drops the file type bits and keeps the permissions.
        return info.st_mode & 0777;
    }

    static constexpr const char* kVariables[] = {"MAKEOVER_WRITABLE_ROOT", "XDG_DATA_HOME", "HOME",
                                                 "TMPDIR"};
    std::vector<std::optional<std::string>> saved;
    testsupport::ScopedTempDir temporary;
};

TEST_F(LastResortFolderTest, IsPrivateToTheUser) {
    const std::string path = engine::FileUtils::getInstance().getWritablePath();
    // For user id 1000 the folder is named makeover-1000, so users sharing one temporary folder
    // get different names.
    EXPECT_EQ(path, temporary.path() + "makeover-" + std::to_string(::getuid()) + "/");
    EXPECT_EQ(modeOf(path), 0700u);
}

TEST_F(LastResortFolderTest, AnOpenFolderOfTheSameNameIsMadePrivate) {
    const std::string folder = temporary.path() + "makeover-" + std::to_string(::getuid());
    // The umask limits the mode given to a new folder, so the chmod below is what makes it open to
    // everyone. The existing folder is then kept and its mode tightened.
    std::filesystem::create_directories(folder);
    ::chmod(folder.c_str(), 0777);
    EXPECT_EQ(engine::FileUtils::getInstance().getWritablePath(), folder + "/");
    EXPECT_EQ(modeOf(folder), 0700u);
}

TEST_F(LastResortFolderTest, ALinkInItsPlaceIsNotFollowed) {
    const std::string folder = temporary.path() + "makeover-" + std::to_string(::getuid());
    const std::string elsewhere = temporary.path() + "someone-elses";
    std::filesystem::create_directories(elsewhere);
    // The link leads to a real folder, so a plain existence check would accept it.
    std::filesystem::create_symlink(elsewhere, folder);
    engine::setLogSink([](const std::string&) {});

    const std::string path = engine::FileUtils::getInstance().getWritablePath();
    // A different folder is chosen, still under the temporary folder with the same name prefix and
    // just as private.
    EXPECT_NE(path, folder + "/");
    EXPECT_EQ(path.rfind(temporary.path() + "makeover-", 0), 0u) << path;
    EXPECT_EQ(modeOf(path), 0700u);
}

}  // namespace
