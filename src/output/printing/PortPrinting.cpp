#include "PortPrinting.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/Descriptor.h"
#include "platform/FileAccess.h"

namespace zelj {
namespace {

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
