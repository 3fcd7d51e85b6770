/*
 * Wraps QProgressDialog so that a report batch can show its current step and stop when Cancel is
 * pressed. Step shows and centres the dialog on its first call, moves the bar, and runs pending
 * events so that a Cancel click is seen. AsProgress and WhileWaiting return callbacks that hold
 * `this`, so the dialog must outlive the batch that uses them.
 */
#include "BatchProgressDialog.h"

#include <QApplication>

#include "ui/ScreenHelpers.h"

namespace zelj {

BatchProgressDialog::BatchProgressDialog(const QString& title, QWidget* parent)
    : QProgressDialog(parent) {
    setObjectName("frmPrintProgress");
    setWindowTitle(title);
    setWindowModality(Qt::WindowModal);
    setCancelButtonText(QStringLiteral("&Cancel"));
    // A zero duration makes the dialog appear at once instead of after Qt's usual delay.
    setMinimumDuration(0);
    // Without these two settings, reaching the maximum would reset and hide the dialog between
    // reports.
    setAutoClose(false);
    setAutoReset(false);
    setMinimumWidth(360);
}

bool BatchProgressDialog::Step(const QString& step, int done, int total) {
    if (!isVisible()) {
        show();
        CentreWindow(*this);
    }
    setMaximum(total);
    setValue(done);
    if (!step.isEmpty()) {
        setLabelText(step + QStringLiteral("..."));
    }
    // The Cancel click is processed here, so wasCanceled can see it in the same call.
    QApplication::processEvents();
    return !wasCanceled();
}

KeepWaiting BatchProgressDialog::WhileWaiting() {
    return [this] {
        QApplication::processEvents();
        return !wasCanceled();
    };
}

BatchProgress BatchProgressDialog::AsProgress() {
    return [this](const QString& step, int done, int total) { return Step(step, done, total); };
}

}  // namespace zelj
