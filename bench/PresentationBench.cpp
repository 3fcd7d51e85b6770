// The onscreen test from the key that chooses an answer to the next item painted: the
// answer stored, appended to the journal and flushed to the device, the next item of the
// shipped question bank loaded, the question focused (its missing wave file looked for)
// and the whole window painted, offscreen; in the usual and the large print, on the
// smallest screen the test is made for and on a full-HD one.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

#include "administration/PresentQA.h"
#include "administration/audio/SdlAudioDevice.h"
#include "support/ScriptedUserInterface.h"

namespace {

void Key(QWidget* target, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

struct Look {
    bool largePrint;
    QSize screen;
};

Look LookOf(const benchmark::State& run) {
    return {run.range(0) != 0,
            QSize(static_cast<int>(run.range(1)), static_cast<int>(run.range(2)))};
}

// A presentation past its instructions, on item 1, with a journal in `folder`.
std::unique_ptr<zelj::PresentQA> ReadyPresentation(zelj::AppState& state, zelj::AudioDevice& audio,
                                                   const std::filesystem::path& folder,
                                                   const Look& look) {
    const std::filesystem::path program = QCoreApplication::applicationDirPath().toStdString();
    auto bank = zelj::QuestionBank::OpenInFolder(program);
    if (!bank) {
        std::abort();
    }
    auto journal = zelj::TestJournal::Create(
        folder / "zelj-test.jnl",
        {"English", folder / "DATA401.ZEL", 1, std::string(zelj::kRecordLength, ' ')});
    if (!journal) {
        std::abort();
    }
    auto screen = std::make_unique<zelj::PresentQA>(
        state, std::move(bank).value().OpenLanguage("English").value(), "English", audio,
        std::move(journal).value());
    screen->SetLargePrint(look.largePrint);
    screen->resize(look.screen);
    screen->show();
    QApplication::setActiveWindow(screen.get());
    QApplication::processEvents();
    Key(screen->Instructions(), Qt::Key_Return);
    Key(screen->Instructions(), Qt::Key_Return);
    QApplication::processEvents();
    return screen;
}

void BM_AnswerToNextItemPainted(benchmark::State& run) {
    QTemporaryDir scratch(QCoreApplication::applicationDirPath() + "/bench-XXXXXX");
    const std::filesystem::path folder = scratch.path().toStdString();
    zelj::ScriptedUserInterface ui;
    zelj::AppState state(folder, ui, zelj::SystemToday);
    state.SoundPath = folder;
    state.Clients.CurrentClient = 1;
    zelj::SdlAudioDevice audio;
    const Look look = LookOf(run);
    auto screen = ReadyPresentation(state, audio, folder, look);
    for (auto _ : run) {
        run.PauseTiming();
        if (screen->CurrentItem() >= 200) {  // the section note is not part of the measure
            screen.reset();
            screen = ReadyPresentation(state, audio, folder, look);
        }
        screen->Choice(0)->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        run.ResumeTiming();
        Key(screen->Choice(0), Qt::Key_Return);
        screen->repaint();
    }
    run.counters["item"] = screen->CurrentItem();
}
BENCHMARK(BM_AnswerToNextItemPainted)
    ->ArgNames({"large", "width", "height"})
    ->Args({0, 1024, 768})
    ->Args({1, 1024, 768})
    ->Args({0, 1920, 1080})
    ->Args({1, 1920, 1080})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
