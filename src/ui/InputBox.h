#pragma once

#include <QString>

#include "MenuScreen.h"

class QLabel;
class QLineEdit;

namespace zelj {

// frmMyInputBox: the program's own one-line input dialog. The caller sets the title and
// the properties, shows it modally, then reads Cancelled and, when that is false,
// InputValue. Enter in the field moves to "Information OK"; a second Enter confirms.
class InputBox : public MenuScreen {
    Q_OBJECT

 public:
    enum ChoiceIndex { InformationOK = 0, CancelInput = 1 };

    explicit InputBox(AppState& state, QWidget* parent = nullptr);

    bool PasswordInput() const { return passwordInput_; }
    void SetPasswordInput(bool masked);
    int InputLength() const { return inputLength_; }
    void SetInputLength(int length);
    QString HelpMessage() const;
    void SetHelpMessage(const QString& text);

    QString InputValue() const { return inputValue_; }
    // True when the box was left without confirming: "Cancel Input" or the window's own
    // close button.
    bool Cancelled() const { return cancelled_; }

    QLineEdit* InputField() const { return txtInput_; }

    void done(int result) override;

 protected:
    void CarryOut(int choice) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

 private:
    QLineEdit* txtInput_;
    QLabel* lblHelpMsg_;
    QString inputValue_;
    bool passwordInput_ = false;
    int inputLength_ = 32767;
    bool cancelled_ = false;
};

}  // namespace zelj
