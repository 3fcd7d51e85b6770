/*
 * Client report screen. When first shown it scores and writes the report and keeps two forms of
 * it: the raw bytes, which go to the printer, and the report text, which the preview and the PDF
 * draw from. A display version goes into a read-only text box. The buttons print, preview, save as
 * PDF or close, and arrow and page keys pressed anywhere else in the window scroll the text. The
 * printer is owned when none is passed in, and otherwise borrowed from the caller.
 */
#include "ViewReport.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "ReportPdf.h"
#include "ReportRenderer.h"
#include "output/printing/ReportText.h"
#include "platform/Cp1252.h"
#include "report/WriteReport.h"
#include "scoring/ScoreAndReport.h"
#include "ui/ScreenHelpers.h"

namespace zelj {
namespace {

// The report's width in characters, used to size the text box.
constexpr int kReportColumns = 80;
constexpr int kShownLines = 30;

bool MovesIntoTheText(int key) {
    return key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_PageDown ||
           key == Qt::Key_PageUp;
}

}  // namespace

// Builds and owns its printer; the other public constructor borrows one, so exactly one of own and
// shared is non-null.
ViewReport::ViewReport(AppState& state, QWidget* parent)
    : ViewReport(state, std::make_unique<ReportPrinter>(state), nullptr, parent) {}

ViewReport::ViewReport(AppState& state, ReportPrinter& printer, QWidget* parent)
    : ViewReport(state, nullptr, &printer, parent) {}

ViewReport::ViewReport(AppState& state, std::unique_ptr<ReportPrinter> own, ReportPrinter* shared,
                       QWidget* parent)
    : MenuScreen(state, parent, StatusPanel::None),
      ownPrinter_(std::move(own)),
      printer_(shared != nullptr ? *shared : *ownPrinter_),
      Text1_(new QPlainTextEdit) {
    setObjectName("frmViewReport");
    setWindowTitle(QStringLiteral("Client Report"));

    Text1_->setObjectName("Text1");
    Text1_->setReadOnly(true);
    Text1_->setTabChangesFocus(true);
    Text1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QFont font = ReportFont();
    // 10.5 points on screen, against 11.5 on paper.
    font.setPointSizeF(10.5);
    Text1_->setFont(font);
    const QFontMetrics metrics(font);
    // Wide enough for 82 'M' characters plus 30 pixels, and tall enough for 30 lines.
    Text1_->setMinimumSize(metrics.horizontalAdvance(QString(kReportColumns + 2, 'M')) + 30,
                           metrics.lineSpacing() * kShownLines);

    auto* choices = new QHBoxLayout;
    choices->setSpacing(12);
    choices->addWidget(AddChoice(QStringLiteral("&Print Report"), std::nullopt));
    choices->addWidget(AddChoice(QStringLiteral("Pre&view..."), std::nullopt));
    choices->addWidget(AddChoice(QStringLiteral("Save as P&DF..."), std::nullopt));
    choices->addWidget(AddChoice(QStringLiteral("&Close"), std::nullopt));
    Choice(PrintReport)->setObjectName("cmdPrintReport");
    Choice(Close)->setObjectName("cmdCancel");

    auto* group = new QWidget;
    group->setObjectName("fraAll");
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->setContentsMargins(0, 0, 0, 0);
    groupLayout->setSpacing(12);
    groupLayout->addWidget(Text1_);
    groupLayout->addLayout(choices);

    auto* layout = new QVBoxLayout(Body());
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(group);
    // Tab from the text moves to Print Report.
    setTabOrder(Text1_, Choice(PrintReport));
}

QString ViewReport::Displayed(const std::string& reportText) {
    // A rule of 80 box-drawing lines stands where each form feed was, so page breaks show on
    // screen.
    static const QString rule = QString(kReportColumns, QChar(0x2500));
    QString text = QString::fromStdString(Cp1252ToUtf8(reportText));
    // Carriage returns are dropped so that CR-LF line ends show as single line breaks.
    text.remove(QChar('\r'));
    text.replace(QChar(kFormFeed), rule);
    return text;
}

bool ViewReport::LoadReport() {
    const auto& folder = State().ProgramFolder;
    // Called at once, so the busy pointer shows only while the report is scored and written.
    auto written = [&] {
        const BusyPointer busy;
        return ScoreAndReport(folder, State().Clients,
                              ReportWriterFor(folder, ReportFilePath(folder)));
    }();
    // On failure the stored report is left as it was, and the caller closes the screen.
    if (!written) {
        State().Ui.Show({"Client Report", BoxIcon::Critical, BoxButtons::OK,
                         "The report could not be written, so there is nothing to show or "
                         "print.\n\n" +
                             written.error().message});
        return false;
    }
    // The bytes go to the printer, and the text is what the renderer, the preview and the PDF
    // draw.
    reportBytes_ = std::move(written).value();
    reportText_ = ReportTextOf(reportBytes_);
    Text1_->setPlainText(Displayed(reportText_));
    return true;
}

void ViewReport::showEvent(QShowEvent* event) {
    MenuScreen::showEvent(event);
    // Only the first show loads the report; later shows leave the report already loaded in place.
    if (activated_) {
        return;
    }
    activated_ = true;
    Choice(PrintReport)->setFocus(Qt::OtherFocusReason);
    // Once the window is up, so a failure's box stands over it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!LoadReport()) {
                // Closing with reject makes exec return Rejected when no report could be loaded.
                reject();
            }
        },
        Qt::QueuedConnection);
}

bool ViewReport::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses in this window's widgets other than the text are caught. The key is sent
    // again to Text1_ after focus moves, so the first press already scrolls, and true keeps the
    // button from also acting on it.
    if (event->type() == QEvent::KeyPress && watched != Text1_ && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (MovesIntoTheText(key->key())) {
            Text1_->setFocus(Qt::OtherFocusReason);
            QKeyEvent again(QEvent::KeyPress, key->key(), key->modifiers());
            QApplication::sendEvent(Text1_, &again);
            return true;
        }
    }
    return MenuScreen::eventFilter(watched, event);
}

void ViewReport::CarryOut(int choice) {
    switch (choice) {
        case PrintReport:
            Print();
            break;
        case Preview:
            ShowPreview();
            break;
        case SaveAsPdf:
            SavePdf();
            break;
        case Close:
            accept();
            break;
        // Any other choice is ignored.
        default:
            break;
    }
}

void ViewReport::Print() {
    // The member itself is passed, so a change the port route makes to the bytes stays with the
    // report. PaintWhileWaiting never stops the print.
    if (const Status printed = printer_.Print(reportBytes_); !printed) {
        State().Ui.Show(
            {"Print Report", BoxIcon::Critical, BoxButtons::OK, printed.error().message});
    }
}

void ViewReport::ShowPreview() {
    // A new printer for each preview. With none, a PDF-format printer on the report paper still
    // lets the pages be shown.
    auto printer = printer_.NewPrinter();
    if (!printer) {
        // Without a printer the preview still shows the pages, on Letter paper.
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setPageSize(ReportPaper(State().Settings.Printer()));
    }
    printer->setDocName(QStringLiteral("ZEL-J report"));
    QPrintPreviewDialog preview(printer.get(), this);
    preview.setObjectName("frmPrintPreview");
    preview.setWindowTitle(QStringLiteral("Client Report - Print Preview"));
    // The preview asks for the pages whenever it draws them, and always gets them from
    // reportText_.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* target) { RenderReports(*target, {reportText_}); });
    // The printer's state is checked only when the preview was accepted, that is, when it printed.
    if (preview.exec() == QDialog::Accepted && printer->printerState() == QPrinter::Error) {
        State().Ui.Show({"Print Report", BoxIcon::Critical, BoxButtons::OK,
                         "The printer " + PrinterName(*printer) + " did not take the report."});
    }
}

void ViewReport::SavePdf() {
    const auto chosen = ChoosePdfFile(State(), "Save Report as PDF");
    // A cancelled dialog ends the save with no message.
    if (!chosen) {
        return;
    }
    // The PDF uses the same paper as the printer, so its pages match the printed ones.
    if (const Status saved = SaveReportsAsPdf(State(), *chosen, {reportText_},
                                              ReportPaper(State().Settings.Printer()));
        !saved) {
        State().Ui.Show({"Save as PDF", BoxIcon::Critical, BoxButtons::OK,
                         "The PDF file could not be written.\n\n" + saved.error().message});
    }
}

void RunViewReport(AppState& state, QWidget* parent) {
    // Modal; this viewer builds and owns its own printer.
    ViewReport viewer(state, parent);
    viewer.exec();
}

}  // namespace zelj
