/*
 * Helpers behind every save dialog: the folder it opens in, the name it suggests, and the set of
 * program files that no output may replace. SaveOutput sends each write through WriteOutputFile
 * together with that set.
 */
#include "SaveOutput.h"

#include <QStandardPaths>
#include <cstdio>
#include <system_error>

#include "programfiles/OutputFile.h"

namespace zelj {

std::filesystem::path SaveStartFolder(const AppState& state) {
    std::error_code ec;
    // The error_code form does not throw; an error counts as no folder, so the documents folder is
    // used.
    if (!state.Clients.DataDrive.empty() &&
        std::filesystem::is_directory(state.Clients.DataDrive, ec)) {
        return state.Clients.DataDrive;
    }
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
}

std::string SuggestedFileName(const AppState& state, std::string_view what,
                              std::string_view extension) {
    const auto today = state.Today();
    // Year first, so the files of several days sort by date; no slashes in a file name.
    char date[16];
    // Four-digit year, then month and day padded to two digits; the 16-byte buffer holds those 10
    // characters and the terminator.
    std::snprintf(date, sizeof date, "%04d-%02u-%02u", static_cast<int>(today.year()),
                  static_cast<unsigned>(today.month()), static_cast<unsigned>(today.day()));
    return std::string(what) + " " + date + "." + std::string(extension);
}

ProgramFiles ProgramFilesOf(const AppState& state) {
    // With a data file open, that file's folder counts as the data drive; otherwise DataDrive is
    // used.
    const std::filesystem::path drive = state.Clients.DataFilePath.empty()
                                            ? state.Clients.DataDrive
                                            : state.Clients.DataFilePath.parent_path();
    return ProgramFiles(state.ProgramFolder, drive);
}

Status SaveOutput(const AppState& state, const std::filesystem::path& file,
                  std::string_view bytes) {
    if (auto written = WriteOutputFile(file, bytes, ProgramFilesOf(state)); !written) {
        return written.error();
    }
    return Success();
}

}  // namespace zelj
