#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/ScopedTempDir.h"

namespace testsupport {

// The generated asset pack ($MAKEOVER_ASSET_ROOT) mirrored file by file as links in a temporary
// folder, so a test can take one asset away or break it without touching the pack others read.
class PackCopy {
public:
    PackCopy() {
        const char* pack = std::getenv("MAKEOVER_ASSET_ROOT");
        if (!pack || !*pack) return;
        _source = std::filesystem::path(pack);
        _files = manifest(_source);
        for (const std::string& file : _files) {
            const std::filesystem::path link = std::filesystem::path(_dir.path()) / file;
            std::error_code error;
            std::filesystem::create_directories(link.parent_path(), error);
            std::filesystem::create_symlink(_source / file, link, error);
        }
    }

    bool ready() const { return !_files.empty(); }
    // The root to give FileUtils; ends with "/".
    const std::string& root() const { return _dir.path(); }
    // Every file of the pack, as the manifest lists it.
    const std::vector<std::string>& files() const { return _files; }

    void remove(const std::string& file) const {
        std::error_code error;
        std::filesystem::remove(std::filesystem::path(_dir.path()) / file, error);
    }
    // Puts the pack's own file back (as a link again).
    void restore(const std::string& file) const {
        remove(file);
        std::error_code error;
        std::filesystem::create_symlink(_source / file, std::filesystem::path(_dir.path()) / file,
                                        error);
    }
    // Puts `content` in place of the file.
    void replace(const std::string& file, const std::string& content) const {
        remove(file);
        _dir.write(file, content);
    }
    // The first `bytes` bytes of the file in its place, as a write cut short leaves it.
    void truncate(const std::string& file, std::size_t bytes) const {
        std::ifstream in(_source / file, std::ios::binary);
        std::string content(bytes, '\0');
        in.read(content.data(), static_cast<std::streamsize>(bytes));
        content.resize(static_cast<std::size_t>(in.gcount()));
        replace(file, content);
    }

    static std::vector<std::string> manifest(const std::filesystem::path& pack) {
        std::vector<std::string> files;
        std::ifstream in(pack / "manifest.txt");
        for (std::string line; std::getline(in, line);) {
            if (!line.empty()) files.push_back(line);
        }
        return files;
    }

private:
    ScopedTempDir _dir;
    std::filesystem::path _source;
    std::vector<std::string> _files;
};

}  // namespace testsupport
