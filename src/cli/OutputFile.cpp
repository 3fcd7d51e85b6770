/*
 * Validates --out and sends a command's bytes where it names. "-" writes to the given stream; any
 * other name goes to WriteOutputFile, and its result is mapped onto CommandOutput.
 */
#include "OutputFile.h"

#include <ostream>

namespace zelj::cli {

std::optional<std::string> OutOption(const Arguments& args) {
    auto out = args.Optional("out");
    if (out && out->empty()) {
        throw UsageError("--out needs a file name, or - for standard output");
    }
    return out;
}

Outcome<CommandOutput> WriteCommandOutput(std::string_view target, std::string_view bytes,
                                          const ProgramFiles& programFiles,
                                          std::ostream& standardOutput) {
    if (target == "-") {
        standardOutput.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushing before the check makes a failed write show in the stream's state now rather
        // than later.
        standardOutput.flush();
        if (!standardOutput) {
            return FileError{FileErrorKind::Other, "standard output could not be written"};
        }
        return CommandOutput::StandardOutput;
    }
    const auto written = WriteOutputFile(std::filesystem::path(target), bytes, programFiles);
    if (!written) {
        return written.error();
    }
    // Any result other than OutputWritten::File counts as a stream.
    return written.value() == OutputWritten::File ? CommandOutput::File : CommandOutput::Stream;
}

}  // namespace zelj::cli
