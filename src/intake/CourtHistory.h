#pragma once

#include <QStringList>
#include <array>

#include "store/ClientRecord.h"
#include "ui/ClientScreen.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace zelj {

// frmCourtHistory, "Court History": the client's own account of arrests and
// convictions, and two true/false statements. A new client's history stays in memory
// and draws its paragraph variant; an existing client's is written at once.
// Alt+Shift+F10 leaves the screen at once, storing and clearing nothing.
class CourtHistory : public ClientScreen {
    Q_OBJECT

 public:
    enum ChoiceIndex { InformationOK = 0, CancelInput = 1 };
    static constexpr int kBoxCount = 10;
    static constexpr int kFieldCount = kBoxCount + 2;
    static constexpr int kSexOffenderList = kBoxCount;
    static constexpr int kTreatmentList = kBoxCount + 1;

    CourtHistory(AppState& state, EditMode mode, QWidget* parent = nullptr);

    QLineEdit* Box(int i) const { return boxes_.at(static_cast<std::size_t>(i)); }
    QComboBox* SexOffenderList() const { return cmbSexOffender_; }
    QComboBox* TreatmentList() const { return cmbRequiredTreatment_; }
    QLabel* ClientName() const { return lblClientName_; }

 protected:
    void CarryOut(int choice) override;
    void CancelScreen() override;
    bool HasUnsavedAnswers() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

 private:
    int FieldIndexOf(const QObject* object) const;
    bool EnterBox(int box);
    bool ListKey(int list, const QKeyEvent& key);
    bool ListChosen(int list);
    void FocusField(int field);
    void GetCourtData();
    QStringList Entries() const;
    void SaveCourtData();
    void Confirm();
    void Abort();

    std::array<QLineEdit*, kBoxCount> boxes_{};
    QComboBox* cmbSexOffender_;
    QComboBox* cmbRequiredTreatment_;
    QLabel* lblClientName_;
    QStringList shownEntries_;  // the boxes and lists as the screen opened
    bool activated_ = false;
};

}  // namespace zelj
