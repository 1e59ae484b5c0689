/*
 * Answers path questions through the engine's file lookup and counts pictures by walking a real
 * directory with std::filesystem. The functions keep no state and can be called in any order.
 */
#include "depends/component/FileUtility.h"

#include <filesystem>
#include <system_error>

#include "engine/platform/FileUtils.h"

namespace {

bool endsWith(const std::string& text, const std::string& suffix) {
    // The size test comes first because the subtraction is unsigned: 4 - 5 would wrap to a huge
    // offset.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The comparison is case-sensitive, so "1.PNG" does not count.
bool isPictureName(const std::string& name) {
    return endsWith(name, ".png") || endsWith(name, ".jpg") || endsWith(name, ".jpeg");
}

}  // namespace

std::string FileUtility::getStoragePath() {
    std::string path = engine::FileUtils::getInstance().getWritablePath();
    // Stops at one character so that a bare "/" survives; "/data/game//" becomes "/data/game".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

bool FileUtility::createDirectory(const std::string& path) {
    return engine::FileUtils::getInstance().createDirectory(path);
}

bool FileUtility::isFileExist(const std::string& path) {
    const engine::FileUtils& files = engine::FileUtils::getInstance();
    return files.isFileExist(path) || files.isDirectoryExist(path);
}

bool FileUtility::isDirectoryExist(const std::string& path) {
    return engine::FileUtils::getInstance().isDirectoryExist(path);
}

int FileUtility::getImgFileCount(const std::string& folder) {
    const std::string path = engine::FileUtils::getInstance().fullPathForDirectory(folder);
    if (path.empty()) return 0;
    int count = 0;
    std::error_code error;
    // The error_code forms do not report file errors by throwing: a failure to open or advance
    // ends the loop, and the count so far is returned. Subfolders are not entered.
    for (std::filesystem::directory_iterator it(path, error), end; !error && it != end;
         it.increment(error)) {
        // Kept apart from `error`, so an entry whose type cannot be read is skipped without ending
        // the walk.
        std::error_code typeError;
        if (it->is_regular_file(typeError) && isPictureName(it->path().filename().string())) {
            ++count;
        }
    }
    return count;
}
