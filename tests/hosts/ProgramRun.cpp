/*
 * Starts a child program with its output sent to a file in a temporary folder, polls until it
 * exits or its time runs out, then reads the file back into the result. The folder must outlive
 * the read, since its destructor deletes the log.
 */
#include "ProgramRun.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace hosttest {

namespace {

std::vector<std::string> environmentWith(const std::vector<std::string>& extra) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        // The comparison includes the "=", so an added "HOME=/x" replaces "HOME=/a" but leaves
        // "HOMEPAGE=b" alone.
        const std::string name = text.substr(0, text.find('='));
        bool overridden = false;
        for (const std::string& added : extra)
            overridden = overridden || added.compare(0, name.size() + 1, name + "=") == 0;
        if (!overridden) entries.push_back(text);
    }
    entries.insert(entries.end(), extra.begin(), extra.end());
    return entries;
}

// The pointers borrow from `texts`, which must stay alive and unchanged until the spawn. The
// closing null marks the end of the array.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ProgramResult runProgram(const std::vector<std::string>& argv, int seconds,
                         const std::vector<std::string>& extraEnvironment) {
    ProgramResult result;
    TempFolder folder;
    // A file cannot fill up and block the child the way an unread pipe would.
    const std::string logPath = folder.path() + "/output.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // This has to follow the open, because descriptor 2 copies whatever descriptor 1 is at that
    // moment.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<std::string> argTexts = argv;
    std::vector<std::string> environment = environmentWith(extraEnvironment);
    std::vector<char*> args = pointersTo(argTexts);
    std::vector<char*> env = pointersTo(environment);
    pid_t pid = 0;
    // Searches PATH, so a bare name such as "xvfb-run" works. `argv` needs at least the program's
    // name.
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return result;

    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // Collects the killed child so that no zombie remains; the -1 below then marks the
            // timeout.
            waitpid(pid, &status, 0);
            status = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Death by a signal also leaves the exit code at -1.
    if (status != -1 && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    std::ifstream log(logPath);
    std::ostringstream text;
    text << log.rdbuf();
    result.output = text.str();
    return result;
}

TempFolder::TempFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "makeover-hosttest-XXXXXX").string();
    // mkdtemp fills in the X's in place. On failure the path stays empty and the destructor
    // removes nothing.
    if (mkdtemp(pattern.data())) _path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    if (!_path.empty()) std::filesystem::remove_all(_path, ignored);
}

}  // namespace hosttest
