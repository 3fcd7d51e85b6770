#pragma once

#include <QPrinter>
#include <memory>
#include <string>
#include <vector>

#include "app/dialogs/DialogTestSupport.h"
#include "output/ReportPrinter.h"

namespace zelj::testing {

// The demonstration disk and data files in a scratch program folder, and a printer
// route whose printer writes each job to a PDF file of its own and keeps what
// REPORT.PRN held when the job began, so a test sees what went to paper in what order.
class OutputFixture : public DialogFixture {
 public:
    OutputFixture();

    std::filesystem::path ReportFile() const;
    std::string ReportBytes() const;
    // The port route into a file standing in for the device.
    std::filesystem::path UsePortFile();

    PrinterSource Printers();
    ReportPrinter printer;
    std::vector<std::string> printed;  // REPORT.PRN at the start of each job
    bool noPrinter = false;
};

// The name of the client a report is for, as its first page header shows it.
std::string ReportName(const std::string& report);

}  // namespace zelj::testing
