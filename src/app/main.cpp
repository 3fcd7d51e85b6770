// zelj: the screening program itself.
//   zelj [--home DIR]          runs with DIR as the program folder (default: the
//                              executable's folder)
//   zelj --screenshots DIR     renders every screen to DIR/*.png, offscreen
#include <QApplication>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "Application.h"
#include "Screenshots.h"

namespace {

struct CommandLine {
    std::optional<std::string> home;
    std::optional<std::string> screenshots;
};

std::optional<CommandLine> Parse(const std::vector<std::string>& words) {
    CommandLine line;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const bool hasValue = i + 1 < words.size();
        if (words[i] == "--home" && hasValue) {
            line.home = words[++i];
        } else if (words[i] == "--screenshots" && hasValue) {
            line.screenshots = words[++i];
        } else {
            return std::nullopt;
        }
    }
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    const auto line = Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!line) {
        std::cerr << "usage: zelj [--home DIR] | zelj --screenshots DIR\n";
        return 2;
    }
    if (line->screenshots) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        QApplication::setStyle(QStringLiteral("Fusion"));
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
    QApplication::setStyle(QStringLiteral("Fusion"));
    const std::filesystem::path programFolder =
        line->home ? std::filesystem::path(*line->home)
                   : std::filesystem::path(QCoreApplication::applicationDirPath().toStdString());
    return zelj::RunProgram(programFolder);
}
