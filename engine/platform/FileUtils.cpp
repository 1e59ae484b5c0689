/*
 * Finds assets by joining a name to the search paths in order, and reads, writes, lists and
 * removes files and folders. Name lookups all pass through resolve(), which remembers hits in two
 * caches that must be emptied whenever the root or the appended paths change. Writes and removals
 * skip the search and use the path as given. The writable folder is chosen when it is first asked
 * for, from the environment unless a path was set.
 */
#include "engine/platform/FileUtils.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

std::string withTrailingSlash(std::string path) {
    // An empty path stays empty; adding a slash would turn it into the file system's root.
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

bool isAbsolute(const std::string& path) {
    return !path.empty() && path.front() == '/';
}

// Full paths handed out must stay valid as lookups of their own, so roots given relative to
// the working folder are made absolute once, here.
std::string absoluteFolder(const std::string& path) {
    if (path.empty() || isAbsolute(path)) return withTrailingSlash(path);
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    // Normalising drops "." and ".." parts, so "../assets" from "/game/bin" becomes
    // "/game/assets/". If the working folder cannot be found, the path stays relative.
    return withTrailingSlash(error ? path : absolute.lexically_normal().string());
}

bool isRegularFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool isDirectory(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

std::string defaultResourceRoot() {
    const char* fromEnvironment = std::getenv("MAKEOVER_ASSET_ROOT");
    // A variable that is set but empty counts as not set.
    if (fromEnvironment && *fromEnvironment) return absoluteFolder(fromEnvironment);
    std::error_code error;
    const fs::path current = fs::current_path(error);
    return error ? std::string("./") : withTrailingSlash(current.string());
}

// A folder of this process's own below `root`, removed again when the process ends.
class ProcessWritableFolder {
public:
    explicit ProcessWritableFolder(const std::string& root) {
        std::error_code error;
        fs::create_directories(root, error);
        std::string pattern = withTrailingSlash(root) + "run-XXXXXX";
        // mkdtemp fills in the X's in place. On failure _path stays empty, which tells
        // defaultWritablePath to try the next choice and the destructor to remove nothing.
        if (mkdtemp(pattern.data())) _path = withTrailingSlash(pattern);
    }
    ~ProcessWritableFolder() {
        std::error_code error;
        if (!_path.empty()) fs::remove_all(_path, error);
    }
    const std::string& path() const { return _path; }

private:
    std::string _path;
};

// The last resort when no home folder is known: a folder under the system's temporary folder
// that only this user can enter. One that is already there is used only when it is a real
// folder of this user (not a link someone else put there); otherwise a fresh one is made.
std::string privateTemporaryFolder() {
    const char* temporary = std::getenv("TMPDIR");
    const std::string base =
        temporary && isAbsolute(temporary) ? withTrailingSlash(temporary) : std::string("/tmp/");
    const std::string folder = base + "makeover-" + std::to_string(::getuid());
    ::mkdir(folder.c_str(), 0700);
    struct stat info;
    // The result of mkdir is not needed, since these tests cover both a new folder and an old one.
    // lstat looks at a link itself, so a link fails S_ISDIR; a folder of this user with other
    // permissions is narrowed to 0700 first.
    if (::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() &&
        ((info.st_mode & 0777) == 0700 || ::chmod(folder.c_str(), 0700) == 0)) {
        return withTrailingSlash(folder);
    }
    log("FileUtils: %s is not a private folder of this user; using a new one", folder.c_str());
    std::string pattern = base + "makeover-XXXXXX";
    if (mkdtemp(pattern.data())) return withTrailingSlash(pattern);
    log("FileUtils: no private folder under %s; saved data goes to the working folder",
        base.c_str());
    // With an empty writable path, names joined to it are relative to the working folder.
    return "";
}

std::string defaultWritablePath() {
    // Test runs set this so that no two test processes share saved data and none is kept.
    const char* processRoot = std::getenv("MAKEOVER_WRITABLE_ROOT");
    if (processRoot && isAbsolute(processRoot)) {
        // Static, so the folder is made once, lasts until the process exits, and is the same one
        // when the default is chosen again later.
        static const ProcessWritableFolder folder(processRoot);
        if (!folder.path().empty()) return folder.path();
    }
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && isAbsolute(dataHome)) return withTrailingSlash(dataHome) + "makeover/";
    const char* home = std::getenv("HOME");
    if (home && isAbsolute(home)) return withTrailingSlash(home) + ".local/share/makeover/";
    return privateTemporaryFolder();
}

template <typename Container>
bool writeBytes(const Container& bytes, const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        log("FileUtils: cannot write %s", path.c_str());
        return false;
    }
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so an error such as a full disk shows in the test below. The
    // earlier file was already emptied on opening.
    out.close();
    if (!out) {
        log("FileUtils: writing %s failed", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

FileUtils::FileUtils() : _resourceRoot(defaultResourceRoot()) {}

void FileUtils::setResourceRoot(const std::string& path) {
    _resourceRoot = absoluteFolder(path);
    // Cached entries are full paths below the old root and would otherwise still be found.
    purgeCachedEntries();
}

void FileUtils::addSearchPath(const std::string& path) {
    // Stored as given, not made absolute, so that a relative path follows a later change of the
    // resource root.
    _appendedPaths.push_back(withTrailingSlash(path));
    purgeCachedEntries();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    _appendedPaths.clear();
    for (const std::string& path : paths)
        _appendedPaths.push_back(withTrailingSlash(path));
    purgeCachedEntries();
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::vector<std::string> paths{_resourceRoot};
    for (const std::string& appended : _appendedPaths) {
        // With the root "/game/assets/", "hd/" becomes "/game/assets/hd/", while "/mods/" stays as
        // it is.
        paths.push_back(isAbsolute(appended) ? appended : _resourceRoot + appended);
    }
    return paths;
}

void FileUtils::purgeCachedEntries() {
    _fileCache.clear();
    _directoryCache.clear();
}

std::string FileUtils::resolve(const std::string& name, bool wantDirectory) const {
    if (name.empty()) return "";
    const auto exists = wantDirectory ? isDirectory : isRegularFile;
    if (isAbsolute(name)) return exists(name) ? name : "";

    // Separate caches, because a file and a folder may answer to the same name in different search
    // paths.
    auto& cache = wantDirectory ? _directoryCache : _fileCache;
    const auto cached = cache.find(name);
    if (cached != cache.end()) {
        // A hit is checked on disk again, so a deleted file is searched for afresh. A file that
        // later appears in an earlier search path stays hidden until the cache is purged. Misses
        // are not remembered.
        if (exists(cached->second)) return cached->second;
        cache.erase(cached);
    }
    for (const std::string& searchPath : getSearchPaths()) {
        std::string candidate = searchPath + name;
        if (exists(candidate)) {
            cache.emplace(name, candidate);
            return candidate;
        }
    }
    return "";
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    std::string path = resolve(name, false);
    // The observer is told here and not in resolve(), so isFileExist and folder lookups do not
    // reach it, while the file reads do.
    if (_lookupObserver && !path.empty()) _lookupObserver(path);
    return path;
}

std::string FileUtils::fullPathForDirectory(const std::string& name) const {
    return resolve(name, true);
}

bool FileUtils::isFileExist(const std::string& name) const {
    return !resolve(name, false).empty();
}

bool FileUtils::isDirectoryExist(const std::string& name) const {
    return !resolve(name, true).empty();
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& name) const {
    const std::string path = fullPathForFilename(name);
    if (path.empty()) return {};
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log("FileUtils: cannot read %s", path.c_str());
        return {};
    }
    // An empty file gives the same empty result as a missing one; callers that must tell them
    // apart need isFileExist.
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in),
                                      std::istreambuf_iterator<char>());
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    const std::vector<unsigned char> data = getDataFromFile(name);
    return std::string(data.begin(), data.end());
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& path) const {
    return writeBytes(text, path);
}

bool FileUtils::writeDataToFile(const std::vector<unsigned char>& data,
                                const std::string& path) const {
    return writeBytes(data, path);
}

std::string FileUtils::getWritablePath() const {
    if (_writablePath.empty()) _writablePath = defaultWritablePath();
    // Tested on each call, so a folder deleted while the program runs is made again.
    if (!isDirectory(_writablePath)) createDirectory(_writablePath);
    return _writablePath;
}

void FileUtils::setWritablePath(const std::string& path) {
    // absoluteFolder keeps "" empty, and that makes getWritablePath choose the default again.
    _writablePath = absoluteFolder(path);
}

bool FileUtils::createDirectory(const std::string& path) const {
    if (path.empty()) return false;
    std::error_code error;
    fs::create_directories(path, error);
    // create_directories returns false for a folder that already exists, so the outcome is judged
    // by what is there afterwards.
    if (isDirectory(path)) return true;
    log("FileUtils: cannot create the folder %s", path.c_str());
    return false;
}

bool FileUtils::removeFile(const std::string& path) const {
    std::error_code error;
    // A folder or a missing path gives false. For a link to a regular file, the link is removed
    // and its target stays.
    return fs::is_regular_file(path, error) && fs::remove(path, error);
}

bool FileUtils::removeDirectory(const std::string& path) const {
    std::error_code error;
    // remove_all reports no error for a missing path, so this test is what makes that case false.
    if (!fs::is_directory(path, error)) return false;
    fs::remove_all(path, error);
    return !error;
}

std::vector<std::string> FileUtils::listFiles(const std::string& dir) const {
    const std::string path = fullPathForDirectory(dir);
    std::vector<std::string> names;
    if (path.empty()) return names;
    std::error_code error;
    // The error is checked before each entry; if listing breaks off, the names gathered so far are
    // still returned.
    for (fs::directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
        names.push_back(it->path().filename().string());
    }
    if (error) log("FileUtils: cannot list %s", path.c_str());
    // Directory order is unspecified, so sorting gives the same list on each run.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
