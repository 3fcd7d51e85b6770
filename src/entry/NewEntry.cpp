/*
 * Builds the answer-keying screen. The client's stored response codes are copied into codes_, one
 * character per item. The item list is split into one table per answer format, in the order the
 * formats first appear, and each grid keeps its own current row. Key presses reach the tables
 * through the event filter, which either moves that row or stores a digit. Every change of code or
 * row goes through DrawRow, which repaints the row's cells and its spoken text from codes_.
 * Nothing is written to the record until Save, which sets the responses field and stores the
 * client.
 */
#include "NewEntry.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/ClientWrite.h"
#include "ui/ItemFocus.h"
#include "ui/ScreenHelpers.h"

namespace zelj {
namespace {

// The colour of a marked answer cell when its row is not current.
const QColor kMarkGreen{0, 255, 0};
const QColor kDarkBlue{0, 0, 128};
// Column widths and the gap between grids, in twips, turned into pixels by TwipsToPixels; AddGrid
// widens the columns further when the font needs it.
constexpr int kNumberColumnTwips = 400;
constexpr int kAnswerColumnTwips = 200;
constexpr int kGridGapTwips = 200;

// The status line shown while a grid has focus; it lists the keys that grid's format takes, 0 to 2
// for true/false and 0 to 4 otherwise, matching HighestCode.
QString StatusOf(AnswerFormat format) {
    return format == AnswerFormat::TrueFalse
               ? QStringLiteral("0=No answer, 1=True, 2=False, Tab=Next grid")
               : QStringLiteral("0=No answer, 1=1, 2=2,  3=3, 4=4, Tab=Next grid");
}

// What a screen reader says for a row: its item and the answer keyed for it.
QString SpokenRow(AnswerFormat format, int item, char code) {
    const QString number = QString::number(item) + '.';
    // Any code outside 1 to 4, such as '0' or a blank from an unkeyed record, reads as no answer;
    // e.g. item 7 with '0' gives "7. no answer".
    if (code < '1' || code > '4') {
        return QObject::tr("%1 no answer").arg(number);
    }
    // For true/false items only '1' reads as True; every other code in range reads as False.
    if (format == AnswerFormat::TrueFalse) {
        return code == '1' ? QObject::tr("%1 True").arg(number)
                           : QObject::tr("%1 False").arg(number);
    }
    return QObject::tr("%1 answer %2").arg(number).arg(QChar(code));
}

void Paint(QTableWidgetItem& cell, const QColor& background, const QColor& text) {
    cell.setBackground(background);
    cell.setForeground(text);
}

}  // namespace

NewEntry::NewEntry(AppState& state, EditMode mode, QWidget* parent)
    : ClientScreen(state, mode, parent), lblClientName_(new QLabel) {
    setObjectName("frmNewEntry");
    setWindowTitle(tr("Offender Responses"));
    // busy is held until the constructor returns, across the bank lookup and the grid build.
    const BusyPointer busy;

    lblClientName_->setObjectName("lblClientName");
    lblClientName_->setTextFormat(Qt::PlainText);
    // Plain text and the 25-character cut keep a long or markup-like name from being rendered as
    // rich text or widening the heading.
    lblClientName_->setText(QString::fromStdString(Record().Text(Field::ClientName)).left(25));
    QFont nameFont = lblClientName_->font();
    nameFont.setBold(true);
    nameFont.setPointSizeF(nameFont.pointSizeF() + 1.5);
    lblClientName_->setFont(nameFont);

    auto* frame = new QGroupBox;
    frame->setObjectName("frEntry");
    auto* gridsLayout = new QHBoxLayout(frame);
    gridsLayout->setSpacing(TwipsToPixels(*this, kGridGapTwips));
    gridsLayout->setContentsMargins(18, 12, 18, 12);

    const std::string_view responses = Record().Get(Field::Responses);
    // codes_ is indexed by item number minus one, so the code for item 12 is codes_[11]; every
    // later read and write follows that rule.
    codes_.assign(responses.begin(), responses.end());
    // Items go to the grid of their format, and a format met for the first time gets a new grid,
    // so the grids follow the order in which formats first appear and each grid's rows keep the
    // item order.
    for (int item : ItemList()) {
        const AnswerFormat format = FormatOfItem(item, state.SectionEnd);
        auto found = std::find_if(grids_.begin(), grids_.end(),
                                  [format](const GridState& g) { return g.format == format; });
        // AddGrid may reallocate grids_, so the reference is taken afresh on each pass rather than
        // kept.
        GridState& grid = found != grids_.end() ? *found : AddGrid(format, frame);
        grid.items.push_back(item);
    }
    for (std::size_t i = 0; i < grids_.size(); ++i) {
        GridState& grid = grids_[i];
        auto* column = new QVBoxLayout;
        // The visible label counts sections from 1, while the object name counts from 0.
        auto* label = new QLabel(QStringLiteral("Section %1").arg(i + 1));
        label->setObjectName(QStringLiteral("lblSection%1").arg(i));
        column->addWidget(label);
        column->addWidget(grid.table);
        column->addStretch(1);
        gridsLayout->addLayout(column);

        QTableWidget& table = *grid.table;
        table.setRowCount(static_cast<int>(grid.items.size()));
        // Rows are counted from 1 here as in GridState::row and DrawRow; the table's own indexes
        // are row - 1.
        for (int row = 1; row <= table.rowCount(); ++row) {
            const int item = grid.items[static_cast<std::size_t>(row - 1)];
            auto* number = new QTableWidgetItem(QString::number(item) + '.');
            Paint(*number, Qt::white, kDarkBlue);
            table.setItem(row - 1, 0, number);
            for (int c = 1; c < table.columnCount(); ++c) {
                table.setItem(row - 1, c, new QTableWidgetItem);
            }
            // Every cell is created before DrawRow runs, since DrawRow writes into the row's items
            // without creating them.
            DrawRow(grid, row, false);
        }
        // The table is sized to show exactly kVisibleRows item rows below its header;
        // KeepRowInView and FirstVisibleRow rely on that count.
        const int rowHeight = table.verticalHeader()->defaultSectionSize();
        table.setFixedHeight(table.horizontalHeader()->sizeHint().height() +
                             kVisibleRows * rowHeight + 2 * table.frameWidth());
    }

    auto* choices = new QHBoxLayout;
    choices->setSpacing(12);
    choices->addWidget(AddChoice(tr("Save"), tr("Save data input and return to Main Menu")));
    choices->addWidget(AddChoice(tr("Cancel"), tr("Cancel data input and return to Main Menu")));

    auto* layout = new QVBoxLayout(Body());
    layout->setContentsMargins(24, 14, 24, 14);
    layout->setSpacing(12);
    layout->addWidget(lblClientName_, 0, Qt::AlignHCenter);
    frame->setMinimumWidth(TwipsToPixels(*this, 6000));
    layout->addWidget(frame, 1, Qt::AlignHCenter);
    layout->addLayout(choices);

    // Tab goes through the grids in their order, then to Save, then to Cancel.
    QWidget* previous = nullptr;
    for (const GridState& grid : grids_) {
        if (previous != nullptr) {
            setTabOrder(previous, grid.table);
        }
        previous = grid.table;
    }
    if (previous != nullptr) {
        setTabOrder(previous, Choice(Save));
    }
    setTabOrder(Choice(Save), Choice(Cancel));
}

// The items of the question bank's English table, which ItemList gives only when they
// pass the bank check (items 1 to 230, each once, in order). Without a usable bank the
// answer sheet is keyed all the same: its items are those of the section table.
std::vector<int> NewEntry::ItemList() const {
    const AppState& state = State();
    // listed stays empty when no bank is open and none can be opened in the program folder, which
    // also leads to the fallback below.
    std::optional<Outcome<std::vector<int>>> listed;
    if (state.QuestionDb) {
        listed = state.QuestionDb->ItemList();
    } else if (auto bank = QuestionBank::OpenInFolder(state.ProgramFolder); bank) {
        listed = bank.value().ItemList();
    }
    if (listed && listed->ok()) {
        return listed->value();
    }
    std::vector<int> items;
    // Fallback: items 1 to SectionEnd[2], so SectionEnd[2] = 230 gives 230 items in order;
    // FormatOfItem then sends none of them to the third-section grid.
    for (int item = 1; item <= state.SectionEnd[2]; ++item) {
        items.push_back(item);
    }
    return items;
}

NewEntry::GridState& NewEntry::AddGrid(AnswerFormat format, QWidget* frame) {
    auto* table = new QTableWidget(frame);
    // The grid's index is its position in grids_. The press handler below captures this index, not
    // the GridState, because later push_backs can move the states.
    const int index = static_cast<int>(grids_.size());
    table->setObjectName(QStringLiteral("grdResponses%1").arg(index));
    table->setAccessibleName(tr("Section %1 answers").arg(index + 1));
    // The format's enum value becomes the table's tag property.
    table->setProperty("tag", static_cast<int>(format));
    const int answers = AnswerColumns(format);
    // Column 0 holds the item number and columns 1 to answers hold the answer cells, so column c
    // marks code '0' + c.
    table->setColumnCount(answers + 1);
    QStringList headers{QStringLiteral("Num")};
    for (int a = 1; a <= answers; ++a) {
        headers << QString::number(a);
    }
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 4);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->horizontalHeader()->setHighlightSections(false);
    // The widths of the answer sheet's grid, widened where the font needs more room.
    const int numberWidth = std::max(TwipsToPixels(*this, kNumberColumnTwips),
                                     table->fontMetrics().horizontalAdvance("230.") + 10);
    const int answerWidth = std::max(TwipsToPixels(*this, kAnswerColumnTwips),
                                     table->fontMetrics().horizontalAdvance("X") + 14);
    table->setColumnWidth(0, numberWidth);
    for (int a = 1; a <= answers; ++a) {
        table->setColumnWidth(a, answerWidth);
    }
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    table->ensurePolished();
    const int scrollBar = table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table);
    // Fixed width: the header's total column width, plus the always-shown vertical scroll bar, the
    // frame on both sides and 4 pixels, so no horizontal scrolling is needed.
    table->setFixedWidth(table->horizontalHeader()->length() + scrollBar + 2 * table->frameWidth() +
                         4);
    // Cells never enter edit mode and nothing is selected: answers come only through the event
    // filter, and the look comes only from DrawRow's colours.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    // With tab-key navigation off, Tab moves focus out of the grid instead of between cells.
    table->setTabKeyNavigation(false);
    // The current cell follows the row for assistive technology; the row is kept in view
    // by the screen's own rule (KeepRowInView), not by the table scrolling to it.
    table->setAutoScroll(false);
    table->setFocusPolicy(Qt::StrongFocus);
    // The screen filters the table's events, so keys and focus changes reach eventFilter before
    // the table sees them.
    table->installEventFilter(this);
    // A mouse press on any cell makes its row current; cellPressed counts rows from 0, hence row +
    // 1.
    connect(table, &QTableWidget::cellPressed, this,
            [this, index](int row, int) { MakeCurrent(index, row + 1); });
    // A new grid starts on row 1 with no items; the constructor fills in items after this returns.
    grids_.push_back({table, format, {}, 1});
    return grids_.back();
}

void NewEntry::showEvent(QShowEvent* event) {
    MenuScreen::showEvent(event);
    // Only the first show gives focus to the first grid; later shows leave focus where it was.
    if (activated_) {
        return;
    }
    activated_ = true;
    UnhighlightChoices();
    if (!grids_.empty()) {
        grids_.front().table->setFocus(Qt::OtherFocusReason);
    }
}

int NewEntry::GridOf(const QObject* object) const {
    for (std::size_t i = 0; i < grids_.size(); ++i) {
        if (grids_[i].table == object) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool NewEntry::eventFilter(QObject* watched, QEvent* event) {
    // Only events of the grid tables are handled here; any other watched object goes straight to
    // MenuScreen.
    const int grid = GridOf(watched);
    if (grid >= 0) {
        GridState& state = grids_[static_cast<std::size_t>(grid)];
        switch (event->type()) {
            case QEvent::KeyPress: {
                const auto& key = static_cast<const QKeyEvent&>(*event);
                // Tab and Backtab go on to the base filter so they move focus between grids and
                // choices. Every other key is consumed, so the table never acts on it.
                if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) {
                    break;
                }
                GridKey(grid, key);
                return true;
            }
            case QEvent::FocusIn:
                // Gaining focus, by Tab, mouse or a MoveDown/MoveUp jump, highlights the grid's
                // current row and speaks it.
                currentGrid_ = grid;
                SetStatus(StatusOf(state.format));
                DrawRow(state, state.row, true);
                AnnounceItemFocus(*state.table, state.row - 1, 0);
                break;
            case QEvent::FocusOut:
                // When WindowFocusOnly holds for the event, the row keeps its highlight.
                if (!WindowFocusOnly(static_cast<const QFocusEvent&>(*event))) {
                    DrawRow(state, state.row, false);
                }
                break;
            default:
                break;
        }
    }
    return MenuScreen::eventFilter(watched, event);
}

void NewEntry::GridKey(int grid, const QKeyEvent& key) {
    const GridState& state = grids_[static_cast<std::size_t>(grid)];
    switch (key.key()) {
        case Qt::Key_Down:
            MoveDown(grid);
            return;
        case Qt::Key_Up:
            MoveUp(grid);
            return;
        // Left and Right do nothing: a row's answer is chosen by digit, not by moving across
        // columns.
        case Qt::Key_Left:
        case Qt::Key_Right:
            return;
        default:
            break;
    }
    const QString text = key.text();
    if (text.isEmpty()) {
        return;  // a key that types nothing, such as Shift alone
    }
    // Text of more than one character becomes '\0' and so is refused with a beep below.
    const char c = text.size() == 1 ? text[0].toLatin1() : '\0';
    // The top code is '2' for true/false grids and '4' otherwise; e.g. '3' in a true/false grid
    // beeps, and '0' stores as no answer in any grid.
    if (c >= '0' && c <= HighestCode(state.format)) {
        StoreCode(grid, c);
    } else {
        State().Ui.Beep();
    }
}

void NewEntry::StoreCode(int grid, char code) {
    GridState& state = grids_[static_cast<std::size_t>(grid)];
    const int item = state.items[static_cast<std::size_t>(state.row - 1)];
    // Item 45 writes codes_[44]: the code lives in codes_, and the table only shows it.
    codes_[static_cast<std::size_t>(item - 1)] = code;
    DrawRow(state, state.row, true);
    // The reader hears the answer stored before the row the keys move on to, in one
    // utterance: a second announcement would cut the first one short.
    storedAnswer_ = SpokenRow(state.format, item, code);
    // While storedAnswer_ is set, each DrawRow of a current row during MoveDown prefixes it: the
    // MakeCurrent redraw and, when moving across grids, the FocusIn redraw. Clearing it afterwards
    // keeps later redraws plain. On the last row of the last grid, MoveDown only beeps.
    MoveDown(grid);
    storedAnswer_.clear();
}

void NewEntry::MoveDown(int grid) {
    GridState& state = grids_[static_cast<std::size_t>(grid)];
    // Within the grid the next row becomes current; from the last row the keys jump to row 1 of
    // the next grid; past the last row of the last grid there is only a beep.
    if (state.row < static_cast<int>(state.items.size())) {
        MakeCurrent(grid, state.row + 1);
    } else if (grid + 1 < GridCount()) {
        DrawRow(state, state.row, false);
        MakeCurrent(grid + 1, 1);
        // Focus moves after MakeCurrent, so the FocusIn handler speaks the new row; MakeCurrent
        // speaks only when the table already has focus.
        Grid(grid + 1)->setFocus(Qt::OtherFocusReason);
    } else {
        State().Ui.Beep();
    }
}

void NewEntry::MoveUp(int grid) {
    GridState& state = grids_[static_cast<std::size_t>(grid)];
    // The mirror of MoveDown: from row 1 the keys go to the last row of the previous grid, and row
    // 1 of the first grid beeps.
    if (state.row > 1) {
        MakeCurrent(grid, state.row - 1);
    } else if (grid > 0) {
        DrawRow(state, state.row, false);
        GridState& previous = grids_[static_cast<std::size_t>(grid - 1)];
        MakeCurrent(grid - 1, static_cast<int>(previous.items.size()));
        Grid(grid - 1)->setFocus(Qt::OtherFocusReason);
    } else {
        State().Ui.Beep();
    }
}

void NewEntry::MakeCurrent(int grid, int row) {
    GridState& state = grids_[static_cast<std::size_t>(grid)];
    // The old row loses its highlight only when the row changes; making the same row current again
    // just redraws it as current.
    if (state.row != row) {
        DrawRow(state, state.row, false);
        state.row = row;
    }
    currentGrid_ = grid;
    DrawRow(state, row, true);
    // The table's own current cell follows the row, so assistive technology reports the
    // row the keys act on.
    state.table->setCurrentCell(row - 1, 0, QItemSelectionModel::NoUpdate);
    // KeepRowInView scrolls only when the row is not wholly inside the viewport.
    KeepRowInView(state);
    // An unfocused table, such as the next grid before its setFocus, stays silent and leaves the
    // announcement to FocusIn, so the row is not spoken twice.
    if (state.table->hasFocus()) {
        AnnounceItemFocus(*state.table, row - 1, 0);
    }
}

// A row from the codes: its mark "X" in the column of its code, green; the current row's
// answer cells cyan. The current row reached by keying an answer is spoken after that
// answer.
void NewEntry::DrawRow(const GridState& grid, int row, bool current) {
    // Rows outside 1 to the item count are ignored.
    if (row < 1 || row > static_cast<int>(grid.items.size())) {
        return;
    }
    const int item = grid.items[static_cast<std::size_t>(row - 1)];
    // E.g. row 3 of a grid holding items 101, 102, 103 reads codes_[102], the code of item 103.
    const char code = codes_[static_cast<std::size_t>(item - 1)];
    QString spoken = SpokenRow(grid.format, item, code);
    if (current && !storedAnswer_.isEmpty()) {
        spoken = storedAnswer_ + "; " + spoken;
    }
    // The spoken text sits on the number cell in column 0, the cell MakeCurrent makes the table's
    // current cell.
    grid.table->item(row - 1, 0)->setData(Qt::AccessibleTextRole, spoken);
    for (int c = 1; c < grid.table->columnCount(); ++c) {
        QTableWidgetItem* cell = grid.table->item(row - 1, c);
        // Code '3' marks column 3; '0', or any code with no column, leaves every answer cell
        // empty.
        const bool marked = code == '0' + c;
        cell->setText(marked ? QStringLiteral("X") : QString());
        cell->setTextAlignment(Qt::AlignCenter);
        // A current row is cyan across all its answer cells, marked or not; only the X shows its
        // answer until the row is left and the marked cell turns green.
        if (current) {
            Paint(*cell, kPanelCyan, Qt::black);
        } else if (marked) {
            Paint(*cell, kMarkGreen, Qt::black);
        } else {
            Paint(*cell, Qt::white, kDarkBlue);
        }
    }
}

void NewEntry::KeepRowInView(const GridState& grid) {
    QTableWidget& table = *grid.table;
    // rowViewportPosition is negative for a row scrolled above the top, and a row whose bottom
    // passes the viewport's height is cut off below.
    const int top = table.rowViewportPosition(grid.row - 1);
    const bool visible =
        top >= 0 && top + table.rowHeight(grid.row - 1) <= table.viewport()->height();
    if (!visible) {
        // E.g. with 100 items, row 90 gives first row 84, showing rows 84 to 100; row 50 gives 49,
        // leaving one row above it. The scroll value is set as the zero-based index of that first
        // row.
        const int first = FirstVisibleRow(grid.row, static_cast<int>(grid.items.size()));
        table.verticalScrollBar()->setValue(first - 1);
    }
}

void NewEntry::CarryOut(int choice) {
    // Any choice other than Cancel saves.
    if (choice == Cancel) {
        CancelScreen();
    } else {
        SaveAnswers();
    }
}

void NewEntry::SaveAnswers() {
    // Save is disabled during the write so it cannot be pressed twice.
    Choice(Save)->setEnabled(false);
    Edit().Record().Set(Field::Responses, codes_);
    switch (Store()) {
        case ClientWrite::Written:
            break;
        case ClientWrite::GivenUp:
            // The answers stay on screen, to be saved once the disk is back.
            Choice(Save)->setEnabled(true);
            Choice(Save)->setFocus(Qt::OtherFocusReason);
            return;
        // After DiskChanged the screen stays as it is, with Save still disabled.
        case ClientWrite::DiskChanged:
            return;
    }
    // Only a completed write notifies of changed clients and leaves the screen.
    State().NotifyClientsChanged();
    LeaveConfirmed();
}

bool NewEntry::HasUnsavedAnswers() const {
    // Any difference from the record's responses field, in a code or in length, counts as unsaved.
    return codes_ != Record().Get(Field::Responses);
}

void NewEntry::CancelScreen() {
    LeaveCancelled();
}

}  // namespace zelj
