#include "ReportPdf.h"

#include <QBuffer>
#include <QByteArray>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include "ReportRenderer.h"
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

Status SaveReportsAsPdf(const std::filesystem::path& pdfFile,
                        const std::vector<std::string>& reportTexts) {
    const auto pdf = DrawReportsAsPdf(reportTexts);
    if (!pdf) {
        return FileError{FileErrorKind::Other, QuotedPath(pdfFile) + ": " + pdf.error().message};
    }
    return WritePdfFile(pdfFile, pdf.value());
}

Status WritePdfFile(const std::filesystem::path& pdfFile, std::string_view pdf) {
    return ReplaceFile(pdfFile, pdf);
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
