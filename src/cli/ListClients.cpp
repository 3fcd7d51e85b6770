#include <ostream>
#include <string>

#include "Commands.h"
#include "DriveInput.h"
#include "platform/AsciiText.h"

namespace zelj::cli {

// Prints the client list lines as the main menu shows them: slot number, "-", and the
// 25-character name as stored, trailing blanks included, control characters shown as
// "?" so that a name can never split its line.
int ListClients(const Arguments& args, std::ostream& out, std::ostream& err) {
    args.AllowOnly({"drive"});
    const auto contents = ReadDrive(args.Required("drive"), err);
    if (!contents) {
        return 1;
    }
    for (std::size_t i = 0; i < contents->records.size(); ++i) {
        out << (i + 1) << "-" << ControlsShown(contents->records[i].Text(Field::ClientName))
            << "\n";
    }
    return 0;
}

}  // namespace zelj::cli
