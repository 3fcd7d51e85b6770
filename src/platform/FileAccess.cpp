#include "FileAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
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

// A name for a temporary beside the file that no other call uses at the same time.
std::string TemporaryName(const std::string& fileName) {
    static std::atomic<unsigned> counter{0};
    thread_local std::mt19937_64 random{std::random_device{}()};
    char suffix[40];
    std::snprintf(suffix, sizeof suffix, ".%d.%u.%08llx.tmp", static_cast<int>(::getpid()),
                  counter++, static_cast<unsigned long long>(random() & 0xffffffffu));
    return "." + fileName + suffix;
}

// Where a replacement goes: the file itself, or what a symlink in its place points to;
// a link that cannot be resolved (a loop) is an error, never replaced itself.
Outcome<std::filesystem::path> ReplacementTarget(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(path, ec)) {
        return path;
    }
    auto resolved = std::filesystem::weakly_canonical(path, ec);
    if (ec) {
        return ErrorFromErrno(ec.value(), path);
    }
    return resolved;
}

// The temporary file of one replacement in the folder `dir`, unnamed where the file
// system offers it. `name` stays empty until the temporary has a name.
class Temporary {
 public:
    Temporary(int dir, std::string fileName) : dir_(dir), fileName_(std::move(fileName)) {}
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;
    ~Temporary() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        if (!name_.empty()) {
            ::unlinkat(dir_, name_.c_str(), 0);  // a failed replacement leaves nothing
        }
    }

    // Opens it; false with errno set when neither way works.
    bool Open(unsigned mode) {
        fd_ = ::openat(dir_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        if (fd_ >= 0) {
            return true;
        }
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOENT) {
            return false;
        }
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string name = TemporaryName(fileName_);
            fd_ = ::openat(dir_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                           mode);
            if (fd_ >= 0) {
                name_ = std::move(name);
                return true;
            }
            if (errno != EEXIST) {
                return false;
            }
        }
        return false;
    }

    int fd() const { return fd_; }

    // Gives an unnamed temporary a unique name (needs the open descriptor) and closes
    // it; false with errno set on failure.
    bool NameAndClose() {
        const std::string self = "/proc/self/fd/" + std::to_string(fd_);
        for (int attempt = 0; name_.empty() && attempt < 100; ++attempt) {
            std::string name = TemporaryName(fileName_);
            if (::linkat(AT_FDCWD, self.c_str(), dir_, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                name_ = std::move(name);
            } else if (errno != EEXIST) {
                return false;
            }
        }
        const int closed = ::close(fd_);
        fd_ = -1;
        return !name_.empty() && closed == 0;
    }

    bool RenameOverFile() {
        if (::renameat(dir_, name_.c_str(), dir_, fileName_.c_str()) != 0) {
            return false;
        }
        name_.clear();
        return true;
    }

 private:
    int dir_;
    std::string fileName_;
    std::string name_;
    int fd_ = -1;
};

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
            return {FileErrorKind::NotFound, message};
        case EACCES:
        case EPERM:
        case EROFS:
            return {FileErrorKind::WriteProtected, message};
        default:
            return {FileErrorKind::Other, message};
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
    Descriptor created(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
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

Status ReplaceFile(const std::filesystem::path& path, std::string_view contents,
                   Durability durability, unsigned newFileMode) {
    const auto resolved = ReplacementTarget(path);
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
    const std::filesystem::path folder = target.parent_path();
    Descriptor dir(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.valid()) {
        return ErrorFromErrno(errno, path);
    }
    Temporary temporary(dir.get(), target.filename().string());
    if (!temporary.Open(exists ? 0600 : newFileMode)) {
        return ErrorFromErrno(errno, path);
    }
    if (auto written = WriteAll(temporary.fd(), contents, path); !written) {
        return written;
    }
    if (exists) {
        // The owner is kept where the system lets us give the file away (as root); the
        // mode always, so a private file never becomes readable by others.
        [[maybe_unused]] const int owned = ::fchown(temporary.fd(), old.st_uid, old.st_gid);
        if (::fchmod(temporary.fd(), old.st_mode & 07777) != 0) {
            return ErrorFromErrno(errno, path);
        }
    }
    if (durability == Durability::Flushed && ::fsync(temporary.fd()) != 0) {
        return ErrorFromErrno(errno, path);
    }
    if (!temporary.NameAndClose() || !temporary.RenameOverFile()) {
        return ErrorFromErrno(errno, path);
    }
    // The rename lasts only once the folder is on the device. A file system that cannot
    // flush folders (EINVAL) has nothing more to offer.
    if (durability == Durability::Flushed && ::fsync(dir.get()) != 0 && errno != EINVAL) {
        return ErrorFromErrno(errno, folder);
    }
    return Success();
}

}  // namespace zelj
