#pragma once

#include <string>

// File helpers of the game's storage and asset folders, on top of the engine's FileUtils.
class FileUtility {
public:
    // The writable storage folder, without a trailing "/" (callers join names with "/").
    static std::string getStoragePath();
    // Creates a folder and its missing parents; an existing folder is no error.
    static bool createDirectory(const std::string& path);
    // Whether a file (or a folder) exists, as an absolute path or through the search paths.
    static bool isFileExist(const std::string& path);
    static bool isDirectoryExist(const std::string& path);
    // The number of pictures (".png", ".jpg" or ".jpeg" regular files) in an asset folder,
    // found through the search paths; 0 when the folder does not exist.
    static int getImgFileCount(const std::string& folder);
};
