// zelj: the screening program itself. --help tells how it is started.
#include <QApplication>
#include <QIcon>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "Application.h"
#include "Screenshots.h"
#include "settings/ProgramFolder.h"
#include "settings/Version.h"

namespace {

constexpr const char* kHelp =
    "usage: zelj [--home DIR]\n"
    "       zelj --screenshots DIR\n"
    "       zelj --help | --version\n"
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
    "  --help\n"
    "      prints this help\n"
    "  --version\n"
    "      prints the version\n"
    "\n"
    "Example:\n"
    "  zelj --home /srv/zelj-office\n";

struct CommandLine {
    std::optional<std::string> home;
    std::optional<std::string> screenshots;
    bool help = false;
    bool version = false;
};

std::optional<CommandLine> Parse(const std::vector<std::string>& words) {
    CommandLine line;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const bool hasValue = i + 1 < words.size();
        if (words[i] == "--home" && hasValue) {
            line.home = words[++i];
        } else if (words[i] == "--screenshots" && hasValue) {
            line.screenshots = words[++i];
        } else if (words[i] == "--help") {
            line.help = true;
        } else if (words[i] == "--version") {
            line.version = true;
        } else {
            return std::nullopt;
        }
    }
    return line;
}

void StyleApplication() {
    QApplication::setStyle(QStringLiteral("Fusion"));
    // The desktop entry and the icon of an installed program carry this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zelj.zelj"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.zelj.zelj")));
}

}  // namespace

int main(int argc, char** argv) {
    const auto line = Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!line) {
        std::cerr << "usage: zelj [--home DIR] | zelj --screenshots DIR\n"
                     "(zelj --help tells more)\n";
        return 2;
    }
    if (line->help) {
        std::cout << kHelp;
        return 0;
    }
    if (line->version) {
        std::cout << "zelj " << zelj::kProgramVersion << "\n";
        return 0;
    }
    if (line->screenshots) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        StyleApplication();
        try {
            zelj::RenderScreenshots(*line->screenshots, std::cout);
        } catch (const std::exception& e) {
            std::cerr << "zelj: " << e.what() << "\n";
            return 1;
        }
        return 0;
    }
    if (line->home && !std::filesystem::is_directory(*line->home)) {
        std::cerr << "zelj: the program folder " << *line->home << " does not exist\n";
        return 2;
    }
    QApplication app(argc, argv);
    StyleApplication();
    const zelj::ProgramFolderPlace place =
        line->home
            ? zelj::ProgramFolderPlace{*line->home, std::nullopt}
            : zelj::FindDefaultProgramFolder(QCoreApplication::applicationDirPath().toStdString(),
                                             zelj::UserDataHome());
    return zelj::RunProgram(place);
}
