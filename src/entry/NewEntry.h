#pragma once

#include <string>
#include <vector>

#include "GridRules.h"
#include "store/ClientRecord.h"
#include "ui/ClientScreen.h"

class QKeyEvent;
class QLabel;
class QTableWidget;

namespace zelj {

// frmNewEntry, "Offender Responses": the 230 answers of a paper answer sheet keyed into
// one grid per answer format, a row per item, the answer marked "X" in its column.
// The digit keys store a code and move to the next row; nothing reaches the record
// before Save.
class NewEntry : public ClientScreen {
    Q_OBJECT

 public:
    enum ChoiceIndex { Save = 0, Cancel = 1 };

    NewEntry(AppState& state, EditMode mode, QWidget* parent = nullptr);

    int GridCount() const { return static_cast<int>(grids_.size()); }
    QTableWidget* Grid(int i) const { return grids_.at(static_cast<std::size_t>(i)).table; }
    // The grid that has (or last had) the keys, and its current row (counted from 1).
    int CurrentGrid() const { return currentGrid_; }
    int CurrentRow(int grid) const { return grids_.at(static_cast<std::size_t>(grid)).row; }
    // The code keyed so far for item 1..230.
    char Code(int item) const { return codes_.at(static_cast<std::size_t>(item - 1)); }
    QLabel* ClientName() const { return lblClientName_; }

 protected:
    void CarryOut(int choice) override;
    void CancelScreen() override;
    bool HasUnsavedAnswers() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

 private:
    struct GridState {
        QTableWidget* table;
        AnswerFormat format;
        std::vector<int> items;  // the item of each row, row 1 first
        int row = 1;
    };

    std::vector<int> ItemList() const;
    GridState& AddGrid(AnswerFormat format, QWidget* frame);
    int GridOf(const QObject* object) const;
    void GridKey(int grid, const QKeyEvent& key);
    void StoreCode(int grid, char code);
    void MoveDown(int grid);
    void MoveUp(int grid);
    void MakeCurrent(int grid, int row);
    void DrawRow(const GridState& grid, int row, bool current);
    void KeepRowInView(const GridState& grid);
    void SaveAnswers();

    std::vector<GridState> grids_;
    std::string codes_;
    QLabel* lblClientName_;
    QString storedAnswer_;  // what a reader says of the answer being keyed, while it moves on
    int currentGrid_ = 0;
    bool activated_ = false;
};

}  // namespace zelj
