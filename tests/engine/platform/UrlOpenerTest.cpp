/*
 * Checks that spawnUrlOpener() starts a program with the URL as a single untouched argument, and
 * returns -1 when it cannot. A small shell script plays the opener and records its arguments in a
 * file, which the test reads once the child has ended.
 */
#include "engine/platform/UrlOpener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "support/LogCapture.h"
#include "support/ScopedTempDir.h"

namespace {

// A stand-in opener that writes how many arguments it got and each one on its own line.
std::string writeRecordingOpener(const testsupport::ScopedTempDir& dir) {
    const std::string script = dir.write("opener.sh",
                                         "#!/bin/sh\n"
                                         "out=\"$(dirname \"$0\")/arguments.txt\"\n"
                                         "echo \"$#\" > \"$out\"\n"
                                         "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$out\"; "
                                         "done\n");
    // The script is started as a program, so it needs the execute bit.
    chmod(script.c_str(), 0755);
    return script;
}

TEST(UrlOpener, TheUrlIsOneArgumentAndNothingInItIsInterpreted) {
    testsupport::ScopedTempDir dir;
    const std::string opener = writeRecordingOpener(dir);
    // Holds spaces, quotes and shell operators; if a shell parsed it, the text would be split or
    // the touch command would create the file checked for below.
    const std::string url =
        "https://example.org/a b?x=1;touch \"" + dir.path() + "hacked\" && $(id) `id` | cat";

    const pid_t child = engine::spawnUrlOpener(opener, url);
    ASSERT_GT(child, 0);
    int status = 0;
    // The file is complete only once the script has exited, so waiting must come before reading.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(dir.read("arguments.txt"), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "hacked"));
}

TEST(UrlOpener, AProgramThatCannotStartIsLoggedNotFatal) {
    testsupport::LogCapture log;
    EXPECT_EQ(engine::spawnUrlOpener("/no/such/opener", "https://example.org"), -1);
    EXPECT_EQ(engine::spawnUrlOpener("xdg-open", ""), -1);
    // The two failed calls together log just one line.
    EXPECT_EQ(log.lines.size(), 1u);
}

}  // namespace
