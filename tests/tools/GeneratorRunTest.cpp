// The generator itself: the same bytes on every run, and no leftovers of earlier runs.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <filesystem>
#include <fstream>

#include "AssetPack.h"

// POSIX leaves it to the program to declare this. It is passed to posix_spawn so that the
// generator inherits the test's environment.
extern char** environ;

namespace assetcheck {
namespace {

namespace fs = std::filesystem;

// Runs the generator into `out`; returns its exit status (-1 when it did not run).
int runGenerator(const fs::path& out) {
    // argv needs writable char pointers, so both strings are copied into locals that outlive the
    // spawn call.
    std::string program = MAKEOVER_CONTENTGEN;
    std::string target = out.string();
    char* argv[] = {program.data(), target.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only standard output is silenced. Standard error is left alone, so messages written there
    // still show in the test's output.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // posix_spawn returns the error number itself, with 0 for success, and takes the path as given
    // without searching PATH.
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    // WEXITSTATUS means something only after a normal exit, so a run ended by a signal is reported
    // as -1.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

class GeneratorRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time out of each
        // other's folders.
        base_ = fs::temp_directory_path() /
                ("contentgen-run-" + std::to_string(getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a folder left by an interrupted run could have this very
        // name.
        fs::remove_all(base_);
        fs::create_directories(base_);
    }
    void TearDown() override { fs::remove_all(base_); }

    fs::path base_;
};

TEST_F(GeneratorRunTest, TwoRunsWriteTheSameBytes) {
    // Separate targets make the second run write everything anew, with nothing of the first run in
    // its folder.
    const fs::path first = base_ / "first", second = base_ / "second";
    ASSERT_EQ(runGenerator(first), 0);
    ASSERT_EQ(runGenerator(second), 0);
    const auto manifest = AssetPack(first).manifest();
    // Two empty manifests would be equal and leave the loop below with nothing to compare.
    ASSERT_FALSE(manifest.empty());
    EXPECT_EQ(manifest, AssetPack(second).manifest());
    for (const std::string& file : manifest) {
        EXPECT_EQ(readText(first / file), readText(second / file)) << file << " differs";
    }
}

TEST_F(GeneratorRunTest, ARunRemovesWhatTheLastRunWroteAndNoLongerDoes) {
    const fs::path out = base_ / "pack";
    ASSERT_EQ(runGenerator(out), 0);
    // A file an older generator wrote (listed in its manifest) and one it never wrote.
    std::ofstream(out / "content" / "retired.png") << "old";
    // This file stays out of the manifest, which is what sets it apart from retired.png. Each
    // temporary stream closes at the end of its statement, so the bytes are on disk before the
    // generator runs again.
    std::ofstream(out / "notes.txt") << "mine";
    std::ofstream(out / "manifest.txt", std::ios::app) << "content/retired.png\n";
    ASSERT_EQ(runGenerator(out), 0);
    EXPECT_FALSE(fs::exists(out / "content" / "retired.png"));
    EXPECT_TRUE(fs::exists(out / "notes.txt"));
    EXPECT_TRUE(fs::exists(out / "studio" / "home.csb"));
}

TEST_F(GeneratorRunTest, RefusesAMissingOrUnwritableTarget) {
    // Spawned by hand because runGenerator() passes a target every time, and here the argument has
    // to be absent.
    std::string program = MAKEOVER_CONTENTGEN;
    char* argv[] = {program.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_EQ(WEXITSTATUS(status), 2);

    // A folder cannot be made beneath a regular file, whatever rights the user has, so this also
    // holds when the tests run as root.
    std::ofstream(base_ / "a_file") << "x";
    EXPECT_NE(runGenerator(base_ / "a_file" / "pack"), 0);
}

}  // namespace
}  // namespace assetcheck
