#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "Arguments.h"
#include "platform/Outcome.h"
#include "programfiles/OutputFile.h"

namespace zelj::cli {

// The value of --out; nullopt when absent, a UsageError when it is empty.
std::optional<std::string> OutOption(const Arguments& args);

// Where a command's output went: a command names a file it wrote on standard output,
// which it must not do after writing to a stream such as /dev/stdout.
enum class CommandOutput { StandardOutput, Stream, File };

// Writes a command's output to the file named by --out: "-" is `standardOutput`,
// anything else goes by the output rule of every front end (WriteOutputFile), which
// never replaces one of `programFiles`.
Outcome<CommandOutput> WriteCommandOutput(std::string_view target, std::string_view bytes,
                                          const ProgramFiles& programFiles,
                                          std::ostream& standardOutput);

}  // namespace zelj::cli
