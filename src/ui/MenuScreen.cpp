/*
 * Implements the shared menu-screen behaviour by filtering the events of every choice button and
 * entry field a screen registers. AddChoice and AddField append to choices_ and fields_, whose
 * positions give the indices used in object names, in lookups and in the CarryOut call;
 * eventFilter maps a watched object back to its index through ChoiceOf or FieldOf. Focus on a
 * choice lights its panel, records it as the last choice and shows its status text; focus on a
 * field bolds its label and selects its text. The lit state is kept only in the panel's palette.
 */
#include "MenuScreen.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ItemFocus.h"
#include "ScreenHelpers.h"

namespace zelj {
namespace {

void SetPanelColour(QFrame& panel, const QColor& colour) {
    QPalette palette = panel.palette();
    palette.setColor(QPalette::Window, colour);
    panel.setPalette(palette);
}

void SetBold(QWidget& widget, bool bold) {
    QFont font = widget.font();
    font.setBold(bold);
    widget.setFont(font);
}

// Caret at the start and the whole text selected, so typing replaces the old entry.
void SelectWholeText(QWidget* field) {
    // A combo box's own line edit replaces this cast, so an editable combo gets its text selected;
    // a non-editable combo has none and nothing is selected.
    auto* edit = qobject_cast<QLineEdit*>(field);
    if (auto* combo = qobject_cast<QComboBox*>(field); combo != nullptr) {
        edit = combo->lineEdit();
    }
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(field); spin != nullptr) {
        spin->selectAll();
        return;
    }
    if (edit != nullptr) {
        const auto length = static_cast<int>(edit->text().size());
        // The anchor at the end and a negative length put the caret back at the start: for 5
        // characters, setSelection(5, -5).
        edit->setSelection(length, -length);
    }
}

}  // namespace

// The body gets stretch 1 so extra height goes to it; with StatusPanel::None msgPanel_ stays null,
// which SetStatus and ReserveStatusWidth check.
MenuScreen::MenuScreen(AppState& state, QWidget* parent, StatusPanel statusPanel)
    : QDialog(parent), state_(state), windowLayout_(new QVBoxLayout(this)), body_(new QWidget) {
    windowLayout_->setContentsMargins(0, 0, 0, 0);
    windowLayout_->setSpacing(0);
    windowLayout_->addWidget(body_, 1);
    if (statusPanel == StatusPanel::Shown) {
        msgPanel_ = new QLabel;
        msgPanel_->setObjectName("MsgPanel");
        msgPanel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        msgPanel_->setMargin(6);
        // The extra 16 pixels hold the 6-pixel margin on each side and the sunken frame, so an
        // empty panel keeps a line's height.
        msgPanel_->setMinimumHeight(msgPanel_->fontMetrics().height() + 16);
        msgPanel_->setTextFormat(Qt::PlainText);
        windowLayout_->addWidget(msgPanel_);
    }
}

QFrame* MenuScreen::AddChoice(const QString& caption, std::optional<QString> statusText) {
    // Taken before the push_back below, so the first choice is 0 and the object names, the
    // CarryOut lambda and Choice(i) agree.
    const int i = ChoiceCount();
    auto* panel = new QFrame;
    panel->setObjectName(QString("sspMenuChoice%1").arg(i));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    panel->setAutoFillBackground(true);
    SetPanelColour(*panel, kPanelBlue);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(6, 6, 6, 6);

    auto* button = new QPushButton(caption);
    button->setObjectName(QString("cmdMenuChoice%1").arg(i));
    QFont captionFont = button->font();
    captionFont.setPointSizeF(captionFont.pointSizeF() + 1.5);  // large choices, read at a glance
    button->setFont(captionFont);
    // No choice may become the dialog's default button, so Enter is left to ChoiceKey for the
    // focused choice.
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setMinimumHeight(button->fontMetrics().height() + 18);
    button->installEventFilter(this);
    if (statusText) {
        // The status text is read here before it is moved into choices_ below.
        button->setAccessibleDescription(*statusText);
    }
    layout->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this, i] { CarryOut(i); });

    choices_.push_back({panel, button, std::move(statusText)});
    return panel;
}

void MenuScreen::AddField(QLabel* label, QWidget* field) {
    // Numbered by the field count before the push_back, so it matches FieldLabel(i).
    label->setObjectName(QString("lblInfo%1").arg(static_cast<int>(fields_.size())));
    // The label names the field for a screen reader (and labels it in the relation).
    label->setBuddy(field);
    field->installEventFilter(this);
    if (auto* combo = qobject_cast<QComboBox*>(field); combo != nullptr) {
        // An editable combo's focus goes to its line edit, so that widget is filtered too and
        // FieldOf maps it back to this field.
        if (combo->lineEdit() != nullptr) {
            combo->lineEdit()->installEventFilter(this);
        }
        // A closed list tells a screen reader of its new entry only by a changed name,
        // which readers pass over for a list; the entry is announced as the list's open
        // view does it, so the value chosen by arrow or letter keys is spoken.
        connect(combo, &QComboBox::currentIndexChanged, this, [combo](int index) {
            if (combo->hasFocus() && index >= 0) {
                AnnounceItemFocus(*combo->view(), index, combo->modelColumn());
            }
        });
    }
    fields_.push_back({label, field});
}

QPushButton* MenuScreen::Choice(int i) const {
    // at() throws std::out_of_range for an index outside the choices.
    return choices_.at(static_cast<std::size_t>(i)).button;
}

QFrame* MenuScreen::ChoicePanel(int i) const {
    return choices_.at(static_cast<std::size_t>(i)).panel;
}

QLabel* MenuScreen::FieldLabel(int i) const {
    return fields_.at(static_cast<std::size_t>(i)).label;
}

bool MenuScreen::IsHighlighted(int i) const {
    // The lit state is read back from the palette that HighlightChoice and UnhighlightChoices set,
    // with no separate flag.
    return ChoicePanel(i)->palette().color(QPalette::Window) == kPanelCyan;
}

void MenuScreen::HighlightChoice(int i) {
    // Clearing every panel first keeps at most one choice lit.
    UnhighlightChoices();
    SetPanelColour(*ChoicePanel(i), kPanelCyan);
    SetBold(*Choice(i), true);
}

void MenuScreen::UnhighlightChoices() {
    for (const auto& choice : choices_) {
        SetPanelColour(*choice.panel, kPanelBlue);
        SetBold(*choice.button, false);
    }
}

void MenuScreen::SetStatus(const QString& text) {
    if (msgPanel_ != nullptr) {
        msgPanel_->setText(text);
    }
    // The prompt is also the focused control's description, so a screen reader speaks it
    // with the control's name. Focus handlers set the prompt before the focus is announced.
    if (QWidget* focused = QApplication::focusWidget();
        focused != nullptr && focused->window() == this) {
        focused->setAccessibleDescription(text);
    }
}

void MenuScreen::ReserveStatusWidth(const QStringList& texts) {
    if (msgPanel_ == nullptr) {
        return;
    }
    // The panel's own size hint holds its frame and margins; it is taken for each text.
    const QString shown = msgPanel_->text();
    // Starting from the current minimum, the width only grows across calls: hints of 180 and 240
    // over a minimum of 0 give 240.
    int widest = msgPanel_->minimumWidth();
    for (const QString& text : texts) {
        msgPanel_->setText(text);
        widest = std::max(widest, msgPanel_->sizeHint().width());
    }
    // The text shown before measuring is put back.
    msgPanel_->setText(shown);
    msgPanel_->setMinimumWidth(widest);
}

int MenuScreen::ChoiceOf(const QObject* object) const {
    for (std::size_t i = 0; i < choices_.size(); ++i) {
        if (choices_[i].button == object) {
            return static_cast<int>(i);
        }
    }
    // -1 for an object that is no choice button, which sends eventFilter on to the field check.
    return -1;
}

int MenuScreen::FieldOf(const QObject* object) const {
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const QWidget* field = fields_[i].widget;
        const auto* combo = qobject_cast<const QComboBox*>(field);
        if (field == object || (combo != nullptr && combo->lineEdit() == object)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool MenuScreen::eventFilter(QObject* watched, QEvent* event) {
    if (const int i = ChoiceOf(watched); i >= 0) {
        switch (event->type()) {
            case QEvent::FocusIn:
                // The bold label marks the field being edited; on a choice none is.
                UnboldFieldLabels();
                HighlightChoice(i);
                lastChoice_ = i;
                if (const auto& text = choices_[static_cast<std::size_t>(i)].statusText) {
                    SetStatus(*text);
                }
                break;
            case QEvent::FocusOut:
                // When WindowFocusOnly holds for this focus loss, the choice stays lit.
                if (!WindowFocusOnly(static_cast<const QFocusEvent&>(*event))) {
                    UnhighlightChoices();
                }
                break;
            case QEvent::KeyPress:
                // A true result consumes the key, so it never reaches the button.
                return ChoiceKey(i, static_cast<const QKeyEvent&>(*event));
            default:
                break;
        }
        return QDialog::eventFilter(watched, event);
    }
    // Only a field's FocusIn is acted on; its other events pass through.
    if (const int i = FieldOf(watched); i >= 0 && event->type() == QEvent::FocusIn) {
        FieldFocused(i);
    }
    return QDialog::eventFilter(watched, event);
}

// Returns true when the key is dropped or handled here.
bool MenuScreen::ChoiceKey(int i, const QKeyEvent& key) {
    switch (key.key()) {
        // The button clicks itself on Space, and Tab and Backtab go on to the dialog's focus
        // chain, so these keys pass.
        case Qt::Key_Space:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return false;
        case Qt::Key_Up:
        case Qt::Key_Left:
            focusNextPrevChild(false);
            return true;
        case Qt::Key_Down:
        case Qt::Key_Right:
            focusNextPrevChild(true);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // A held Enter carries the choice out once, not once per repeat.
            if (!key.isAutoRepeat()) {
                Choice(i)->click();
            }
            return true;
        // Every other key is swallowed, letters and digits included.
        default:
            return true;
    }
}

void MenuScreen::UnboldFieldLabels() {
    for (const auto& field : fields_) {
        SetBold(*field.label, false);
    }
}

void MenuScreen::FieldFocused(int i) {
    UnboldFieldLabels();
    SetBold(*FieldLabel(i), true);
    SelectWholeText(fields_[static_cast<std::size_t>(i)].widget);
}

void MenuScreen::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A screen shown maximised leaves centred_ false, so it is centred the first time it shows
    // unmaximised; later shows keep its place.
    if (!centred_ && !isMaximized()) {
        centred_ = true;
        CentreWindow(*this);
    }
}

void MenuScreen::keyPressEvent(QKeyEvent* event) {
    // Accepting Escape here keeps QDialog::keyPressEvent from rejecting and closing the screen.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace zelj
