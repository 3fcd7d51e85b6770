#pragma once

#include <QString>
#include <array>
#include <optional>
#include <string>

#include "administration/audio/SoundPrompts.h"
#include "administration/journal/TestJournal.h"
#include "questionbank/QuestionBank.h"
#include "ui/ClientScreen.h"

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPlainTextEdit;

namespace zelj {

// Where a test starts: from the beginning, or from a journal left by a run that ended
// during the test, with the answers already given.
struct TestStart {
    std::array<int, kJournalItems + 1> answers{};  // index 0 unused
    int nextItem = 1;                              // 231: every item is answered
};

// frmPresentQA: the client takes the test at the keyboard, one item at a time, after the
// general and the section instructions, hearing instructions, statements and answers
// when their wave files are there. F10 goes back one item, Shift+Alt+F10 abandons the
// test. The screen covers the whole screen and cannot be closed otherwise.
//
// The client is the new client whose identification and court history the intake
// screens left in its slot. At the end the 230 answer codes go into its Responses field
// and the client is stored (written, then ClientCount rises by one); Run() is then true.
// Abandoning blanks the slot in memory and stores nothing. Every answer is appended to
// the journal, when there is one, before the next item shows.
class PresentQA : public ClientScreen {
    Q_OBJECT

 public:
    static constexpr int kAnswerRows = 5;

    PresentQA(AppState& state, QuestionCursor cursor, std::string language, AudioDevice& audio,
              std::optional<TestJournal> journal, TestStart start = {}, QWidget* parent = nullptr);
    ~PresentQA() override;

    const std::string& Language() const { return language_; }
    int CurrentItem() const { return currentItem_; }
    int CurrentSection() const { return currentSection_; }
    bool InstructionsShowing() const;
    bool SoundOn() const { return sound_.SoundOn(); }
    int Answer(int item) const { return answers_.at(static_cast<std::size_t>(item)); }

    QPlainTextEdit* Instructions() const { return txtInstructions_; }
    QPlainTextEdit* Question() const { return txtQuestion_; }
    QLabel* AnswerText(int row) const { return txtButtonText_.at(static_cast<std::size_t>(row)); }

    // Large print: question and answers at twice the size, dark on light, across the
    // screen's width. Set from the "Large Print Test" setting when the screen is built.
    void SetLargePrint(bool large);
    bool LargePrint() const { return largePrint_; }

    void done(int result) override;

 protected:
    void CarryOut(int choice) override;  // the client chooses answer row `choice`
    void CancelScreen() override;        // only the abandon key leaves without the answers
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

 private:
    QGroupBox* BuildInstructionFrame();
    QWidget* BuildQuestionFrame();

    void Activate();
    void TestInstructions(int section);
    void InstructionsFocused();
    void DismissInstructions();
    void GetNextQuestion();
    void LoadCurrentRecord();
    void ClearTheBold();
    void GoBack();
    void Finish();
    void Abandon();
    void CloseScreen(bool finished);

    void QuestionFocused();
    void AnswerFocused(int row, bool playAudio);
    void FocusQuestion();
    void SetQuestionColours(bool focused);
    void ShowAnswerFrames(bool shown);
    void FitAnswerRows();
    void PlaySound(const std::string& fileName);
    void Journal(int item, int code);
    bool StoreResponses();
    bool ApplicationKey(QObject* watched, const QKeyEvent& key);

    QString Text(std::string_view text) const;
    int SectionOf(int item) const;

    std::string language_;
    QuestionCursor cursor_;
    SoundPrompts sound_;
    std::optional<TestJournal> journal_;
    TestStart start_;

    std::array<int, kJournalItems + 1> answers_{};
    int currentItem_ = 0;
    int currentSection_ = 1;
    bool instructionsShowing_ = false;
    bool generalInstructions_ = false;
    bool activated_ = false;
    bool closing_ = false;
    bool largePrint_ = false;
    std::string questionAudio_;
    std::array<std::string, kAnswerRows> choiceAudio_;

    QGroupBox* fraInstructions_ = nullptr;
    QPlainTextEdit* txtInstructions_ = nullptr;
    QHBoxLayout* centred_ = nullptr;
    QWidget* frQandA_ = nullptr;
    QGroupBox* fraQuestions_ = nullptr;
    QPlainTextEdit* txtQuestion_ = nullptr;
    QGroupBox* fraAnswer_ = nullptr;
    std::array<QLabel*, kAnswerRows> txtButtonText_{};
    std::array<QLabel*, kAnswerRows> answerNumbers_{};
};

}  // namespace zelj
