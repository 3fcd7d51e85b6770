#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace zelj::testing {

// A fresh folder under the system's temporary folder, removed with everything in it
// when the object goes.
class TempFolder {
 public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

 private:
    std::filesystem::path path_;
};

std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, std::string_view bytes);

// Runs `body` in a child process that cannot override file permissions (root drops to
// the "nobody" user), so tests of protected files hold even when the suite runs as root.
// Returns the child's exit status, or -1 when it did not exit normally.
int RunUnprivileged(const std::function<int()>& body);

// Makes a folder and everything in it read-only for everybody but root.
void MakeReadOnly(const std::filesystem::path& folder);
// Undoes MakeReadOnly, so the folder can be removed.
void MakeWritable(const std::filesystem::path& folder);

}  // namespace zelj::testing
