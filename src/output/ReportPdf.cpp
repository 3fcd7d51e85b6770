/*
 * Makes PDFs of reports and saves them. ReportsAsPdf draws the texts into an in-memory buffer with
 * the renderer shared with the printer, then adds the document information. SaveReportsAsPdf adds
 * the quoted file path to any drawing error and writes the bytes through SaveOutput. ChoosePdfFile
 * and WithPdfSuffix get the file name from the save dialog.
 */
#include "ReportPdf.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include "ReportRenderer.h"
#include "SaveOutput.h"
#include "output/printing/PdfInfo.h"
#include "platform/FileAccess.h"

namespace zelj {

Outcome<std::string> ReportsAsPdf(const std::vector<std::string>& reportTexts,
                                  const QPageSize& paper) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        // Portrait pages with half-inch margins on every side, on the paper the caller passes.
        writer.setPageLayout(QPageLayout(paper, QPageLayout::Portrait,
                                         QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch));
        if (!RenderReports(writer, reportTexts)) {
            return FileError{FileErrorKind::Other, "the PDF could not be drawn"};
        }
    }  // the writer finishes the PDF when it goes
    // Qt's writer has no author field: the document information is added after it.
    return WithDocumentInfo(buffer.data().toStdString(),
                            {.title = "ZEL-J report", .author = "ZEL-J", .creator = "ZEL-J"});
}

std::optional<std::filesystem::path> ChoosePdfFile(AppState& state, const std::string& title) {
    auto chosen = state.Ui.ChooseFileToSave({title, SaveStartFolder(state), "PDF files (*.pdf)",
                                             SuggestedFileName(state, "ZEL-J report", "pdf")});
    if (!chosen) {
        return std::nullopt;
    }
    return WithPdfSuffix(*chosen);
}

Status WritePdfFile(const AppState& state, const std::filesystem::path& pdfFile,
                    std::string_view pdf) {
    return SaveOutput(state, pdfFile, pdf);
}

Status SaveReportsAsPdf(const AppState& state, const std::filesystem::path& pdfFile,
                        const std::vector<std::string>& reportTexts, const QPageSize& paper) {
    const auto pdf = ReportsAsPdf(reportTexts, paper);
    if (!pdf) {
        // The error keeps its kind but gains the file's quoted path, so the message says which
        // file failed.
        return FileError{pdf.error().kind, QuotedPath(pdfFile) + ": " + pdf.error().message};
    }
    return WritePdfFile(state, pdfFile, pdf.value());
}

std::filesystem::path WithPdfSuffix(std::filesystem::path file) {
    const std::string extension = file.extension().string();
    // The test ignores case, so "report.PDF" is kept as it is, while "report.txt" becomes
    // "report.txt.pdf", because the suffix is appended, not swapped.
    if (QString::fromStdString(extension).compare(QStringLiteral(".pdf"), Qt::CaseInsensitive) !=
        0) {
        file += ".pdf";
    }
    return file;
}

}  // namespace zelj
