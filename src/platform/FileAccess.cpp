#include "FileAccess.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "AsciiText.h"

namespace zelj {
namespace {

// Closes a descriptor when it goes out of scope.
class Descriptor {
 public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now, reporting the error a deferred write may only reveal here.
    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

 private:
    int fd_;
};

Status WriteAll(int fd, std::uint64_t offset, std::string_view bytes,
                const std::filesystem::path& path) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done,
                                   static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return ErrorFromErrno(errno, path);
        }
        done += static_cast<std::size_t>(n);
    }
    return Success();
}

void SyncFolder(const std::filesystem::path& folder) {
    // Makes a rename durable; a folder that cannot be opened for syncing is not an
    // error of the write itself.
    Descriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY));
    if (dir.valid()) {
        ::fsync(dir.get());
    }
}

}  // namespace

FileError ErrorFromErrno(int errorNumber, const std::filesystem::path& path) {
    const std::string message = path.string() + ": " + std::strerror(errorNumber);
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
    std::optional<std::filesystem::path> found;
    for (auto it = std::filesystem::directory_iterator(folder, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (SameIgnoringCase(entry, name) && (!found || entry < found->filename().string())) {
            found = it->path();  // the least spelling, so the choice does not depend on order
        }
    }
    return found;
}

Outcome<std::string> ReadWholeFile(const std::filesystem::path& path) {
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid()) {
        return ErrorFromErrno(errno, path);
    }
    std::string content;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return ErrorFromErrno(errno, path);
        }
        if (n == 0) {
            break;
        }
        content.append(buffer, static_cast<std::size_t>(n));
    }
    return content;
}

Status CreateIfMissing(const std::filesystem::path& path) {
    Descriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    if (!fd.valid()) {
        return ErrorFromErrno(errno, path);
    }
    if (fd.Close() != 0) {
        return ErrorFromErrno(errno, path);
    }
    return Success();
}

Status WriteInPlace(const std::filesystem::path& path, std::uint64_t offset,
                    std::string_view bytes) {
    Descriptor fd(::open(path.c_str(), O_WRONLY | O_CLOEXEC));
    if (!fd.valid()) {
        return ErrorFromErrno(errno, path);
    }
    if (auto written = WriteAll(fd.get(), offset, bytes, path); !written) {
        return written;
    }
    if (::fsync(fd.get()) != 0 || fd.Close() != 0) {
        return ErrorFromErrno(errno, path);
    }
    return Success();
}

Status ReplaceFile(const std::filesystem::path& path, std::string_view contents,
                   Durability durability) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!fd.valid()) {
        return ErrorFromErrno(errno, path);
    }
    auto written = WriteAll(fd.get(), 0, contents, temporary);
    if (written) {
        const bool flushed = durability == Durability::Unflushed || ::fsync(fd.get()) == 0;
        if (!flushed || fd.Close() != 0) {
            written = ErrorFromErrno(errno, temporary);
        }
    }
    if (written && ::rename(temporary.c_str(), path.c_str()) != 0) {
        written = ErrorFromErrno(errno, path);
    }
    if (!written) {
        ::unlink(temporary.c_str());
        return written;
    }
    if (durability == Durability::Flushed) {
        SyncFolder(path.parent_path());
    }
    return Success();
}

}  // namespace zelj
