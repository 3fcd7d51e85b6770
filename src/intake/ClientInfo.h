#pragma once

#include <array>

#include "store/ClientRecord.h"
#include "ui/ClientScreen.h"

class QComboBox;
class QLineEdit;

namespace zelj {

// frmClientInfo, "Client Information": a client's name, age, sex, date of birth,
// ethnicity/race and education. A new client is only put into its slot in memory; the
// later screens write it. An existing client is written at once, and may have its
// identification changed three times in its life; a client whose name has been deleted
// cannot be changed at all. Run() tells the caller whether to go on.
class ClientInfo : public ClientScreen {
    Q_OBJECT

 public:
    enum ChoiceIndex { InformationOK = 0, CancelInput = 1 };
    enum FieldIndex { Name = 0, Age, Gender, BirthDate, Race, Education, kFieldCount };

    ClientInfo(AppState& state, EditMode mode, QWidget* parent = nullptr);

    QLineEdit* NameBox() const { return txtName_; }
    QLineEdit* AgeBox() const { return txtAge_; }
    QLineEdit* BirthDateBox() const { return txtDOB_; }
    QComboBox* GenderList() const { return cmbGender_; }
    QComboBox* RaceList() const { return cmbRace_; }
    QComboBox* EducationList() const { return cmbEducation_; }
    QWidget* FieldWidget(int field) const { return fields_.at(static_cast<std::size_t>(field)); }
    int EditCount() const { return editCount_; }

 protected:
    void CarryOut(int choice) override;
    void CancelScreen() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

 private:
    int FieldIndexOf(const QObject* object) const;
    bool EnterField(int field);
    bool FieldPresent(int field) const;
    void RefuseEntry(int field);
    void FocusField(int field);
    void ListKey(int field, char key);
    QString FieldValue(int field) const;
    void CountEdit(int field);
    void LockFields();
    void ShowEditLimitReached();
    bool Locked() const;
    void RecordToScreen();
    void RecordToDB();
    bool DiffersFromRecord() const;
    void Confirm();

    QLineEdit* txtName_;
    QLineEdit* txtAge_;
    QComboBox* cmbGender_;
    QLineEdit* txtDOB_;
    QComboBox* cmbRace_;
    QComboBox* cmbEducation_;
    std::array<QWidget*, kFieldCount> fields_{};
    std::array<QString, kFieldCount> reference_;
    QString lockStatus_;  // the status text of a locked client
    int editCount_ = 0;
    int loadedEditCount_ = 0;
    bool activated_ = false;
};

// The digit of EditCount as a number; anything but 0-3 reads as 3, so a damaged record
// is locked rather than editable.
int EditCountOf(const ClientRecord& record);

}  // namespace zelj
