/*
 * Shows every client in a multi-selection list next to a set of instructions and four choices.
 * Print Selected and Save as PDF turn the selected rows into BatchReport entries and run them
 * through RunReportBatch, with a BatchProgressDialog for progress and Cancel, then report with
 * ReportBatchEnd. Which printer is used depends on the constructor: the screen either owns its
 * ReportPrinter or borrows one, and printer_ refers to whichever is in use. PrintAllReports runs
 * the same batch for every client without the screen.
 */
#include "PrintSelected.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "BatchProgressDialog.h"
#include "ReportBatch.h"
#include "ReportPdf.h"
#include "SaveOutput.h"
#include "output/printing/ReportText.h"
#include "ui/ListLine.h"
#include "ui/ScreenHelpers.h"

namespace zelj {
namespace {

const char* const kInstructions =
    "- Select a client by clicking the name, or with the arrow keys and the space bar.\n"
    "- Click a selected name again to leave it out.\n"
    "- Use the scroll bar to reach more names; selected names scrolled out of view stay "
    "selected and will print.\n"
    "- Print Selected writes and prints the reports of all selected clients.\n"
    "- Select All selects every client on the data disk.\n"
    "- Return to Main Menu closes this window without printing.\n"
    "- Save as PDF writes the selected reports into PDF files instead of printing them.";

}  // namespace

// Builds its own printer; the delegating constructor keeps it in ownPrinter_.
PrintSelected::PrintSelected(AppState& state, QWidget* parent)
    : PrintSelected(state, std::make_unique<ReportPrinter>(state), nullptr, parent) {}

// Borrows the caller's printer, which must outlive the screen.
PrintSelected::PrintSelected(AppState& state, ReportPrinter& printer, QWidget* parent)
    : PrintSelected(state, nullptr, &printer, parent) {}

PrintSelected::PrintSelected(AppState& state, std::unique_ptr<ReportPrinter> own,
                             ReportPrinter* shared, QWidget* parent)
    : MenuScreen(state, parent),
      ownPrinter_(std::move(own)),
      printer_(shared != nullptr ? *shared : *ownPrinter_),
      txtInstructions_(new QPlainTextEdit(QString::fromUtf8(kInstructions))),
      fraClient_(new QGroupBox(QStringLiteral("Client List"))),
      lbNameDisplay_(new QListWidget) {
    setObjectName("frmPrintSelected");
    setWindowTitle(QStringLiteral("Print Selected Reports"));

    txtInstructions_->setObjectName("txtInstructions");
    txtInstructions_->setReadOnly(true);
    txtInstructions_->setFocusPolicy(Qt::NoFocus);
    txtInstructions_->setMinimumWidth(300);

    fraClient_->setObjectName("fraClient");
    fraClient_->setAutoFillBackground(true);
    auto* frameLayout = new QVBoxLayout(fraClient_);
    frameLayout->setContentsMargins(12, 26, 12, 12);
    lbNameDisplay_->setObjectName("lbNameDisplay");
    QFont listFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    listFont.setPointSize(font().pointSize() + 1);
    lbNameDisplay_->setFont(listFont);
    // A click (or the space bar) toggles a name, as the instructions say.
    lbNameDisplay_->setSelectionMode(QAbstractItemView::MultiSelection);
    const QFontMetrics metrics(listFont);
    // The width fits 29 wide 'M' characters plus 30 pixels.
    lbNameDisplay_->setMinimumWidth(metrics.horizontalAdvance(QString(29, 'M')) + 30);
    // The height fits 14 lines of the list font.
    lbNameDisplay_->setMinimumHeight(metrics.height() * 14);
    lbNameDisplay_->installEventFilter(this);
    lbNameDisplay_->setAccessibleName(fraClient_->title());  // named for a screen reader
    frameLayout->addWidget(lbNameDisplay_);
    // The frame starts unlit; the event filter lights it while the list has focus.
    SetClientFrameLit(false);

    auto* choices = new QVBoxLayout;
    choices->setSpacing(12);
    choices->addWidget(AddChoice(QStringLiteral("Print Selected"),
                                 QStringLiteral("Print selected client reports")));
    choices->addWidget(AddChoice(QStringLiteral("Select All"),
                                 QStringLiteral("Select all client reports for printing")));
    choices->addWidget(AddChoice(QStringLiteral("Return to Main Menu"),
                                 QStringLiteral("Cancel selections and printing.")));
    choices->addWidget(AddChoice(QStringLiteral("Save as PDF..."),
                                 QStringLiteral("Save selected client reports as PDF files")));
    choices->addStretch(1);

    auto* group = new QWidget;
    group->setObjectName("fraAll");
    auto* groupLayout = new QHBoxLayout(group);
    groupLayout->setContentsMargins(0, 0, 0, 0);
    groupLayout->setSpacing(18);
    groupLayout->addWidget(txtInstructions_);
    groupLayout->addWidget(fraClient_);
    groupLayout->addLayout(choices);

    auto* layout = new QVBoxLayout(Body());
    layout->setContentsMargins(18, 18, 18, 18);
    layout->addWidget(group);

    // The tab order runs from the list to Print Selected, then through each choice in its index
    // order.
    setTabOrder(lbNameDisplay_, Choice(PrintSelectedReports));
    for (int i = 1; i < ChoiceCount(); ++i) {
        setTabOrder(Choice(i - 1), Choice(i));
    }
    connect(lbNameDisplay_, &QListWidget::currentRowChanged, this,
            &PrintSelected::UpdatePrintChoice);
}

void PrintSelected::showEvent(QShowEvent* event) {
    MenuScreen::showEvent(event);
    UnhighlightChoices();
    // The list is refilled on every show, so row r always holds client slot r + 1. Slot 0 of
    // ClientTable is never listed.
    lbNameDisplay_->clear();
    const ClientData& clients = State().Clients;
    for (int slot = 1; slot <= clients.ClientCount; ++slot) {
        lbNameDisplay_->addItem(
            ListLine(slot, clients.ClientTable.at(static_cast<std::size_t>(slot))));
    }
    if (lbNameDisplay_->count() > 0) {
        // Setting the current row with NoUpdate marks it as current without selecting it, so no
        // name starts out selected.
        lbNameDisplay_->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    }
    UpdatePrintChoice();
    lbNameDisplay_->setFocus(Qt::OtherFocusReason);
}

void PrintSelected::UpdatePrintChoice() {
    // The two choices depend only on the list having a current line, which happens only when there
    // are clients. Whether any name is selected is checked later, in SelectedReports.
    const bool hasLine = lbNameDisplay_->currentRow() >= 0;
    Choice(PrintSelectedReports)->setEnabled(hasLine);
    Choice(SaveAsPdf)->setEnabled(hasLine);
}

void PrintSelected::SetClientFrameLit(bool lit) {
    frameLit_ = lit;
    const QColor background = lit ? kPanelCyan : kPanelBlue;
    const QColor text = lit ? QColor(Qt::black) : QColor(Qt::white);
    // The first argument is used for both the background and the border. Lit gives cyan with bold
    // black text; unlit gives blue with normal white text.
    fraClient_->setStyleSheet(
        QStringLiteral("QGroupBox#fraClient { background: %1; color: %2; border: 2px outset %1;"
                       " margin-top: 0px; font-weight: %3; }"
                       "QGroupBox#fraClient::title { subcontrol-origin: padding; left: 12px;"
                       " top: 6px; }")
            .arg(background.name(), text.name(),
                 lit ? QStringLiteral("bold") : QStringLiteral("normal")));
}

bool PrintSelected::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lbNameDisplay_) {
        if (event->type() == QEvent::FocusIn) {
            SetClientFrameLit(true);
            SetStatus(QStringLiteral("Use up or down arrow keys or mouse to select client."));
            UpdatePrintChoice();
        } else if (event->type() == QEvent::FocusOut &&
                   !WindowFocusOnly(static_cast<const QFocusEvent&>(*event))) {
            SetClientFrameLit(false);
            SetStatus(QString());
        } else if (event->type() == QEvent::KeyRelease) {
            // Key releases recheck the choices after arrow or space keys have moved the current
            // row.
            UpdatePrintChoice();
        }
    }
    // Passing every event on to the base class means the list never loses an event to this filter.
    return MenuScreen::eventFilter(watched, event);
}

std::vector<BatchReport> PrintSelected::SelectedReports() const {
    std::vector<BatchReport> reports;
    for (int row = 0; row < lbNameDisplay_->count(); ++row) {
        if (lbNameDisplay_->item(row)->isSelected()) {
            // Each entry holds the client slot and its position in the batch. For example, with
            // rows 1 and 4 selected the entries are {2, 1} and {5, 2}.
            reports.push_back({row + 1, static_cast<int>(reports.size()) + 1});
        }
    }
    return reports;
}

void PrintSelected::CarryOut(int choice) {
    switch (choice) {
        case PrintSelectedReports:
            PrintReports();
            // The screen closes after a print or save run even if nothing was selected, since the
            // helpers return early without reporting.
            accept();
            break;
        case SelectAll:
            lbNameDisplay_->selectAll();
            break;
        case ReturnToMainMenu:
            reject();
            break;
        case SaveAsPdf:
            SavePdf();
            accept();
            break;
        default:
            break;
    }
}

void PrintSelected::PrintReports() {
    const auto reports = SelectedReports();
    if (reports.empty()) {
        return;
    }
    BatchProgressDialog progress(QStringLiteral("Print Selected Reports"), this);
    const BatchResult result = RunReportBatch(
        State(), reports,
        [this, &progress](const BatchReport&, std::string& report) {
            // WhileWaiting lets the screen repaint and lets Cancel end the wait while one report
            // is with the port.
            return printer_.Print(report, progress.WhileWaiting());
        },
        progress.AsProgress());
    // The progress dialog is closed before ReportBatchEnd, so its message is not shown behind the
    // dialog.
    progress.close();
    ReportBatchEnd(State(), result, static_cast<int>(reports.size()), "Print Selected Reports",
                   "printed");
}

// One PDF of all selected reports, or one file per client in a folder: the supervisor
// chooses, since a file per client is what goes into each client's case file.
void PrintSelected::SavePdf() {
    const auto reports = SelectedReports();
    if (reports.empty()) {
        return;
    }
    const BoxAnswer oneFile = State().Ui.Show(
        {"Save as PDF", BoxIcon::Question, BoxButtons::YesNoCancel,
         "Save all selected reports in one PDF file?\n\nYes: one file for all of them.\nNo: "
         "one file for each client, in a folder you choose."});
    if (oneFile == BoxAnswer::Cancel) {
        return;
    }
    // Yes asks for one PDF file name, while No asks for a folder. Cancelling either dialog ends
    // the save with nothing written.
    std::optional<std::filesystem::path> target =
        oneFile == BoxAnswer::Yes
            ? ChoosePdfFile(State(), "Save Reports as PDF")
            : State().Ui.ChooseFolder({"Folder for the PDF Reports", SaveStartFolder(State()), ""});
    if (!target) {
        return;
    }
    const QPageSize paper = ReportPaper(State().Settings.Printer());
    std::vector<std::string> texts;
    // The texts vector is captured by reference and filled across the whole batch. In one-file
    // mode each report is only collected here; otherwise it is written at once, for example slot 5
    // as "client-5.pdf".
    BatchDelivery deliver = [&](const BatchReport& report, std::string& bytes) -> Status {
        std::string text = ReportTextOf(bytes);
        if (oneFile == BoxAnswer::Yes) {
            texts.push_back(std::move(text));
            return Success();
        }
        return SaveReportsAsPdf(
            State(), *target / ("client-" + std::to_string(report.slot) + ".pdf"), {text}, paper);
    };
    BatchProgressDialog progress(QStringLiteral("Save as PDF"), this);
    BatchResult result = RunReportBatch(State(), reports, deliver, progress.AsProgress());
    progress.close();
    // The single file is written only after a batch that finished with no failure and no cancel.
    if (oneFile == BoxAnswer::Yes && !result.failure && !result.cancelled) {
        if (const Status saved = SaveReportsAsPdf(State(), *target, texts, paper); !saved) {
            result.failure = "The PDF file could not be written:\n" + saved.error().message;
            // A failed final write resets delivered to 0, since no report reached a file, and
            // ReportBatchEnd then reports the failure.
            result.delivered = 0;
        }
    }
    ReportBatchEnd(State(), result, static_cast<int>(reports.size()), "Save as PDF", "saved");
}

void RunPrintSelected(AppState& state, QWidget* parent) {
    PrintSelected screen(state, parent);
    // exec runs the screen modally, so the call returns only after the screen has closed.
    screen.exec();
}

void PrintAllReports(AppState& state, ReportPrinter& printer, QWidget* parent) {
    std::vector<BatchReport> reports;
    for (int slot = 1; slot <= state.Clients.ClientCount; ++slot) {
        // Here a client's batch position equals its slot, so the entries run {1, 1}, {2, 2} and so
        // on.
        reports.push_back({slot, slot});
    }
    BatchProgressDialog progress(QStringLiteral("Print All Reports"), parent);
    const BatchResult result = RunReportBatch(
        state, reports,
        [&printer, &progress](const BatchReport&, std::string& report) {
            return printer.Print(report, progress.WhileWaiting());
        },
        progress.AsProgress());
    progress.close();
    // The batch finishes with client 1 as the current client.
    state.Clients.CurrentClient = 1;
    ReportBatchEnd(state, result, static_cast<int>(reports.size()), "Print All Reports", "printed");
}

void RunPrintAll(AppState& state, QWidget* parent) {
    // The printer is created per call and lasts only as long as this batch.
    ReportPrinter printer(state);
    PrintAllReports(state, printer, parent);
}

}  // namespace zelj
