#include "ReportBatch.h"

#include "output/printing/BatchFiles.h"
#include "platform/AsciiText.h"
#include "report/WriteReport.h"
#include "scoring/ScoreAndReport.h"

namespace zelj {
namespace {

std::string ClientLabel(const AppState& state, int slot) {
    const std::string name = std::string(Trimmed(
        state.Clients.ClientTable.at(static_cast<std::size_t>(slot)).Text(Field::ClientName)));
    return "client " + std::to_string(slot) + (name.empty() ? "" : " (" + name + ")");
}

QString Step(const char* verb, int i, int count) {
    return QStringLiteral("%1 report %2 of %3").arg(verb).arg(i).arg(count);
}

}  // namespace

BatchResult RunReportBatch(AppState& state, const std::vector<BatchReport>& reports,
                           const BatchDelivery& deliver, const BatchProgress& progress) {
    BatchResult result;
    const int count = static_cast<int>(reports.size());
    const auto& folder = state.ProgramFolder;
    int done = 0;
    for (int i = 0; i < count; ++i) {
        const BatchReport& report = reports[static_cast<std::size_t>(i)];
        if (!progress(Step("Writing", i + 1, count), done++, 2 * count)) {
            result.cancelled = true;
            return result;
        }
        state.Clients.CurrentClient = report.slot;
        const auto reportFile = ReportFilePath(folder);
        Status written = ScoreAndReport(folder, state.Clients, ReportWriterFor(folder, reportFile));
        if (written) {
            written = CopyReportFile(reportFile, BatchCopyPath(folder, report.copyNumber));
        }
        if (!written) {
            result.failure = "The report of " + ClientLabel(state, report.slot) +
                             " could not be written:\n" + written.error().message;
            return result;
        }
    }
    for (int i = 0; i < count; ++i) {
        const BatchReport& report = reports[static_cast<std::size_t>(i)];
        if (!progress(Step("Printing", i + 1, count), done++, 2 * count)) {
            result.cancelled = true;
            return result;
        }
        Status delivered =
            CopyReportFile(BatchCopyPath(folder, report.copyNumber), ReportFilePath(folder));
        if (delivered) {
            delivered = deliver(report);
        }
        if (!delivered) {
            result.failure = "The report of " + ClientLabel(state, report.slot) +
                             " did not get out:\n" + delivered.error().message;
            return result;
        }
        ++result.delivered;
    }
    progress(QString(), done, 2 * count);
    return result;
}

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
