#include "ReportPdf.h"

#include <QBuffer>
#include <QByteArray>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include "ReportRenderer.h"
#include "SaveOutput.h"
#include "platform/FileAccess.h"

namespace zelj {

Outcome<std::string> DrawReportsAsPdf(const std::vector<std::string>& reportTexts) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(QStringLiteral("ZEL-J report"));
        writer.setCreator(QStringLiteral("ZEL-J"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                         QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch));
        if (!RenderReports(writer, reportTexts)) {
            return FileError{FileErrorKind::Other, "the PDF could not be drawn"};
        }
    }
    return pdf.toStdString();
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
                        const std::vector<std::string>& reportTexts) {
    const auto pdf = DrawReportsAsPdf(reportTexts);
    if (!pdf) {
        return FileError{FileErrorKind::Other, QuotedPath(pdfFile) + ": " + pdf.error().message};
    }
    return WritePdfFile(state, pdfFile, pdf.value());
}

std::filesystem::path WithPdfSuffix(std::filesystem::path file) {
    const std::string extension = file.extension().string();
    if (QString::fromStdString(extension).compare(QStringLiteral(".pdf"), Qt::CaseInsensitive) !=
        0) {
        file += ".pdf";
    }
    return file;
}

}  // namespace zelj
