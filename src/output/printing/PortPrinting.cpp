#include "PortPrinting.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/Descriptor.h"
#include "platform/FileAccess.h"

namespace zelj {
namespace {

// How long the job waits on the device before it looks at the cancel flag again.
constexpr int kWaitMilliseconds = 50;

FileError Cancelled(const std::filesystem::path& port) {
    return FileError{FileErrorKind::Other, "Printing to " + QuotedPath(port) + " was cancelled."};
}

// Opens the port for writing without blocking. A FIFO without a reader yet (a spooler
// not started) is waited for, as a blocking open would, but only until cancelled.
// The descriptor is the caller's to close.
Outcome<int> OpenPort(const std::filesystem::path& port, const std::atomic<bool>& cancelled) {
    struct stat status {};
    const bool fifo = ::stat(port.c_str(), &status) == 0 && S_ISFIFO(status.st_mode);
    for (;;) {
        // Truncating means nothing to a device; a file named as the port holds one job.
        const int device =
            ::open(port.c_str(), O_WRONLY | O_TRUNC | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (device >= 0) {
            return device;
        }
        if (!(fifo && errno == ENXIO)) {
            return ErrorFromErrno(errno, port);
        }
        if (cancelled) {
            return Cancelled(port);
        }
        ::poll(nullptr, 0, kWaitMilliseconds);
    }
}

Status WriteAsTaken(int device, std::string_view bytes, const std::filesystem::path& port,
                    const std::atomic<bool>& cancelled) {
    while (!bytes.empty()) {
        if (cancelled) {
            return Cancelled(port);
        }
        const ssize_t written = ::write(device, bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd ready{.fd = device, .events = POLLOUT, .revents = 0};
            ::poll(&ready, 1, kWaitMilliseconds);
        } else if (written < 0 && errno != EINTR) {
            return ErrorFromErrno(errno, port);
        }
    }
    return Success();
}

}  // namespace

Status PrintToPort(std::string& report, const std::filesystem::path& reportFile,
                   const std::filesystem::path& port, const std::atomic<bool>& cancelled) {
    // The port first: a printer that is not there must not change the report file.
    const auto opened = OpenPort(port, cancelled);
    if (!opened) {
        return opened.error();
    }
    Descriptor device(opened.value());
    std::string job = report + std::string(kFormFeedLine);
    if (const Status kept = ReplaceFile(reportFile, job, Durability::Unflushed); !kept) {
        return kept;
    }
    report = std::move(job);
    if (const Status sent = WriteAsTaken(device.get(), report, port, cancelled); !sent) {
        return sent;
    }
    if (device.Close() != 0) {
        return ErrorFromErrno(errno, port);
    }
    return Success();
}

}  // namespace zelj
