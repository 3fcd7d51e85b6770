// zelj: the screening program itself. --help tells how it is started.
#include <QApplication>
#include <QIcon>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Application.h"
#include "Screenshots.h"
#include "platform/StandardOutput.h"
#include "settings/ProgramFolder.h"
#include "settings/Version.h"

namespace {

// Printed after every usage mistake and at the head of the help.
constexpr const char* kUsage =
    "usage: zelj [--home DIR]\n"
    "       zelj --screenshots DIR\n"
    "       zelj --help | --version\n";

constexpr const char* kHelp =
    "\n"
    "Administers, records, scores and reports the ZEL-J screening test.\n"
    "\n"
    "Options:\n"
    "  --home DIR\n"
    "      the program folder (zelj.ini, PSEQ, the data files, report.prn); by default the\n"
    "      folder of zelj in a build, and $XDG_DATA_HOME/zelj (~/.local/share/zelj) when\n"
    "      installed, made on first start from the installed data files\n"
    "  --screenshots DIR\n"
    "      renders every screen offscreen to DIR/<screen>.png and ends\n"
    "  -h, --help\n"
    "      prints this help\n"
    "  --version\n"
    "      prints the version\n"
    "  --\n"
    "      ends the options\n"
    "\n"
    "Example:\n"
    "  zelj --home /srv/zelj-office\n"
    "\n"
    "Exit status: 0 when the program ends normally, 1 on a failure (no display, a program\n"
    "folder that cannot be used, output that cannot be written), 2 for a usage mistake.\n";

// An option that is absent leaves its value unset; help and version are plain flags.
struct CommandLine {
    std::optional<std::string> home;
    std::optional<std::string> screenshots;
    bool help = false;
    bool version = false;
};

// The command line, or the usage mistake in it, naming the word at fault. Options that
// take a value take it as the next word or after "=".
std::variant<CommandLine, std::string> Parse(const std::vector<std::string>& words) {
    CommandLine line;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // "--" ends the options, and the program takes no operands, so any word after it is a
        // mistake: "zelj -- x" reports unexpected argument "x".
        if (word == "--") {
            if (i + 1 < words.size()) {
                return "unexpected argument \"" + words[i + 1] + "\"";
            }
            break;
        }
        // The name is the part before the first '=', or the whole word when there is none:
        // "--home=/srv/z" gives the name "--home" and the value "/srv/z". Since -h, --help and
        // --version are compared as whole words, "--help=x" ends up as unknown option --help.
        const auto equals = word.find('=');
        const std::string name = word.substr(0, equals);
        if (word == "-h" || word == "--help") {
            line.help = true;
        } else if (word == "--version") {
            line.version = true;
        } else if (name == "--home" || name == "--screenshots") {
            auto& value = name == "--home" ? line.home : line.screenshots;
            // An option given twice is a mistake; the last value does not win.
            if (value) {
                return "option " + name + " is given twice";
            }
            if (equals != std::string::npos) {
                value = word.substr(equals + 1);
            } else if (i + 1 < words.size()) {
                // The next word is taken as the value even when it starts with '-': "--home
                // --help" sets home to "--help".
                value = words[++i];
            } else {
                return "option " + name + " needs a value";
            }
        } else if (word.starts_with("-")) {
            return "unknown option " + name;
        } else {
            return "unexpected argument \"" + word + "\"";
        }
    }
    return line;
}

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    // An empty variable counts as unset.
    return value != nullptr && *value != '\0';
}

// Whether one of Qt's platforms can show windows here: X11 and Wayland need their
// display server named, the others (offscreen, vnc, linuxfb, ...) need none.
bool PlatformCanShow(std::string_view name) {
    if (name == "xcb") {
        return IsSet("DISPLAY");
    }
    if (name.starts_with("wayland")) {
        return IsSet("WAYLAND_DISPLAY");
    }
    // Any other non-empty name is taken as able to show; an empty name, as in an entry ":opt" or
    // an empty entry between two ';', is not.
    return !name.empty();
}

// Whether the window system Qt will pick has a display to open; without one Qt ends the
// program with an abort. QT_QPA_PLATFORM may name several platforms to try in turn,
// each with its options after a colon.
bool HasDisplay() {
    const char* platforms = std::getenv("QT_QPA_PLATFORM");
    if (platforms == nullptr || *platforms == '\0') {
        // Without QT_QPA_PLATFORM, either display variable is enough, whichever platform Qt then
        // picks.
        return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
    }
    std::string_view rest = platforms;
    while (!rest.empty()) {
        const auto end = rest.find(';');
        const std::string_view entry = rest.substr(0, end);
        if (PlatformCanShow(entry.substr(0, entry.find(':')))) {
            return true;
        }
        // The last entry has no ';' after it, so rest becomes empty and the loop ends;
        // "wayland;xcb" tries wayland first, then xcb.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return false;
}

void StyleApplication() {
    QApplication::setStyle(QStringLiteral("Fusion"));
    // The desktop entry and the icon of an installed program carry this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zelj.zelj"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.zelj.zelj")));
}

}  // namespace

int main(int argc, char** argv) {
    // argv[0] is left out of the words.
    const auto parsed = Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto* mistake = std::get_if<std::string>(&parsed)) {
        std::cerr << "zelj: " << *mistake << "\n" << kUsage << "(zelj --help tells more)\n";
        return 2;
    }
    const auto& line = std::get<CommandLine>(parsed);
    zelj::StandardOutput output;
    if (line.help) {
        std::cout << kUsage << kHelp;
        // Help wins over version and over every other option, and version wins over a screenshot
        // run: "zelj --version --help" prints the help.
        return output.Finish("zelj", 0);
    }
    if (line.version) {
        std::cout << "zelj " << zelj::kProgramVersion << "\n";
        return output.Finish("zelj", 0);
    }
    if (line.screenshots) {
        // The offscreen platform is set before QApplication is built, so a screenshot run needs no
        // display and skips the display check below.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        StyleApplication();
        try {
            // A screenshot run ignores --home, because its states use temporary folders; the count
            // it returns is not used.
            zelj::RenderScreenshots(*line.screenshots, std::cout);
        } catch (const std::exception& e) {
            std::cerr << "zelj: " << e.what() << "\n";
            return 1;
        }
        return output.Finish("zelj", 0);
    }
    // The --home folder is checked before the display, so a bad folder is reported even where no
    // display is available.
    if (line.home && !std::filesystem::is_directory(*line.home)) {
        std::cerr << "zelj: the program folder " << *line.home
                  << (std::filesystem::exists(*line.home) ? " is not a folder\n"
                                                          : " does not exist\n");
        return 1;
    }
    // Checked before QApplication is built, so a missing display ends with this message and status
    // 1.
    if (!HasDisplay()) {
        std::cerr << "zelj: no display to show the program on (DISPLAY and WAYLAND_DISPLAY "
                     "are not set); start it in a desktop session\n";
        return 1;
    }
    QApplication app(argc, argv);
    StyleApplication();
    // A --home folder is used as given, with no shipped copy, so SetUpProgramFolder seeds nothing;
    // otherwise the default is looked up from the executable's folder and the user data home.
    const zelj::ProgramFolderPlace place =
        line.home ? zelj::ProgramFolderPlace{*line.home, std::nullopt}
                  : zelj::FindDefaultProgramFolder(
                        QCoreApplication::applicationDirPath().toStdString(), zelj::UserDataHome());
    return zelj::RunProgram(place);
}
