#pragma once

#include <string>

namespace engine {

// Text from a file, made safe for a log line: control bytes and bytes that are not part of a
// valid UTF-8 sequence become "\xNN", so a broken name cannot garble the terminal or the log.
std::string printableForLog(const std::string& text);

}  // namespace engine
