/*
 * Sets up output tests on a scratch copy of the program's .TXT data files and the demonstration
 * disk, with its clients loaded. RecordingPrinter wraps ReportPrinter: Print keeps each report
 * bound for the printer route in the fixture's printed list, then prints as usual. Printers
 * supplies the printer for each job, a PDF printer named by the jobs counter.
 */
#include "OutputFixture.h"

#include <stdexcept>

#include "report/WriteReport.h"
#include "settings/ProfileFile.h"
#include "store/ClientFile.h"

namespace zelj::testing {

RecordingPrinter::RecordingPrinter(OutputFixture& fixture)
    : ReportPrinter(fixture.state, fixture.Printers()), fixture_(fixture) {}

Status RecordingPrinter::Print(std::string& report, const KeepWaiting& keepWaiting) {
    // With the port route on, or with no printer to be had, the report is not kept.
    if (!fixture_.state.DosPortPrinting && !fixture_.noPrinter) {
        fixture_.printed.push_back(report);
    }
    return ReportPrinter::Print(report, keepWaiting);
}

OutputFixture::OutputFixture() : printer(*this) {
    const std::filesystem::path program = root.path() / "program";
    for (const auto& entry : std::filesystem::directory_iterator(ZELJ_DATA_DIR)) {
        if (entry.path().extension() == ".TXT") {
            std::filesystem::copy_file(entry.path(), program / entry.path().filename());
        }
    }
    std::filesystem::copy_file(std::filesystem::path(ZELJ_DEMO_DISK) / "DATA401.ZEL",
                               root.path() / "drive" / "DATA401.ZEL");
    // A load failure throws rather than leave the tests an empty client table.
    if (!LoadAll(state.Clients, root.path() / "drive")) {
        throw std::runtime_error("the demonstration disk does not load");
    }
}

std::filesystem::path OutputFixture::ReportFile() const {
    return ReportFilePath(state.ProgramFolder);
}

std::string OutputFixture::ReportBytes() const {
    return ReadBytes(ReportFile());
}

std::filesystem::path OutputFixture::UsePortFile() {
    const auto port = root.path() / "lp0";
    WriteBytes(port, "");
    if (!WriteProfileString(state.Settings.FilePath(), "Settings", "PrinterPort", port.string())) {
        throw std::runtime_error("cannot write the port setting");
    }
    state.DosPortPrinting = true;
    return port;
}

PrinterSource OutputFixture::Printers() {
    return [this]() -> std::unique_ptr<QPrinter> {
        if (noPrinter) {
            return nullptr;
        }
        // Counted before the name is built, so the first job writes job-1.pdf; with noPrinter set
        // the count stays as it is.
        ++jobs;
        auto pdf = std::make_unique<QPrinter>(QPrinter::HighResolution);
        pdf->setOutputFormat(QPrinter::PdfFormat);
        pdf->setOutputFileName(QString::fromStdString(
            (root.path() / ("job-" + std::to_string(jobs) + ".pdf")).string()));
        return pdf;
    };
}

std::string ReportName(const std::string& report) {
    const auto at = report.find("NAME: ");
    if (at == std::string::npos) {
        return {};
    }
    // The name ends at the next double space, or at the report's end if none follows; for "  NAME:
    // A  -2-" at is 2, end is 9, and the name is "A".
    const auto end = report.find("  ", at + 6);
    return report.substr(at + 6, end - at - 6);
}

}  // namespace zelj::testing
