#pragma once

#include <QPrinter>
#include <memory>
#include <string>
#include <vector>

#include "app/dialogs/DialogTestSupport.h"
#include "output/ReportPrinter.h"

namespace zelj::testing {

class OutputFixture;

// Print report as the program does it, keeping each report the printer route was given.
class RecordingPrinter : public ReportPrinter {
 public:
    explicit RecordingPrinter(OutputFixture& fixture);
    using ReportPrinter::Print;
    Status Print(std::string& report, const KeepWaiting& keepWaiting) override;

 private:
    OutputFixture& fixture_;
};

// The demonstration disk and data files in a scratch program folder, and a printer
// route whose printer writes each job to a PDF file of its own and keeps the report it
// printed, so a test sees what went to paper in what order.
class OutputFixture : public DialogFixture {
 public:
    OutputFixture();

    std::filesystem::path ReportFile() const;
    std::string ReportBytes() const;
    // The port route into a file standing in for the device.
    std::filesystem::path UsePortFile();

    PrinterSource Printers();
    RecordingPrinter printer;
    std::vector<std::string> printed;  // the report of each job of the printer route
    int jobs = 0;
    bool noPrinter = false;
};

// The name of the client a report is for, as its first page header shows it.
std::string ReportName(const std::string& report);

}  // namespace zelj::testing
