#pragma once

#include <string>
#include <vector>

namespace engine {
namespace render_files {

// The few file services pictures and fonts need, in one place so the renderer has a single
// seam onto the engine's file access.
std::string fullPath(const std::string& name);  // "" when missing
std::vector<unsigned char> readAll(const std::string& name);
std::string writablePath();  // ends with "/"
// An absolute path as it is; a relative name inside the writable folder.
std::string writableFileFor(const std::string& nameOrPath);

}  // namespace render_files
}  // namespace engine
