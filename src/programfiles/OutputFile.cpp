#include "OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/Descriptor.h"
#include "platform/FileAccess.h"

namespace zelj {
namespace {

Status WriteInPlaceOfDevice(const std::filesystem::path& path, std::string_view bytes) {
    Descriptor device(::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    if (!device.valid()) {
        return ErrorFromErrno(errno, path);
    }
    if (Status written = WriteAll(device.get(), bytes, path); !written) {
        return written;
    }
    if (device.Close() != 0) {
        return ErrorFromErrno(errno, path);
    }
    return Success();
}

}  // namespace

Outcome<OutputWritten> WriteOutputFile(const std::filesystem::path& target, std::string_view bytes,
                                       const ProgramFiles& programFiles) {
    if (const auto replaced = programFiles.ReplacedBy(target)) {
        return FileError{FileErrorKind::Other, QuotedPath(target) + " is the program's own " +
                                                   replaced->filename().string() +
                                                   "; choose another output file"};
    }
    // (/dev/stdout resolves to no usable name at all when it is a pipe, which is why the
    // file itself is opened by the name given.)
    struct stat info {};
    const bool exists = ::stat(target.c_str(), &info) == 0;
    if (!exists && errno != ENOENT) {
        return ErrorFromErrno(errno, target);
    }
    if (!exists || S_ISREG(info.st_mode)) {
        // A new name or a file, replaced as one step; ReplaceFile follows a symlink.
        if (auto replaced = ReplaceFile(target, bytes, Durability::Flushed); !replaced) {
            return replaced.error();
        }
        return OutputWritten::File;
    }
    if (S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode)) {
        if (auto written = WriteInPlaceOfDevice(target, bytes); !written) {
            return written.error();
        }
        return OutputWritten::Stream;
    }
    return FileError{FileErrorKind::Other,
                     QuotedPath(target) + " is " +
                         (S_ISDIR(info.st_mode) ? "a folder" : "neither a file nor a stream") +
                         "; no output written"};
}

}  // namespace zelj
