#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "AppState.h"

class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace zelj {

// The base of every screen of the program, carrying the keyboard convention they all
// share. A screen declares its menu choices (caption and status text) and its data-entry
// fields with their labels, fills Body() and implements CarryOut; the behaviour below is
// written here once:
// - each choice is a button cmdMenuChoice<i> on its panel sspMenuChoice<i>; the panel is
//   blue, and cyan with a bold caption while its button has the focus, so exactly one
//   choice at most is lit;
// - the status panel MsgPanel shows the focused choice's status text, which is also the
//   accessible description of the control that has the focus;
// - on a choice every key but the space bar is dropped; Enter carries the choice out as
//   a click does; Tab and the arrow keys move the focus in the tab order;
// - a field selects its whole text when it gets the focus and its label lblInfo<i> turns
//   bold (the others plain), and on a choice no label is bold; the label is the field's
//   buddy, which names it for a screen reader;
// - the window is centred when it is first shown, unless maximised;
// - Escape does not close a screen: every screen is left through one of its choices.
class MenuScreen : public QDialog {
    Q_OBJECT

 public:
    enum class StatusPanel { Shown, None };

    MenuScreen(AppState& state, QWidget* parent, StatusPanel statusPanel = StatusPanel::Shown);

    int ChoiceCount() const { return static_cast<int>(choices_.size()); }
    QPushButton* Choice(int i) const;  // cmdMenuChoice(i)
    QFrame* ChoicePanel(int i) const;  // sspMenuChoice(i)
    bool IsHighlighted(int i) const;
    // The index of the choice that last got the focus; -1 when none since it was cleared.
    int LastChoice() const { return lastChoice_; }
    QLabel* MsgPanel() const { return msgPanel_; }  // null on a screen without one
    QLabel* FieldLabel(int i) const;                // lblInfo(i)

    void HighlightChoice(int i);
    void UnhighlightChoices();
    void ClearLastChoice() { lastChoice_ = -1; }
    void SetStatus(const QString& text);
    // Widens the status panel to hold each of these texts, so that a prompt shown later
    // does not widen the window (which would leave it off centre) while it is open.
    void ReserveStatusWidth(const QStringList& texts);

 protected:
    // Declares the next choice. The returned panel holds the button; the screen places it
    // in its layout. Without a status text the panel keeps what it shows.
    QFrame* AddChoice(const QString& caption, std::optional<QString> statusText);
    // Declares the next data-entry field; `label` becomes lblInfo of the next index.
    void AddField(QLabel* label, QWidget* field);

    // The screen's own area, above the status panel.
    QWidget* Body() const { return body_; }
    QVBoxLayout* WindowLayout() const { return windowLayout_; }
    AppState& State() const { return state_; }

    // Carries out choice i: clicked, Enter or space bar.
    virtual void CarryOut(int choice) = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

 private:
    struct MenuChoice {
        QFrame* panel;
        QPushButton* button;
        std::optional<QString> statusText;
    };
    struct EntryField {
        QLabel* label;
        QWidget* widget;
    };

    int ChoiceOf(const QObject* object) const;
    int FieldOf(const QObject* object) const;
    bool ChoiceKey(int i, const QKeyEvent& key);
    void FieldFocused(int i);
    void UnboldFieldLabels();

    AppState& state_;
    QVBoxLayout* windowLayout_;
    QWidget* body_;
    QLabel* msgPanel_ = nullptr;
    std::vector<MenuChoice> choices_;
    std::vector<EntryField> fields_;
    int lastChoice_ = -1;
    bool centred_ = false;
};

}  // namespace zelj
