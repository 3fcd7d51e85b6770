#include "FileAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "AsciiText.h"
#include "Descriptor.h"

namespace zelj {
namespace {

// Opens a file for reading without waiting on a FIFO or a device, and accepts it only
// when it is a regular file; `info` receives its status.
Outcome<int> OpenRegularFile(const std::filesystem::path& path, struct stat& info) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        return ErrorFromErrno(errno, path);
    }
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return ErrorFromErrno(error, path);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return FileError{FileErrorKind::Other, QuotedPath(path) + ": not a regular file"};
    }
    return fd;
}

FileError TooLarge(const std::filesystem::path& path, std::uint64_t size, std::uint64_t limit) {
    return {FileErrorKind::Other, QuotedPath(path) + ": too large for this file (" +
                                      std::to_string(size) + " bytes; at most " +
                                      std::to_string(limit) + " expected)"};
}

// Reads up to `limit` bytes from the start; `more` tells whether the file went on.
Status ReadUpTo(int fd, std::uint64_t limit, std::string& content, bool& more,
                const std::filesystem::path& path) {
    char buffer[16384];
    more = false;
    for (;;) {
        const std::uint64_t room = limit - content.size();
        // One byte beyond the limit shows a file that grew after its size was taken.
        const std::size_t want =
            static_cast<std::size_t>(std::min<std::uint64_t>(sizeof buffer, room + 1));
        const ssize_t n = ::read(fd, buffer, want);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return ErrorFromErrno(errno, path);
        }
        if (n == 0) {
            return Success();
        }
        if (static_cast<std::uint64_t>(n) > room) {
            content.append(buffer, static_cast<std::size_t>(room));
            more = true;
            return Success();
        }
        content.append(buffer, static_cast<std::size_t>(n));
    }
}

// The error of a step on the temporary, told of the file being replaced: the user knows
// that file, never the temporary beside it.
FileError OfFile(const FileError& error, const std::filesystem::path& path) {
    return error.errorNumber != 0 ? ErrorFromErrno(error.errorNumber, path) : error;
}

// A mode the file system cannot hold: a FAT stick (through FUSE it answers ENOSYS, the
// kernel's driver EPERM) shows every file with the same mode, and refusing to write to
// it would lose the content for a mode it could never keep anyway.
bool ModeNotKept(int errorNumber) {
    return errorNumber == ENOSYS || errorNumber == EPERM || errorNumber == ENOTSUP ||
           errorNumber == EOPNOTSUPP;
}

}  // namespace

std::string QuotedPath(const std::filesystem::path& path) {
    std::string quoted = "\"";
    for (const char c : path.string()) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            quoted += "\\n";
        } else if (c == '\r') {
            quoted += "\\r";
        } else if (c == '\t') {
            quoted += "\\t";
        } else if (byte < 0x20 || byte == 0x7f) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

FileError ErrorFromErrno(int errorNumber, const std::filesystem::path& path) {
    const std::string message = QuotedPath(path) + ": " + std::strerror(errorNumber);
    switch (errorNumber) {
        case ENOENT:
        case ENOTDIR:
        case ENODEV:
        case ENXIO:
        case EIO:
        case ENOMEDIUM:
        case ENAMETOOLONG:
            return {FileErrorKind::NotFound, message, errorNumber};
        case EACCES:
        case EPERM:
        case EROFS:
            return {FileErrorKind::WriteProtected, message, errorNumber};
        default:
            return {FileErrorKind::Other, message, errorNumber};
    }
}

std::optional<std::filesystem::path> FindIgnoringCase(const std::filesystem::path& folder,
                                                      std::string_view name) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(folder / name, ec)) {
        return folder / name;
    }
    // A regular file wins over a FIFO, device or folder of another spelling; among
    // equals the least spelling, so the choice does not depend on the folder's order.
    std::optional<std::filesystem::path> found;
    bool foundRegular = false;
    for (auto it = std::filesystem::directory_iterator(folder, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (!SameIgnoringCase(entry, name)) {
            continue;
        }
        std::error_code typeError;
        const bool regular = it->is_regular_file(typeError);
        if (!found || (regular && !foundRegular) ||
            (regular == foundRegular && entry < found->filename().string())) {
            found = it->path();
            foundRegular = regular;
        }
    }
    return found;
}

Outcome<std::string> ReadWholeFile(const std::filesystem::path& path, std::uint64_t maxBytes) {
    struct stat info {};
    const auto opened = OpenRegularFile(path, info);
    if (!opened) {
        return opened.error();
    }
    Descriptor fd(opened.value());
    const auto size = static_cast<std::uint64_t>(info.st_size);
    if (size > maxBytes) {
        return TooLarge(path, size, maxBytes);
    }
    std::string content;
    content.reserve(static_cast<std::size_t>(size));
    bool more = false;
    if (auto read = ReadUpTo(fd.get(), maxBytes, content, more, path); !read) {
        return read.error();
    }
    if (more) {
        return TooLarge(path, maxBytes + 1, maxBytes);
    }
    return content;
}

Outcome<FileStart> ReadFileStart(const std::filesystem::path& path, std::uint64_t maxBytes) {
    struct stat info {};
    const auto opened = OpenRegularFile(path, info);
    if (!opened) {
        return opened.error();
    }
    Descriptor fd(opened.value());
    FileStart start;
    start.size = static_cast<std::uint64_t>(info.st_size);
    bool more = false;
    if (auto read = ReadUpTo(fd.get(), maxBytes, start.bytes, more, path); !read) {
        return read.error();
    }
    return start;
}

Status CreateIfMissing(const std::filesystem::path& path) {
    Descriptor created(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (created.valid()) {
        return created.Close() == 0 ? Success() : ErrorFromErrno(errno, path);
    }
    if (errno != EEXIST) {
        return ErrorFromErrno(errno, path);
    }
    // An existing file is opened for writing, which tells a protected one; only a
    // regular file, as a FIFO would wait for a reader forever.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return ErrorFromErrno(errno, path);
    }
    if (!S_ISREG(info.st_mode)) {
        return FileError{FileErrorKind::Other, QuotedPath(path) + ": not a regular file"};
    }
    Descriptor existing(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!existing.valid()) {
        return ErrorFromErrno(errno, path);
    }
    return Success();
}

Outcome<std::filesystem::path> FollowLinks(const std::filesystem::path& path) {
    std::filesystem::path followed = path;
    // As many links as the system itself follows before it calls it a loop.
    for (int links = 0; links < 40; ++links) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(followed, ec)) {
            return followed;
        }
        const std::filesystem::path to = std::filesystem::read_symlink(followed, ec);
        if (ec) {
            return ErrorFromErrno(ec.value(), path);
        }
        followed = to.is_absolute() ? to : followed.parent_path() / to;
    }
    return ErrorFromErrno(ELOOP, path);
}

Status ReplaceFile(const std::filesystem::path& path, std::string_view contents,
                   Durability durability, FileSteps& steps, FileIdentity* replacement) {
    // What a symlink in the file's place leads to is replaced, even a name that does not
    // exist yet; a loop is an error, the link itself never replaced.
    const auto resolved = FollowLinks(path);
    if (!resolved) {
        return resolved.error();
    }
    const std::filesystem::path& target = resolved.value();
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) {
        return FileError{FileErrorKind::Other,
                         QuotedPath(path) + ": not a regular file; it was left as it is"};
    }
    auto created = steps.CreateBeside(target);
    if (!created) {
        return OfFile(created.error(), path);
    }
    const NewFile& file = created.value();
    Status done = steps.Write(file.path, contents);
    if (done && exists) {
        // The replaced file keeps its mode, so a private file never becomes readable by
        // others, and, where the system lets us give the file away (as root), its owner.
        const Status kept = steps.SetMode(file.path, old.st_mode, old.st_uid, old.st_gid);
        if (!kept && !ModeNotKept(kept.error().errorNumber)) {
            done = kept;
        }
    }
    if (done && durability == Durability::Flushed) {
        done = steps.Flush(file.path);
    }
    if (done) {
        done = steps.Rename(file.path, target);
    }
    if (!done) {
        steps.Remove(file.path);
        return OfFile(done.error(), path);
    }
    // The rename lasts only once the folder is on the device.
    if (durability == Durability::Flushed) {
        if (auto flushed = steps.FlushFolder(target.parent_path()); !flushed) {
            return OfFile(flushed.error(), path);
        }
    }
    if (replacement != nullptr) {
        *replacement = file.identity;
        replacement->size = contents.size();
    }
    return Success();
}

}  // namespace zelj
