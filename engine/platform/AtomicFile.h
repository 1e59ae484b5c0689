#pragma once

#include <string>

namespace engine {

// Replaces the file at `path` by `text` so that a crash or a power cut leaves either the old
// file or the new one whole. The new text goes to a temporary file beside it, made afresh and
// exclusively (never through a link or into a file someone else made), synced, renamed over the
// old file, and the folder is synced so the rename itself is on disk. False (and a log line)
// when any step fails; the old file is then untouched.
bool replaceFileAtomically(const std::string& path, const std::string& text);

// The temporary file replaceFileAtomically writes for `path`.
std::string temporaryFileFor(const std::string& path);

// What reading a whole file gave.
enum class FileReadStatus { Read, Missing, Unreadable };
FileReadStatus readWholeFile(const std::string& path, std::string& text);

// Moves the file at `path` aside to a name beside it that says when and why
// ("<path>.<reason>-YYYYMMDD-HHMMSS", with "-2", "-3"... when taken). Returns the new name, or
// "" when the file could not be moved.
std::string moveFileAside(const std::string& path, const std::string& reason);

}  // namespace engine
