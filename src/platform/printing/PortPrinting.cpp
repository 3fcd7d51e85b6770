#include "PortPrinting.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/FileAccess.h"

namespace zelj {
namespace {

// Closes a descriptor when the call ends, however it ends.
class Descriptor {
 public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now, so a failed close (a device that lost data) can be reported.
    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

 private:
    int fd_;
};

Status WriteAll(int fd, std::string_view bytes, const std::filesystem::path& path) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return ErrorFromErrno(errno, path);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return Success();
}

Status AppendFormFeedLine(const std::filesystem::path& reportFile) {
    const Descriptor file(::open(reportFile.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC));
    if (file.get() < 0) {
        return ErrorFromErrno(errno, reportFile);
    }
    return WriteAll(file.get(), kFormFeedLine, reportFile);
}

}  // namespace

Status PrintToPort(const std::filesystem::path& reportFile, const std::filesystem::path& port) {
    // The port first: a printer that is not there must not change the report file.
    // Truncating means nothing to a device; a file named as the port holds one job.
    Descriptor device(::open(port.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY));
    if (device.get() < 0) {
        return ErrorFromErrno(errno, port);
    }
    if (const Status appended = AppendFormFeedLine(reportFile); !appended) {
        return appended;
    }
    const auto bytes = ReadWholeFile(reportFile);
    if (!bytes) {
        return bytes.error();
    }
    if (const Status sent = WriteAll(device.get(), bytes.value(), port); !sent) {
        return sent;
    }
    if (device.Close() != 0) {
        return ErrorFromErrno(errno, port);
    }
    return Success();
}

}  // namespace zelj
