#pragma once

#include <array>
#include <streambuf>
#include <string_view>

namespace zelj {

// Standard output for the lifetime of this object: std::cout writes straight to its
// descriptor and the first write error is kept, so that a program can tell at the end
// whether its output arrived (a full disk, /dev/full, a closed descriptor) and why not.
// Output that never arrived must not end with a success status.
class StandardOutput : private std::streambuf {
 public:
    StandardOutput();
    ~StandardOutput() override;
    StandardOutput(const StandardOutput&) = delete;
    StandardOutput& operator=(const StandardOutput&) = delete;

    // Flushes what is left and returns `status`; when any of the output of a success
    // was lost, writes one line naming `program` and the reason on standard error and
    // returns 1 instead.
    int Finish(std::string_view program, int status);

 private:
    int_type overflow(int_type c) override;
    int sync() override;
    bool Drain();

    std::streambuf* previous_;
    int error_ = 0;  // errno of the first failed write
    std::array<char, 4096> buffer_{};
};

}  // namespace zelj
