/*
 * Starts a program that opens a URL, as a separate process with the URL as a single argument.
 * openUrlWithDesktopOpener hands the child to a detached thread that waits for it, so the caller
 * is not held up.
 */
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <thread>

#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/UrlOpener.h"

extern char** environ;

namespace engine {

pid_t spawnUrlOpener(const std::string& program, const std::string& url) {
    if (program.empty() || url.empty()) return -1;
    std::string programArgument = program;
    std::string urlArgument = url;
    char* argv[] = {programArgument.data(), urlArgument.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp searches PATH and returns an error number, zero for success, instead of setting
    // errno.
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        log("Application: cannot start %s for %s", program.c_str(), url.c_str());
        return -1;
    }
    return child;
}

bool openUrlWithDesktopOpener(const std::string& url) {
    const pid_t child = spawnUrlOpener("xdg-open", url);
    if (child < 0) return false;
    // The opener may wait for the browser; reap it off the main thread so no zombie stays.
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    // True means only that the process was started; its exit status is not looked at.
    return true;
}

}  // namespace engine
