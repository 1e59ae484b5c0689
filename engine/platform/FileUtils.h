#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// File access for the engine and the game: assets are found through an ordered list of search
// paths (the resource root first, then the appended paths), and writable data lives in a
// per-user folder. Names are plain strings; nothing here makes up a location from a name
// beyond joining it to a configured path.
class FileUtils {
public:
    static FileUtils& getInstance();

    // The asset pack's folder. By default the MAKEOVER_ASSET_ROOT environment variable, or the
    // working directory when it is not set. Setting it keeps the appended paths.
    void setResourceRoot(const std::string& path);
    const std::string& getResourceRoot() const { return _resourceRoot; }

    // Appended paths are relative to the resource root unless absolute; each ends with "/".
    void addSearchPath(const std::string& path);
    // Replaces the appended paths (the resource root stays first).
    void setSearchPaths(const std::vector<std::string>& paths);
    // Every place a relative name is looked up, in order, the root first.
    std::vector<std::string> getSearchPaths() const;

    // An absolute name that exists as it is; otherwise the first search path holding a
    // regular file of that name. "" when none does.
    std::string fullPathForFilename(const std::string& name) const;
    // As fullPathForFilename, for folders.
    std::string fullPathForDirectory(const std::string& name) const;

    bool isFileExist(const std::string& name) const;
    bool isDirectoryExist(const std::string& name) const;

    // Whole-file reads through the search paths; empty when missing or unreadable.
    std::vector<unsigned char> getDataFromFile(const std::string& name) const;
    std::string getStringFromFile(const std::string& name) const;

    // Writes go to the exact path given (no search), replacing an earlier file.
    bool writeStringToFile(const std::string& text, const std::string& path) const;
    bool writeDataToFile(const std::vector<unsigned char>& data, const std::string& path) const;

    // The per-user folder for saved data, always ending with "/". By default
    // $XDG_DATA_HOME/makeover/ or ~/.local/share/makeover/; created on first use. With neither
    // known, a folder only this user may enter (0700) under the system's temporary folder,
    // $TMPDIR/makeover-<uid>/ (or /tmp/...). When
    // MAKEOVER_WRITABLE_ROOT is set (test runs), a fresh folder of this process's own below
    // it, removed when the process ends.
    std::string getWritablePath() const;
    // "" goes back to the default.
    void setWritablePath(const std::string& path);

    // Creates a folder and its missing parents; true when it exists afterwards.
    bool createDirectory(const std::string& path) const;
    bool removeFile(const std::string& path) const;
    // Removes a folder with everything in it.
    bool removeDirectory(const std::string& path) const;
    // Names (not paths) of the entries of a folder, found through the search paths, sorted.
    std::vector<std::string> listFiles(const std::string& dir) const;

    // Forgets the remembered name lookups (done whenever the search paths change).
    void purgeCachedEntries();

    // Told the full path of every file a name resolves to, each time (tests use it to learn
    // which files a run reads). Null: nobody is told.
    using LookupObserver = std::function<void(const std::string& fullPath)>;
    void setLookupObserver(LookupObserver observer) { _lookupObserver = std::move(observer); }

private:
    FileUtils();
    std::string resolve(const std::string& name, bool wantDirectory) const;

    std::string _resourceRoot;
    std::vector<std::string> _appendedPaths;
    mutable std::string _writablePath;
    mutable std::unordered_map<std::string, std::string> _fileCache;
    mutable std::unordered_map<std::string, std::string> _directoryCache;
    LookupObserver _lookupObserver;
};

}  // namespace engine
