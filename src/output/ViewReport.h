#pragma once

#include "ReportPrinter.h"
#include "ui/MenuScreen.h"

class QPlainTextEdit;

namespace zelj {

// frmViewReport, "Client Report": the current client's report on screen as it will be
// printed, in the report's fixed-pitch face, each page break drawn as a rule across the
// text. It can be printed (by the route the settings choose), previewed and saved as a
// PDF, which the same renderer draws as the paper.
class ViewReport : public MenuScreen {
    Q_OBJECT

 public:
    enum ChoiceIndex { PrintReport = 0, Preview = 1, SaveAsPdf = 2, Close = 3 };

    // On the system's printer and printer port.
    explicit ViewReport(AppState& state, QWidget* parent = nullptr);
    ViewReport(AppState& state, ReportPrinter& printer, QWidget* parent = nullptr);

    // Scores CurrentClient, writes its report and shows it from memory. False, after telling the
    // user why, when no report could be written; the viewer then has nothing to show.
    bool LoadReport();

    QPlainTextEdit* Text() const { return Text1_; }
    const std::string& ReportText() const { return reportText_; }

    // The report text as the viewer shows it: UTF-8, LF line ends, every form feed a
    // rule across the page.
    static QString Displayed(const std::string& reportText);

 protected:
    void CarryOut(int choice) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

 private:
    ViewReport(AppState& state, std::unique_ptr<ReportPrinter> own, ReportPrinter* shared,
               QWidget* parent);
    void Print();
    void ShowPreview();
    void SavePdf();

    std::unique_ptr<ReportPrinter> ownPrinter_;
    ReportPrinter& printer_;
    QPlainTextEdit* Text1_;
    // As written for this client; the port route adds its form-feed line to it with
    // every print, as it does to the report file.
    std::string reportBytes_;
    std::string reportText_;
    bool activated_ = false;
};

// Supervisor Options' "Print above current client's report": the viewer, modally.
void RunViewReport(AppState& state, QWidget* parent);

}  // namespace zelj
