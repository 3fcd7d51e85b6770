#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/MenuScreen.h"

namespace zelj {

// frmSelectLanguage: the supervisor picks the language of the onscreen test. One button
// per language the question bank holds, captioned with its table name in the bank's
// order, then "Cancel Presentation".
class SelectLanguage : public MenuScreen {
    Q_OBJECT

 public:
    enum ChoiceIndex { FirstLanguage = 0, CancelPresentation = 3 };
    static constexpr int kLanguageButtons = 3;

    SelectLanguage(AppState& state, const std::vector<std::string>& languages,
                   QWidget* parent = nullptr);

    // Shows the screen modally; the caption of the language chosen, nullopt when the
    // presentation was cancelled.
    std::optional<std::string> Run();

 protected:
    void CarryOut(int choice) override;
    void showEvent(QShowEvent* event) override;

 private:
    std::string language_;
};

}  // namespace zelj
