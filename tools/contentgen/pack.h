// The output folder of the generator: writes files under the root and remembers every one,
// so that the manifest lists exactly what this run made.
#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "png_canvas.h"

namespace contentgen {

class Pack {
public:
    explicit Pack(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }
    const std::set<std::string>& files() const { return files_; }
    bool failed() const { return failed_; }

    // `path` is relative to the root, with '/' separators.
    void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes);
    void writeText(const std::string& path, const std::string& text);
    // Logs why and makes the run fail.
    void fail(const std::string& why);
    // PNG, or JPEG when the path ends in ".jpg".
    void writePicture(const std::string& path, const Canvas& canvas);

    // Removes what an earlier run listed in its manifest and this run did not write.
    void removeStaleFiles() const;
    // "manifest.txt": every file of the pack, one relative path a line, sorted.
    void writeManifest();

    static constexpr const char* kManifestName = "manifest.txt";

private:
    std::filesystem::path root_;
    std::set<std::string> files_;
    bool failed_ = false;
};

}  // namespace contentgen
