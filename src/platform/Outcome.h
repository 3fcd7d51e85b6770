#pragma once

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace zelj {

// What went wrong with a file or a drive, sorted the way the screens must react to it:
// a drive that is absent or not ready is offered for retry, a protected one asks for the
// protection to be removed, a client file that is no longer the one loaded (another disk
// in the drive, or changed by another program) is read again before anything is written
// to it, anything else is shown with the system's own message.
enum class FileErrorKind { NotFound, WriteProtected, ChangedSinceLoaded, Other };

struct FileError {
    FileErrorKind kind;
    std::string message;  // names the file and, for system errors, the system's message
    int errorNumber = 0;  // the system's error number (errno) where one caused it
};

// Result of an operation that can fail with a FileError. Either a value or an error,
// never both; asking for the wrong one is a programming error.
template <typename T>
class [[nodiscard]] Outcome {
 public:
    Outcome(T value) : state_(std::move(value)) {}
    Outcome(FileError error) : state_(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(state_); }
    explicit operator bool() const { return ok(); }

    const T& value() const& {
        assert(ok());
        return std::get<T>(state_);
    }
    T&& value() && {
        assert(ok());
        return std::get<T>(std::move(state_));
    }
    const FileError& error() const {
        assert(!ok());
        return std::get<FileError>(state_);
    }

 private:
    std::variant<T, FileError> state_;
};

struct Done {};

// Outcome of an operation with nothing to return but success.
using Status = Outcome<Done>;

inline Status Success() {
    return Done{};
}

}  // namespace zelj
