#pragma once

#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include <QObject>

#include "UserInterface.h"
#include "questionbank/QuestionBank.h"
#include "settings/AppSettings.h"
#include "store/ClientData.h"

namespace zelj {

// What the program holds fixed for the whole run: its folders and settings, the seam of
// every message box, the clock, the question bank and the options of the run.
struct ProgramContext {
    using Clock = std::function<std::chrono::year_month_day()>;

    ProgramContext(std::filesystem::path programFolder, UserInterface& ui, Clock today)
        : ProgramFolder(std::move(programFolder)),
          Settings(ProgramFolder),
          Ui(ui),
          Today(std::move(today)) {}

    std::filesystem::path ProgramFolder;  // zelj.ini, PSEQ, the scoring files, report.prn
    AppSettings Settings;
    UserInterface& Ui;  // every message box, beep and file chooser goes through it
    Clock Today;        // "today" for ages and report dates; tests fix it

    bool DosPortPrinting = false;  // print by copying the report to the printer port
    std::string DistributorCode;   // "b": the maker's branding; anything else the distributor's

    std::filesystem::path SoundPath;  // the spoken prompts lie under it
    std::filesystem::path QuestionDbPath;
    std::optional<QuestionBank> QuestionDb;  // open for the whole run when the bank exists

    // Last item of each test section: index 1 is Section 1 (1-202), index 2 Section 2.
    std::array<int, 3> SectionEnd{0, 202, 230};
};

// The client table and the current client, which the screens change. Whatever changes
// the table as a whole or adds a client says so (NotifyClientsChanged), and the main
// menu rebuilds its client list.
class ClientSession : public QObject {
    Q_OBJECT

 public:
    ClientData Clients;  // ClientTable, ClientCount, CurrentClient, DataDrive, ...

    void NotifyClientsChanged() { emit ClientsChanged(); }

 signals:
    void ClientsChanged();
};

// What the program shares between its screens: the fixed context and the clients. The
// application owns the one instance and hands it to every screen; nothing of it lives in
// globals.
struct AppState : ClientSession, ProgramContext {
    AppState(std::filesystem::path programFolder, UserInterface& ui, Clock today)
        : ProgramContext(std::move(programFolder), ui, std::move(today)) {}
};

// Today's date on the computer's own calendar (local time), for the running program.
std::chrono::year_month_day SystemToday();

}  // namespace zelj
