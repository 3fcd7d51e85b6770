#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>

#include "Arguments.h"
#include "store/ClientFile.h"

namespace zelj::cli {

// The client file of the drive a command names, read without creating or changing
// anything on the drive. Nullopt, after one line on `err`, when the drive or its client
// file is missing or unreadable.
std::optional<ClientFileContents> ReadDrive(const std::filesystem::path& drive, std::ostream& err);

// True when `home` is a folder; otherwise false after one line on `err` saying why.
bool IsProgramFolder(const std::filesystem::path& home, std::ostream& err);

// The number given with --client; a UsageError when it is not a whole number.
int ClientNumber(const Arguments& args);

// True when `client` is a slot of the file; otherwise false after one line on `err`.
bool IsClientOf(int client, const ClientFileContents& contents, std::ostream& err);

}  // namespace zelj::cli
