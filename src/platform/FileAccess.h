#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Outcome.h"

namespace zelj {

// Small file operations on which the stores are built. Every call opens and closes
// its file; no handle outlives a call. Errors come back sorted by FileErrorKind.

// Sorts a system error number into the kinds the screens react to.
FileError ErrorFromErrno(int errorNumber, const std::filesystem::path& path);

// The entry of `folder` named `name` regardless of letter case, as data disks written
// on other systems may spell file names differently. Nullopt when there is none; an
// exact match wins over other spellings.
std::optional<std::filesystem::path> FindIgnoringCase(const std::filesystem::path& folder,
                                                      std::string_view name);

// The whole content of a file.
Outcome<std::string> ReadWholeFile(const std::filesystem::path& path);

// Creates an empty file if none exists; an existing file is left untouched.
Status CreateIfMissing(const std::filesystem::path& path);

// Writes `bytes` at `offset` of an existing file and flushes them to the device before
// returning, so that what was acknowledged survives a pulled stick or a power cut.
// Nothing else of the file changes.
Status WriteInPlace(const std::filesystem::path& path, std::uint64_t offset,
                    std::string_view bytes);

// Whether a replaced file must be on the device before the call returns.
enum class Durability {
    Flushed,    // survives a power cut or a pulled stick once acknowledged
    Unflushed,  // for files made afresh before every use, where a flush costs more than a loss
};

// Replaces the file's content as one step: a temporary file beside it is written and
// renamed over it, so a reader or a crash finds either the old or the new content.
Status ReplaceFile(const std::filesystem::path& path, std::string_view contents,
                   Durability durability = Durability::Flushed);

}  // namespace zelj
