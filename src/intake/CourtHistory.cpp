/*
 * Runs the Court History screen, which has ten count boxes and two True/False lists. Each box is
 * checked when Enter or Tab leaves it, and Information OK checks them all again. Each box maps to
 * a CourtCounts slot through kBoxes, which GetCourtData reads from and SaveCourtData writes to.
 * The lists get their items on first showing, before the stored answers are loaded, and a snapshot
 * of the entries taken then decides HasUnsavedAnswers. Confirm holds a new client with a paragraph
 * variant, or writes an existing one; Alt+Shift+F10 leaves at once with neither.
 */
#include "CourtHistory.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "IntakeRules.h"
#include "store/LeadingNumber.h"
#include "store/ParagraphVariant.h"
#include "ui/ClientWrite.h"

namespace zelj {
namespace {

struct BoxSpec {
    const char* name;
    const char* caption;
    int maxLength;
    int courtSlot;  // CourtCounts entry 1-12
};

// The order is screen and tab order; no box uses slots 3 or 12.
constexpr BoxSpec kBoxes[CourtHistory::kBoxCount] = {
    {"txtAgeAtFirstConviction", "Age at your first conviction:", 2, 1},
    {"txtArrests", "Total number of times arrested:", 2, 2},
    {"txtViolence", "Number of violence-related (non-sexual) arrests:", 2, 4},
    {"txtSexArrests", "Number of sex-related arrests:", 2, 5},
    {"txtSexualAssault", "Number of sexual assault arrests:", 2, 6},
    {"txtMolestation", "Number of child molestation arrests:", 2, 7},
    {"txtExhibit", "Number of exhibitionism arrests:", 3, 8},
    {"txtIncest", "Number of incest-related convictions:", 2, 9},
    {"txtAlcoholArrests", "Number of alcohol-related arrests:", 2, 10},
    {"txtDrugArrests", "Number of drug-related arrests:", 2, 11},
};

// Index of the one box checked by the age rule rather than the count rule.
constexpr int kFirstConvictionBox = 0;

const char* const kCountRefusal =
    "Enter a number from 0 to 99 or N for Not Available. Press Enter to continue.";
const char* const kAgeRefusal =
    "Enter age in years from 5 to 99 or N for Not Available. Press Enter to continue.";

bool IsAbortKey(const QKeyEvent& key) {
    // F10 with Alt and Shift held and Control not held; other modifiers are not looked at.
    return key.key() == Qt::Key_F10 &&
           (key.modifiers() & (Qt::AltModifier | Qt::ShiftModifier | Qt::ControlModifier)) ==
               (Qt::AltModifier | Qt::ShiftModifier);
}

// Left without items; showEvent adds True and False on first showing.
QComboBox* TrueFalseList(const char* name) {
    auto* list = new QComboBox;
    list->setObjectName(name);
    list->setPlaceholderText(QStringLiteral("T or F"));
    return list;
}

}  // namespace

CourtHistory::CourtHistory(AppState& state, EditMode mode, QWidget* parent)
    : ClientScreen(state, mode, parent),
      cmbSexOffender_(TrueFalseList("cmbSexOffender")),
      cmbRequiredTreatment_(TrueFalseList("cmbRequiredTreatment")),
      lblClientName_(new QLabel) {
    setObjectName("frmCourtHistory");
    setWindowTitle(tr("Court History"));

    lblClientName_->setObjectName("lblClientName");
    lblClientName_->setTextFormat(Qt::PlainText);
    QFont nameFont = lblClientName_->font();
    nameFont.setBold(true);
    nameFont.setPointSizeF(nameFont.pointSizeF() + 1.5);
    lblClientName_->setFont(nameFont);

    auto* group = new QGroupBox;
    group->setObjectName("fraCourtHistory");
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(18, 14, 18, 14);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(6);
    // The client's name spans both columns above the boxes, so box i sits in row i + 1.
    grid->addWidget(lblClientName_, 0, 0, 1, 2, Qt::AlignHCenter);
    for (int i = 0; i < kBoxCount; ++i) {
        auto* box = new QLineEdit;
        box->setObjectName(kBoxes[i].name);
        box->setMaxLength(kBoxes[i].maxLength);
        box->setMaximumWidth(box->fontMetrics().horizontalAdvance("0000") + 20);
        boxes_[static_cast<std::size_t>(i)] = box;
        auto* label = new QLabel(tr(kBoxes[i].caption));
        AddField(label, box);
        grid->addWidget(label, i + 1, 0, Qt::AlignRight);
        grid->addWidget(box, i + 1, 1, Qt::AlignLeft);
    }
    const std::pair<QComboBox*, const char*> lists[] = {
        {cmbSexOffender_, "I am a registered sex offender:"},
        {cmbRequiredTreatment_, "I am required to be in sex treatment:"}};
    // The lists follow in the rows below the last box.
    int row = kBoxCount + 1;
    for (const auto& [list, caption] : lists) {
        list->setMinimumWidth(list->fontMetrics().horizontalAdvance("T or F") + 60);
        auto* label = new QLabel(tr(caption));
        AddField(label, list);
        grid->addWidget(label, row, 0, Qt::AlignRight);
        grid->addWidget(list, row, 1, Qt::AlignLeft);
        ++row;
    }

    auto* choices = new QHBoxLayout;
    choices->setSpacing(12);
    choices->addWidget(
        AddChoice(tr("Information OK"), tr("If information is correct press Enter or press Tab to "
                                           "change an entry.")));
    choices->addWidget(
        AddChoice(tr("Cancel Input"), tr("Cancel information input and return to Main Menu.")));

    auto* layout = new QVBoxLayout(Body());
    layout->setContentsMargins(24, 18, 24, 18);
    layout->setSpacing(14);
    layout->addStretch(1);
    layout->addWidget(group, 0, Qt::AlignHCenter);
    layout->addLayout(choices);
    layout->addStretch(1);

    // Tab order: the boxes in kBoxes order, then both lists, then the two choices.
    QWidget* previous = boxes_.front();
    for (QWidget* next : {static_cast<QWidget*>(boxes_[1]), static_cast<QWidget*>(boxes_[2]),
                          static_cast<QWidget*>(boxes_[3]), static_cast<QWidget*>(boxes_[4]),
                          static_cast<QWidget*>(boxes_[5]), static_cast<QWidget*>(boxes_[6]),
                          static_cast<QWidget*>(boxes_[7]), static_cast<QWidget*>(boxes_[8]),
                          static_cast<QWidget*>(boxes_[9]), static_cast<QWidget*>(cmbSexOffender_),
                          static_cast<QWidget*>(cmbRequiredTreatment_),
                          static_cast<QWidget*>(Choice(InformationOK)),
                          static_cast<QWidget*>(Choice(CancelInput))}) {
        setTabOrder(previous, next);
        previous = next;
    }
}

void CourtHistory::showEvent(QShowEvent* event) {
    MenuScreen::showEvent(event);
    if (activated_) {
        return;
    }
    activated_ = true;
    // Items are added here so that index 0 is True and 1 is False before GetCourtData picks one.
    for (QComboBox* list : {cmbSexOffender_, cmbRequiredTreatment_}) {
        list->addItems({tr("True"), tr("False")});
        list->setCurrentIndex(-1);
    }
    if (!IsNew()) {
        GetCourtData();
    }
    // Taken after loading, so only later keying counts as unsaved.
    shownEntries_ = Entries();
    lblClientName_->setText(QString::fromStdString(Record().Text(Field::ClientName)).trimmed());
    if (!IsNew()) {
        Choice(InformationOK)->setFocus(Qt::OtherFocusReason);
    } else {
        boxes_.front()->setFocus(Qt::OtherFocusReason);
    }
}

void CourtHistory::GetCourtData() {
    const ClientRecord& record = Record();
    for (int i = 0; i < kBoxCount; ++i) {
        boxes_[static_cast<std::size_t>(i)]->setText(
            QString::fromStdString(record.Text(CourtCountField(kBoxes[i].courtSlot))).trimmed());
    }
    const std::pair<QComboBox*, Field> lists[] = {
        {cmbSexOffender_, Field::SexOffender}, {cmbRequiredTreatment_, Field::RequiredTreatment}};
    for (const auto& [list, field] : lists) {
        const auto code = LeadingNumber(record.Get(field));
        // A stored 1 is True (index 0) and 2 is False (index 1); any other code leaves nothing
        // chosen.
        list->setCurrentIndex(code == 1 || code == 2 ? static_cast<int>(code) - 1 : -1);
    }
}

void CourtHistory::SaveCourtData() {
    ClientRecord& record = Edit().Record();
    for (int i = 0; i < kBoxCount; ++i) {
        // The boxes hold digits or "N" once checked.
        const Field field = CourtCountField(kBoxes[i].courtSlot);
        // CountToStore is given the current length of the stored field; the text is uppercased, so
        // "n" arrives as "N".
        record.Set(field,
                   CountToStore(boxes_[static_cast<std::size_t>(i)]->text().toUpper().toStdString(),
                                record.Get(field).size()));
    }
    // Index plus one restores the 1/2 coding that GetCourtData reads.
    record.Set(Field::SexOffender, std::to_string(cmbSexOffender_->currentIndex() + 1));
    record.Set(Field::RequiredTreatment, std::to_string(cmbRequiredTreatment_->currentIndex() + 1));
}

int CourtHistory::FieldIndexOf(const QObject* object) const {
    // Boxes give their kBoxes index, the lists their own constants, which eventFilter and
    // FocusField expect to lie past the boxes; anything else gives -1.
    for (int i = 0; i < kBoxCount; ++i) {
        if (boxes_[static_cast<std::size_t>(i)] == object) {
            return i;
        }
    }
    if (object == cmbSexOffender_) {
        return kSexOffenderList;
    }
    if (object == cmbRequiredTreatment_) {
        return kTreatmentList;
    }
    return -1;
}

bool CourtHistory::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // The abort key is caught on every watched widget before any field handling.
        if (IsAbortKey(key)) {
            Abort();
            return true;
        }
        const int field = FieldIndexOf(watched);
        if (field >= 0 && field < kBoxCount) {
            const bool plainTab = key.key() == Qt::Key_Tab && key.modifiers() == Qt::NoModifier;
            if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || plainTab) {
                EnterBox(field);
                return true;
            }
        } else if (field >= kBoxCount && ListKey(field, key)) {
            return true;
        }
    } else if (event->type() == QEvent::FocusIn) {
        const int field = FieldIndexOf(watched);
        if (field == kFirstConvictionBox) {
            SetStatus(tr("Type a value 5 to 99 or N for Not Available, then press Enter."));
        } else if (field > 0 && field < kBoxCount) {
            SetStatus(tr("Type a value 0 to 99 or N for Not Available, then press Enter."));
        } else if (field >= kBoxCount) {
            SetStatus(tr("Select True or False from the drop down menu."));
        }
    }
    return MenuScreen::eventFilter(watched, event);
}

void CourtHistory::keyPressEvent(QKeyEvent* event) {
    // Catches the abort key when it reaches the screen itself rather than a watched field.
    if (IsAbortKey(*event)) {
        Abort();
        return;
    }
    MenuScreen::keyPressEvent(event);
}

void CourtHistory::FocusField(int field) {
    // Any index that is neither a box nor a list goes to Information OK.
    QWidget* widget = field < kBoxCount           ? static_cast<QWidget*>(Box(field))
                      : field == kSexOffenderList ? static_cast<QWidget*>(cmbSexOffender_)
                      : field == kTreatmentList   ? static_cast<QWidget*>(cmbRequiredTreatment_)
                                                  : static_cast<QWidget*>(Choice(InformationOK));
    widget->setFocus(Qt::TabFocusReason);
}

// Enter or Tab in a box: trimmed, "n" raised, then the box's rule.
bool CourtHistory::EnterBox(int box) {
    QLineEdit* edit = Box(box);
    const QString text = edit->text().trimmed();
    edit->setText(text);
    const std::string value = text.toStdString();
    // A not-available entry is normalised to "N" and passes without the box rule.
    if (IsNotAvailable(value)) {
        edit->setText(QStringLiteral("N"));
        FocusField(box + 1);
        return true;
    }
    // The first box uses the age rule, whose message gives 5 to 99; the rest use the count rule.
    const bool accepted =
        box == kFirstConvictionBox ? FirstConvictionAgeAccepted(value) : CountAccepted(value);
    if (accepted) {
        FocusField(box + 1);
        return true;
    }
    // On refusal the box keeps its trimmed text and gets the focus back.
    State().Ui.Beep();
    State().Ui.Show({"Data Entry Error", BoxIcon::Critical, BoxButtons::OK,
                     box == kFirstConvictionBox ? kAgeRefusal : kCountRefusal});
    edit->setFocus(Qt::TabFocusReason);
    return false;
}

bool CourtHistory::ListChosen(int list) {
    // True once an item is chosen; otherwise it asks for a choice and puts the focus on the list.
    QComboBox* combo = list == kSexOffenderList ? cmbSexOffender_ : cmbRequiredTreatment_;
    if (combo->currentIndex() >= 0) {
        return true;
    }
    State().Ui.Show({"", BoxIcon::None, BoxButtons::OK, "Please select True or False."});
    combo->setFocus(Qt::TabFocusReason);
    return false;
}

// Keys in a true/false list: T/1 and F/2 choose, the arrow keys and the drop-down work
// as usual, every other key moves on once an item is chosen. True when consumed here.
bool CourtHistory::ListKey(int list, const QKeyEvent& key) {
    QComboBox* combo = list == kSexOffenderList ? cmbSexOffender_ : cmbRequiredTreatment_;
    switch (key.key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_F4:
        case Qt::Key_Backtab:
        case Qt::Key_Shift:
        case Qt::Key_Alt:
        case Qt::Key_Control:
        case Qt::Key_Meta:
        case Qt::Key_AltGr:
            // These keys go on to the combo box's own handling.
            return false;
        default:
            break;
    }
    // Shift+Tab is also passed back, so tabbing backward leaves without a check.
    if (key.key() == Qt::Key_Tab && key.modifiers() & Qt::ShiftModifier) {
        return false;
    }
    const QString text = key.text();
    if (text == "1" || text.compare("t", Qt::CaseInsensitive) == 0) {
        combo->setCurrentIndex(0);
    } else if (text == "2" || text.compare("f", Qt::CaseInsensitive) == 0) {
        combo->setCurrentIndex(1);
    } else if (ListChosen(list)) {
        FocusField(list + 1);
    }
    // Every key that reaches here is consumed, so stray letters never reach the combo box.
    return true;
}

void CourtHistory::CarryOut(int choice) {
    if (choice == CancelInput) {
        CancelScreen();
    } else {
        Confirm();
    }
}

void CourtHistory::Confirm() {
    for (int box = 0; box < kBoxCount; ++box) {
        const std::string value = Box(box)->text().trimmed().toStdString();
        // The first box that fails is run through EnterBox, which shows its refusal and focuses
        // it; nothing is stored.
        if (!IsNotAvailable(value) && !CountAccepted(value)) {
            EnterBox(box);
            return;
        }
    }
    // Both lists must have a choice before anything is stored.
    if (!ListChosen(kSexOffenderList) || !ListChosen(kTreatmentList)) {
        return;
    }
    AppState& state = State();
    // The boxes that passed are put back trimmed, "n" raised, as Enter does.
    for (QLineEdit* box : boxes_) {
        // The boxes are rewritten in the form SaveCourtData expects, e.g. " n " becomes "N".
        box->setText(box->text().trimmed().toUpper());
    }
    SaveCourtData();
    if (IsNew()) {
        // The counter file's failures are not the client's: the variant is then 1.
        const auto variant = NextParagraphVariant(state.ProgramFolder);
        // An empty result from the counter gives variant 1.
        Edit().Record().Set(Field::ParagraphVariant, std::to_string(variant ? variant.value() : 1));
        Edit().Hold();
    } else if (Store() != ClientWrite::Written) {
        return;
    }
    LeaveConfirmed();
}

// What the supervisor has keyed: the boxes' texts and the lists' choices.
QStringList CourtHistory::Entries() const {
    QStringList entries;
    for (const QLineEdit* box : boxes_) {
        entries << box->text();
    }
    for (const QComboBox* list : {cmbSexOffender_, cmbRequiredTreatment_}) {
        entries << QString::number(list->currentIndex());
    }
    return entries;
}

bool CourtHistory::HasUnsavedAnswers() const {
    // Any difference from the snapshot taken at first showing counts as unsaved, e.g. a box
    // changed from "3" to "4" or a list choice made.
    return Entries() != shownEntries_;
}

void CourtHistory::CancelScreen() {
    // Leaves without saving the boxes or lists into the record.
    LeaveCancelled();
}

// The abort key leaves at once: a new client's identification stays in its slot.
void CourtHistory::Abort() {
    LeaveAsItIs();
}

}  // namespace zelj
