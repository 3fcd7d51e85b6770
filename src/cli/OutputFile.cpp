#include "OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ostream>
#include <system_error>

#include "platform/AsciiText.h"
#include "platform/Descriptor.h"
#include "platform/FileAccess.h"
#include "questionbank/QuestionBank.h"
#include "scoring/LoadScoringTables.h"
#include "scoring/ScoringTypes.h"
#include "settings/AppSettings.h"
#include "store/ClientFile.h"
#include "store/ParagraphVariant.h"

namespace zelj::cli {

namespace {

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// True when `target` (symlinks resolved) is `file`, or would take its place: the same
// folder and the name in another letter case, as the program finds its files so.
bool IsOrReplaces(const std::filesystem::path& target, const std::filesystem::path& file) {
    struct stat targetInfo {};
    struct stat fileInfo {};
    if (::stat(target.c_str(), &targetInfo) == 0 && ::stat(file.c_str(), &fileInfo) == 0 &&
        SameFile(targetInfo, fileInfo)) {
        return true;
    }
    const auto folderOf = [](const std::filesystem::path& p) {
        return p.parent_path().empty() ? std::filesystem::path(".") : p.parent_path();
    };
    struct stat targetFolder {};
    struct stat fileFolder {};
    return SameIgnoringCase(target.filename().string(), file.filename().string()) &&
           ::stat(folderOf(target).c_str(), &targetFolder) == 0 &&
           ::stat(folderOf(file).c_str(), &fileFolder) == 0 && SameFile(targetFolder, fileFolder);
}

Status WriteInPlaceOfDevice(const std::filesystem::path& path, std::string_view bytes) {
    Descriptor device(::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    if (!device.valid()) {
        return ErrorFromErrno(errno, path);
    }
    if (Status written = WriteAll(device.get(), bytes, path); !written) {
        return written;
    }
    if (device.Close() != 0) {
        return ErrorFromErrno(errno, path);
    }
    return Success();
}

}  // namespace

std::vector<std::filesystem::path> ProgramDataFiles(const std::filesystem::path& home,
                                                    const std::filesystem::path& drive) {
    std::vector<std::filesystem::path> files = {
        home / kScoringKeyFileName,    home / kReportTextFileName,
        home / kQuestionBankFileName,  home / kParagraphCounterFileName,
        home / AppSettings::kFileName,
    };
    for (const std::string_view name : InitReportTables().ScaleFileNames) {
        if (!name.empty()) {
            files.push_back(home / name);
        }
    }
    if (!drive.empty()) {
        files.push_back(drive / kClientFileName);
    }
    return files;
}

std::optional<std::string> OutOption(const Arguments& args) {
    auto out = args.Optional("out");
    if (out && out->empty()) {
        throw UsageError("--out needs a file name, or - for standard output");
    }
    return out;
}

Outcome<OutputWritten> WriteOutputFile(std::string_view target, std::string_view bytes,
                                       const std::vector<std::filesystem::path>& protectedFiles,
                                       std::ostream& standardOutput) {
    if (target == "-") {
        standardOutput.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        standardOutput.flush();
        if (!standardOutput) {
            return FileError{FileErrorKind::Other, "standard output could not be written"};
        }
        return OutputWritten::StandardOutput;
    }
    const std::filesystem::path named(target);
    // A symlink's target is what counts; the name it resolves to also shows a program
    // file that does not exist yet. (/dev/stdout resolves to no usable name at all when
    // it is a pipe, which is why the file itself is opened by the name given.)
    std::error_code ec;
    const std::filesystem::path resolved = std::filesystem::is_symlink(named, ec)
                                               ? std::filesystem::weakly_canonical(named, ec)
                                               : named;
    for (const auto& file : protectedFiles) {
        if (IsOrReplaces(named, file) || IsOrReplaces(resolved, file)) {
            return FileError{FileErrorKind::Other, QuotedPath(named) + " is the program's own " +
                                                       file.filename().string() +
                                                       "; choose another output file"};
        }
    }
    struct stat info {};
    const bool exists = ::stat(named.c_str(), &info) == 0;
    if (!exists && errno != ENOENT) {
        return ErrorFromErrno(errno, named);
    }
    if (!exists || S_ISREG(info.st_mode)) {
        // A new name or a file, replaced as one step; ReplaceFile follows a symlink.
        if (auto replaced = ReplaceFile(named, bytes, Durability::Flushed); !replaced) {
            return replaced.error();
        }
        return OutputWritten::File;
    }
    if (S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode)) {
        if (auto written = WriteInPlaceOfDevice(named, bytes); !written) {
            return written.error();
        }
        return OutputWritten::Stream;
    }
    return FileError{FileErrorKind::Other,
                     QuotedPath(named) + " is " +
                         (S_ISDIR(info.st_mode) ? "a folder" : "neither a file nor a stream") +
                         "; no output written"};
}

}  // namespace zelj::cli
