#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <thread>

#include "engine/base/Log.h"
#include "engine/platform/Application.h"

extern char** environ;

namespace engine {

bool openUrlWithDesktopOpener(const std::string& url) {
    if (url.empty()) return false;
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        log("Application: cannot start xdg-open for %s", url.c_str());
        return false;
    }
    // The opener may wait for the browser; reap it off the main thread so no zombie stays.
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    return true;
}

}  // namespace engine
