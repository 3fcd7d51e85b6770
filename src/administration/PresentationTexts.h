#pragma once

#include <string>
#include <string_view>

namespace zelj {

// The fixed texts of the onscreen test in one presentation language (UTF-8).
struct PresentationTexts {
    std::string_view windowTitle;
    std::string_view readyStatus;   // on the instructions and before a note
    std::string_view answerStatus;  // on the question
    std::string_view choiceStatusWithSound;
    std::string_view choiceStatusWithoutSound;
    std::string_view noteTitle;
    std::string_view sectionNote;  // after the last item of Section 1
    std::string_view endNote;      // after the last item of the test
};

// True for the Spanish texts: the language named "Spanish" in any letter case.
bool IsSpanish(std::string_view language);

const PresentationTexts& TextsFor(std::string_view language);

// Shown while the instructions are built, before the instructions' own status returns.
inline constexpr std::string_view kReadInstructionsStatus =
    "Read the instructions carefully, press the Enter key when done.";

// The instructions before the test (section 0) and before each of its two sections, in
// CR LF lines.
std::string InstructionText(std::string_view language, int section);

}  // namespace zelj
