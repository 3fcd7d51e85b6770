#include "FileSteps.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <map>
#include <mutex>
#include <random>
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

Status SetModeOf(int fd, const std::filesystem::path& file, unsigned mode, unsigned owner,
                 unsigned group) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return ErrorFromErrno(errno, file);
    }
    // Only root may give a file away; anyone else keeps the file as their own.
    if (info.st_uid != owner || info.st_gid != group) {
        [[maybe_unused]] const int given = ::fchown(fd, owner, group);
    }
    if ((info.st_mode & 07777) != (mode & 07777) && ::fchmod(fd, mode & 07777) != 0) {
        return ErrorFromErrno(errno, file);
    }
    return Success();
}

// The steps on named files: every step opens the file by its name. The new file is a
// hidden name of its own beside the target from its creation on.
class NamedFileStepsImpl : public FileSteps {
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
        const Descriptor fd(::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
        if (!fd.valid()) {
            return ErrorFromErrno(errno, file);
        }
        return SetModeOf(fd.get(), file, mode, owner, group);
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

// The new file stays unnamed (O_TMPFILE), held open by this object, until its rename:
// a run killed or cut off while it writes leaves nothing behind in the folder. It gets
// its hidden name just before the rename. Where the folder's file system has no
// unnamed files (FAT), the named steps are used.
class UnnamedFileSteps final : public NamedFileStepsImpl {
 public:
    Outcome<NewFile> CreateBeside(const std::filesystem::path& target) override {
        const std::filesystem::path folder =
            target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
        Descriptor fd(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
        if (!fd.valid()) {
            if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) {
                return NamedFileStepsImpl::CreateBeside(target);
            }
            return ErrorFromErrno(errno, target);
        }
        struct stat info {};
        if (::fstat(fd.get(), &info) != 0) {
            return ErrorFromErrno(errno, target);
        }
        const std::lock_guard lock(mutex_);
        std::filesystem::path name;
        do {
            name = folder / ("." + target.filename().string() + "." + RandomSuffix());
        } while (unnamed_.contains(name));
        unnamed_.emplace(name, fd.Release());  // held open by the map until Take
        return NewFile{name, IdentityOfStat(info)};
    }

    Status SetMode(const std::filesystem::path& file, unsigned mode, unsigned owner,
                   unsigned group) override {
        const int fd = Unnamed(file);
        if (fd < 0) {
            return NamedFileStepsImpl::SetMode(file, mode, owner, group);
        }
        return SetModeOf(fd, file, mode, owner, group);
    }

    Status Write(const std::filesystem::path& file, std::string_view bytes) override {
        const int fd = Unnamed(file);
        return fd < 0 ? NamedFileStepsImpl::Write(file, bytes) : WriteAll(fd, bytes, file);
    }

    Status Flush(const std::filesystem::path& file) override {
        const int fd = Unnamed(file);
        if (fd < 0) {
            return NamedFileStepsImpl::Flush(file);
        }
        return ::fsync(fd) == 0 ? Success() : Status(ErrorFromErrno(errno, file));
    }

    Status Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        const int taken = Take(from);
        if (taken < 0) {
            return NamedFileStepsImpl::Rename(from, to);
        }
        Descriptor fd(taken);
        // Named through the process's own link to the descriptor, which needs no
        // privilege; a name taken meanwhile by another file is no reason to fail.
        const std::string self = "/proc/self/fd/" + std::to_string(fd.get());
        std::filesystem::path name = from;
        for (int attempt = 0;
             ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) != 0;
             ++attempt) {
            if (errno != EEXIST || attempt == 100) {
                return ErrorFromErrno(errno, to);
            }
            name = from.parent_path() / (from.filename().string() + RandomSuffix());
        }
        if (fd.Close() != 0) {
            const FileError error = ErrorFromErrno(errno, to);
            ::unlink(name.c_str());
            return error;
        }
        if (::rename(name.c_str(), to.c_str()) != 0) {
            const FileError error = ErrorFromErrno(errno, to);
            ::unlink(name.c_str());
            return error;
        }
        return Success();
    }

    void Remove(const std::filesystem::path& file) override {
        const int taken = Take(file);
        if (taken < 0) {
            NamedFileStepsImpl::Remove(file);
        } else {
            ::close(taken);  // the unnamed file goes with its last descriptor
        }
    }

 private:
    static std::string RandomSuffix() {
        static constexpr char kLetters[] =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        thread_local std::mt19937 generator{std::random_device{}()};
        std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
        std::string suffix;
        for (int i = 0; i < 6; ++i) {
            suffix += kLetters[pick(generator)];
        }
        return suffix;
    }

    int Unnamed(const std::filesystem::path& file) {
        const std::lock_guard lock(mutex_);
        const auto found = unnamed_.find(file);
        return found == unnamed_.end() ? -1 : found->second;
    }

    // The descriptor of the unnamed file, now the caller's to close; -1 for a named one.
    int Take(const std::filesystem::path& file) {
        const std::lock_guard lock(mutex_);
        const auto found = unnamed_.find(file);
        if (found == unnamed_.end()) {
            return -1;
        }
        const int fd = found->second;
        unnamed_.erase(found);
        return fd;
    }

    std::mutex mutex_;
    std::map<std::filesystem::path, int> unnamed_;  // descriptors this object holds open
};

}  // namespace

FileSteps& SystemFileSteps() {
    static UnnamedFileSteps steps;
    return steps;
}

FileSteps& NamedFileSteps() {
    static NamedFileStepsImpl steps;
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
