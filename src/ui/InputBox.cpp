/*
 * Builds the one-line input dialog inside MenuScreen's body: a help label, the line edit and two
 * choices. Properties set after construction take effect in showEvent. The choices arrive in
 * CarryOut, and done records whether the box was confirmed, so the caller reads Cancelled after
 * the dialog closes.
 */
#include "InputBox.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zelj {

InputBox::InputBox(AppState& state, QWidget* parent)
    : MenuScreen(state, parent, StatusPanel::None),
      txtInput_(new QLineEdit),
      lblHelpMsg_(new QLabel) {
    setObjectName("frmMyInputBox");
    lblHelpMsg_->setObjectName("lblHelpMsg");
    lblHelpMsg_->setWordWrap(true);
    lblHelpMsg_->setTextFormat(Qt::PlainText);
    lblHelpMsg_->setMinimumWidth(380);
    txtInput_->setObjectName("txtInput");
    // This applies the default of 32767; SetInputLength only stores its value, and showEvent
    // applies it again.
    txtInput_->setMaxLength(inputLength_);
    // The filter sees Enter in the field before the line edit handles it.
    txtInput_->installEventFilter(this);
    // The help text names the field for a screen reader, and is read as its prompt.
    lblHelpMsg_->setBuddy(txtInput_);

    auto* choices = new QHBoxLayout;
    choices->setSpacing(12);
    choices->addWidget(AddChoice(tr("Information OK"), std::nullopt));
    choices->addWidget(AddChoice(tr("Cancel Input"), std::nullopt));

    auto* layout = new QVBoxLayout(Body());
    layout->setContentsMargins(18, 18, 18, 18);
    layout->setSpacing(12);
    layout->addWidget(lblHelpMsg_);
    layout->addWidget(txtInput_);
    layout->addSpacing(6);
    layout->addLayout(choices);
    // Tab goes from the field to Information OK and then to Cancel Input.
    setTabOrder(txtInput_, Choice(InformationOK));
    setTabOrder(Choice(InformationOK), Choice(CancelInput));
}

void InputBox::SetPasswordInput(bool masked) {
    passwordInput_ = masked;
}

void InputBox::SetInputLength(int length) {
    inputLength_ = length;
}

QString InputBox::HelpMessage() const {
    return lblHelpMsg_->text();
}

void InputBox::SetHelpMessage(const QString& text) {
    lblHelpMsg_->setText(text);
    txtInput_->setAccessibleDescription(text);
}

void InputBox::showEvent(QShowEvent* event) {
    txtInput_->setMaxLength(inputLength_);
    txtInput_->setEchoMode(passwordInput_ ? QLineEdit::Password : QLineEdit::Normal);
    // The help text promises asterisks, whatever the style would draw.
    txtInput_->setStyleSheet(passwordInput_ ? "lineedit-password-character: 42;" : "");
    MenuScreen::showEvent(event);
    // Runs after MenuScreen::showEvent, so no choice is highlighted and typing starts in the
    // field, whatever the base showing did.
    UnhighlightChoices();
    txtInput_->setFocus(Qt::OtherFocusReason);
}

void InputBox::CarryOut(int choice) {
    if (choice == CancelInput) {
        reject();
        return;
    }
    // An empty field is refused with a box, and the dialog stays open with focus back in the
    // field.
    if (txtInput_->text().isEmpty()) {
        State().Ui.Show({"Input required", BoxIcon::Question, BoxButtons::OK,
                         "Please enter the required data."});
        txtInput_->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The value is kept only on confirmation; a cancelled box leaves InputValue as it was.
    inputValue_ = txtInput_->text();
    accept();
}

void InputBox::done(int result) {
    // Any close that reaches done with a result other than Accepted counts as cancelled.
    cancelled_ = result != QDialog::Accepted;
    MenuScreen::done(result);
}

bool InputBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtInput_ && event->type() == QEvent::KeyPress) {
        const auto key = static_cast<const QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The Enter key is consumed, so it only moves focus and neither the field nor the
            // dialog acts on it; a second Enter, on the choice, confirms.
            Choice(InformationOK)->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    // Other events and other watched objects go on to MenuScreen's filter.
    return MenuScreen::eventFilter(watched, event);
}

}  // namespace zelj
