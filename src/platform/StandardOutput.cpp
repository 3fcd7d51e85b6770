#include "StandardOutput.h"

#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <system_error>

namespace zelj {

StandardOutput::StandardOutput() : previous_(std::cout.rdbuf()) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    std::cout.rdbuf(this);
}

StandardOutput::~StandardOutput() {
    Drain();
    std::cout.rdbuf(previous_);
}

int StandardOutput::Finish(std::string_view program, int status) {
    std::cout.flush();
    // A failed command has said why on its own line; that line is its one message.
    if ((error_ == 0 && !std::cout.fail()) || status != 0) {
        return status;
    }
    std::cerr << program << ": could not write to standard output";
    if (error_ != 0) {
        std::cerr << ": " << std::generic_category().message(error_);
    }
    std::cerr << "\n";
    return 1;
}

StandardOutput::int_type StandardOutput::overflow(int_type c) {
    if (!Drain()) {
        return traits_type::eof();
    }
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int StandardOutput::sync() {
    return Drain() ? 0 : -1;
}

// Writes the buffer out, going on after a short or interrupted write. After the first
// failure nothing more is written: the output is already incomplete.
bool StandardOutput::Drain() {
    const char* next = pbase();
    const char* const end = pptr();
    while (next < end && error_ == 0) {
        const ssize_t written = ::write(STDOUT_FILENO, next, static_cast<std::size_t>(end - next));
        if (written < 0) {
            if (errno != EINTR) {
                error_ = errno;
            }
            continue;
        }
        next += written;
    }
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return error_ == 0;
}

}  // namespace zelj
