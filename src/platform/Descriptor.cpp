/*
 * Owns a file descriptor until it is closed at scope exit, closed on demand or released, and
 * writes whole buffers to a descriptor.
 */
#include "Descriptor.h"

#include <unistd.h>

#include <cerrno>

#include "FileAccess.h"

namespace zelj {

Descriptor::~Descriptor() {
    // After Close or Release fd_ is -1, so nothing is closed twice; an error from close is dropped
    // here.
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

int Descriptor::Close() {
    const int result = ::close(fd_);
    // Set even when close fails, so the destructor never closes the number again.
    fd_ = -1;
    return result;
}

Status WriteAll(int fd, std::string_view bytes, const std::filesystem::path& path) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            // An interrupted write is retried, and a short one goes on with the bytes left.
            if (errno == EINTR) {
                continue;
            }
            return ErrorFromErrno(errno, path);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return Success();
}

}  // namespace zelj
