#pragma once

#include <stdexcept>
#include <utility>

#include "platform/Outcome.h"

namespace zelj {

// Stops the writing of a report: a paragraph file missing or without the section the
// report needs. WriteReport turns it into its error result.
class ReportFailure : public std::runtime_error {
 public:
    explicit ReportFailure(FileError error)
        : std::runtime_error(error.message), error_(std::move(error)) {}

    const FileError& error() const { return error_; }

 private:
    FileError error_;
};

}  // namespace zelj
