#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace testsupport {

// A fresh folder under the system's temporary folder, removed with everything in it when the
// test is over. path() ends with "/".
class ScopedTempDir {
public:
    ScopedTempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "makeover-test-XXXXXX").string();
        if (mkdtemp(pattern.data())) _path = pattern + "/";
    }
    ~ScopedTempDir() {
        std::error_code error;
        if (!_path.empty()) std::filesystem::remove_all(_path, error);
    }
    ScopedTempDir(const ScopedTempDir&) = delete;
    ScopedTempDir& operator=(const ScopedTempDir&) = delete;

    const std::string& path() const { return _path; }

    // Writes a file below the folder, making its parent folders.
    std::string write(const std::string& relative, const std::string& content) const {
        const std::filesystem::path full = std::filesystem::path(_path) / relative;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full, std::ios::binary) << content;
        return full.string();
    }

    std::string read(const std::string& relative) const {
        std::ifstream in(std::filesystem::path(_path) / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::string _path;
};

// One folder for the whole test process (tests run in parallel processes), removed at exit; for
// files that fixtures share between tests.
inline const ScopedTempDir& processTempDir() {
    static ScopedTempDir dir;
    return dir;
}

}  // namespace testsupport
