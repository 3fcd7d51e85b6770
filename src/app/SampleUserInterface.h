#pragma once

#include "ui/UserInterface.h"

namespace zelj {

// The user interface of the screenshot command, where nobody answers: a box that only
// informs is acknowledged, one that asks is declined, every chooser and the print dialog
// are cancelled and the beep is silent.
class SampleUserInterface : public UserInterface {
 public:
    BoxAnswer Show(const Message& box) override;
    void Beep() override {}
    std::optional<std::filesystem::path> ChooseFileToOpen(const FileRequest&) override {
        return std::nullopt;
    }
    std::optional<std::filesystem::path> ChooseFileToSave(const FileRequest&) override {
        return std::nullopt;
    }
    std::optional<std::filesystem::path> ChooseFolder(const FileRequest&) override {
        return std::nullopt;
    }
    std::optional<PrinterSetup> ChoosePrinter(const PrinterSetup&) override { return std::nullopt; }
};

}  // namespace zelj
