#pragma once

#include <functional>
#include <string>

namespace engine {

// Engine log: every line goes to standard error and to the sink, if one is set.
// Tests install a sink to read what the game logged.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

using LogSink = std::function<void(const std::string& line)>;
void setLogSink(LogSink sink);

}  // namespace engine
