// The answer-sheet grid offscreen: opening it for a client, and keying one code with the
// move to the next row, as the supervisor does 230 times per client.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QKeyEvent>
#include <QTableWidget>
#include <QTemporaryDir>
#include <chrono>
#include <memory>

#include "entry/NewEntry.h"
#include "support/ScriptedUserInterface.h"
#include "ui/AppState.h"

namespace {

// The members are built in the order they are declared, so `folder` and `ui` exist before `state`,
// whose initializer uses both. Changing that order would hand `state` an unbuilt path and
// interface.
struct Client {
    QTemporaryDir folder;
    zelj::ScriptedUserInterface ui;
    // The date source always returns the same day, so a run does not depend on the clock.
    zelj::AppState state{folder.path().toStdString(), ui, [] {
                             using namespace std::chrono;
                             return year_month_day{year{2024}, month{3}, day{15}};
                         }};

    Client() {
        // Each `Client` starts with one current client whose 230 responses are all `'0'`, so every
        // keyed code replaces a blank code.
        state.Clients.ClientCount = 0;
        state.Clients.CurrentClient = 1;
        state.Clients.Current().Set(zelj::Field::Responses, std::string(230, '0'));
    }
};

// The key code is 0 and the character is carried only in the event text. `sendEvent` delivers it
// at once, without the event queue.
void SendKey(QWidget& grid, char key) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(key)));
    QApplication::sendEvent(&grid, &press);
}

void OpenGrid(benchmark::State& bench) {
    Client client;
    // The entry window is built, shown and destroyed inside each iteration, so its teardown is
    // timed too.
    for (auto _ : bench) {
        zelj::NewEntry entry(client.state, zelj::EditMode::NewClient);
        entry.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(entry.GridCount());
    }
}
BENCHMARK(OpenGrid)->Unit(benchmark::kMillisecond);

// One iteration keys a whole answer sheet: 202 true/false codes and 28 four-answer codes.
void KeyAnswerSheet(benchmark::State& bench) {
    Client client;
    for (auto _ : bench) {
        // Building and showing the window is left out of the timing, so only the 230 keys and
        // their repaints are measured.
        bench.PauseTiming();
        auto entry = std::make_unique<zelj::NewEntry>(client.state, zelj::EditMode::NewClient);
        entry->show();
        QApplication::processEvents();
        bench.ResumeTiming();
        for (int item = 1; item <= 230; ++item) {
            const int grid = item <= 202 ? 0 : 1;
            // Items 1..202 go to grid 0 with codes `'1'`/`'2'`, and 203..230 to grid 1 with
            // `'1'`..`'4'`. For example, item 1 gives `'1' + 1 % 2`, which is `'2'`, and item 203
            // gives `'1' + 203 % 4`, which is `'4'`.
            SendKey(*entry->Grid(grid), static_cast<char>('1' + item % (grid == 0 ? 2 : 4)));
        }
        QApplication::processEvents();  // the repaints the keys asked for
        bench.PauseTiming();
        entry.reset();
        bench.ResumeTiming();
    }
    // An iteration-invariant rate counts 230 keys per iteration over the time; `kInvert` turns
    // keys per second into seconds per key.
    bench.counters["time_per_key"] = benchmark::Counter(
        230, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(KeyAnswerSheet)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The platform must be set before `QApplication` is constructed, because it is chosen then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A fixed style keeps the painting that is measured the same on every host.
    QApplication::setStyle(QStringLiteral("Fusion"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
