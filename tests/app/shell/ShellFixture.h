#pragma once

#include <QApplication>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "store/ClientRecord.h"
#include "support/ScriptedUserInterface.h"
#include "support/TempFolder.h"
#include "ui/AppState.h"

namespace zelj::testing {

// A program folder and a data drive in a scratch folder, a scripted user interface and
// the shared state over them, with "today" fixed.
struct ShellFixture {
    TempFolder root;
    std::filesystem::path program = root / "program";
    std::filesystem::path drive = root / "drive";
    ScriptedUserInterface ui;
    std::unique_ptr<AppState> state;

    ShellFixture() {
        std::filesystem::create_directories(program);
        std::filesystem::create_directories(drive);
        state = std::make_unique<AppState>(program, ui, [] {
            using namespace std::chrono;
            return year_month_day{year{2024}, month{3}, day{15}};
        });
    }
};

// A client data file of records holding only these names.
inline std::string ClientFileBytes(const std::vector<std::string>& names) {
    std::string bytes;
    for (const auto& name : names) {
        ClientRecord record;
        if (!record.SetText(Field::ClientName, name)) {
            throw std::invalid_argument("name does not fit: " + name);
        }
        bytes += record.Raw();
    }
    return bytes;
}

inline std::vector<std::string> NumberedNames(int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) {
        names.push_back("CLIENT " + std::to_string(i));
    }
    return names;
}

// Fills the table in memory as a drive with these names would.
inline void PutClients(AppState& state, const std::vector<std::string>& names) {
    int slot = 0;
    for (const auto& name : names) {
        ++slot;
        if (!state.Clients.ClientTable.at(static_cast<std::size_t>(slot))
                 .SetText(Field::ClientName, name)) {
            throw std::invalid_argument("name does not fit: " + name);
        }
    }
    state.Clients.ClientCount = slot;
    state.Clients.CurrentClient = slot > 0 ? 1 : 0;
}

// Makes `window` the active window so that focus changes take effect offscreen.
inline bool Activate(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

}  // namespace zelj::testing
