#pragma once

#include <string>

namespace engine {

// Reads a resource file the animation readers need: `path` as given, else through the
// engine's search paths. `fullPath` receives where it was found. False when it is missing.
bool readResourceText(const std::string& path, std::string& text, std::string* fullPath = nullptr);

// "dir/file.ext" -> "dir/" ("" for a bare name).
std::string directoryOf(const std::string& path);

}  // namespace engine
