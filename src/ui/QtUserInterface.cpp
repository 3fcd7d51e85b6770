#include "QtUserInterface.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <utility>
#include <vector>

#include "PageSizes.h"

namespace zelj {
namespace {

QMessageBox::Icon ToQt(BoxIcon icon) {
    switch (icon) {
        case BoxIcon::Critical:
            return QMessageBox::Critical;
        case BoxIcon::Exclamation:
            return QMessageBox::Warning;
        case BoxIcon::Information:
            return QMessageBox::Information;
        case BoxIcon::Question:
            return QMessageBox::Question;
        case BoxIcon::None:
            return QMessageBox::NoIcon;
    }
    return QMessageBox::NoIcon;
}

struct Button {
    BoxAnswer answer;
    QMessageBox::StandardButton qt;
};

// The buttons in the order shown; the first is the default.
std::vector<Button> ButtonsOf(BoxButtons buttons) {
    switch (buttons) {
        case BoxButtons::OK:
            return {{BoxAnswer::OK, QMessageBox::Ok}};
        case BoxButtons::OKCancel:
            return {{BoxAnswer::OK, QMessageBox::Ok}, {BoxAnswer::Cancel, QMessageBox::Cancel}};
        case BoxButtons::YesNo:
            return {{BoxAnswer::Yes, QMessageBox::Yes}, {BoxAnswer::No, QMessageBox::No}};
        case BoxButtons::YesNoCancel:
            return {{BoxAnswer::Yes, QMessageBox::Yes},
                    {BoxAnswer::No, QMessageBox::No},
                    {BoxAnswer::Cancel, QMessageBox::Cancel}};
        case BoxButtons::RetryCancel:
            return {{BoxAnswer::Retry, QMessageBox::Retry},
                    {BoxAnswer::Cancel, QMessageBox::Cancel}};
        case BoxButtons::AbortRetryIgnore:
            return {{BoxAnswer::Abort, QMessageBox::Abort},
                    {BoxAnswer::Retry, QMessageBox::Retry},
                    {BoxAnswer::Ignore, QMessageBox::Ignore}};
    }
    return {{BoxAnswer::OK, QMessageBox::Ok}};
}

// Closing the box with its title bar button or Escape gives the answer that changes least.
BoxAnswer EscapeAnswer(BoxButtons buttons) {
    for (BoxAnswer quiet : {BoxAnswer::Cancel, BoxAnswer::No, BoxAnswer::Abort}) {
        if (Offers(buttons, quiet)) {
            return quiet;
        }
    }
    return BoxAnswer::OK;
}

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// A window manager gives the activation back to the window a closed box stood over;
// without one (a kiosk session, a bare X server) nobody does, and that window's keys
// would arrive while its focus handling stayed asleep. Done here at once, so the caller
// goes on with an active window.
void GiveActivationBack(const QPointer<QWidget>& owner) {
    if (owner.isNull() || !owner->isVisible() || QApplication::activeWindow() == owner) {
        return;
    }
    owner->activateWindow();
    QApplication::setActiveWindow(owner);
}

}  // namespace

QtUserInterface::QtUserInterface(QString programTitle) : programTitle_(std::move(programTitle)) {}

BoxAnswer QtUserInterface::Show(const Message& box) {
    const QPointer<QWidget> owner = QApplication::activeWindow();
    QMessageBox dialog(ToQt(box.icon), box.title.empty() ? programTitle_ : Text(box.title),
                       Text(box.text), QMessageBox::NoButton, owner);
    const auto buttons = ButtonsOf(box.buttons);
    for (const auto& button : buttons) {
        dialog.addButton(button.qt);
    }
    // Texts are shown as typed: a path or a name holding "<" is not markup.
    dialog.setTextFormat(Qt::PlainText);
    dialog.setDefaultButton(buttons.front().qt);
    for (const auto& button : buttons) {
        if (box.defaultAnswer == button.answer) {
            dialog.setDefaultButton(button.qt);
        }
    }
    const int pressed = dialog.exec();
    GiveActivationBack(owner);
    for (const auto& button : buttons) {
        if (pressed == button.qt) {
            return button.answer;
        }
    }
    return EscapeAnswer(box.buttons);
}

void QtUserInterface::Beep() {
    QApplication::beep();
}

std::optional<std::filesystem::path> QtUserInterface::ChooseFileToOpen(const FileRequest& request) {
    const QString file = QFileDialog::getOpenFileName(
        QApplication::activeWindow(), Text(request.title),
        QString::fromStdString(request.startFolder.string()), Text(request.filter));
    if (file.isEmpty()) {
        return std::nullopt;
    }
    return std::filesystem::path(file.toStdString());
}

std::optional<std::filesystem::path> QtUserInterface::ChooseFileToSave(const FileRequest& request) {
    const QString file = QFileDialog::getSaveFileName(
        QApplication::activeWindow(), Text(request.title),
        QString::fromStdString((request.startFolder / request.suggestedName).string()),
        Text(request.filter));
    if (file.isEmpty()) {
        return std::nullopt;
    }
    return std::filesystem::path(file.toStdString());
}

std::optional<std::filesystem::path> QtUserInterface::ChooseFolder(const FileRequest& request) {
    // Qt's own dialog, not the desktop's: the desktop's folder chooser took Enter in its
    // location field, while the completion list was open, for the folder it showed (the
    // parent of the folder typed), and that folder became the data drive.
    const QString folder = QFileDialog::getExistingDirectory(
        QApplication::activeWindow(), Text(request.title),
        QString::fromStdString(request.startFolder.string()),
        QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    if (folder.isEmpty()) {
        return std::nullopt;
    }
    return std::filesystem::path(folder.toStdString());
}

std::optional<PrinterSetup> QtUserInterface::ChoosePrinter(const PrinterSetup& current) {
    QPrinter printer(QPrinter::HighResolution);
    if (!current.printer.empty()) {
        printer.setPrinterName(QString::fromStdString(current.printer));
    }
    if (const auto paper = PageSizeNamed(current.paper)) {
        printer.setPageSize(*paper);
    }
    printer.setCopyCount(current.copies);
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setObjectName("dlgPrinter");
    dialog.setWindowTitle(QStringLiteral("Printer"));
    // Only the printer, its paper and the copies are kept; the report decides the rest.
    dialog.setOptions(QAbstractPrintDialog::PrintDialogOptions());
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return PrinterSetup{.printer = printer.printerName().toStdString(),
                        .paper = printer.pageLayout().pageSize().key().toStdString(),
                        .copies = printer.copyCount()};
}

}  // namespace zelj
