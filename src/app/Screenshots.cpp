/*
 * Renders every screen of the program to a PNG for review. ScreenSamples lists a name, a factory
 * and an optional pose for each screen. RenderScreenshots gives each sample a fresh temporary
 * program folder and drive, a user interface where nobody answers, a fixed date and eight sample
 * clients, then builds the screen, shows it, poses it and grabs it. The client-entry samples first
 * complete client 1 with identification, court history and answers, so the edit screens have data
 * to show.
 */
#include "Screenshots.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <array>
#include <stdexcept>

#include "ProgramScreens.h"
#include "SampleUserInterface.h"
#include "administration/AdministrationSamples.h"
#include "administration/SelectEntryMethod.h"
#include "entry/NewEntry.h"
#include "entry/Verify.h"
#include "intake/ClientInfo.h"
#include "intake/CourtHistory.h"
#include "output/OutputSamples.h"
#include "shell/DataDrive.h"
#include "shell/DialogSamples.h"
#include "shell/DriveSelectScreen.h"
#include "shell/MainMenu.h"

namespace zelj {
namespace {

// Eight names fill slots 1 to 8; any name that does not fit the client name field stops the
// screenshot run with std::logic_error.
constexpr std::array kSampleNames = {
    "ALVAREZ MARCUS", "BECKETT-LANE JAMIE", "CHO DANIEL",  "DUBOIS RENEE",
    "EKWUEME TOBI",   "FARRELL SEAN",       "GARZA LUCIA", "HOLLOWAY KYLE",
};

// Slot 0 is skipped because slot is incremented before use, so the names take slots 1 to 8,
// ClientCount ends at 8 and client 1 is current.
void FillSampleClients(ClientData& clients, const std::filesystem::path& drive) {
    int slot = 0;
    for (const char* name : kSampleNames) {
        ++slot;
        if (!clients.ClientTable.at(static_cast<std::size_t>(slot))
                 .SetText(Field::ClientName, name)) {
            throw std::logic_error("sample name does not fit the data disk");
        }
    }
    clients.ClientCount = slot;
    clients.CurrentClient = 1;
    clients.DataDrive = drive;
    clients.DataFilePath = drive / kClientFileName;
}

// The menu gets the same screens as a real run and is told that the clients changed before it is
// activated, so it shows the sample clients.
std::unique_ptr<QWidget> SampleMainMenu(AppState& state) {
    auto menu = std::make_unique<MainMenu>(state);
    ConnectScreens(*menu, state, TheProgramScreens());
    state.NotifyClientsChanged();
    menu->Activate();
    return menu;
}

// Makes the screen the active window, then moves focus to the target as a Tab would, so the grab
// shows the focus there.
void Focus(QWidget& screen, QWidget& target) {
    QApplication::setActiveWindow(&screen);
    target.setFocus(Qt::TabFocusReason);
}

// The answers of the first sample client, spread over every code.
char SampleAnswer(int item) {
    // Items 1 to 202 take codes 1 and 2, and items 203 to 230 take codes 1 to 4, matching the
    // section ends 202 and 230 that StartUp sets. For example, item 1 gives 7 % 2 = 1, which is
    // '2'; item 5 gives (35 + 1) % 2 = 0, which is '1'; item 203 gives (1421 + 40) % 4 = 1, which
    // is '2'.
    const int span = item <= 202 ? 2 : 4;
    return static_cast<char>('1' + (item * 7 + item / 5) % span);
}

// The first sample client with identification, court history and answers, edited once.
void CompleteFirstClient(AppState& state) {
    ClientRecord& record = state.Clients.ClientTable.at(1);
    const std::pair<Field, const char*> values[] = {
        {Field::Age, "15"},         {Field::Gender, "1"},      {Field::BirthDate, "04/12/2009"},
        {Field::Race, "3"},         {Field::Education, "4"},   {Field::TestDate, "03/15/2024"},
        {Field::CourtCount1, "13"}, {Field::CourtCount2, "3"}, {Field::CourtCount4, "1"},
        {Field::CourtCount5, "0"},  {Field::CourtCount6, "0"}, {Field::CourtCount7, "0"},
        {Field::CourtCount8, "0"},  {Field::CourtCount9, "0"}, {Field::CourtCount10, "1"},
        {Field::CourtCount11, "2"}, {Field::SexOffender, "2"}, {Field::RequiredTreatment, "2"},
        {Field::NameDeleted, "0"},  {Field::EditCount, "1"},   {Field::ParagraphVariant, "2"},
    };
    for (const auto& [field, value] : values) {
        record.Set(field, value);
    }
    // Every item from 1 to kItemCount gets an answer, so the answer screens open on a full sheet.
    for (int item = 1; item <= static_cast<int>(kItemCount); ++item) {
        record.SetResponse(item, SampleAnswer(item));
    }
    state.Clients.CurrentClient = 1;
}

void EditingFirstClient(AppState& state) {
    CompleteFirstClient(state);
}

// Each character goes straight to the target as a key press with no key code and the character as
// its text; no key release follows.
void Type(QWidget& target, const QString& keys) {
    for (const QChar c : keys) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&target, &press);
    }
}

// A single press of a named key with no text, such as Key_Down.
void Press(QWidget& target, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&target, &press);
}

// The screens of a client's intake and answer-sheet entry.
std::vector<ScreenSample> ClientEntrySamples() {
    return {
        {"frmSelectEntryMethod",
         [](AppState& state) -> std::unique_ptr<QWidget> {
             // The chosen-method callback is empty, so the sample never leaves this screen.
             return std::make_unique<SelectEntryMethod>(state, nullptr,
                                                        [](AppState&, MenuScreen&) {});
         },
         [](QWidget& screen) {
             auto& method = static_cast<SelectEntryMethod&>(screen);
             Focus(method, *method.Choice(SelectEntryMethod::EnterFromAnswerSheet));
         }},
        {"frmClientInfo",
         [](AppState& state) -> std::unique_ptr<QWidget> {
             return std::make_unique<ClientInfo>(state, EditMode::NewClient);
         },
         [](QWidget& screen) {
             auto& info = static_cast<ClientInfo&>(screen);
             QApplication::setActiveWindow(&info);
             info.NameBox()->setText("NEWCOMB TARA");
             info.AgeBox()->setText("16");
             info.GenderList()->setCurrentIndex(2);
             // The birth date box is focused before its text is set, so the grab shows that box
             // focused and filled.
             info.BirthDateBox()->setFocus(Qt::TabFocusReason);
             info.BirthDateBox()->setText("07/30/2007");
         }},
        {"frmClientInfo-edit",
         [](AppState& state) -> std::unique_ptr<QWidget> {
             // Client 1 is completed before the screen is built, so the screen is constructed on
             // the edited client; this sample has no pose.
             EditingFirstClient(state);
             return std::make_unique<ClientInfo>(state, EditMode::ExistingClient);
         }},
        {"frmCourtHistory",
         [](AppState& state) -> std::unique_ptr<QWidget> {
             EditingFirstClient(state);
             return std::make_unique<CourtHistory>(state, EditMode::ExistingClient);
         },
         [](QWidget& screen) {
             auto& history = static_cast<CourtHistory&>(screen);
             // Focus goes to the last court history box, at index kBoxCount - 1.
             Focus(history, *history.Box(CourtHistory::kBoxCount - 1));
         }},
        {"frmNewEntry",
         [](AppState& state) -> std::unique_ptr<QWidget> {
             EditingFirstClient(state);
             return std::make_unique<NewEntry>(state, EditMode::ExistingClient);
         },
         [](QWidget& screen) {
             auto& entry = static_cast<NewEntry&>(screen);
             Focus(entry, *entry.Grid(0));
             // After focusing the first grid, twenty-three Down presses move its selection 23 rows
             // down from where the focus left it.
             for (int row = 1; row < 24; ++row) {
                 Press(*entry.Grid(0), Qt::Key_Down);
             }
         }},
        {"frmVerify",
         [](AppState& state) -> std::unique_ptr<QWidget> {
             EditingFirstClient(state);
             return std::make_unique<Verify>(state);
         },
         [](QWidget& screen) {
             auto& verify = static_cast<Verify&>(screen);
             Focus(verify, *verify.CurrentAnswer());
             // Four answers are keyed into the current answer box, as a verifier typing the second
             // keying would.
             Type(*verify.CurrentAnswer(), "2121");
         }},
        {"frmVerify-corrections",
         [](AppState& state) -> std::unique_ptr<QWidget> {
             EditingFirstClient(state);
             return std::make_unique<Verify>(state);
         },
         [](QWidget& screen) {
             auto& verify = static_cast<Verify&>(screen);
             Focus(verify, *verify.CurrentAnswer());
             // The second keying as the first, but for three slips of the pen.
             QString keys;
             // Items 17, 96 and 211 get '0', which SampleAnswer never gives, so the screen has
             // exactly three mismatches to show; every other item repeats the first keying.
             for (int item = 1; item <= static_cast<int>(kItemCount); ++item) {
                 const bool slip = item == 17 || item == 96 || item == 211;
                 keys += slip ? QChar('0') : QChar(SampleAnswer(item));
             }
             Type(*verify.CurrentAnswer(), keys);
         }},
    };
}

}  // namespace

// Each name becomes a file name, so two samples with the same name would leave only the later
// file.
std::vector<ScreenSample> ScreenSamples() {
    std::vector<ScreenSample> samples{
        {"frmMainMenu", SampleMainMenu,
         [](QWidget& screen) {
             auto& menu = static_cast<MainMenu&>(screen);
             Focus(menu, *menu.ClientList());
             // Highlights the third row of the client list.
             menu.ClientList()->setCurrentRow(2);
         }},
        {"frmMainMenu-choice", SampleMainMenu,
         [](QWidget& screen) {
             auto& menu = static_cast<MainMenu&>(screen);
             Focus(menu, *menu.Choice(MainMenu::ExitApplication));
         }},
        {"frmDriveSelect",
         [](AppState& state) -> std::unique_ptr<QWidget> {
             // The drive list is built from one fixed mount table line rather than the machine's
             // own, so the sample looks the same on any machine.
             return std::make_unique<DriveSelectScreen>(
                 state,
                 DriveList(DefaultHomeDataFolder(), state.Clients.DataDrive, {},
                           "/dev/sdb1 /media/supervisor/ZELJ-DISK vfat rw 0 0\n"),
                 state.Clients.DataDrive);
         }},
    };
    const auto dialogs = DialogSamples();
    samples.insert(samples.end(), dialogs.begin(), dialogs.end());
    const auto output = OutputSamples();
    samples.insert(samples.end(), output.begin(), output.end());
    const auto clientEntry = ClientEntrySamples();
    samples.insert(samples.end(), clientEntry.begin(), clientEntry.end());
    // The onscreen test: language choice, instructions and items in both languages.
    const auto administration = AdministrationSamples();
    samples.insert(samples.end(), administration.begin(), administration.end());
    return samples;
}

int RenderScreenshots(const std::filesystem::path& folder, std::ostream& log) {
    // On failure create_directories throws std::filesystem_error, which is a std::exception, so
    // main reports it and ends with status 1.
    std::filesystem::create_directories(folder);
    int written = 0;
    for (const auto& sample : ScreenSamples()) {
        // Each screen gets a fresh state, so no sample depends on another.
        QTemporaryDir scratch;
        const std::filesystem::path root = scratch.path().toStdString();
        std::filesystem::create_directories(root / "program");
        std::filesystem::create_directories(root / "drive");
        SampleUserInterface ui;
        // Today is fixed at 2024-03-15, the same as the sample TestDate, so anything derived from
        // today is the same on every run.
        AppState state(root / "program", ui, [] {
            using namespace std::chrono;
            return year_month_day{year{2024}, month{3}, day{15}};
        });
        FillSampleClients(state.Clients, root / "drive");

        // The screen is declared after the state and the user interface, so it is destroyed before
        // the state it was built on.
        const auto screen = sample.make(state);
        screen->show();
        // Events are processed after show and again after the pose, so the layout and the posed
        // focus and text are painted before the grab.
        QApplication::processEvents();
        if (sample.pose) {
            sample.pose(*screen);
            QApplication::processEvents();
        }
        const auto file = folder / (sample.name + ".png");
        // A failed save throws, which stops the run; the files already written stay in place.
        if (!screen->grab().save(QString::fromStdString(file.string()), "PNG")) {
            throw std::runtime_error("cannot write " + file.string());
        }
        log << file.string() << "\n";
        ++written;
    }
    return written;
}

}  // namespace zelj
