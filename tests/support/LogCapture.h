#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace testsupport {

// Collects the engine's log lines while it lives (a test's scope), then puts the log back.
struct LogCapture {
    LogCapture() {
        engine::setLogSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() { engine::setLogSink(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Whether some line holds `part`.
    bool contains(const std::string& part) const {
        for (const std::string& line : lines) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> lines;
};

}  // namespace testsupport
