/*
 * Sends a report to paper by one of two routes, chosen at each Print by state_.DosPortPrinting.
 * The port route copies the bytes to a port device on a worker thread while the calling thread
 * polls keepWaiting. The printer route draws the report text with the shared renderer on a
 * QPrinter taken from the source. The default source reads the settings at call time, so a change
 * made in "Printer..." applies to the next print without building a new object.
 */
#include "ReportPrinter.h"

#include <QApplication>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <atomic>
#include <chrono>
#include <future>

#include "ReportRenderer.h"
#include "output/printing/PortPrinting.h"
#include "output/printing/ReportText.h"
#include "output/printing/SystemPaper.h"
#include "report/WriteReport.h"
#include "ui/PageSizes.h"
#include "ui/ScreenHelpers.h"

namespace zelj {

// Falls back in three steps: the chosen paper, then the system's paper if its name is recognised,
// then Letter; an unknown name at either step falls through.
QPageSize ReportPaper(const PrinterSetup& setup) {
    if (const auto chosen = PageSizeNamed(setup.paper)) {
        return *chosen;
    }
    if (const auto system = SystemPaperName()) {
        if (const auto paper = PageSizeNamed(*system)) {
            return *paper;
        }
    }
    return QPageSize(QPageSize::Letter);
}

std::unique_ptr<QPrinter> ChosenPrinter(const PrinterSetup& setup) {
    QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(setup.printer));
    if (info.isNull()) {  // none chosen, or the chosen queue is gone
        info = QPrinterInfo::defaultPrinter();
    }
    if (info.isNull()) {
        return nullptr;
    }
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer->setPageSize(ReportPaper(setup));
    // The copy count is taken from the setup as it stands.
    printer->setCopyCount(setup.copies);
    return printer;
}

std::filesystem::path PrinterPortOf(const AppState& state) {
    return state.Settings.PrinterPort().value_or(std::filesystem::path(kDefaultPrinterPort));
}

std::string PrinterName(const QPrinter& printer) {
    // A PDF-output printer has no queue name, so its output file name is shown instead.
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        return printer.outputFileName().toStdString();
    }
    return printer.printerName().toStdString();
}

ReportPrinter::ReportPrinter(AppState& state, PrinterSource printers)
    : state_(state), printers_(std::move(printers)) {
    if (!printers_) {
        // Reads the settings through the captured reference at each call, so the AppState must
        // outlive this object, as state_ already requires.
        printers_ = [&state] { return ChosenPrinter(state.Settings.Printer()); };
    }
}

bool PaintWhileWaiting() {
    // User input is kept out so no key or click starts another action during the wait; always
    // true, so it never cancels.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return true;
}

Status ReportPrinter::Print(std::string& report, const KeepWaiting& keepWaiting) {
    if (state_.DosPortPrinting) {
        return PrintOnPort(report, keepWaiting);
    }
    return PrintOnPrinter(report);
}

Status ReportPrinter::PrintOnPort(std::string& report, const KeepWaiting& keepWaiting) {
    const auto port = PrinterPortOf(state_);
    const auto reportFile = ReportFilePath(state_.ProgramFolder);
    const BusyPointer busy;
    // Atomic because the job's thread reads it while this thread sets it.
    std::atomic<bool> cancelled = false;
    // The report and its file are the job's until it ends; this thread only waits.
    auto job = std::async(std::launch::async,
                          [&] { return PrintToPort(report, reportFile, port, cancelled); });
    // Polls every 20 ms. On the first false from keepWaiting it raises the flag once and keeps
    // waiting until the job returns; the job must finish before returning, because it captures
    // report and cancelled from this frame by reference.
    while (job.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
        if (!cancelled && !keepWaiting()) {
            cancelled = true;
        }
    }
    // The message keeps the job's error kind and adds the port's path and a hint about the printer
    // route.
    if (const Status sent = job.get(); !sent) {
        return FileError{sent.error().kind,
                         "The report could not be sent to the printer port " + port.string() +
                             ".\n" + sent.error().message +
                             "\n\nTo print on the system's printer instead, turn off \"Print to "
                             "DOS port\" in the Options menu of the main menu."};
    }
    return Success();
}

Status ReportPrinter::PrintOnPrinter(const std::string& report) {
    const BusyPointer busy;
    // A fresh printer per print, so each print uses the source's current choice.
    const auto printer = printers_();
    if (!printer) {
        return FileError{FileErrorKind::NotFound,
                         "No printer is set up on this computer, so the report cannot be printed."};
    }
    // The job's name shows in the printer's queue for anyone to see: no client name.
    printer->setDocName(QStringLiteral("ZEL-J report"));
    // A refusal by the renderer and a printer left in its Error state both count as the report not
    // taken.
    if (!RenderReports(*printer, {ReportTextOf(report)}) ||
        printer->printerState() == QPrinter::Error) {
        return FileError{FileErrorKind::Other,
                         "The printer " + PrinterName(*printer) + " did not take the report."};
    }
    return Success();
}

}  // namespace zelj
