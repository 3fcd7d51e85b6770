#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>

#include "Commands.h"
#include "ProgramHome.h"
#include "settings/SecretCode.h"

namespace zelj::cli {
namespace {

// A line longer than this is not a code anyone meant to type; reading stops there.
constexpr std::size_t kMostLineBytes = 256;

// One line from a file descriptor, without its line end. Nullopt at end of input
// before any character; a line cut at kMostLineBytes comes back that long.
std::optional<std::string> ReadLine(int fd) {
    std::string line;
    char c = 0;
    for (;;) {
        const ssize_t got = read(fd, &c, 1);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            throw std::system_error(errno, std::generic_category(), "reading the code");
        }
        if (got == 0) {
            return line.empty() ? std::nullopt : std::optional(line);
        }
        if (c == '\n' || line.size() == kMostLineBytes) {
            break;
        }
        line += c;
    }
    if (line.ends_with('\r')) {
        line.pop_back();
    }
    return line;
}

// The terminal settings to put back when a signal ends the program while echo is off;
// a signal handler can reach nothing else.
termios savedTerminal;

void RestoreTerminalAndDie(int signalNumber) {
    tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminal);
    signal(signalNumber, SIG_DFL);
    raise(signalNumber);
}

// Turns the terminal's echo off for its lifetime, and puts it back even when the
// user interrupts the program meanwhile.
class EchoOff {
 public:
    EchoOff() {
        if (tcgetattr(STDIN_FILENO, &savedTerminal) != 0) {
            throw std::system_error(errno, std::generic_category(), "reading terminal settings");
        }
        struct sigaction restore {};
        restore.sa_handler = RestoreTerminalAndDie;
        sigemptyset(&restore.sa_mask);
        for (std::size_t i = 0; i < std::size(kSignals); ++i) {
            sigaction(kSignals[i], &restore, &previous_[i]);
        }
        termios quiet = savedTerminal;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        quiet.c_lflag |= ECHONL;
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    ~EchoOff() {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedTerminal);
        for (std::size_t i = 0; i < std::size(kSignals); ++i) {
            sigaction(kSignals[i], &previous_[i], nullptr);
        }
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

 private:
    static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
    struct sigaction previous_[std::size(kSignals)];
};

// Echo goes off before the prompt shows, so nothing typed after the prompt is shown.
std::optional<std::string> AskHidden(const char* prompt, std::ostream& out) {
    const EchoOff echoOff;
    out << prompt << std::flush;
    return ReadLine(STDIN_FILENO);
}

// From a terminal: asked twice without echo. From a pipe or file (scripts): one line.
// Nullopt, with the reason on `err`, when no acceptable code was given.
std::optional<std::string> NewCode(std::ostream& out, std::ostream& err) {
    const bool terminal = isatty(STDIN_FILENO);
    const auto code = terminal ? AskHidden("New Secret Code (1 to 8 characters, not shown): ", out)
                               : ReadLine(STDIN_FILENO);
    if (!code) {
        err << "zelj-cli: no Secret Code given; it is unchanged\n";
        return std::nullopt;
    }
    if (const auto problem = SecretCode::Problem(*code); !problem.empty()) {
        err << "zelj-cli: " << problem << "; the Secret Code is unchanged\n";
        return std::nullopt;
    }
    if (terminal && AskHidden("Type the new Secret Code again: ", out) != code) {
        err << "zelj-cli: the two entries differ; the Secret Code is unchanged\n";
        return std::nullopt;
    }
    return code;
}

}  // namespace

// Sets the supervisor's Secret Code of a program folder. The code is read from the
// terminal without echo, or as one line from standard input when that is not a terminal.
int SetSecretCode(const Arguments& args, std::ostream& out, std::ostream& err) {
    args.AllowOnly({"home"});
    const std::filesystem::path home = ProgramHome(args, err);
    std::error_code ec;
    if (!std::filesystem::is_directory(home, ec)) {
        err << "zelj-cli: the program folder " << home.string() << " does not exist\n";
        return 1;
    }
    const auto code = NewCode(out, err);
    if (!code) {
        return 1;
    }
    if (auto written = WriteSecretCode(home, SecretCode::Create(*code)); !written) {
        err << "zelj-cli: " << written.error().message << "\n";
        return 1;
    }
    out << "The Secret Code of " << home.string() << " is set.\n";
    return 0;
}

}  // namespace zelj::cli
