#include <ostream>
#include <string>
#include <system_error>

#include "Commands.h"
#include "platform/FileAccess.h"
#include "store/ClientFile.h"

namespace zelj::cli {

// Prints the client list lines as the main menu shows them: slot number, "-", and the
// 25-character name exactly as stored, trailing blanks included.
int ListClients(const Arguments& args, std::ostream& out, std::ostream& err) {
    args.AllowOnly({"drive"});
    const std::filesystem::path drive = args.Required("drive");
    std::error_code ec;
    if (!std::filesystem::is_directory(drive, ec)) {
        err << "zelj-cli: the drive folder " << drive.string() << " does not exist\n";
        return 1;
    }
    if (!FindIgnoringCase(drive, kClientFileName)) {
        err << "zelj-cli: no client data file " << kClientFileName << " in " << drive.string()
            << "\n";
        return 1;
    }
    const auto contents = ReadClientFile(drive);
    if (!contents) {
        err << "zelj-cli: " << contents.error().message << "\n";
        return 1;
    }
    const auto& records = contents.value().records;
    for (std::size_t i = 0; i < records.size(); ++i) {
        out << (i + 1) << "-" << records[i].Text(Field::ClientName) << "\n";
    }
    if (contents.value().HoldsMoreThanTable()) {
        err << "zelj-cli: " << contents.value().path.string() << " holds "
            << contents.value().recordsOnDisk << " clients; only the first " << kMaxClients
            << " are shown\n";
    }
    return 0;
}

}  // namespace zelj::cli
