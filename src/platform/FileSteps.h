#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "Outcome.h"

namespace zelj {

// Which file a path led to when it was read: the same device, inode and size mean the
// same file, unchanged in length. A swapped disk or a file replaced by another program
// shows as a different identity.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;

    bool operator==(const FileIdentity&) const = default;
};

// A file's identity and its bytes, taken through one open descriptor.
struct FileSnapshot {
    FileIdentity identity;
    std::string bytes;
};

// A new file beside the one it will replace.
struct NewFile {
    std::filesystem::path path;
    FileIdentity identity;  // the device and inode the target will have after the rename
};

// The file system steps by which every file is replaced (ReplaceFile). The program goes
// through the system's own (SystemFileSteps); a test puts a layer in between that stops
// after any step, as a power cut, a pulled stick or a full disk would.
class FileSteps {
 public:
    virtual ~FileSteps() = default;

    // The whole regular file, refused when it holds more than `maxBytes`.
    virtual Outcome<FileSnapshot> Read(const std::filesystem::path& file,
                                       std::uint64_t maxBytes) = 0;
    // An empty file of this call's own in the folder of `target`, readable by its owner
    // alone until SetMode; never an existing file or a link.
    virtual Outcome<NewFile> CreateBeside(const std::filesystem::path& target) = 0;
    // Gives the new file the owner (where the system allows; a failure is ignored) and
    // then the mode of the file it replaces.
    virtual Status SetMode(const std::filesystem::path& file, unsigned mode, unsigned owner,
                           unsigned group) = 0;
    virtual Status Write(const std::filesystem::path& file, std::string_view bytes) = 0;
    // Puts the file's content on the device.
    virtual Status Flush(const std::filesystem::path& file) = 0;
    virtual Status Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // Puts the folder's entries, and so a rename, on the device.
    virtual Status FlushFolder(const std::filesystem::path& folder) = 0;
    // Removes a new file that will not be used; a failure leaves only a stray file.
    virtual void Remove(const std::filesystem::path& file) = 0;
};

// The system's steps. The new file of a replacement stays unnamed until it is renamed
// into place, so a run killed while it writes leaves nothing behind.
FileSteps& SystemFileSteps();
// The system's steps with the new file named from its creation on, as on a file system
// without unnamed files: for the layers of the crash tests, which act on every file by
// its name.
FileSteps& NamedFileSteps();

// The identity of the file at `path` (links followed).
Outcome<FileIdentity> IdentityOf(const std::filesystem::path& path);

}  // namespace zelj
