#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "FileSteps.h"
#include "Outcome.h"

namespace zelj {

// Small file operations on which the stores are built. Every call opens and closes
// its file; no handle outlives a call. Errors come back sorted by FileErrorKind.

// The path in double quotes, control characters shown as escapes (\n, \r, \x1b), so
// that a file name can never break a one-line message in two or hide a part of it.
std::string QuotedPath(const std::filesystem::path& path);

// Sorts a system error number into the kinds the screens react to. The message names
// the path quoted.
FileError ErrorFromErrno(int errorNumber, const std::filesystem::path& path);

// The entry of `folder` named `name` regardless of letter case, as data disks written
// on other systems may spell file names differently. Nullopt when there is none; an
// exact match wins over other spellings, and a regular file over anything else.
std::optional<std::filesystem::path> FindIgnoringCase(const std::filesystem::path& folder,
                                                      std::string_view name);

// What a file read without a limit of its own may hold: far more than any file of this
// program, little enough that a wrong file cannot exhaust the memory.
inline constexpr std::uint64_t kDefaultReadLimit = 16u << 20;

// The whole content of a regular file of at most `maxBytes` bytes. A FIFO, device or
// folder is refused without waiting on it, and so is a larger file, before it is read.
Outcome<std::string> ReadWholeFile(const std::filesystem::path& path,
                                   std::uint64_t maxBytes = kDefaultReadLimit);

// The first bytes of a regular file and its whole size, for formats of which only a
// known part is used however long the file is.
struct FileStart {
    std::string bytes;  // at most the bytes asked for
    std::uint64_t size = 0;
};
Outcome<FileStart> ReadFileStart(const std::filesystem::path& path, std::uint64_t maxBytes);

// Creates an empty file, readable by its owner alone, if none exists; an existing file is
// left untouched, but must be a regular file that can be written (a protected one fails
// as WriteProtected).
Status CreateIfMissing(const std::filesystem::path& path);

// The path a chain of symlinks at `path` leads to, whether or not that exists; `path`
// itself when it is no link. A loop is an error.
Outcome<std::filesystem::path> FollowLinks(const std::filesystem::path& path);

// Whether a replaced file must be on the device before the call returns.
enum class Durability {
    Flushed,    // survives a power cut or a pulled stick once acknowledged
    Unflushed,  // for files made afresh before every use, where a flush costs more than a loss
};

// Replaces the file's content as one step, the one way this program writes a file: a
// temporary file of this call alone is written beside it and renamed over it, so a
// reader or a crash finds either the old or the new content, and concurrent replacements
// never mix. A symlink is followed and its target replaced; anything but a regular file
// is refused. The replaced file keeps its mode (where its file system can hold one) and,
// where the system allows, its owner; a new file is readable by its owner alone, as the
// program's files hold client data or its settings. With Durability::Flushed the content
// and then the folder entry are flushed before the call returns. Every step goes through
// `steps`; errors name `path`. On success `replacement`, when given, receives the
// identity of the file now at the path.
Status ReplaceFile(const std::filesystem::path& path, std::string_view contents,
                   Durability durability = Durability::Flushed,
                   FileSteps& steps = SystemFileSteps(), FileIdentity* replacement = nullptr);

}  // namespace zelj
