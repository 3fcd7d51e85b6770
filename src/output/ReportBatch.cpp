/*
 * Runs a batch of client reports in two passes: first each report is written through
 * BatchReportWriter and its bytes kept in `written`, then each kept report is handed in turn to
 * the caller's delivery. Progress measures both passes on one scale of 2 × count steps, so the
 * writing pass fills the first half and the delivery pass the second. ReportBatchEnd then turns
 * the BatchResult into a message box only when the run was cancelled or failed; a run that
 * succeeded shows nothing.
 */
#include "ReportBatch.h"

#include "output/printing/BatchFiles.h"
#include "platform/AsciiText.h"

namespace zelj {
namespace {

// "client 3" alone when the trimmed name is empty, otherwise "client 3" followed by the name in
// parentheses.
std::string ClientLabel(const AppState& state, int slot) {
    const std::string name = std::string(Trimmed(
        state.Clients.ClientTable.at(static_cast<std::size_t>(slot)).Text(Field::ClientName)));
    return "client " + std::to_string(slot) + (name.empty() ? "" : " (" + name + ")");
}

// Step("Writing", 2, 5) gives "Writing report 2 of 5".
QString Step(const char* verb, int i, int count) {
    return QStringLiteral("%1 report %2 of %3").arg(verb).arg(i).arg(count);
}

}  // namespace

BatchResult RunReportBatch(AppState& state, const std::vector<BatchReport>& reports,
                           const BatchDelivery& deliver, const BatchProgress& progress) {
    BatchResult result;
    const int count = static_cast<int>(reports.size());
    BatchReportWriter writer(state.ProgramFolder);
    std::vector<std::string> written;
    written.reserve(reports.size());
    int done = 0;
    // Stops on the first cancel or failure; done is counted up even on the call that cancels.
    for (int i = 0; i < count && !result.cancelled && !result.failure; ++i) {
        const BatchReport& report = reports[static_cast<std::size_t>(i)];
        if (!progress(Step("Writing", i + 1, count), done++, 2 * count)) {
            result.cancelled = true;
        } else if (auto bytes = writer.Write(state.Clients, report.slot, report.copyNumber);
                   !bytes) {
            result.failure = "The report of " + ClientLabel(state, report.slot) +
                             " could not be written:\n" + bytes.error().message;
        } else {
            written.push_back(std::move(bytes).value());
        }
    }
    // Also after a cancel or a failure: the report file then holds the last report
    // written, as it would have had each report been written into it.
    if (const Status finished = writer.Finish(); !finished && !result.failure) {
        result.failure = "The report file could not be written:\n" + finished.error().message;
    }
    if (result.cancelled || result.failure) {
        return result;
    }
    // Reached only when every report was written, so `written` holds exactly count entries, in the
    // same order as `reports`.
    for (int i = 0; i < count; ++i) {
        const BatchReport& report = reports[static_cast<std::size_t>(i)];
        if (!progress(Step("Printing", i + 1, count), done++, 2 * count)) {
            result.cancelled = true;
            return result;
        }
        const Status delivered = deliver(report, written[static_cast<std::size_t>(i)]);
        // A failed delivery asks progress once more with an empty step and done unchanged; false
        // there turns the failure into a cancel. With 3 reports and the second failing under
        // Cancel: done is 5 of 6, and the result is cancelled with 1 delivered.
        if (!delivered && !progress(QString(), done, 2 * count)) {
            result.cancelled = true;  // stopped within the report by the Cancel
            return result;
        }
        if (!delivered) {
            result.failure = "The report of " + ClientLabel(state, report.slot) +
                             " did not get out:\n" + delivered.error().message;
            return result;
        }
        ++result.delivered;
    }
    // The last call, with done equal to 2 × count, lets the progress show the end; its answer is
    // ignored.
    progress(QString(), done, 2 * count);
    return result;
}

// The tally reads like "2 of 5 reports were printed.", with deliveredWhat supplying the last word.
void ReportBatchEnd(AppState& state, const BatchResult& result, int total, const char* title,
                    const char* deliveredWhat) {
    const std::string tally = std::to_string(result.delivered) + " of " + std::to_string(total) +
                              " reports were " + deliveredWhat + ".";
    if (result.failure) {
        state.Ui.Show({title, BoxIcon::Critical, BoxButtons::OK,
                       *result.failure + "\n\nThe batch stopped there. " + tally});
    } else if (result.cancelled) {
        state.Ui.Show({title, BoxIcon::Information, BoxButtons::OK, "Cancelled. " + tally});
    }
}

}  // namespace zelj
