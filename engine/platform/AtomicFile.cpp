/*
 * Writes, reads and sets aside small whole files with POSIX calls. A replacement is written and
 * synced under a temporary name, then renamed over the target, then its folder is synced; the
 * order matters, because a rename before the sync could expose a file whose contents are not on
 * disk yet. The helpers report failure by return value, and the public functions do the clean-up.
 */
#include "engine/platform/AtomicFile.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

#include "engine/base/Log.h"

namespace engine {
namespace {

// A new file of our own: O_EXCL refuses anything already there, O_NOFOLLOW a link put there.
int createExclusively(const std::string& path) {
    // Mode 0600 keeps the file to its owner, and the renamed file carries that mode on to the
    // final path.
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

// A temporary file left by a write that was cut short is removed (a link is removed itself, not
// what it points at) and the creation tried once more.
int createTemporary(const std::string& path) {
    int fd = createExclusively(path);
    if (fd < 0 && errno == EEXIST && ::unlink(path.c_str()) == 0) fd = createExclusively(path);
    return fd;
}

bool writeAll(int fd, const std::string& text) {
    // write() may take fewer bytes than offered: of 10 bytes it may take 4, and the next round
    // offers the other 6. An interrupted call is repeated.
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<size_t>(n);
    }
    return true;
}

bool writeDurably(const std::string& path, const std::string& text) {
    const int fd = createTemporary(path);
    if (fd < 0) return false;
    const bool written = writeAll(fd, text);
    // Sync and close run even after a failed write, so the descriptor is not leaked. Each can
    // report a late disk error, hence all three results count.
    const bool synced = ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    return written && synced && closed;
}

std::string folderOf(const std::string& path) {
    // "a/b.txt" gives "a", "/b.txt" gives "/", and a bare "b.txt" gives ".", the working folder.
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A rename is on disk only once the folder holding it is.
bool syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    // UTC, so the names do not jump with the local time zone or daylight saving.
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

bool exists(const std::string& path) {
    struct stat info;
    // lstat does not follow links, so a dangling link also counts as a taken name.
    return ::lstat(path.c_str(), &info) == 0;
}

}  // namespace

std::string temporaryFileFor(const std::string& path) {
    return path + ".tmp";
}

bool replaceFileAtomically(const std::string& path, const std::string& text) {
    const std::string temporary = temporaryFileFor(path);
    if (!writeDurably(temporary, text)) {
        log("AtomicFile: cannot write %s", temporary.c_str());
        ::unlink(temporary.c_str());
        return false;
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        log("AtomicFile: cannot replace %s", path.c_str());
        ::unlink(temporary.c_str());
        return false;
    }
    // The new text is already in place here, so a failed folder sync is logged and the call still
    // returns true.
    if (!syncFolder(folderOf(path))) log("AtomicFile: cannot sync the folder of %s", path.c_str());
    return true;
}

FileReadStatus readWholeFile(const std::string& path, std::string& text) {
    text.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? FileReadStatus::Missing : FileReadStatus::Unreadable;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            // Drops what was read so far, so a caller never sees part of a file with Unreadable.
            text.clear();
            return FileReadStatus::Unreadable;
        }
        if (n == 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return FileReadStatus::Read;
}

std::string moveFileAside(const std::string& path, const std::string& reason) {
    const std::string stem = path + "." + reason + "-" + timestamp();
    std::string target = stem;
    for (int n = 2; exists(target) && n < 1000; ++n)
        target = stem + "-" + std::to_string(n);
    // rename() would silently replace an existing target, so the name is tested again in case the
    // loop ran out at "-999".
    if (exists(target) || std::rename(path.c_str(), target.c_str()) != 0) return "";
    syncFolder(folderOf(path));
    return target;
}

}  // namespace engine
