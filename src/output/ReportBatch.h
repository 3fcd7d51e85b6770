#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Outcome.h"
#include "ui/AppState.h"

namespace zelj {

// One report of a batch: the client's slot and the number of its copy ("temp" + number).
struct BatchReport {
    int slot;
    int copyNumber;
};

// Told before each step of a batch ("Writing report 7 of 51", then "Printing report 1
// of 51"), with the steps done and the steps in all; false cancels the batch there,
// between two reports.
using BatchProgress = std::function<bool(const QString& step, int done, int total)>;

// What is done with each report once all are written, given the report's bytes (which
// the port route lengthens by its form-feed line). A delivery that fails because the
// batch was cancelled while it ran counts as the cancel, not as a failure.
using BatchDelivery = std::function<Status(const BatchReport&, std::string& report)>;

struct BatchResult {
    int delivered = 0;
    bool cancelled = false;
    std::optional<std::string> failure;  // which client and why; the batch stopped there
};

// Several reports in a row: each client's report is written into REPORT.PRN and its
// numbered copy in the program folder (BatchReportWriter) and kept in memory; when all
// are written, each in turn is delivered (printed, or drawn into a PDF) from memory.
// CurrentClient is left at the last client written. The first failure stops the batch.
BatchResult RunReportBatch(AppState& state, const std::vector<BatchReport>& reports,
                           const BatchDelivery& deliver, const BatchProgress& progress);

// Tells the user how a batch ended when it did not simply succeed: the failure, or how
// many reports got out before the cancel.
void ReportBatchEnd(AppState& state, const BatchResult& result, int total, const char* title,
                    const char* deliveredWhat);

}  // namespace zelj
