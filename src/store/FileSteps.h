#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/Outcome.h"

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

// The file system steps by which the client file is rewritten. The program goes through
// the system's own (SystemFileSteps); a test puts a layer in between that stops after
// any step, as a power cut or a pulled stick would.
class FileSteps {
 public:
    virtual ~FileSteps() = default;

    // The whole regular file, refused when it holds more than `maxBytes`.
    virtual Outcome<FileSnapshot> Read(const std::filesystem::path& file,
                                       std::uint64_t maxBytes) = 0;
    // An empty file of this call's own in the folder of `target`, with the target's mode
    // and (where allowed) owner; never an existing file or a link.
    virtual Outcome<NewFile> CreateBeside(const std::filesystem::path& target) = 0;
    virtual Status Write(const std::filesystem::path& file, std::string_view bytes) = 0;
    // Puts the file's content on the device.
    virtual Status Flush(const std::filesystem::path& file) = 0;
    virtual Status Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // Puts the folder's entries, and so a rename, on the device.
    virtual Status FlushFolder(const std::filesystem::path& folder) = 0;
    // Removes a new file that will not be used; a failure leaves only a stray file.
    virtual void Remove(const std::filesystem::path& file) = 0;
};

FileSteps& SystemFileSteps();

// The identity of the file at `path` (links followed).
Outcome<FileIdentity> IdentityOf(const std::filesystem::path& path);

// Replaces `target` with `bytes` so that a cut at any point leaves either the old or the
// new content: a new file beside it is written and flushed, renamed over it, and the
// folder flushed. The result is the identity of the file now at `target`.
Outcome<FileIdentity> ReplaceThrough(FileSteps& steps, const std::filesystem::path& target,
                                     std::string_view bytes);

}  // namespace zelj
