/*
 * Checks shared by the commands that read a data drive. Each failure is one line on `err` followed
 * by nullopt or false, which the command turns into status 1; ClientNumber instead throws a
 * UsageError, which ends in status 2. Commands call ReadDrive before IsClientOf, which needs the
 * contents it returns.
 */
#include "DriveInput.h"

#include <charconv>
#include <ostream>
#include <system_error>

#include "platform/FileAccess.h"

namespace zelj::cli {

std::optional<ClientFileContents> ReadDrive(const std::filesystem::path& drive, std::ostream& err) {
    std::error_code ec;
    // The error_code forms keep a permission or I/O problem from throwing; exists then only picks
    // the wording of the message.
    if (!std::filesystem::is_directory(drive, ec)) {
        err << "zelj-cli: the drive folder " << QuotedPath(drive)
            << (std::filesystem::exists(drive, ec) ? " is not a folder\n" : " does not exist\n");
        return std::nullopt;
    }
    if (!FindIgnoringCase(drive, kClientFileName)) {
        err << "zelj-cli: no client data file " << kClientFileName << " in " << QuotedPath(drive)
            << "\n";
        return std::nullopt;
    }
    auto contents = ReadClientFile(drive);
    if (!contents) {
        err << "zelj-cli: " << contents.error().message << "\n";
        return std::nullopt;
    }
    // Too many records is only a notice: the contents are still returned.
    if (contents.value().HoldsMoreThanTable()) {
        err << "zelj-cli: " << QuotedPath(contents.value().path) << " holds "
            << contents.value().recordsOnDisk << " clients; only the first " << kMaxClients
            << " are used\n";
    }
    return std::move(contents).value();
}

bool IsProgramFolder(const std::filesystem::path& home, std::ostream& err) {
    std::error_code ec;
    if (std::filesystem::is_directory(home, ec)) {
        return true;
    }
    err << "zelj-cli: the program folder " << QuotedPath(home)
        << (std::filesystem::exists(home, ec) ? " is not a folder\n" : " does not exist\n");
    return false;
}

int ClientNumber(const Arguments& args) {
    const std::string text = args.Required("client");
    int number = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars takes no "+" sign or leading blanks and reports overflow, and all of these are
    // rejected here. "3x" fails on the end check, while "-3" parses and is left to IsClientOf.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        throw UsageError("--client needs a client number, not \"" + text + "\"");
    }
    return number;
}

bool IsClientOf(int client, const ClientFileContents& contents, std::ostream& err) {
    const auto count = contents.records.size();
    // Client numbers are 1-based: with 5 records, 1 to 5 pass and 0 or 6 fail.
    if (client >= 1 && static_cast<std::size_t>(client) <= count) {
        return true;
    }
    err << "zelj-cli: there is no client " << client << " in " << QuotedPath(contents.path);
    if (count == 0) {
        err << "; it holds no clients\n";
    } else {
        err << "; its client numbers are 1 to " << count << "\n";
    }
    return false;
}

}  // namespace zelj::cli
