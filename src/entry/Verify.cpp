/*
 * Checks a client's stored responses by having the answer sheet keyed a second time. The
 * constructor loads the stored codes, trimmed of trailing blanks, and sets up a first pass over
 * every item. Each digit typed into the current-question box goes into keyed_ and moves to the
 * next position, and Backspace steps back. When the first pass ends, the two keyings are compared:
 * if they agree, the record is stored back and the screen left; otherwise the differing items are
 * listed and keyed once more in a correction pass. When that pass ends, keyed_ becomes the
 * client's responses and is stored, and Enter retries a write that was given up.
 */
#include "Verify.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/ClientWrite.h"

namespace zelj {
namespace {

// Serves both as the status line while keying and as the answer box's description for a screen
// reader.
const char* const kKeyingStatus =
    "Enter response data from answer sheet. Press Backspace for previous question.";

QString QuestionLabel(int item) {
    return QStringLiteral("Question #%1").arg(item);
}

QString AnswerShown(char code) {
    // A blank or NUL code, e.g. a stored item past the end of the trimmed responses, shows as "-".
    return code == ' ' || code == '\0' ? QStringLiteral("-") : QString(QChar(code));
}

}  // namespace

// Items count from 1 over the length of keyed, and an item past the end of stored always differs.
// E.g. stored "12" against keyed "1204" gives items 3 and 4; stored "1201" against "1211" gives
// item 3.
std::vector<int> DifferingItems(std::string_view stored, std::string_view keyed) {
    std::vector<int> items;
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        if (i >= stored.size() || stored[i] != keyed[i]) {
            items.push_back(static_cast<int>(i) + 1);
        }
    }
    return items;
}

std::string AgreementText(int differing, int itemCount) {
    // E.g. 5 differing of 230: 225 agree, and 100 * 225 / 230 = 97.826..., so the text is "225 of
    // 230 agree, 97.8 %".
    const int agree = itemCount - differing;
    return std::to_string(agree) + " of " + std::to_string(itemCount) + " agree, " +
           QString::number(100.0 * agree / itemCount, 'f', 1).toStdString() + " %";
}

Verify::Verify(AppState& state, QWidget* parent)
    : ClientScreen(state, EditMode::ExistingClient, parent, StatusPanel::None),
      lblCurQuestion_(new QLabel),
      txtCurQuestion_(new QLineEdit),
      frame1_(new QGroupBox(tr("Previous Question"))),
      lblPrevQuestion_(new QLabel),
      txtPrevQuestion_(new QLineEdit),
      frDifferences_(new QGroupBox(tr("Answers that differ"))),
      lblAgreement_(new QLabel),
      lstDifferences_(new QListWidget),
      cmdCancel_(new QPushButton(tr("Cancel"))),
      pnlMessage_(new QLabel) {
    setObjectName("frmVerify");
    setWindowTitle(tr("Test Data Input Verification"));

    lblCurQuestion_->setObjectName("lblCurQuestion");
    txtCurQuestion_->setObjectName("txtCurQuestion");
    txtCurQuestion_->setMaxLength(1);
    txtCurQuestion_->setFixedWidth(txtCurQuestion_->fontMetrics().horizontalAdvance("00") + 20);
    txtCurQuestion_->setAlignment(Qt::AlignCenter);
    // The answer box's keys go to the event filter, which consumes all of them except Tab and
    // Backtab.
    txtCurQuestion_->installEventFilter(this);
    lblPrevQuestion_->setObjectName("lblPrevQuestion");
    txtPrevQuestion_->setObjectName("txtPrevQuestion");
    txtPrevQuestion_->setReadOnly(true);
    // The previous answer is only shown and takes no focus, so Tab goes from the answer box
    // straight to Cancel.
    txtPrevQuestion_->setFocusPolicy(Qt::NoFocus);
    txtPrevQuestion_->setFixedWidth(txtCurQuestion_->width());
    txtPrevQuestion_->setAlignment(Qt::AlignCenter);
    frame1_->setObjectName("Frame1");
    frDifferences_->setObjectName("frDifferences");
    lblAgreement_->setObjectName("lblAgreement");
    lstDifferences_->setObjectName("lstDifferences");
    // Wide enough for the longest list line: item 230 with a blank stored code.
    lstDifferences_->setMinimumWidth(
        lstDifferences_->fontMetrics().horizontalAdvance("Question #230:  stored -, keyed 0") + 40);
    cmdCancel_->setObjectName("cmdCancel");
    // Cancel's focus changes swap the status line; see eventFilter.
    cmdCancel_->installEventFilter(this);
    // For a screen reader: the question labels name their boxes (the name follows the
    // item), the status texts are the controls' descriptions.
    lblCurQuestion_->setBuddy(txtCurQuestion_);
    lblPrevQuestion_->setBuddy(txtPrevQuestion_);
    txtCurQuestion_->setAccessibleDescription(tr(kKeyingStatus));
    cmdCancel_->setAccessibleDescription(
        tr("Press Enter to Cancel Data Verification and return to Main Menu"));
    lstDifferences_->setAccessibleName(frDifferences_->title());
    connect(cmdCancel_, &QPushButton::clicked, this, &Verify::CancelScreen);
    pnlMessage_->setObjectName("pnlMessage");
    pnlMessage_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlMessage_->setMargin(6);
    pnlMessage_->setTextFormat(Qt::PlainText);

    QFont large = lblCurQuestion_->font();
    large.setPointSizeF(large.pointSizeF() + 2);
    for (QWidget* w :
         {static_cast<QWidget*>(lblCurQuestion_), static_cast<QWidget*>(txtCurQuestion_),
          static_cast<QWidget*>(lblPrevQuestion_), static_cast<QWidget*>(txtPrevQuestion_)}) {
        w->setFont(large);
    }

    auto* current = new QGroupBox(tr("Current Question"));
    auto* currentLayout = new QHBoxLayout(current);
    currentLayout->addWidget(lblCurQuestion_);
    currentLayout->addWidget(txtCurQuestion_);
    auto* previousLayout = new QHBoxLayout(frame1_);
    previousLayout->addWidget(lblPrevQuestion_);
    previousLayout->addWidget(txtPrevQuestion_);
    auto* differencesLayout = new QVBoxLayout(frDifferences_);
    differencesLayout->addWidget(lblAgreement_);
    differencesLayout->addWidget(lstDifferences_);
    // The differences frame appears only once the first pass finds items that differ.
    frDifferences_->hide();

    auto* all = new QGroupBox(tr("Data Verification"));
    all->setObjectName("frAll");
    auto* allLayout = new QHBoxLayout(all);
    allLayout->setContentsMargins(18, 18, 18, 18);
    allLayout->setSpacing(18);
    auto* keying = new QVBoxLayout;
    keying->addWidget(current);
    keying->addWidget(frame1_);
    keying->addStretch(1);
    keying->addWidget(cmdCancel_, 0, Qt::AlignLeft);
    allLayout->addLayout(keying);
    allLayout->addWidget(frDifferences_);

    auto* body = new QVBoxLayout(Body());
    body->setContentsMargins(24, 24, 24, 24);
    body->addWidget(all, 0, Qt::AlignCenter);
    WindowLayout()->addWidget(pnlMessage_);
    // Tab runs from the answer box to Cancel, then to the list of differences.
    setTabOrder(txtCurQuestion_, cmdCancel_);
    setTabOrder(cmdCancel_, lstDifferences_);
    setMinimumWidth(560);

    // Opening: the first pass over all items, nothing keyed yet.
    const std::string_view responses = Record().Get(Field::Responses);
    const auto last = responses.find_last_not_of(' ');
    // Only trailing blanks go: leading ones would shift every answer to another item.
    stored_ =
        last == std::string_view::npos ? std::string() : std::string(responses.substr(0, last + 1));
    // keyed_ starts as '0' for every item and is indexed by item minus one, like stored_;
    // questions_ lists the items of the current pass, 1 to kItemCount on the first.
    keyed_.assign(kItemCount, '0');
    for (int item = 1; item <= static_cast<int>(kItemCount); ++item) {
        questions_.push_back(item);
    }
    ShowPosition();
    ShowKeyingStatus();
}

void Verify::showEvent(QShowEvent* event) {
    MenuScreen::showEvent(event);
    // Focus goes to the answer box on the first show only.
    if (!activated_) {
        activated_ = true;
        txtCurQuestion_->setFocus(Qt::OtherFocusReason);
    }
}

void Verify::ShowKeyingStatus() {
    pnlMessage_->setText(tr(kKeyingStatus));
}

// Positions count from 1 through questions_; in the correction pass, position 2 is the second
// differing item, not item 2.
int Verify::ItemAt(int position) const {
    return questions_.at(static_cast<std::size_t>(position - 1));
}

void Verify::ShowPosition() {
    lblCurQuestion_->setText(QuestionLabel(ItemAt(position_)));
    // From the second position on, the previous box shows the code keyed for the item before, so a
    // slip can be seen and taken back with Backspace.
    if (position_ >= 2) {
        const int previous = ItemAt(position_ - 1);
        lblPrevQuestion_->setText(QuestionLabel(previous));
        txtPrevQuestion_->setText(QString(QChar(keyed_[static_cast<std::size_t>(previous - 1)])));
        frame1_->setVisible(true);
    } else {
        lblPrevQuestion_->clear();
        txtPrevQuestion_->clear();
        frame1_->setVisible(false);
    }
    // In the correction pass the list rows follow the order of questions_, so the selected row is
    // the item being keyed.
    if (correctionPass_) {
        lstDifferences_->setCurrentRow(position_ - 1);
    }
    // The box is cleared at every position; the item's code lives in keyed_.
    txtCurQuestion_->clear();
}

bool Verify::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtCurQuestion_ && event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // Tab and Backtab still move focus; every other key press is consumed after AnswerKey, so
        // nothing is typed into the box.
        if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) {
            return MenuScreen::eventFilter(watched, event);
        }
        AnswerKey(key);
        return true;
    }
    // While Cancel has focus, the status line explains it; when Cancel loses focus for any reason
    // other than window deactivation, the keying status returns.
    if (watched == cmdCancel_ && event->type() == QEvent::FocusIn) {
        pnlMessage_->setText(tr("Press Enter to Cancel Data Verification and return to Main Menu"));
    } else if (watched == cmdCancel_ && event->type() == QEvent::FocusOut &&
               static_cast<const QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason) {
        ShowKeyingStatus();
    }
    return MenuScreen::eventFilter(watched, event);
}

void Verify::AnswerKey(const QKeyEvent& key) {
    // After a given-up write only Enter does anything, and it retries StoreCorrections; every
    // other key, Backspace included, is ignored.
    if (storePending_) {
        if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
            StoreCorrections();
        }
        return;
    }
    if (key.key() == Qt::Key_Backspace) {
        Back();
        return;
    }
    const QString text = key.text();
    if (text.isEmpty()) {
        return;  // a key that types nothing, such as Shift alone
    }
    const char c = text.size() == 1 ? text[0].toLatin1() : '\0';
    // Section-one items take 0 to 2 and all others 0 to 4; e.g. '3' on a section-one item beeps.
    const bool sectionOne = ItemAt(position_) <= State().SectionEnd[1];
    if (c >= '0' && c <= (sectionOne ? '2' : '4')) {
        Accept(c);
    } else {
        State().Ui.Beep();
    }
}

void Verify::Accept(char digit) {
    // keyedAny_ records that at least one digit has been accepted.
    keyedAny_ = true;
    // The code goes to the item at this position, so in the correction pass only the differing
    // items are overwritten.
    keyed_[static_cast<std::size_t>(ItemAt(position_) - 1)] = digit;
    ++position_;
    if (position_ > static_cast<int>(questions_.size())) {
        --position_;  // stays on the last item while the pass is finished
        // ShowPosition is not run at the end of a pass, so the previous box is set here to show
        // the last digit keyed.
        txtPrevQuestion_->setText(QString(QChar(digit)));
        FinishPass();
        return;
    }
    ShowPosition();
}

void Verify::Back() {
    // Backspace on the first position beeps. Elsewhere it steps back one position without clearing
    // the code there, so keying that item again overwrites it.
    if (position_ == 1) {
        State().Ui.Beep();
        return;
    }
    --position_;
    ShowPosition();
}

void Verify::FinishPass() {
    // The correction pass ends in a store, with no second comparison.
    if (correctionPass_) {
        StoreCorrections();
        return;
    }
    // The first-pass keying is compared with the trimmed stored codes.
    const std::vector<int> differing = DifferingItems(stored_, keyed_);
    if (differing.empty()) {
        State().Ui.Show({"Data Verification.", BoxIcon::None, BoxButtons::OK,
                         "Data Verification complete. No corrections needed."});
        // The record is written back as it is; a failure loses nothing.
        if (Store() != ClientWrite::DiskChanged) {
            LeaveConfirmed();
        }
        return;
    }
    lblAgreement_->setText(QString::fromStdString(
        AgreementText(static_cast<int>(differing.size()), static_cast<int>(kItemCount))));
    // One list line per differing item, in item order; stored codes past the trimmed end show as
    // "-".
    for (int item : differing) {
        const auto i = static_cast<std::size_t>(item - 1);
        const char stored = i < stored_.size() ? stored_[i] : ' ';
        lstDifferences_->addItem(
            QStringLiteral("%1:  stored %2, keyed %3")
                .arg(QuestionLabel(item), AnswerShown(stored), AnswerShown(keyed_[i])));
    }
    frDifferences_->show();
    State().Ui.Show({"Data Corrections", BoxIcon::None, BoxButtons::OK,
                     "Data Correction needed. Please correct the following questions."});
    correctionPass_ = true;
    // The correction pass keys only the differing items, starting again at position 1.
    questions_ = differing;
    position_ = 1;
    ShowPosition();
    txtCurQuestion_->setFocus(Qt::OtherFocusReason);
}

// The second keying, with the corrections, becomes the client's answers.
void Verify::StoreCorrections() {
    // keyed_ holds the correction for each differing item and the first-pass code elsewhere, which
    // matches the stored one, so the whole string is written.
    Edit().Record().Set(Field::Responses, keyed_);
    const ClientWrite written = Store();
    // After DiskChanged nothing more happens here.
    if (written == ClientWrite::DiskChanged) {
        return;
    }
    if (written == ClientWrite::GivenUp) {
        // storePending_ makes AnswerKey wait for Enter to try again.
        storePending_ = true;
        pnlMessage_->setText(
            tr("The answers are not stored yet. Press Enter to try again, or "
               "Cancel to leave the client as it was."));
        return;
    }
    // A successful write clears the pending state and leaves the screen.
    storePending_ = false;
    State().Ui.Show(
        {"Data Verification", BoxIcon::None, BoxButtons::OK, "Data Verification complete."});
    LeaveConfirmed();
}

void Verify::CancelScreen() {
    LeaveCancelled();
}

}  // namespace zelj
