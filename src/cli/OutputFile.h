#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Arguments.h"
#include "platform/Outcome.h"

namespace zelj::cli {

// The files of a program folder and a data drive that no command output may replace:
// the client file, the scoring and report text files, the paragraph files, the question
// bank, the paragraph-variant counter and zelj.ini. An empty drive adds none of its own.
std::vector<std::filesystem::path> ProgramDataFiles(const std::filesystem::path& home,
                                                    const std::filesystem::path& drive);

// The value of --out; nullopt when absent, a UsageError when it is empty.
std::optional<std::string> OutOption(const Arguments& args);

// Where WriteOutputFile put the output: a command names a file it wrote on standard
// output, which it must not do after writing to a stream such as /dev/stdout.
enum class OutputWritten { StandardOutput, Stream, File };

// Writes a command's output to the file named by --out, the one way every command does:
//  - "-" writes to `standardOutput`;
//  - a character device or a FIFO (/dev/null, /dev/stdout of a pipe) is written in place;
//  - a regular file or a new name is replaced as one step, flushed, keeping its mode;
//  - a symlink is followed and its target written by these rules, the link never replaced.
// Refuses any of `protectedFiles` (by identity, and by name in their folder whatever the
// letter case), a folder, a block device and a socket; the error names the target.
Outcome<OutputWritten> WriteOutputFile(std::string_view target, std::string_view bytes,
                                       const std::vector<std::filesystem::path>& protectedFiles,
                                       std::ostream& standardOutput);

}  // namespace zelj::cli
