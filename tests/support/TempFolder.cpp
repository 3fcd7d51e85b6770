/*
 * Gives tests a private temporary folder plus whole-file read and write helpers. The folder is
 * created by mkdtemp. It is left readable and searchable by others so a child from RunUnprivileged
 * can reach it. MakeReadOnly and MakeWritable walk a folder tree, removing or restoring write
 * bits. The destructor restores the owner's write permission before deleting, so a folder made
 * read-only can still be removed.
 */
#include "TempFolder.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace zelj::testing {

TempFolder::TempFolder() {
    // mkdtemp replaces the six X characters in place, which is why the string's own writable
    // buffer is passed.
    std::string pattern = (std::filesystem::temp_directory_path() / "zelj-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    path_ = pattern;
    // Readable and searchable by an unprivileged child (see RunUnprivileged).
    std::filesystem::permissions(path_, std::filesystem::perms::all &
                                            ~std::filesystem::perms::others_write &
                                            ~std::filesystem::perms::group_write);
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // Without owner write on every folder, remove_all could not delete their entries. Errors go to
    // ec, so the destructor never throws.
    MakeWritable(path_);
    std::filesystem::remove_all(path_, ec);
}

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    // Reads to the end in binary, so zero bytes and CR characters are kept; an empty file gives an
    // empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // Checked after the write, so a failure to open the file is reported here too.
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

int RunUnprivileged(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child < 0) {
        throw std::runtime_error("fork failed");
    }
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        // The group is dropped before the user, since after setuid a non-root process can no
        // longer change its group. A non-root caller runs body unchanged; a failed drop exits with
        // 100.
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
            ::_exit(100);
        }
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal returns -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

namespace {
void SetWritable(const std::filesystem::path& folder, bool writable) {
    using std::filesystem::perm_options;
    using std::filesystem::perms;
    std::error_code ec;
    const auto write = perms::owner_write | perms::group_write | perms::others_write;
    const auto ownerWrite = perms::owner_write;
    const auto apply = [&](const std::filesystem::path& p) {
        // Adding restores only the owner's write bit, while removing clears write for owner, group
        // and others.
        std::filesystem::permissions(p, writable ? ownerWrite : write,
                                     writable ? perm_options::add : perm_options::remove, ec);
    };
    apply(folder);
    // The walk stops at the first error reading a directory, leaving the remaining entries
    // unchanged.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        apply(it->path());
    }
}
}  // namespace

void MakeReadOnly(const std::filesystem::path& folder) {
    SetWritable(folder, false);
}
void MakeWritable(const std::filesystem::path& folder) {
    SetWritable(folder, true);
}

}  // namespace zelj::testing
