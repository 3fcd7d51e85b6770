#pragma once

#include <filesystem>
#include <string_view>

#include "Outcome.h"

namespace zelj {

// An open file descriptor, closed when it goes out of scope however the call ends.
class Descriptor {
 public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now, reporting the error a deferred write may only reveal here (a device
    // or a network file system that lost data).
    int Close();
    // Hands the descriptor over to the caller, who closes it.
    int Release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

 private:
    int fd_;
};

// Writes all of `bytes` at the descriptor's position, going on after a short or
// interrupted write; `path` names the file in the error.
Status WriteAll(int fd, std::string_view bytes, const std::filesystem::path& path);

}  // namespace zelj
