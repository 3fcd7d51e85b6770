#include "PresentQA.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "PresentationTexts.h"
#include "ui/ScreenHelpers.h"

namespace zelj {
namespace {

constexpr int kLastItem = kJournalItems;

void SetBold(QWidget& widget, bool bold) {
    QFont font = widget.font();
    font.setBold(bold);
    widget.setFont(font);
}

QFont ClientFont(const QWidget& widget, double larger) {
    QFont font = widget.font();
    font.setPointSizeF(font.pointSizeF() + larger);
    return font;
}

// The instructions are kept in CR LF lines; the text box shows a line end for each, and
// for the lone CR that opens the Section 1 text.
QString ForDisplay(const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace("\r\n", "\n");
    shown.replace('\r', '\n');
    return shown;
}

QPlainTextEdit* ReadOnlyText(const char* name) {
    auto* text = new QPlainTextEdit;
    text->setObjectName(name);
    text->setReadOnly(true);
    text->setFocusPolicy(Qt::StrongFocus);
    text->setTabChangesFocus(false);
    text->setContextMenuPolicy(Qt::NoContextMenu);
    text->setWordWrapMode(QTextOption::WordWrap);
    return text;
}

// The keys that move the caret in the instructions, so they can be read line by line.
bool ReadingKey(const QKeyEvent& key) {
    if (key.modifiers() & (Qt::AltModifier | Qt::MetaModifier)) {
        return false;
    }
    switch (key.key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            return true;
        default:
            return false;
    }
}

}  // namespace

PresentQA::PresentQA(AppState& state, QuestionCursor cursor, std::string language,
                     AudioDevice& audio, std::optional<TestJournal> journal, TestStart start,
                     QWidget* parent)
    : ClientScreen(state, EditMode::NewClient, parent),
      language_(std::move(language)),
      cursor_(std::move(cursor)),
      sound_(audio, SoundFolder(state.SoundPath, language_)),
      journal_(std::move(journal)),
      start_(start) {
    setObjectName("frmPresentQA");
    setWindowTitle(tr("Question Presentation"));
    // The client cannot leave the test but by its keys: no close button, and a close
    // request of the window manager (Alt+F4) is refused in closeEvent.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* column = new QVBoxLayout;
    column->setSpacing(14);
    column->addWidget(BuildInstructionFrame());
    column->addWidget(BuildQuestionFrame());
    centred_ = new QHBoxLayout(Body());
    centred_->setContentsMargins(24, 24, 24, 24);
    centred_->addStretch(1);
    centred_->addLayout(column, 6);
    centred_->addStretch(1);
    MsgPanel()->setFont(ClientFont(*MsgPanel(), 2));
    // The Spanish prompts are longer than a small screen is wide: they wrap rather than
    // widen the window past the screen's edge.
    MsgPanel()->setWordWrap(true);
    SetLargePrint(state.Settings.LargePrintTest());
    QWidget::setTabOrder(txtInstructions_, txtQuestion_);
    QWidget::setTabOrder(txtQuestion_, Choice(0));
    for (int row = 1; row < kAnswerRows; ++row) {
        QWidget::setTabOrder(Choice(row - 1), Choice(row));
    }

    // Opening: the item to start with is loaded while the instructions are still to come.
    answers_ = start_.answers;
    if (start_.nextItem > 1) {
        while (!cursor_.AtEnd() && cursor_.ItemNumber().ok() &&
               cursor_.ItemNumber().value() < start_.nextItem) {
            cursor_.MoveNext();
        }
    }
    if (!cursor_.AtEnd()) {
        LoadCurrentRecord();
    }
    frQandA_->hide();
    fraInstructions_->show();
    instructionsShowing_ = true;
}

PresentQA::~PresentQA() {
    qApp->removeEventFilter(this);
}

QGroupBox* PresentQA::BuildInstructionFrame() {
    fraInstructions_ = new QGroupBox(tr("Instructions"));
    fraInstructions_->setObjectName("fraInstructions");
    txtInstructions_ = ReadOnlyText("txtInstructions");
    txtInstructions_->setFont(ClientFont(*txtInstructions_, 3));
    txtInstructions_->installEventFilter(this);
    // The caret moves by the reading keys, so a screen reader reads the text line by line.
    txtInstructions_->setTextInteractionFlags(Qt::TextSelectableByKeyboard |
                                              Qt::TextSelectableByMouse);
    txtInstructions_->setAccessibleName(fraInstructions_->title());
    const int lineHeight = txtInstructions_->fontMetrics().lineSpacing();
    txtInstructions_->setMinimumHeight(lineHeight * 23);
    txtInstructions_->setMinimumWidth(txtInstructions_->fontMetrics().averageCharWidth() * 80);
    auto* layout = new QVBoxLayout(fraInstructions_);
    layout->addWidget(txtInstructions_);
    return fraInstructions_;
}

QWidget* PresentQA::BuildQuestionFrame() {
    frQandA_ = new QWidget;
    frQandA_->setObjectName("frQandA");

    fraQuestions_ = new QGroupBox(tr("Question"));
    fraQuestions_->setObjectName("fraQuestions");
    txtQuestion_ = ReadOnlyText("txtQuestion");
    txtQuestion_->installEventFilter(this);
    txtQuestion_->setAccessibleName(fraQuestions_->title());
    SetQuestionColours(false);
    fraQuestions_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* questionLayout = new QVBoxLayout(fraQuestions_);
    questionLayout->addWidget(txtQuestion_);

    fraAnswer_ = new QGroupBox(tr("Choose Answer"));
    fraAnswer_->setObjectName("fraAnswer");
    fraAnswer_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* answerLayout = new QVBoxLayout(fraAnswer_);
    answerLayout->setSpacing(8);
    for (int row = 0; row < kAnswerRows; ++row) {
        // The button's own caption stays empty: the answer's wording is a label laid
        // over its face, which wraps long answers and lets a click through to the button.
        QFrame* panel = AddChoice(QString(), std::nullopt);
        QPushButton* button = Choice(row);
        auto* text = new QLabel;
        text->setObjectName(QString("txtButtonText%1").arg(row));
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        text->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Items of more than two answers number them, as their instructions refer to
        // the numbers.
        auto* number = new QLabel(QString("%1.").arg(row + 1));
        number->setObjectName(QString("lblAnswerNumber%1").arg(row));
        number->setAttribute(Qt::WA_TransparentForMouseEvents);
        answerNumbers_.at(static_cast<std::size_t>(row)) = number;
        auto* face = new QHBoxLayout(button);
        face->setContentsMargins(14, 6, 14, 6);
        face->addWidget(number);
        face->addWidget(text, 1);
        txtButtonText_.at(static_cast<std::size_t>(row)) = text;
        answerLayout->addWidget(panel);
    }

    auto* layout = new QVBoxLayout(frQandA_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);
    layout->addWidget(fraQuestions_);
    layout->addWidget(fraAnswer_);
    layout->addStretch();
    return frQandA_;
}

void PresentQA::SetLargePrint(bool large) {
    largePrint_ = large;
    const double scale = large ? 2.0 : 1.0;
    QFont question = font();
    question.setPointSizeF((question.pointSizeF() + 5) * scale);
    txtQuestion_->setFont(question);
    // Large print holds three lines of the question; a longer one scrolls in its box.
    txtQuestion_->setFixedHeight(txtQuestion_->fontMetrics().lineSpacing() * (large ? 3 : 4) + 16);
    QFont answer = font();
    answer.setPointSizeF((answer.pointSizeF() + 4) * scale);
    for (int row = 0; row < kAnswerRows; ++row) {
        QLabel* text = AnswerText(row);
        QPushButton* button = Choice(row);
        text->setFont(answer);
        answerNumbers_.at(static_cast<std::size_t>(row))->setFont(answer);
        const int line = text->fontMetrics().lineSpacing();
        // Normal print keeps room for two lines of an answer; large print sizes each row
        // to its answer (FitAnswerRows), so that four answers fit a 768-pixel screen.
        button->setMinimumHeight(line * (large ? 1 : 2) + 16);
        button->setMinimumWidth(large ? 0 : text->fontMetrics().averageCharWidth() * 60);
        // Black on white, 21:1, for the answers in large print; the button's own colours
        // otherwise.
        QPalette palette = large ? button->palette() : QPalette();
        if (large) {
            palette.setColor(QPalette::Button, Qt::white);
            palette.setColor(QPalette::ButtonText, Qt::black);
            palette.setColor(QPalette::WindowText, Qt::black);
        }
        button->setPalette(palette);
        text->setPalette(palette);
        answerNumbers_.at(static_cast<std::size_t>(row))->setPalette(palette);
    }
    // Large print takes the screen's whole width; normal print keeps margins at the sides.
    centred_->setStretch(0, large ? 0 : 1);
    centred_->setStretch(2, large ? 0 : 1);
    FitAnswerRows();
}

// Large print: each answer row as high as its wording needs at the row's width, so long
// answers wrap within their button and short ones take one line.
void PresentQA::FitAnswerRows() {
    if (!largePrint_) {
        return;
    }
    for (int row = 0; row < kAnswerRows; ++row) {
        QLabel* text = AnswerText(row);
        const QFontMetrics metrics = text->fontMetrics();
        int width = text->width();
        if (!text->isVisible() || width < metrics.averageCharWidth() * 10) {
            // Not laid out yet: the screen's width less the frames' margins.
            width = (screen() != nullptr ? screen()->availableGeometry().width() : 1024) - 200;
        }
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, text->text());
        Choice(row)->setMinimumHeight(std::max(needed.height(), metrics.lineSpacing()) + 16);
    }
}

QString PresentQA::Text(std::string_view text) const {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

int PresentQA::SectionOf(int item) const {
    const auto& ends = State().SectionEnd;
    for (int k = 1; k <= 2; ++k) {
        if (ends.at(static_cast<std::size_t>(k - 1)) + 1 <= item &&
            item <= ends.at(static_cast<std::size_t>(k))) {
            return k;
        }
    }
    return 3;
}

bool PresentQA::InstructionsShowing() const {
    return instructionsShowing_;
}

void PresentQA::showEvent(QShowEvent* event) {
    MenuScreen::showEvent(event);
    FitAnswerRows();
    if (!activated_) {
        activated_ = true;
        qApp->installEventFilter(this);
        Activate();
    }
}

void PresentQA::Activate() {
    setWindowTitle(Text(TextsFor(language_).windowTitle));
    sound_.Prepare();
    UnhighlightChoices();
    if (start_.nextItem > kLastItem || cursor_.AtEnd()) {
        // A resumed test whose every item was answered: only the storing is left.
        QMetaObject::invokeMethod(
            this, [this] { Finish(); }, Qt::QueuedConnection);
        return;
    }
    const int section = start_.nextItem > 1 ? SectionOf(currentItem_) : 0;
    generalInstructions_ = section == 0;
    TestInstructions(section);
    PlaySound("Inst" + std::to_string(section) + ".wav");
}

void PresentQA::TestInstructions(int section) {
    const QString remembered = MsgPanel()->text();
    SetStatus(Text(kReadInstructionsStatus));
    txtInstructions_->clear();
    instructionsShowing_ = true;
    // One frame goes before the other shows: laid out together, the instructions and an
    // item of four answers are taller than the screen, and the window would grow past it.
    frQandA_->hide();
    fraInstructions_->show();
    txtInstructions_->setFocus(Qt::OtherFocusReason);
    const QString text = ForDisplay(InstructionText(language_, section));
    SetStatus(remembered);
    txtInstructions_->setPlainText(text);
    if (txtInstructions_->hasFocus()) {
        InstructionsFocused();  // already focused, so no focus event comes
    }
}

void PresentQA::InstructionsFocused() {
    const QString ready = Text(TextsFor(language_).readyStatus);
    SetStatus(ready);
    ClearTheBold();
    // A screen reader says only the line at the caret of a text box, and nothing when the
    // Section 1 instructions replace the first ones in the focused box: the whole text
    // goes with the prompt as the box's description, which the reader speaks with the box
    // and again when it changes.
    txtInstructions_->setAccessibleDescription(txtInstructions_->toPlainText().simplified() + ' ' +
                                               ready);
}

void PresentQA::DismissInstructions() {
    if (generalInstructions_) {
        // The Section 1 instructions follow the general ones.
        generalInstructions_ = false;
        TestInstructions(1);
        repaint();
        PlaySound("Inst1.wav");
        return;
    }
    instructionsShowing_ = false;
    fraInstructions_->hide();  // before the item shows, as in TestInstructions
    frQandA_->show();
    SetStatus(Text(TextsFor(language_).answerStatus));
    FocusQuestion();
}

void PresentQA::LoadCurrentRecord() {
    const auto field = [this](std::string_view name) -> BankValue {
        auto value = cursor_.Field(name);
        return value ? value.value() : std::nullopt;
    };
    currentItem_ = cursor_.ItemNumber().ok() ? cursor_.ItemNumber().value() : currentItem_ + 1;
    txtQuestion_->setPlainText(QString::number(currentItem_) + ". " +
                               QString::fromStdString(field("TestQuestion").value_or("")));
    questionAudio_ = WaveFileName(field("QuestionAudio")).value_or("");

    int answers = 0;
    for (int row = 0; row < kAnswerRows; ++row) {
        const std::string number = std::to_string(row + 1);
        const auto answer = field("ANSWER" + number);
        const bool exists = row < 2 || (answer && !answer->empty());
        answers += exists ? 1 : 0;
        ChoicePanel(row)->setVisible(exists);
        if (exists) {
            AnswerText(row)->setText(QString::fromStdString(answer.value_or("")));
            choiceAudio_.at(static_cast<std::size_t>(row)) =
                WaveFileName(field("ChoiceAudio" + number)).value_or("");
        }
    }
    for (int row = 0; row < kAnswerRows; ++row) {
        QLabel* number = answerNumbers_.at(static_cast<std::size_t>(row));
        number->setVisible(answers > 2);
        // The wording on the button's face is a label of its own: the button carries it as
        // its name, so a screen reader says the answer rather than an empty button.
        const QString wording = AnswerText(row)->text();
        Choice(row)->setAccessibleName(answers > 2 ? number->text() + ' ' + wording : wording);
    }
    FitAnswerRows();
    currentSection_ = SectionOf(currentItem_);
    txtQuestion_->moveCursor(QTextCursor::Start);
}

void PresentQA::GetNextQuestion() {
    if (currentItem_ + 1 > kLastItem) {
        Finish();
        return;
    }
    cursor_.MoveNext();
    if (cursor_.AtEnd()) {
        Finish();  // a bank with fewer items ends where its items end
        return;
    }
    LoadCurrentRecord();
    if (currentItem_ == State().SectionEnd[1] + 1) {
        ClearTheBold();
        TestInstructions(2);
        repaint();
        PlaySound("Inst2.wav");
        ShowAnswerFrames(true);
    }
}

void PresentQA::ClearTheBold() {
    for (QLabel* text : txtButtonText_) {
        SetBold(*text, false);
    }
}

void PresentQA::ShowAnswerFrames(bool shown) {
    fraQuestions_->setVisible(shown);
    fraAnswer_->setVisible(shown);
}

void PresentQA::CarryOut(int choice) {
    if (instructionsShowing_ || closing_) {
        return;
    }
    const int item = currentItem_;
    answers_.at(static_cast<std::size_t>(item)) = choice + 1;
    SetBold(*AnswerText(choice), false);
    Journal(item, choice + 1);

    const auto& texts = TextsFor(language_);
    for (int k = 1; k <= 2; ++k) {
        if (item != State().SectionEnd.at(static_cast<std::size_t>(k))) {
            continue;
        }
        sound_.Stop();
        ShowAnswerFrames(false);
        SetStatus(Text(texts.readyStatus));
        State().Ui.Show({std::string(texts.noteTitle), BoxIcon::None, BoxButtons::OK,
                         std::string(k == 1 ? texts.sectionNote : texts.endNote)});
        if (k == 1) {
            ShowAnswerFrames(true);
        }
    }
    GetNextQuestion();
    if (!closing_ && !instructionsShowing_) {
        FocusQuestion();
    }
}

void PresentQA::GoBack() {
    if (currentItem_ <= 1) {
        State().Ui.Beep();
        return;
    }
    cursor_.MovePrevious();
    LoadCurrentRecord();
    FocusQuestion();
}

void PresentQA::FocusQuestion() {
    if (txtQuestion_->hasFocus()) {
        QuestionFocused();  // no focus event comes: the question is heard again all the same
    } else {
        txtQuestion_->setFocus(Qt::OtherFocusReason);
    }
}

void PresentQA::QuestionFocused() {
    if (instructionsShowing_) {
        txtInstructions_->setFocus(Qt::OtherFocusReason);
        return;
    }
    UnhighlightChoices();
    SetQuestionColours(true);
    SetStatus(Text(TextsFor(language_).answerStatus));
    PlaySound(questionAudio_);
}

void PresentQA::AnswerFocused(int row, bool playAudio) {
    SetBold(*AnswerText(row), true);
    const auto& texts = TextsFor(language_);
    SetStatus(
        Text(sound_.SoundOn() ? texts.choiceStatusWithSound : texts.choiceStatusWithoutSound));
    if (playAudio) {
        PlaySound(choiceAudio_.at(static_cast<std::size_t>(row)));
    }
}

void PresentQA::SetQuestionColours(bool focused) {
    QPalette palette = txtQuestion_->palette();
    palette.setColor(QPalette::Base, focused ? kPanelCyan : kPanelBlue);
    palette.setColor(QPalette::Text, focused ? Qt::black : Qt::white);
    txtQuestion_->setPalette(palette);
}

void PresentQA::PlaySound(const std::string& fileName) {
    if (const auto error = sound_.Play(fileName)) {
        State().Ui.Show({"Sound Error", BoxIcon::Critical, BoxButtons::OK, "Error: " + *error});
    }
}

void PresentQA::Journal(int item, int code) {
    if (!journal_) {
        return;
    }
    if (auto appended = journal_->Append({item, code}); !appended) {
        // A journal that missed an answer would resume the test wrongly: it goes.
        (void)journal_->Discard();
        journal_.reset();
        State().Ui.Show({"Test Journal", BoxIcon::Exclamation, BoxButtons::OK,
                         "The answers can no longer be kept safe while the test runs:\n" +
                             appended.error().message +
                             "\n\nThe test goes on; its answers are stored when it is finished."});
    }
}

bool PresentQA::StoreResponses() {
    std::string responses;
    for (int item = 1; item <= kLastItem; ++item) {
        responses += static_cast<char>('0' + answers_.at(static_cast<std::size_t>(item)) % 10);
    }
    Edit().Record().Set(Field::Responses, responses);
    const auto retry = [](AppState& state, const FileError& error) {
        return state.Ui.Show(
                   {"Data Disk Error", BoxIcon::Critical, BoxButtons::RetryCancel,
                    "The answers could not be written to the data disk:\n" + error.message +
                        "\n\nRetry once the disk is ready. Cancelled, the answers stay in the "
                        "test journal and the next start of the program offers to store them."}) ==
               BoxAnswer::Retry;
    };
    // With another disk in the drive nothing is stored either: the journal keeps the
    // answers for the disk they belong to.
    return CommitClient(State(), Edit(), retry) == ClientWrite::Written;
}

void PresentQA::Finish() {
    if (closing_) {
        return;
    }
    fraInstructions_->hide();
    frQandA_->hide();
    SetStatus(QString());
    if (StoreResponses() && journal_) {
        (void)journal_->Discard();
    }
    journal_.reset();
    CloseScreen(true);
}

void PresentQA::Abandon() {
    sound_.Stop();
    if (journal_) {
        (void)journal_->Discard();
        journal_.reset();
    }
    CloseScreen(false);
}

void PresentQA::CancelScreen() {
    Abandon();
}

// The test ends finished, whatever became of storing it, so the secret code follows.
void PresentQA::CloseScreen(bool finished) {
    closing_ = true;
    qApp->removeEventFilter(this);
    sound_.Close();
    if (finished) {
        LeaveConfirmed();
    } else {
        LeaveCancelled();  // the slot was never counted: no client is added
    }
}

void PresentQA::done(int result) {
    if (closing_) {
        MenuScreen::done(result);
    }
}

void PresentQA::closeEvent(QCloseEvent* event) {
    if (closing_) {
        ClientScreen::closeEvent(event);
    } else {
        event->ignore();
    }
}

bool PresentQA::ApplicationKey(QObject* watched, const QKeyEvent& key) {
    if (key.key() != Qt::Key_F10) {
        return false;
    }
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (widget == nullptr || widget->window() != this ||
        QApplication::activeModalWidget() != this || closing_) {
        return false;
    }
    const auto modifiers = key.modifiers();
    if ((modifiers & Qt::ShiftModifier) && (modifiers & Qt::AltModifier)) {
        Abandon();
    } else if (!instructionsShowing_) {
        GoBack();
    }
    return true;
}

bool PresentQA::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (type == QEvent::KeyPress && ApplicationKey(watched, static_cast<QKeyEvent&>(*event))) {
        return true;
    }
    if (watched == txtInstructions_) {
        if (type == QEvent::FocusIn) {
            InstructionsFocused();
        } else if (type == QEvent::KeyPress) {
            const auto& pressed = static_cast<QKeyEvent&>(*event);
            const int key = pressed.key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab) {
                DismissInstructions();
            }
            return !ReadingKey(pressed);
        }
        return false;
    }
    if (watched == txtQuestion_) {
        if (type == QEvent::FocusIn && !WindowFocusOnly(static_cast<const QFocusEvent&>(*event))) {
            QuestionFocused();
        } else if (type == QEvent::FocusOut &&
                   !WindowFocusOnly(static_cast<const QFocusEvent&>(*event))) {
            SetQuestionColours(false);
        } else if (type == QEvent::KeyPress) {
            if (static_cast<QKeyEvent&>(*event).key() == Qt::Key_Down) {
                Choice(0)->setFocus(Qt::TabFocusReason);
            }
            return true;
        }
        return false;
    }
    for (int row = 0; row < ChoiceCount(); ++row) {
        if (watched != Choice(row)) {
            continue;
        }
        const bool handled = MenuScreen::eventFilter(watched, event);
        if (type == QEvent::FocusIn) {
            AnswerFocused(row, !WindowFocusOnly(static_cast<const QFocusEvent&>(*event)));
        } else if (type == QEvent::FocusOut &&
                   !WindowFocusOnly(static_cast<const QFocusEvent&>(*event))) {
            SetBold(*AnswerText(row), false);
        }
        return handled;
    }
    return MenuScreen::eventFilter(watched, event);
}

}  // namespace zelj
