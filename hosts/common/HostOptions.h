#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host {

// Command-line options shared by both hosts.
struct HostOptions {
    std::string assetRoot;     // --assets DIR (default: $MAKEOVER_ASSET_ROOT, else ./assets)
    std::string writablePath;  // --writable DIR (default: the engine's per-user folder)
    int width = 0;  // --size WxH: the frame (window or offscreen screen) in pixels; 0: the host's
    int height = 0;
    std::string script;              // headless: --script FILE
    std::string outputFolder = ".";  // headless: --out DIR (screenshots)
    double seconds = 0;      // desktop: --seconds S, quit after S seconds (0: run until closed)
    std::string screenshot;  // desktop: --screenshot FILE.png, taken after the last frame
};

struct OptionsResult {
    std::optional<HostOptions> options;
    std::string error;  // set when options is empty
};

OptionsResult parseHostOptions(const std::vector<std::string>& args);
std::string hostUsage(const std::string& program);

}  // namespace host
