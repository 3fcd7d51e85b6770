#include "PortPrinting.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/Descriptor.h"
#include "platform/FileAccess.h"

namespace zelj {

Status PrintToPort(std::string& report, const std::filesystem::path& reportFile,
                   const std::filesystem::path& port) {
    // The port first: a printer that is not there must not change the report file.
    // Truncating means nothing to a device; a file named as the port holds one job.
    Descriptor device(::open(port.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY));
    if (device.get() < 0) {
        return ErrorFromErrno(errno, port);
    }
    std::string job = report + std::string(kFormFeedLine);
    if (const Status kept = ReplaceFile(reportFile, job, Durability::Unflushed); !kept) {
        return kept;
    }
    report = std::move(job);
    if (const Status sent = WriteAll(device.get(), report, port); !sent) {
        return sent;
    }
    if (device.Close() != 0) {
        return ErrorFromErrno(errno, port);
    }
    return Success();
}

}  // namespace zelj
