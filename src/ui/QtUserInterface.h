#pragma once

#include <QString>

#include "UserInterface.h"

namespace zelj {

// Message boxes, beep, file choosers and the print dialog of the running program, shown with Qt
// over the window that is active at the time.
class QtUserInterface : public UserInterface {
 public:
    // `programTitle` is the title of boxes given without one.
    explicit QtUserInterface(QString programTitle);

    BoxAnswer Show(const Message& box) override;
    void Beep() override;
    std::optional<std::filesystem::path> ChooseFileToOpen(const FileRequest& request) override;
    std::optional<std::filesystem::path> ChooseFileToSave(const FileRequest& request) override;
    std::optional<std::filesystem::path> ChooseFolder(const FileRequest& request) override;
    std::optional<PrinterSetup> ChoosePrinter(const PrinterSetup& current) override;

 private:
    QString programTitle_;
};

}  // namespace zelj
