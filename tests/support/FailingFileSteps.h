#pragma once

#include <filesystem>
#include <string>

#include "platform/FileAccess.h"
#include "platform/FileSteps.h"

namespace zelj::testing {

// The steps of a file replacement, in the order ReplaceFile takes them.
enum class FileStep { Read, CreateBeside, Write, SetMode, Flush, Rename, FlushFolder };

inline const char* StepName(FileStep step) {
    switch (step) {
        case FileStep::Read:
            return "read";
        case FileStep::CreateBeside:
            return "create beside";
        case FileStep::Write:
            return "write";
        case FileStep::SetMode:
            return "set mode";
        case FileStep::Flush:
            return "flush";
        case FileStep::Rename:
            return "rename";
        case FileStep::FlushFolder:
            return "flush folder";
    }
    return "?";
}

// The system's own file steps, except that one kind of step fails with a system error
// each time it is taken: a disk that is full (ENOSPC), gone (EIO), or that cannot hold a
// mode (ENOSYS on a FAT stick).
class FailingFileSteps : public FileSteps {
 public:
    FailingFileSteps(FileStep failing, int errorNumber)
        : failing_(failing), errorNumber_(errorNumber) {}

    Outcome<FileSnapshot> Read(const std::filesystem::path& file, std::uint64_t maxBytes) override {
        if (failing_ == FileStep::Read) {
            return Fail(file);
        }
        return system_.Read(file, maxBytes);
    }
    Outcome<NewFile> CreateBeside(const std::filesystem::path& target) override {
        if (failing_ == FileStep::CreateBeside) {
            return Fail(target);
        }
        return system_.CreateBeside(target);
    }
    Status SetMode(const std::filesystem::path& file, unsigned mode, unsigned owner,
                   unsigned group) override {
        if (failing_ == FileStep::SetMode) {
            return Fail(file);
        }
        return system_.SetMode(file, mode, owner, group);
    }
    Status Write(const std::filesystem::path& file, std::string_view bytes) override {
        if (failing_ == FileStep::Write) {
            // A full disk takes the first part before it refuses the rest.
            (void)system_.Write(file, bytes.substr(0, bytes.size() / 2));
            return Fail(file);
        }
        return system_.Write(file, bytes);
    }
    Status Flush(const std::filesystem::path& file) override {
        if (failing_ == FileStep::Flush) {
            return Fail(file);
        }
        return system_.Flush(file);
    }
    Status Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        if (failing_ == FileStep::Rename) {
            return Fail(to);
        }
        return system_.Rename(from, to);
    }
    Status FlushFolder(const std::filesystem::path& folder) override {
        if (failing_ == FileStep::FlushFolder) {
            return Fail(folder);
        }
        return system_.FlushFolder(folder);
    }
    void Remove(const std::filesystem::path& file) override { system_.Remove(file); }

 private:
    FileError Fail(const std::filesystem::path& file) const {
        return ErrorFromErrno(errorNumber_, file);
    }

    FileSteps& system_ = NamedFileSteps();
    FileStep failing_;
    int errorNumber_;
};

}  // namespace zelj::testing
