/*
 * Collects a run's output under one root folder. Text and pictures both go through writeBytes,
 * which checks the path, writes the file and records it in files_ only on success. Errors don't
 * stop the run; they print to stderr and set failed_, which is never cleared here. Call
 * removeStaleFiles after the last write and before writeManifest, which overwrites the old list it
 * reads.
 */
#include "pack.h"

#include <cstdio>
#include <fstream>

namespace contentgen {
namespace {

bool hasSuffix(const std::string& text, const std::string& suffix) {
    // The size test comes first because the unsigned subtraction below would wrap for a shorter
    // text.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

Pack::Pack(std::filesystem::path root) : root_(std::move(root)) {}

void Pack::writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    // Joining root_ with an absolute path would drop root_. The ".." test matches anywhere, so
    // "a..b.png" is refused too.
    if (path.empty() || path.front() == '/' || path.find("..") != std::string::npos) {
        std::fprintf(stderr, "contentgen: refusing path outside the pack: '%s'\n", path.c_str());
        failed_ = true;
        return;
    }
    // The first file written under a path stays on disk.
    if (files_.count(path)) {
        std::fprintf(stderr, "contentgen: %s is written twice\n", path.c_str());
        failed_ = true;
        return;
    }
    const std::filesystem::path full = root_ / path;
    // Not checked here: without the folder, the open below fails and is reported.
    std::error_code error;
    std::filesystem::create_directories(full.parent_path(), error);
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "contentgen: cannot write %s\n", full.c_str());
        failed_ = true;
        return;
    }
    files_.insert(path);
}

void Pack::fail(const std::string& why) {
    std::fprintf(stderr, "contentgen: %s\n", why.c_str());
    failed_ = true;
}

void Pack::writeText(const std::string& path, const std::string& text) {
    writeBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

void Pack::writePicture(const std::string& path, const Canvas& canvas) {
    writeBytes(path, hasSuffix(path, ".jpg") ? canvas.encodeJpg(90) : canvas.encodePng());
}

void Pack::removeStaleFiles() const {
    std::ifstream previous(root_ / kManifestName);
    std::string line;
    while (std::getline(previous, line)) {
        // files_ must be complete by now, or current files would be deleted.
        if (line.empty() || files_.count(line) || line.find("..") != std::string::npos) continue;
        std::error_code error;
        std::filesystem::remove(root_ / line, error);
    }
}

void Pack::writeManifest() {
    std::string text;
    for (const std::string& file : files_)
        text += file + "\n";
    const std::filesystem::path full = root_ / kManifestName;
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
        std::fprintf(stderr, "contentgen: cannot write %s\n", full.c_str());
        failed_ = true;
    }
}

}  // namespace contentgen
