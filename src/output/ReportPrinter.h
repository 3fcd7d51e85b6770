#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/Outcome.h"
#include "ui/AppState.h"

#include <QPrinter>

namespace zelj {

// Called on the screen's thread every few hundredths of a second while the port takes a
// report, to keep the screen painting; false stops the print (Cancel was pressed).
using KeepWaiting = std::function<bool()>;

// Lets the screen paint while keeping the user's input out; never stops a print.
bool PaintWhileWaiting();

// The printer the printer route sends a report to; null when the computer has none.
using PrinterSource = std::function<std::unique_ptr<QPrinter>()>;

// The printer chosen in "Printer..." with its paper and copies, or the system's default
// printer (on Linux the CUPS default) on the system's paper, at full resolution; null
// when the computer has no printer.
std::unique_ptr<QPrinter> ChosenPrinter(const PrinterSetup& setup);

// The paper of the reports: the one chosen in "Printer...", otherwise the system's
// default paper (libpaper's /etc/papersize), otherwise US Letter.
QPageSize ReportPaper(const PrinterSetup& setup);

// The port device of the port route: [Settings] PrinterPort of zelj.ini, or the
// platform's printer port when the key is absent or empty.
std::filesystem::path PrinterPortOf(const AppState& state);

// Print report: sends a report (the report file's bytes, as ScoreAndReport returned them)
// to paper by the route DosPortPrinting selects, either copied byte for byte to the
// printer port (after the form-feed line is appended to the report and its file) or
// drawn page by page on the printer. The error names the printer or the port device.
class ReportPrinter {
 public:
    // Without a source, the printer chosen in the settings at the time of each print.
    explicit ReportPrinter(AppState& state, PrinterSource printers = {});
    virtual ~ReportPrinter() = default;
    ReportPrinter(const ReportPrinter&) = delete;
    ReportPrinter& operator=(const ReportPrinter&) = delete;

    // The port route writes on a thread of its own while `keepWaiting` runs here.
    virtual Status Print(std::string& report, const KeepWaiting& keepWaiting);
    Status Print(std::string& report) { return Print(report, PaintWhileWaiting); }
    // A new printer of the printer route, for the print preview; null when none.
    std::unique_ptr<QPrinter> NewPrinter() const { return printers_(); }

 private:
    Status PrintOnPort(std::string& report, const KeepWaiting& keepWaiting);
    Status PrintOnPrinter(const std::string& report);

    AppState& state_;
    PrinterSource printers_;
};

// The name a printer is known by in messages.
std::string PrinterName(const QPrinter& printer);

}  // namespace zelj
