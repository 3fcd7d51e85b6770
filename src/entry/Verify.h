#pragma once

#include <string>
#include <vector>

#include "store/ClientRecord.h"
#include "ui/ClientScreen.h"

class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zelj {

// The items whose second keying differs from the stored answers, in item order. A stored
// answer that is missing differs from any key.
std::vector<int> DifferingItems(std::string_view stored, std::string_view keyed);

// "228 of 230 agree, 99.1 %".
std::string AgreementText(int differing, int itemCount);

// frmVerify, "Test Data Input Verification": the answers of the current client keyed a
// second time, blind, item after item; then the items that differ are listed and keyed
// once more, and that last keying decides. Nothing is stored before the end; Cancel
// leaves the record as it was.
class Verify : public ClientScreen {
    Q_OBJECT

 public:
    explicit Verify(AppState& state, QWidget* parent = nullptr);  // the current client

    QLineEdit* CurrentAnswer() const { return txtCurQuestion_; }
    QLabel* CurrentQuestion() const { return lblCurQuestion_; }
    QLabel* PreviousQuestion() const { return lblPrevQuestion_; }
    QLineEdit* PreviousAnswer() const { return txtPrevQuestion_; }
    QGroupBox* PreviousFrame() const { return frame1_; }
    QGroupBox* DifferencesFrame() const { return frDifferences_; }
    QListWidget* Differences() const { return lstDifferences_; }
    QLabel* Agreement() const { return lblAgreement_; }
    QPushButton* CancelButton() const { return cmdCancel_; }
    QLabel* Message() const { return pnlMessage_; }
    bool CorrectionPass() const { return correctionPass_; }

 protected:
    void CarryOut(int) override {}
    void CancelScreen() override;
    bool HasUnsavedAnswers() const override { return keyedAny_; }
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

 private:
    void AnswerKey(const QKeyEvent& key);
    void Accept(char digit);
    void Back();
    void ShowPosition();
    void FinishPass();
    void StoreCorrections();
    int ItemAt(int position) const;
    void ShowKeyingStatus();

    QLabel* lblCurQuestion_;
    QLineEdit* txtCurQuestion_;
    QGroupBox* frame1_;
    QLabel* lblPrevQuestion_;
    QLineEdit* txtPrevQuestion_;
    QGroupBox* frDifferences_;
    QLabel* lblAgreement_;
    QListWidget* lstDifferences_;
    QPushButton* cmdCancel_;
    QLabel* pnlMessage_;

    std::string stored_;
    std::string keyed_;
    std::vector<int> questions_;  // the items of this pass, in order
    int position_ = 1;            // counted from 1
    bool correctionPass_ = false;
    bool storePending_ = false;  // the corrections are keyed but not yet on the disk
    bool keyedAny_ = false;      // an answer has been keyed on this screen
    bool activated_ = false;
};

}  // namespace zelj
