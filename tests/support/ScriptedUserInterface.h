#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ui/UserInterface.h"

namespace zelj {

// The user interface of tests and of the screenshot command: it records every box shown
// and answers from queues the test fills beforehand. A box or chooser the test did not
// expect, or an answer that is not one of the box's buttons, stops the whole program
// with a description of what appeared, because a test that quietly carried on would
// check the wrong path.
class ScriptedUserInterface : public UserInterface {
 public:
    ScriptedUserInterface() = default;
    ScriptedUserInterface(const ScriptedUserInterface&) = delete;
    ScriptedUserInterface& operator=(const ScriptedUserInterface&) = delete;

    // The answer to the next box shown.
    void Answer(BoxAnswer answer) { answers_.push_back(answer); }
    // The choice of the next file or folder chooser; nullopt is a cancel.
    void Choose(std::optional<std::filesystem::path> choice) { choices_.push_back(choice); }
    // The choice of the next print dialog; nullopt is a cancel.
    void ChoosePrinterAs(std::optional<PrinterSetup> choice) { printers_.push_back(choice); }

    BoxAnswer Show(const Message& box) override;
    void Beep() override { ++beeps_; }
    std::optional<std::filesystem::path> ChooseFileToOpen(const FileRequest& request) override;
    std::optional<std::filesystem::path> ChooseFileToSave(const FileRequest& request) override;
    std::optional<std::filesystem::path> ChooseFolder(const FileRequest& request) override;
    std::optional<PrinterSetup> ChoosePrinter(const PrinterSetup& current) override;

    // Every box shown so far, oldest first.
    const std::vector<Message>& Shown() const { return shown_; }
    const std::vector<FileRequest>& Requests() const { return requests_; }
    // What each print dialog was opened on.
    const std::vector<PrinterSetup>& PrinterRequests() const { return printerRequests_; }
    int Beeps() const { return beeps_; }
    // Answers and choices queued but not used yet.
    std::size_t PendingAnswers() const {
        return answers_.size() + choices_.size() + printers_.size();
    }

 private:
    std::optional<std::filesystem::path> NextChoice(const FileRequest& request);

    std::deque<BoxAnswer> answers_;
    std::deque<std::optional<std::filesystem::path>> choices_;
    std::vector<Message> shown_;
    std::vector<FileRequest> requests_;
    std::deque<std::optional<PrinterSetup>> printers_;
    std::vector<PrinterSetup> printerRequests_;
    int beeps_ = 0;
};

// A box as one readable line, for failure messages: title | icon | buttons | text.
std::string Describe(const Message& box);

}  // namespace zelj
