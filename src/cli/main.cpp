// zelj-cli: the core's command-line front end, for scripts and for checking data disks
// without the screens.
#include <exception>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "Arguments.h"
#include "Commands.h"

namespace {

constexpr const char* kUsage =
    "usage: zelj-cli <command> [options]\n"
    "  list --drive DIR      the client list of a data drive, as the main menu shows it\n"
    "  report --home DIR --drive DIR --client N [--out FILE]  writes that client's report\n"
    "  score --home DIR --drive DIR --client N  that client's scale results as JSON\n"
    "  export --home DIR --drive DIR [--out FILE]  every client's scores as CSV\n"
    "  set-secret-code --home DIR  sets the supervisor's Secret Code (typed without echo)\n";

using Command = std::function<int(const zelj::cli::Arguments&, std::ostream&, std::ostream&)>;

const std::map<std::string, Command>& Commands() {
    static const std::map<std::string, Command> commands = {
        {"list", zelj::cli::ListClients},
        {"report", zelj::cli::ReportClient},
        {"score", zelj::cli::Score},
        {"export", zelj::cli::ExportScores},
        {"set-secret-code", zelj::cli::SetSecretCode},
    };
    return commands;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.empty() || words.front() == "--help" || words.front() == "help") {
        std::cout << kUsage;
        return words.empty() ? 2 : 0;
    }
    try {
        const zelj::cli::Arguments args(words);
        const auto command = Commands().find(args.command());
        if (command == Commands().end()) {
            throw zelj::cli::UsageError("unknown command \"" + args.command() + "\"");
        }
        return command->second(args, std::cout, std::cerr);
    } catch (const zelj::cli::UsageError& e) {
        std::cerr << "zelj-cli: " << e.what() << "\n" << kUsage;
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "zelj-cli: " << e.what() << "\n";
        return 1;
    }
}
