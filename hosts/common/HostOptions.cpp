/*
 * Reads the command line as flag and value pairs into one options struct, and stops at the first
 * mistake with a message instead of options. Since pairs are handled left to right, a repeated
 * flag keeps its last value.
 */
#include "hosts/common/HostOptions.h"

#include <cstdio>
#include <cstdlib>

namespace host {
namespace {

bool parseSize(const std::string& text, int& width, int& height) {
    int w = 0, h = 0;
    char tail = 0;
    // The extra %c catches trailing text: "640x960" fills two fields and passes, "640x960p" fills
    // three and fails.
    if (std::sscanf(text.c_str(), "%dx%d%c", &w, &h, &tail) != 2) return false;
    if (w < 16 || h < 16 || w > 8192 || h > 8192) return false;
    width = w;
    height = h;
    return true;
}

bool parseSeconds(const std::string& text, double& out) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // Written as !(value >= 0) so that NaN is refused as well; infinity fails the upper limit.
    if (text.empty() || *end != '\0' || !(value >= 0) || value > 86400) return false;
    out = value;
    return true;
}

}  // namespace

OptionsResult parseHostOptions(const std::vector<std::string>& args) {
    HostOptions options;
    if (const char* root = std::getenv("MAKEOVER_ASSET_ROOT")) options.assetRoot = root;
    // A variable that is set but empty also falls back to "assets"; --assets, read later,
    // overrides both.
    if (options.assetRoot.empty()) options.assetRoot = "assets";
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Tested before the flag is recognised, so an unknown flag in last place is reported as
        // needing a value.
        if (i + 1 >= args.size()) return {std::nullopt, flag + " needs a value"};
        const std::string& value = args[++i];
        if (flag == "--assets") {
            options.assetRoot = value;
        } else if (flag == "--writable") {
            options.writablePath = value;
        } else if (flag == "--size") {
            if (!parseSize(value, options.width, options.height))
                return {std::nullopt, "--size takes WIDTHxHEIGHT in pixels, e.g. 640x960"};
        } else if (flag == "--script") {
            options.script = value;
        } else if (flag == "--out") {
            options.outputFolder = value;
        } else if (flag == "--seconds") {
            if (!parseSeconds(value, options.seconds))
                return {std::nullopt, "--seconds takes a number of seconds"};
        } else if (flag == "--screenshot") {
            options.screenshot = value;
        } else {
            return {std::nullopt, "unknown option " + flag};
        }
    }
    return {options, ""};
}

std::string hostUsage(const std::string& program) {
    return "usage: " + program +
           " [--assets DIR] [--writable DIR] [--size WxH] [--script FILE] [--out DIR]"
           " [--seconds S] [--screenshot FILE.png]";
}

}  // namespace host
