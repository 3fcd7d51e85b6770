#pragma once

#include "ReportPrinter.h"
#include "ui/MenuScreen.h"

class QGroupBox;
class QListWidget;
class QPlainTextEdit;

namespace zelj {

// frmPrintSelected, "Print Selected Reports": the supervisor picks clients from the list
// and prints all their reports in one batch, in slot order, or saves them as PDF.
class PrintSelected : public MenuScreen {
    Q_OBJECT

 public:
    enum ChoiceIndex {
        PrintSelectedReports = 0,
        SelectAll = 1,
        ReturnToMainMenu = 2,
        SaveAsPdf = 3
    };

    // On the system's printer and printer port.
    explicit PrintSelected(AppState& state, QWidget* parent = nullptr);
    PrintSelected(AppState& state, ReportPrinter& printer, QWidget* parent = nullptr);

    QListWidget* ClientList() const { return lbNameDisplay_; }
    QGroupBox* ClientFrame() const { return fraClient_; }
    bool ClientFrameLit() const { return frameLit_; }

 protected:
    void CarryOut(int choice) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

 private:
    PrintSelected(AppState& state, std::unique_ptr<ReportPrinter> own, ReportPrinter* shared,
                  QWidget* parent);
    // The selected clients in list order, numbered 1, 2, 3 ... for their copies.
    std::vector<struct BatchReport> SelectedReports() const;
    void PrintReports();
    void SavePdf();
    void UpdatePrintChoice();
    void SetClientFrameLit(bool lit);

    std::unique_ptr<ReportPrinter> ownPrinter_;
    ReportPrinter& printer_;
    QPlainTextEdit* txtInstructions_;
    QGroupBox* fraClient_;
    QListWidget* lbNameDisplay_;
    bool frameLit_ = false;
};

// Supervisor Options' "Select and print multiple clients' reports": the screen, modally.
void RunPrintSelected(AppState& state, QWidget* parent);

// Supervisor Options' "Print all clients' reports": every client's report in slot order,
// the copies numbered by slot, with progress; CurrentClient is 1 afterwards.
void PrintAllReports(AppState& state, ReportPrinter& printer, QWidget* parent);
void RunPrintAll(AppState& state, QWidget* parent);

}  // namespace zelj
