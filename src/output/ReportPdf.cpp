#include "ReportPdf.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>

#include "ReportRenderer.h"

namespace zelj {

Status SaveReportsAsPdf(const std::filesystem::path& pdfFile,
                        const std::vector<std::string>& reportTexts) {
    const QString name = QString::fromStdString(pdfFile.string());
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly)) {
        return FileError{FileErrorKind::Other,
                         pdfFile.string() + ": " + file.errorString().toStdString()};
    }
    {
        QPdfWriter writer(&file);
        writer.setTitle(QStringLiteral("ZEL-J report"));
        writer.setCreator(QStringLiteral("ZEL-J"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                         QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch));
        if (!RenderReports(writer, reportTexts)) {
            file.cancelWriting();
            return FileError{FileErrorKind::Other,
                             pdfFile.string() + ": the PDF could not be drawn"};
        }
    }
    if (!file.commit()) {
        return FileError{FileErrorKind::Other,
                         pdfFile.string() + ": " + file.errorString().toStdString()};
    }
    return Success();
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
