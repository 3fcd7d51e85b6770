/*
 * Runs the Client Information screen, where six identification fields are keyed in order and each
 * is checked by Enter or Tab before the focus moves on. For an existing client the constructor
 * loads the stored record into the widgets, and each field's loaded value becomes the reference
 * for edit counting. While focus leaves a field holding a different value, one edit is counted;
 * reaching the third disables all six fields. The "Information OK" choice leads to Confirm, which
 * rechecks the fields and copies them into the screen's record. A new client is then held in its
 * slot; an existing one is written, and the screen stays open if that write fails.
 */
#include "ClientInfo.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "IntakeRules.h"
#include "platform/Cp1252.h"
#include "store/LeadingNumber.h"
#include "ui/ClientWrite.h"
#include "ui/ScreenHelpers.h"

namespace zelj {
namespace {

// Status prompts indexed by FieldIndex and shown when a field gains focus, so their order must
// stay Name, Age, Gender, BirthDate, Race, Education.
const char* const kPrompts[] = {
    "Type client's name (up to 25 characters) or N for not available, then press Enter.",
    "Type age in years or N for not available, then press Enter.",
    "Use up or down arrow keys to select gender or N/A for not available, then press Enter.",
    "Type Date of Birth (mm/dd/yyyy) or N for not available, then press Enter.",
    "Use up or down arrow keys to select ethnicity/race or N/A for not available, then press "
    "Enter.",
    "Use up or down arrow keys to select education or N/A for not available, then press Enter.",
};

// Error texts in the same FieldIndex order, shown by RefuseEntry; the name's entry is replaced
// when the box is not empty.
const char* const kRefusals[] = {
    "Enter client's name. Press Enter to continue.",
    "Enter age of client in number of years. Press Enter to continue.",
    "Press down arrow to select gender or N/A for not available. Press Enter to continue.",
    "Enter client's Date of Birth (mm/dd/yyyy) or 'n' for not available. Press Enter to "
    "continue.",
    "Press down arrow to select ethnicity or N/A for not available. Press Enter to continue.",
    "Press down arrow key to select education or N/A for not available. Press Enter to "
    "continue.",
};

const char* const kEditLimitText =
    "This client's information has been edited\n3 times already. Further editing of this\n"
    "information is no longer permitted.";

// Both the number of counted edits that locks a client and the value that an unreadable EditCount
// digit reads as.
constexpr int kEditLimit = 3;

// Starts with no item chosen (index -1), which EnterField and FieldPresent treat as unanswered;
// every item is visible at once.
QComboBox* List(const char* name, const QStringList& items) {
    auto* list = new QComboBox;
    list->setObjectName(name);
    list->addItems(items);
    list->setCurrentIndex(-1);
    list->setMaxVisibleItems(items.size());
    return list;
}

QLineEdit* Box(const char* name, int maxLength) {
    auto* box = new QLineEdit;
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    return box;
}

std::string Trim(const QString& text) {
    return text.trimmed().toStdString();
}

// Trimmed, so that blanks around the stored text do not count as a difference in DiffersFromRecord
// or show in the boxes.
QString StoredText(const ClientRecord& record, Field field) {
    return QString::fromStdString(record.Text(field)).trimmed();
}

// Month and day are padded to two digits and the year to four, so month 7 gives "07" and the text
// is always mm/dd/yyyy.
std::string TodayText(const AppState& state) {
    const auto today = state.Today();
    char text[32];  // room for any int, so the compiler sees no possible truncation
    std::snprintf(text, sizeof text, "%02u/%02u/%04d", static_cast<unsigned>(today.month()),
                  static_cast<unsigned>(today.day()), static_cast<int>(today.year()));
    return text;
}

}  // namespace

// Only the first character is read: '2' gives 2, while '7' or a blank gives 3 and so locks.
int EditCountOf(const ClientRecord& record) {
    const char digit = record.Get(Field::EditCount).front();
    return digit >= '0' && digit <= '3' ? digit - '0' : kEditLimit;
}

ClientInfo::ClientInfo(AppState& state, EditMode mode, QWidget* parent)
    : ClientScreen(state, mode, parent),
      txtName_(Box("txtName", 25)),
      txtAge_(Box("txtAge", 2)),
      cmbGender_(List("cmbGender", {"N/A", "Male", "Female"})),
      txtDOB_(Box("txtDOB", 11)),
      cmbRace_(List("cmbRace", {"N/A", "Caucasian", "Black", "Hispanic", "Asian", "Native American",
                                "Other"})),
      cmbEducation_(
          List("cmbEducation", {"N/A", "6th grade or less", "7th Grade", "8th Grade", "9th Grade",
                                "10th Grade", "11th Grade", "H.S. Graduate", "Partial College"})) {
    // The widgets are built in FieldIndex order, and fields_ must keep that order because every
    // index-based lookup (prompts, FieldValue, FocusField) relies on it.
    setObjectName("frmClientInfo");
    setWindowTitle(tr("Client Information"));
    fields_ = {txtName_, txtAge_, cmbGender_, txtDOB_, cmbRace_, cmbEducation_};

    auto* group = new QGroupBox;
    group->setObjectName("fraClientInfo");
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(18, 18, 18, 18);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(10);
    const char* const captions[] = {
        "Name:", "Age:", "Sex:", "Date of Birth:", "Ethnicity/Race:", "Education:"};
    // AddField registers each caption with its field; showEvent later unbolds FieldLabel(i) for
    // these same indexes.
    for (int i = 0; i < kFieldCount; ++i) {
        auto* label = new QLabel(tr(captions[i]));
        AddField(label, fields_[static_cast<std::size_t>(i)]);
        grid->addWidget(label, i, 0, Qt::AlignRight);
        grid->addWidget(fields_[static_cast<std::size_t>(i)], i, 1);
    }
    // Wide enough for 27 wide letters, a little more than the 25-character limit of the name box.
    txtName_->setMinimumWidth(txtName_->fontMetrics().horizontalAdvance(QString(27, 'W')));
    for (QLineEdit* shortBox : {txtAge_, txtDOB_}) {
        // The age and date boxes share one width, sized for the longest date text plus a margin.
        shortBox->setMaximumWidth(shortBox->fontMetrics().horizontalAdvance("00/00/00000") + 16);
    }

    auto* choices = new QHBoxLayout;
    choices->setSpacing(12);
    choices->addWidget(
        AddChoice(tr("Information OK"), tr("If information is correct press Enter or press Tab to "
                                           "change an entry.")));
    choices->addWidget(
        AddChoice(tr("Cancel Input"), tr("Cancel information input and return to Main Menu.")));

    auto* layout = new QVBoxLayout(Body());
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(16);
    layout->addStretch(1);
    layout->addWidget(group, 0, Qt::AlignHCenter);
    layout->addLayout(choices);
    layout->addStretch(1);

    // Every prompt is passed to ReserveStatusWidth at once, so the status area is set up for the
    // longest of them.
    QStringList prompts;
    for (const char* prompt : kPrompts) {
        prompts << tr(prompt);
    }
    ReserveStatusWidth(prompts);

    // Tab order runs through the fields in index order and then through the two choices.
    for (int i = 1; i < kFieldCount; ++i) {
        setTabOrder(fields_[static_cast<std::size_t>(i - 1)], fields_[static_cast<std::size_t>(i)]);
    }
    setTabOrder(cmbEducation_, Choice(InformationOK));
    setTabOrder(Choice(InformationOK), Choice(CancelInput));

    // A new client starts with CurrentNameDeleted at 0, which RecordToDB later stores; an existing
    // one is loaded into the widgets.
    if (IsNew()) {
        State().Clients.CurrentNameDeleted = 0;
    } else {
        RecordToScreen();
    }
}

// RecordToScreen: the current client into the fields, the reference values of the edit
// counting, and the locks.
void ClientInfo::RecordToScreen() {
    ClientData& clients = State().Clients;
    const ClientRecord& loaded = Record();
    txtName_->setText(StoredText(loaded, Field::ClientName));
    txtDOB_->setText(StoredText(loaded, Field::BirthDate));
    txtAge_->setText(StoredText(loaded, Field::Age));
    const std::pair<QComboBox*, Field> lists[] = {
        {cmbGender_, Field::Gender}, {cmbRace_, Field::Race}, {cmbEducation_, Field::Education}};
    for (const auto& [list, field] : lists) {
        // Lists store their index as a leading number; a code outside the list, e.g. 9 for the
        // three-item gender list, leaves no item chosen.
        const auto code = LeadingNumber(loaded.Get(field));
        list->setCurrentIndex(code >= 0 && code < list->count() ? static_cast<int>(code) : -1);
    }
    // Only exactly "1" marks the name deleted; anything else reads as not deleted.
    clients.CurrentNameDeleted = loaded.Get(Field::NameDeleted) == "1" ? 1 : 0;
    // editCount_ rises with edits on this screen, while loadedEditCount_ keeps the value read,
    // which Confirm consults.
    editCount_ = loadedEditCount_ = EditCountOf(loaded);
    // References are read back from the widgets rather than the record, so they have the same form
    // as FieldValue when CountEdit compares them.
    for (int i = 0; i < kFieldCount; ++i) {
        reference_[static_cast<std::size_t>(i)] = FieldValue(i);
    }
    // Either lock disables every field, and lockStatus_ then replaces the prompt shown when
    // Information OK gains focus.
    if (clients.CurrentNameDeleted == 1 || editCount_ >= kEditLimit) {
        for (QWidget* field : fields_) {
            field->setEnabled(false);
        }
        if (clients.CurrentNameDeleted == 1) {
            lockStatus_ =
                tr("Client name has been deleted. Editing is not permitted. Press Enter to "
                   "continue.");
        } else if (editCount_ == kEditLimit) {
            lockStatus_ = tr("Exceeded limits of editting. Press Enter to continue.");
        }
        ReserveStatusWidth({lockStatus_});
    }
}

void ClientInfo::showEvent(QShowEvent* event) {
    MenuScreen::showEvent(event);
    if (activated_) {
        return;
    }
    activated_ = true;
    // Only the first showing unbolds the captions and places the focus: the name box for a new
    // client, Information OK for an existing one.
    for (int i = 0; i < kFieldCount; ++i) {
        QFont font = FieldLabel(i)->font();
        font.setBold(false);
        FieldLabel(i)->setFont(font);
    }
    if (IsNew()) {
        txtName_->setFocus(Qt::OtherFocusReason);
        return;
    }
    Choice(InformationOK)->setFocus(Qt::OtherFocusReason);
    // Once the window is up, so the box stands over it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A deleted name takes precedence over the edit limit, so only one box is shown.
            if (State().Clients.CurrentNameDeleted == 1) {
                State().Ui.Show({"Name Deleted", BoxIcon::Information, BoxButtons::OK,
                                 "This client's name has been deleted.\nEditing this "
                                 "information is no longer permitted."});
            } else if (editCount_ == kEditLimit) {
                ShowEditLimitReached();
                LockFields();
            }
        },
        Qt::QueuedConnection);
}

// Returns -1 for any widget outside fields_, such as the choice buttons, so eventFilter passes
// their events straight on.
int ClientInfo::FieldIndexOf(const QObject* object) const {
    for (int i = 0; i < kFieldCount; ++i) {
        if (fields_[static_cast<std::size_t>(i)] == object) {
            return i;
        }
    }
    return -1;
}

bool ClientInfo::eventFilter(QObject* watched, QEvent* event) {
    if (!lockStatus_.isEmpty() && event->type() == QEvent::FocusIn &&
        watched == Choice(InformationOK)) {
        // On a locked client the lock is what the supervisor must read, not the prompt.
        const bool handled = MenuScreen::eventFilter(watched, event);
        // Set after the base handler has run, so the lock text replaces any status that handler
        // may set.
        SetStatus(lockStatus_);
        return handled;
    }
    const int field = FieldIndexOf(watched);
    if (field >= 0) {
        switch (event->type()) {
            case QEvent::KeyPress: {
                const auto& key = static_cast<const QKeyEvent&>(*event);
                // Shift+Tab and other modified Tabs are not checked here and go to the base
                // handler, so tabbing backward never refuses.
                const bool plain = !(key.modifiers() &
                                     (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier));
                if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter ||
                    (key.key() == Qt::Key_Tab && plain)) {
                    EnterField(field);
                    return true;
                }
                const bool isList = qobject_cast<QComboBox*>(watched) != nullptr;
                // A printable single character in a list is consumed and given to ListKey, so the
                // combo box never runs its own typing search.
                if (isList && key.text().size() == 1 && key.text()[0].isPrint()) {
                    ListKey(field, key.text()[0].toLatin1());
                    return true;
                }
                break;
            }
            case QEvent::FocusIn:
                SetStatus(tr(kPrompts[field]));
                break;
            case QEvent::FocusOut:
                // Only existing clients count edits, and focus changes that WindowFocusOnly
                // reports are not counted.
                if (!IsNew() && !WindowFocusOnly(static_cast<const QFocusEvent&>(*event))) {
                    CountEdit(field);
                }
                break;
            default:
                break;
        }
    }
    return MenuScreen::eventFilter(watched, event);
}

void ClientInfo::ListKey(int field, char key) {
    auto* list = static_cast<QComboBox*>(fields_[static_cast<std::size_t>(field)]);
    // Any field other than Gender and Race is treated as Education.
    bool (*taken)(char) = field == Gender ? GenderKeyTaken
                          : field == Race ? RaceKeyTaken
                                          : EducationKeyTaken;
    std::optional<int> (*match)(char) = field == Gender ? GenderForKey
                                        : field == Race ? RaceForKey
                                                        : EducationForKey;
    // A key the field does not take clears the choice and beeps; a taken key with one matching
    // item selects it, and one without a match opens the drop-down.
    if (!taken(key)) {
        list->setCurrentIndex(-1);
        State().Ui.Beep();
        return;
    }
    if (const auto item = match(key)) {
        list->setCurrentIndex(*item);
    } else {
        list->showPopup();
    }
}

QString ClientInfo::FieldValue(int field) const {
    if (auto* list = qobject_cast<const QComboBox*>(fields_[static_cast<std::size_t>(field)])) {
        // A list's value is its index as text, e.g. "2" for Female, or "-1" when nothing is
        // chosen.
        return QString::number(list->currentIndex());
    }
    return static_cast<const QLineEdit*>(fields_[static_cast<std::size_t>(field)])->text();
}

// Checks a field as Enter or Tab does; on success the focus moves on.
bool ClientInfo::EnterField(int field) {
    bool accepted = false;
    switch (field) {
        case Name: {
            const QString name = txtName_->text();
            accepted = !name.isEmpty() && FitsCp1252(name.toStdString());
            break;
        }
        case Age:
            // The age is checked trimmed; on success the box is rewritten trimmed with a lone "n"
            // raised to "N", and on failure it is emptied before the error box.
            accepted = AgeAccepted(Trim(txtAge_->text()));
            if (accepted) {
                const QString age = txtAge_->text().trimmed();
                txtAge_->setText(age == "n" ? "N" : age);
            } else {
                txtAge_->clear();
            }
            break;
        case BirthDate:
            // The date is checked exactly as typed, without trimming.
            accepted = BirthDateAccepted(txtDOB_->text().toStdString());
            break;
        default:
            // A list passes once any item is chosen, N/A included.
            accepted =
                static_cast<QComboBox*>(fields_[static_cast<std::size_t>(field)])->currentIndex() >=
                0;
            break;
    }
    if (!accepted) {
        RefuseEntry(field);
        return false;
    }
    // After the last field, Education, the focus goes to Information OK.
    if (field + 1 < kFieldCount) {
        FocusField(field + 1);
    } else {
        Choice(InformationOK)->setFocus(Qt::TabFocusReason);
    }
    return true;
}

void ClientInfo::RefuseEntry(int field) {
    // Beeps, shows the field's refusal in an error box, then puts the focus back on that field.
    State().Ui.Beep();
    std::string text = kRefusals[field];
    // A non-empty name can only have failed the code-page check, so it gets that message instead.
    if (field == Name && !txtName_->text().isEmpty()) {
        text =
            "The name holds a character that cannot be stored on the data disk. Use the "
            "letters of Western European languages only. Press Enter to continue.";
    }
    State().Ui.Show({"", BoxIcon::Critical, BoxButtons::OK, text});
    FocusField(field);
}

void ClientInfo::FocusField(int field) {
    fields_[static_cast<std::size_t>(field)]->setFocus(Qt::TabFocusReason);
}

// The looser checks of "Information OK".
bool ClientInfo::FieldPresent(int field) const {
    switch (field) {
        case Name:
            return !txtName_->text().isEmpty() && FitsCp1252(txtName_->text().toStdString());
        case Age:
            // Age uses AgePresent here, not the AgeAccepted rule that Enter applies.
            return AgePresent(Trim(txtAge_->text()));
        case BirthDate:
            return BirthDateAccepted(txtDOB_->text().toStdString());
        default:
            return static_cast<const QComboBox*>(fields_[static_cast<std::size_t>(field)])
                       ->currentIndex() >= 0;
    }
}

// Edit counting: a field left with a value other than its reference counts as one edit;
// the third edit locks the identification for good.
void ClientInfo::CountEdit(int field) {
    auto& reference = reference_[static_cast<std::size_t>(field)];
    const QString value = FieldValue(field);
    // Case and surrounding blanks are ignored, so "n" against a reference of "N" is not an edit.
    if (value.trimmed().toUpper() == reference.trimmed().toUpper()) {
        return;
    }
    // The count stops at kEditLimit. Below it the new value becomes the reference, so from 1 a
    // change gives 2, and leaving the field again unchanged counts nothing.
    editCount_ = std::min(editCount_ + 1, kEditLimit);
    if (editCount_ < kEditLimit) {
        reference = value;
        return;
    }
    // A disabled field cannot start a second lock.
    if (fields_[static_cast<std::size_t>(field)]->isEnabled()) {
        // After the focus has settled on the next field, so the box and the lock do not
        // run inside the focus change.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Skips when an earlier queued call has already locked the fields.
                if (!txtName_->isEnabled()) {
                    return;
                }
                ShowEditLimitReached();
                LockFields();
                Choice(InformationOK)->setFocus(Qt::OtherFocusReason);
            },
            Qt::QueuedConnection);
    }
}

void ClientInfo::ShowEditLimitReached() {
    State().Ui.Show({"Edit Limit Reached", BoxIcon::Information, BoxButtons::OK, kEditLimitText});
}

void ClientInfo::LockFields() {
    for (QWidget* field : fields_) {
        field->setEnabled(false);
    }
}

bool ClientInfo::Locked() const {
    // The name box stands for all fields, since both LockFields and RecordToScreen disable all six
    // together.
    return !txtName_->isEnabled();
}

void ClientInfo::CarryOut(int choice) {
    if (choice == CancelInput) {
        CancelScreen();
    } else {
        Confirm();
    }
}

bool ClientInfo::DiffersFromRecord() const {
    const ClientRecord& record = State().Clients.Current();
    // Compares with the client held in State().Clients.Current(): texts trimmed, and each list's
    // stored leading number against its current index.
    return StoredText(record, Field::ClientName) != txtName_->text().trimmed() ||
           StoredText(record, Field::BirthDate) != txtDOB_->text().trimmed() ||
           StoredText(record, Field::Age) != txtAge_->text().trimmed() ||
           LeadingNumber(record.Get(Field::Gender)) != cmbGender_->currentIndex() ||
           LeadingNumber(record.Get(Field::Race)) != cmbRace_->currentIndex() ||
           LeadingNumber(record.Get(Field::Education)) != cmbEducation_->currentIndex();
}

void ClientInfo::Confirm() {
    // A locked client cannot have been changed, so it is confirmed as it stands.
    if (!Locked()) {
        // An unlocked screen rechecks every field in order; the first that fails is refused and
        // focused, and nothing is stored.
        for (int field = 0; field < kFieldCount; ++field) {
            if (!FieldPresent(field)) {
                RefuseEntry(field);
                return;
            }
        }
    }
    AppState& state = State();
    // An existing client that was already at the edit limit when loaded leaves as confirmed
    // without storing, when its fields differ and the client count is not zero.
    if (!IsNew() && DiffersFromRecord() && state.Clients.ClientCount != 0 &&
        loadedEditCount_ >= kEditLimit) {
        LeaveConfirmed();
        return;
    }
    if (IsNew()) {
        // Whatever an earlier drive or a cancelled entry left in the slot goes first.
        ClientRecord& record = Edit().Record();
        record.ClearAllButParagraphVariant();
        // The responses start as kItemCount '0' characters.
        record.Set(Field::Responses, std::string(kItemCount, '0'));
        record.Set(Field::NameDeleted, "0");
        record.Set(Field::TestDate, TodayText(state));
    }
    // Both kinds of client are copied into the screen's record first; a new one is then only held,
    // an existing one written.
    RecordToDB();
    if (IsNew()) {
        Edit().Hold();
        LeaveConfirmed();
        return;
    }
    // A failed write keeps the screen open with the keyed values.
    if (Store() != ClientWrite::Written) {
        return;
    }
    LeaveConfirmed();
}

// RecordToDB: the fields into the screen's copy of the client, with today as the test date.
void ClientInfo::RecordToDB() {
    AppState& state = State();
    ClientRecord& record = Edit().Record();
    // The name was checked to fit the data disk's code page; name and date of birth are
    // stored as typed, the age trimmed with a lone "n" raised.
    const std::string age = Trim(txtAge_->text());
    [[maybe_unused]] const bool fits =
        record.SetText(Field::ClientName, txtName_->text().toStdString()) &&
        record.SetText(Field::BirthDate, txtDOB_->text().toStdString()) &&
        record.SetText(Field::Age, age == "n" ? "N" : age);
    // Lists are stored as their index in text, so N/A stores "0".
    record.Set(Field::Gender, std::to_string(cmbGender_->currentIndex()));
    record.Set(Field::Race, std::to_string(cmbRace_->currentIndex()));
    record.Set(Field::Education, std::to_string(cmbEducation_->currentIndex()));
    record.Set(Field::TestDate, TodayText(state));
    // The deleted flag and the edit count go with the record, so the next load through EditCountOf
    // continues from this count.
    record.Set(Field::NameDeleted, std::to_string(state.Clients.CurrentNameDeleted));
    record.Set(Field::EditCount, std::to_string(editCount_));
}

void ClientInfo::CancelScreen() {
    // Leaves without copying the fields into the record.
    LeaveCancelled();
}

}  // namespace zelj
