/*
 * Shows the modal screen where the supervisor picks the presentation language. There are always
 * three language buttons, captioned with the names given and hidden where no name exists, followed
 * by Cancel at index 3. CarryOut stores the chosen caption or rejects, and Run turns the dialog
 * result into that caption or nullopt.
 */
#include "SelectLanguage.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace zelj {

SelectLanguage::SelectLanguage(AppState& state, const std::vector<std::string>& languages,
                               QWidget* parent)
    : MenuScreen(state, parent) {
    setObjectName("frmSelectLanguage");
    setWindowTitle(tr("Select Presentation Language"));

    auto* frame = new QGroupBox(tr("Select Language to Present"));
    frame->setObjectName("fraLanguage");
    auto* choices = new QVBoxLayout(frame);
    choices->setContentsMargins(18, 18, 18, 18);
    choices->setSpacing(10);
    // With two languages, buttons 0 and 1 are shown and button 2 stays hidden as "Language 3", so
    // Cancel is always index 3. Languages after the third get no button.
    for (int i = 0; i < kLanguageButtons; ++i) {
        const bool found = i < static_cast<int>(languages.size());
        const QString caption = found
                                    ? QString::fromStdString(languages[static_cast<std::size_t>(i)])
                                    : QString("Language %1").arg(i + 1);
        QFrame* panel = AddChoice(caption, tr("Present in ") + caption);
        panel->setVisible(found);
        choices->addWidget(panel);
    }
    choices->addWidget(AddChoice(tr("Cancel Presentation"), tr("Cancel presentation")));

    // The frame stands a little above the middle of the window.
    auto* layout = new QVBoxLayout(Body());
    layout->setContentsMargins(40, 24, 40, 40);
    layout->addWidget(frame);
    layout->addStretch();
    setMinimumWidth(420);
}

void SelectLanguage::showEvent(QShowEvent* event) {
    MenuScreen::showEvent(event);
    // Focus goes to the first language, the one that is always shown when any language is given.
    Choice(FirstLanguage)->setFocus(Qt::OtherFocusReason);
}

std::optional<std::string> SelectLanguage::Run() {
    if (exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return language_;
}

void SelectLanguage::CarryOut(int choice) {
    if (choice == CancelPresentation) {
        reject();
        return;
    }
    // The caption is the language name as given, so Run returns exactly the name the bank listed.
    language_ = Choice(choice)->text().toStdString();
    accept();
}

}  // namespace zelj
