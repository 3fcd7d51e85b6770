// zelj-cli: the core's command-line front end, for scripts and for checking data disks
// without the screens.
#include <exception>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "Arguments.h"
#include "Commands.h"
#include "platform/StandardOutput.h"
#include "settings/Version.h"

namespace {

using Run = std::function<int(const zelj::cli::Arguments&, std::ostream&, std::ostream&)>;

// One command: what runs it and how --help shows it. A new command is one more entry.
struct Command {
    // Matched exactly against the first command-line word by FindCommand.
    std::string name;
    Run run;
    std::string synopsis;  // its options, as typed after the name
    std::string summary;
};

// Built once, on the first call. FindCommand hands out pointers into this vector, which stay valid
// for the whole run, and its order is the order --help lists.
const std::vector<Command>& TheCommands() {
    static const std::vector<Command> commands = {
        {"list", zelj::cli::ListClients, "--drive DIR",
         "prints the client list of a data drive, as the main menu shows it"},
        {"report", zelj::cli::ReportClient, "[--home DIR] --drive DIR --client N [--out FILE]",
         "scores a client and writes the client's report (report.prn of the program folder)"},
        {"score", zelj::cli::Score, "[--home DIR] --drive DIR --client N",
         "prints a client's scale results as one JSON object"},
        {"export", zelj::cli::ExportScores, "[--home DIR] --drive DIR [--out FILE]",
         "scores every client of a data drive and writes their scores as CSV"},
        {"set-secret-code", zelj::cli::SetSecretCode, "[--home DIR]",
         "sets the supervisor's Secret Code (typed without echo, or one line from a pipe)"},
        {"check", zelj::cli::CheckDataFiles, "[--home DIR]",
         "checks the program folder's data files and question bank; warns of what loads but "
         "looks amiss"},
    };
    return commands;
}

// The options the commands share, in the order --help lists them.
struct Option {
    std::string synopsis;
    std::string meaning;
};

// The first word of each synopsis is also what OptionBeforeCommand matches against.
const std::vector<Option>& TheOptions() {
    static const std::vector<Option> options = {
        {"--home DIR",
         "the program folder (zelj.ini, PSEQ, the data files, report.prn); by default the\n"
         "folder of zelj-cli in a build, and $XDG_DATA_HOME/zelj (~/.local/share/zelj)\n"
         "when installed, made on first use from the installed data files"},
        {"--drive DIR", "the data drive: the folder holding the client file DATA401.ZEL"},
        {"--client N", "the client's number, as list shows it"},
        {"--out FILE",
         "writes the report (or the export) to FILE instead of report.prn (standard output);\n"
         "- is standard output, a device or FIFO is written in place, a symlink is followed,\n"
         "and the client file, the data files and zelj.ini are refused; --out=FILE works too"},
        {"-h, --help", "prints this help, also after a command"},
        {"--version", "prints the version"},
        {"--", "ends the options"},
    };
    return options;
}

constexpr const char* kUsageLine =
    "usage: zelj-cli <command> [options]   |   zelj-cli --help   |   zelj-cli --version\n";

void PrintHelp(std::ostream& out) {
    out << kUsageLine << "\nCommands:\n";
    for (const Command& command : TheCommands()) {
        out << "  " << command.name << " " << command.synopsis << "\n      " << command.summary
            << "\n";
    }
    out << "\nOptions:\n";
    for (const Option& option : TheOptions()) {
        out << "  " << option.synopsis << "\n";
        // Prints each line of a meaning on its own indented line. For a meaning of x, a line
        // break, then y: the first find gives end 1, which prints x and sets start to 2. The next
        // find gives npos, so substr prints y to the end and start becomes npos, which ends the
        // loop. A trailing line break adds no empty line.
        std::string::size_type start = 0;
        while (start < option.meaning.size()) {
            const auto end = option.meaning.find('\n', start);
            out << "      " << option.meaning.substr(start, end - start) << "\n";
            start = end == std::string::npos ? end : end + 1;
        }
    }
    out << "\nExample:\n  zelj-cli list --drive /media/usb\n"
           "  zelj-cli report --drive /media/usb --client 3\n"
           "\nErrors are one line on standard error and a non-zero exit status (2 for a usage\n"
           "mistake, 1 for any other failure, output that cannot be written included).\n";
}

const Command* FindCommand(const std::string& name) {
    for (const Command& command : TheCommands()) {
        if (command.name == name) {
            return &command;
        }
    }
    return nullptr;
}

// The message for an option given where the command belongs.
std::string OptionBeforeCommand(const std::string& word) {
    // An option's name is its synopsis up to the first space, so "--home=/x" is recognised as
    // --home. "-h, --help" never matches here, but help words are handled before this is called.
    const std::string name = word.substr(0, word.find('='));
    for (const Option& option : TheOptions()) {
        if (option.synopsis.substr(0, option.synopsis.find(' ')) == name) {
            return "the option " + name + " follows the command";
        }
    }
    return "unknown option " + name;
}

int RunCommandLine(std::vector<std::string> words) {
    // No words at all is a usage mistake: only the usage line is printed, with status 2.
    if (words.empty()) {
        std::cerr << kUsageLine;
        return 2;
    }
    // Help and version are recognised here only as the first word; later on, help is flagged by
    // Arguments.
    if (zelj::cli::IsHelpOption(words.front()) || words.front() == "help") {
        PrintHelp(std::cout);
        return 0;
    }
    if (words.front() == "--version") {
        std::cout << "zelj-cli " << zelj::kProgramVersion << "\n";
        return 0;
    }
    try {
        // "--" ends the options, so what follows it is the command whatever its spelling.
        if (words.front() == "--") {
            // With nothing after "--", the Arguments constructor throws "no command given", a
            // usage error.
            words.erase(words.begin());
        } else if (words.front().starts_with("-") && words.front() != "-") {
            throw zelj::cli::UsageError(OptionBeforeCommand(words.front()));
        }
        // Parsing comes before the command lookup, so a malformed option is reported even for an
        // unknown command.
        const zelj::cli::Arguments args(words);
        const Command* command = FindCommand(args.command());
        if (command == nullptr) {
            throw zelj::cli::UsageError("unknown command \"" + args.command() + "\"");
        }
        // Help after a command prints the whole help, not just that command's. It skips AllowOnly,
        // so unknown options beside it pass, but parse errors above still come first.
        if (args.HelpAsked()) {
            PrintHelp(std::cout);
            return 0;
        }
        return command->run(args, std::cout, std::cerr);
    } catch (const zelj::cli::UsageError& e) {
        // UsageError is a runtime_error, so it must be caught before std::exception to keep its
        // status 2.
        std::cerr << "zelj-cli: " << e.what() << "\n"
                  << kUsageLine << "(zelj-cli --help lists the commands and options)\n";
        return 2;
    } catch (const std::exception& e) {
        // Any other exception, such as ProgramHome failing to prepare the folder or a failed read
        // of the Secret Code, gives status 1.
        std::cerr << "zelj-cli: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    zelj::StandardOutput output;
    // argv + 1 skips the program's own name; the command's status is handed to output.Finish,
    // whose result is the exit status.
    return output.Finish("zelj-cli",
                         RunCommandLine(std::vector<std::string>(argv + 1, argv + argc)));
}
