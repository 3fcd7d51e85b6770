// Report output on the offscreen platform: opening the viewer on the longest report of
// the demonstration disk (score, write, load, show), and a full disk of 51 reports
// written and drawn into one PDF as a batch does it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <filesystem>
#include <stdexcept>

#include "output/ReportBatch.h"
#include "output/ReportPdf.h"
#include "output/ViewReport.h"
#include "output/printing/ReportText.h"
#include "report/WriteReport.h"
#include "store/ClientFile.h"
#include "support/ScriptedUserInterface.h"

namespace {

namespace fs = std::filesystem;

// A program folder with the demonstration data files and a drive holding the
// demonstration disk; `fullDisk` repeats its clients up to the 51 slots.
struct Setup {
    // The initializer list uses `scratch` and `ui`, which are declared before `state` and so are
    // built first.
    explicit Setup(bool fullDisk)
        : state(fs::path(scratch.path().toStdString()) / "program", ui, [] {
              using namespace std::chrono;
              return year_month_day{year{2026}, month{11}, day{2}};
          }) {
        const fs::path root = scratch.path().toStdString();
        fs::create_directories(root / "program");
        fs::create_directories(root / "drive");
        // Only the `.TXT` data files are copied into the program folder.
        for (const auto& entry : fs::directory_iterator(ZELJ_DATA_DIR)) {
            if (entry.path().extension() == ".TXT") {
                fs::copy_file(entry.path(), root / "program" / entry.path().filename());
            }
        }
        fs::copy_file(fs::path(ZELJ_DEMO_DISK) / "DATA401.ZEL", root / "drive" / "DATA401.ZEL");
        // A disk that does not load throws from the constructor, which ends the benchmark run.
        if (!zelj::LoadAll(state.Clients, root / "drive")) {
            throw std::runtime_error("the demonstration disk does not load");
        }
        if (fullDisk) {
            const int demo = state.Clients.ClientCount;
            // Client slots are numbered from 1. The empty slots repeat the demonstration clients
            // in turn: with 10 demonstration clients, slot 11 copies `(10 % 10) + 1`, which is
            // slot 1, and slot 12 copies slot 2.
            for (int slot = demo + 1; slot <= zelj::kMaxClients; ++slot) {
                state.Clients.ClientTable.at(static_cast<std::size_t>(slot)) =
                    state.Clients.ClientTable.at(static_cast<std::size_t>((slot - 1) % demo + 1));
            }
            state.Clients.ClientCount = zelj::kMaxClients;
        }
    }

    QTemporaryDir scratch;
    zelj::ScriptedUserInterface ui;
    zelj::AppState state;
};

// The longest report of the demonstration disk is client 8's.
constexpr int kLongestDemoReport = 8;

void BM_OpenViewer(benchmark::State& bench) {
    Setup setup(false);
    setup.state.Clients.CurrentClient = kLongestDemoReport;
    // The printer's factory returns `nullptr`; the viewer is only loaded and shown here.
    zelj::ReportPrinter printer(setup.state, [] { return nullptr; });
    for (auto _ : bench) {
        zelj::ViewReport viewer(setup.state, printer);
        // A client without a report stops the benchmark with an error instead of timing an empty
        // viewer.
        if (!viewer.LoadReport()) {
            bench.SkipWithError("no report");
            return;
        }
        viewer.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(viewer.Text());
    }
}
BENCHMARK(BM_OpenViewer)->Unit(benchmark::kMillisecond);

void BM_FullDiskToOnePdf(benchmark::State& bench) {
    Setup setup(true);
    std::vector<zelj::BatchReport> reports;
    // Each slot is paired with itself, giving one batch entry per slot, 1..`kMaxClients`.
    for (int slot = 1; slot <= zelj::kMaxClients; ++slot) {
        reports.push_back({slot, slot});
    }
    const fs::path pdf = fs::path(setup.scratch.path().toStdString()) / "all.pdf";
    for (auto _ : bench) {
        std::vector<std::string> texts;
        // The first callback keeps each report's text for the single PDF and reports success. The
        // second callback returns true on every call.
        const auto result = zelj::RunReportBatch(
            setup.state, reports,
            [&](const zelj::BatchReport&, std::string& report) -> zelj::Status {
                texts.push_back(zelj::ReportTextOf(report));
                return zelj::Success();
            },
            [](const QString&, int, int) { return true; });
        // A failed batch, or a PDF that cannot be saved, ends the run with an error.
        if (result.failure ||
            !zelj::SaveReportsAsPdf(setup.state, pdf, texts, QPageSize(QPageSize::Letter))) {
            bench.SkipWithError("the batch failed");
            return;
        }
    }
    // The counter is the size of the PDF written by the last iteration.
    bench.counters["pdf_bytes"] = static_cast<double>(fs::file_size(pdf));
}
// The iteration count is fixed at three instead of being chosen by the library.
BENCHMARK(BM_FullDiskToOnePdf)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
