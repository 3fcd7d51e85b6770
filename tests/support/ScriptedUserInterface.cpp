/*
 * Answers every dialog from the queues a test fills beforehand. Each call first records what was
 * asked, then takes the oldest queued reply. An empty queue, or a box answer that the box's
 * buttons do not offer, ends the program through Fail with a readable line from Describe. File,
 * save and folder choosers all draw from one queue. Print dialogs and boxes each have their own
 * queue.
 */
#include "ScriptedUserInterface.h"

#include <cstdlib>
#include <iostream>

namespace zelj {
namespace {

const char* Name(BoxIcon icon) {
    switch (icon) {
        case BoxIcon::Critical:
            return "critical";
        case BoxIcon::Exclamation:
            return "exclamation";
        case BoxIcon::Information:
            return "information";
        case BoxIcon::Question:
            return "question";
        case BoxIcon::None:
            return "none";
    }
    // Reached only for a value outside the named enumerators, for example one cast from an
    // integer; the same holds for the buttons below.
    return "?";
}

const char* Name(BoxButtons buttons) {
    switch (buttons) {
        case BoxButtons::OK:
            return "OK";
        case BoxButtons::OKCancel:
            return "OKCancel";
        case BoxButtons::YesNo:
            return "YesNo";
        case BoxButtons::YesNoCancel:
            return "YesNoCancel";
        case BoxButtons::RetryCancel:
            return "RetryCancel";
        case BoxButtons::AbortRetryIgnore:
            return "AbortRetryIgnore";
    }
    return "?";
}

// Exceptions must not cross the event loop of the screens, so a script fault ends the
// program here, loudly, where the test runner reports it as a failure.
[[noreturn]] void Fail(const std::string& what) {
    std::cerr << "ScriptedUserInterface: " << what << std::endl;
    std::abort();
}

}  // namespace

std::string Describe(const Message& box) {
    return box.title + " | " + Name(box.icon) + " | " + Name(box.buttons) + " | " + box.text;
}

// The box is recorded before the checks, so Shown already holds it when a later test reads it.
BoxAnswer ScriptedUserInterface::Show(const Message& box) {
    shown_.push_back(box);
    if (answers_.empty()) {
        Fail("unexpected message box: " + Describe(box));
    }
    const BoxAnswer answer = answers_.front();
    answers_.pop_front();
    // A reply queued for one box but drawn by another is caught here, for example a Yes given to
    // an OK box.
    if (!Offers(box.buttons, answer)) {
        Fail("the scripted answer is not a button of the box: " + Describe(box));
    }
    return answer;
}

// Open, save and folder choosers share this queue, so choices must be queued in the order the
// choosers appear, whatever their kind. A queued nullopt is returned as a cancel.
std::optional<std::filesystem::path> ScriptedUserInterface::NextChoice(const FileRequest& request) {
    requests_.push_back(request);
    if (choices_.empty()) {
        Fail("unexpected chooser: " + request.title);
    }
    auto choice = choices_.front();
    choices_.pop_front();
    return choice;
}

std::optional<std::filesystem::path> ScriptedUserInterface::ChooseFileToOpen(
    const FileRequest& request) {
    return NextChoice(request);
}

std::optional<std::filesystem::path> ScriptedUserInterface::ChooseFileToSave(
    const FileRequest& request) {
    return NextChoice(request);
}

// The setup the dialog opened on is kept for PrinterRequests, even when the queued reply is a
// cancel.
std::optional<PrinterSetup> ScriptedUserInterface::ChoosePrinter(const PrinterSetup& current) {
    printerRequests_.push_back(current);
    if (printers_.empty()) {
        Fail("unexpected print dialog");
    }
    auto choice = printers_.front();
    printers_.pop_front();
    return choice;
}

std::optional<std::filesystem::path> ScriptedUserInterface::ChooseFolder(
    const FileRequest& request) {
    return NextChoice(request);
}

}  // namespace zelj
