#pragma once

#include <QProgressDialog>

#include "ReportBatch.h"
#include "ReportPrinter.h"

namespace zelj {

// frmPrintProgress: the progress of a batch of reports, with the step under way
// ("Writing report 7 of 51") and a Cancel that stops the batch before its next report.
class BatchProgressDialog : public QProgressDialog {
    Q_OBJECT

 public:
    BatchProgressDialog(const QString& title, QWidget* parent);

    // Shows the step and lets the screen answer; false once Cancel has been pressed.
    bool Step(const QString& step, int done, int total);
    BatchProgress AsProgress();
    // While one report goes to the port: painting, and false once Cancel has been pressed.
    KeepWaiting WhileWaiting();
};

}  // namespace zelj
