#pragma once

#include <filesystem>
#include <string_view>

#include "ProgramFiles.h"
#include "platform/Outcome.h"

namespace zelj {

// Where an output went: a file, or a stream such as a device or a FIFO.
enum class OutputWritten { File, Stream };

// Writes an output the user named (a --out of the command line, a file chosen in a save
// dialog), the one way every front end does:
//  - a character device or a FIFO (/dev/null, /dev/stdout of a pipe) is written in place;
//  - a regular file or a new name is replaced as one step, flushed; an existing file
//    keeps its mode, a new one is readable by its owner alone (outputs name clients);
//  - a symlink is followed and its target written by these rules, the link never replaced.
// Refuses any of `programFiles`, a folder, a block device and a socket; the error names
// the target.
Outcome<OutputWritten> WriteOutputFile(const std::filesystem::path& target, std::string_view bytes,
                                       const ProgramFiles& programFiles);

}  // namespace zelj
