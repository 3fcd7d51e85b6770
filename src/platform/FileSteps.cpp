#include "FileSteps.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "Descriptor.h"
#include "FileAccess.h"

namespace zelj {
namespace {

FileIdentity IdentityOfStat(const struct stat& info) {
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::uint64_t>(info.st_size)};
}

class PosixFileSteps final : public FileSteps {
 public:
    Outcome<FileSnapshot> Read(const std::filesystem::path& file, std::uint64_t maxBytes) override {
        // Non-blocking, so that a FIFO in the file's place cannot stop the program.
        Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        struct stat info {};
        if (!fd.valid() || ::fstat(fd.get(), &info) != 0) {
            return ErrorFromErrno(errno, file);
        }
        if (!S_ISREG(info.st_mode)) {
            return FileError{FileErrorKind::Other, file.string() + ": not a regular file"};
        }
        if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
            return FileError{FileErrorKind::Other,
                             file.string() + ": " + std::to_string(info.st_size) +
                                 " bytes, more than the " + std::to_string(maxBytes) +
                                 " a client file can hold"};
        }
        FileSnapshot snapshot{IdentityOfStat(info), {}};
        std::vector<char> buffer(16384);
        for (;;) {
            const ssize_t n = ::read(fd.get(), buffer.data(), buffer.size());
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n < 0) {
                return ErrorFromErrno(errno, file);
            }
            if (n == 0) {
                break;
            }
            snapshot.bytes.append(buffer.data(), static_cast<std::size_t>(n));
            if (snapshot.bytes.size() > maxBytes) {
                return FileError{FileErrorKind::Other, file.string() + ": grew while read"};
            }
        }
        // What was read is what counts, should the file have changed meanwhile.
        snapshot.identity.size = snapshot.bytes.size();
        return snapshot;
    }

    Outcome<NewFile> CreateBeside(const std::filesystem::path& target) override {
        // A hidden name of its own: mkostemp creates it with O_EXCL and mode 0600, so
        // neither a file nor a link planted under that name is ever opened, and nobody
        // else reads the content before it has the mode it is meant to have.
        const std::filesystem::path folder = target.parent_path();
        std::string name = ((folder.empty() ? std::filesystem::path(".") : folder) /
                            ("." + target.filename().string() + ".XXXXXX"))
                               .string();
        Descriptor fd(::mkostemp(name.data(), O_CLOEXEC));
        if (!fd.valid()) {
            return ErrorFromErrno(errno, target);
        }
        struct stat info {};
        if (::fstat(fd.get(), &info) != 0) {
            const FileError error = ErrorFromErrno(errno, name);
            ::unlink(name.c_str());
            return error;
        }
        return NewFile{name, IdentityOfStat(info)};
    }

    Status SetMode(const std::filesystem::path& file, unsigned mode, unsigned owner,
                   unsigned group) override {
        Descriptor fd(::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
        struct stat info {};
        if (!fd.valid() || ::fstat(fd.get(), &info) != 0) {
            return ErrorFromErrno(errno, file);
        }
        // Only root may give a file away; anyone else keeps the file as their own.
        if (info.st_uid != owner || info.st_gid != group) {
            [[maybe_unused]] const int given = ::fchown(fd.get(), owner, group);
        }
        if ((info.st_mode & 07777) != (mode & 07777) && ::fchmod(fd.get(), mode & 07777) != 0) {
            return ErrorFromErrno(errno, file);
        }
        return Success();
    }

    Status Write(const std::filesystem::path& file, std::string_view bytes) override {
        Descriptor fd(::open(file.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC));
        if (!fd.valid()) {
            return ErrorFromErrno(errno, file);
        }
        if (Status written = WriteAll(fd.get(), bytes, file); !written) {
            return written;
        }
        if (fd.Close() != 0) {
            return ErrorFromErrno(errno, file);
        }
        return Success();
    }

    Status Flush(const std::filesystem::path& file) override {
        Descriptor fd(::open(file.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC));
        if (!fd.valid() || ::fsync(fd.get()) != 0 || fd.Close() != 0) {
            return ErrorFromErrno(errno, file);
        }
        return Success();
    }

    Status Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        if (::rename(from.c_str(), to.c_str()) != 0) {
            return ErrorFromErrno(errno, to);
        }
        return Success();
    }

    Status FlushFolder(const std::filesystem::path& folder) override {
        const std::filesystem::path name = folder.empty() ? "." : folder;
        Descriptor fd(::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!fd.valid()) {
            return ErrorFromErrno(errno, name);
        }
        // Some file systems of sticks cannot flush a folder; their renames are written
        // with the next flush of the device and there is nothing more to do here.
        if (::fsync(fd.get()) != 0 && errno != EINVAL && errno != ENOTSUP) {
            return ErrorFromErrno(errno, name);
        }
        return Success();
    }

    void Remove(const std::filesystem::path& file) override { ::unlink(file.c_str()); }
};

}  // namespace

FileSteps& SystemFileSteps() {
    static PosixFileSteps steps;
    return steps;
}

Outcome<FileIdentity> IdentityOf(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return ErrorFromErrno(errno, path);
    }
    return IdentityOfStat(info);
}

}  // namespace zelj
