#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "settings/PrinterSetup.h"

namespace zelj {

// The icon of a message box; it tells the user at a glance how serious the message is.
enum class BoxIcon { Critical, Exclamation, Information, Question, None };

// The button sets a message box may offer. The first button is the one Enter presses,
// unless the box names another.
enum class BoxButtons { OK, OKCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };

// The button the user pressed. Closing a box without a button counts as its Cancel (or
// No, or OK when the box has nothing else).
enum class BoxAnswer { OK, Cancel, Yes, No, Retry, Abort, Ignore };

// One message box as the user sees it. An empty title shows the program's name. Texts
// are UTF-8; lines are separated by "\n".
struct Message {
    std::string title;
    BoxIcon icon = BoxIcon::None;
    BoxButtons buttons = BoxButtons::OK;
    std::string text;
    // The button Enter presses when not the first: a box that confirms something that
    // cannot be undone defaults to its safe answer.
    std::optional<BoxAnswer> defaultAnswer = std::nullopt;

    bool operator==(const Message&) const = default;
};

// True when `answer` is one of the buttons of `buttons`.
bool Offers(BoxButtons buttons, BoxAnswer answer);

// A file or folder chooser as the user sees it.
struct FileRequest {
    std::string title;
    std::filesystem::path startFolder;
    std::string filter;              // e.g. "Reports (*.prn)"; empty for any file
    std::string suggestedName = {};  // the name a save dialog offers in startFolder, if any

    bool operator==(const FileRequest&) const = default;
};

// Everything by which the program speaks to the user outside its own screens: message
// boxes, the beep, file and folder choosers, the print dialog. Screens reach the user only through
// this, so that a test can answer every question and check every text shown.
class UserInterface {
 public:
    virtual ~UserInterface() = default;

    // Shows the box modally and returns the button pressed.
    virtual BoxAnswer Show(const Message& box) = 0;
    virtual void Beep() = 0;

    // Nullopt when the user cancels.
    virtual std::optional<std::filesystem::path> ChooseFileToOpen(const FileRequest& request) = 0;
    virtual std::optional<std::filesystem::path> ChooseFileToSave(const FileRequest& request) = 0;
    virtual std::optional<std::filesystem::path> ChooseFolder(const FileRequest& request) = 0;

    // The system's print dialog opened on `current`: the printer queue, the paper and the
    // number of copies chosen, or nullopt when the user cancels.
    virtual std::optional<PrinterSetup> ChoosePrinter(const PrinterSetup& current) = 0;
};

inline bool Offers(BoxButtons buttons, BoxAnswer answer) {
    switch (buttons) {
        case BoxButtons::OK:
            return answer == BoxAnswer::OK;
        case BoxButtons::OKCancel:
            return answer == BoxAnswer::OK || answer == BoxAnswer::Cancel;
        case BoxButtons::YesNo:
            return answer == BoxAnswer::Yes || answer == BoxAnswer::No;
        case BoxButtons::YesNoCancel:
            return answer == BoxAnswer::Yes || answer == BoxAnswer::No ||
                   answer == BoxAnswer::Cancel;
        case BoxButtons::RetryCancel:
            return answer == BoxAnswer::Retry || answer == BoxAnswer::Cancel;
        case BoxButtons::AbortRetryIgnore:
            return answer == BoxAnswer::Abort || answer == BoxAnswer::Retry ||
                   answer == BoxAnswer::Ignore;
    }
    return false;
}

}  // namespace zelj
