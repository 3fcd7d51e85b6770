#pragma once

#include <optional>
#include <string>

#include "PresentQA.h"

namespace zelj {

// Opens the question bank afresh (as the language list does) and keeps it in the state.
// On failure the user is told that the test cannot be given and the result is false.
bool ReopenQuestionBank(AppState& state);

// Opens the question bank afresh and checks it (CheckQuestionBank). False, with the user
// told which table and item are at fault, when the test cannot be given on it.
bool QuestionBankPassesOrTell(AppState& state);

// The cursor over a language of the open bank; nullopt, with the user told, when the
// table cannot be read or fails the bank check.
std::optional<QuestionCursor> OpenLanguageOrTell(AppState& state, const std::string& language);

// Starts the journal of a test with the answers already given; nullopt, with the user
// told that the test runs unprotected, when it cannot be written.
std::optional<TestJournal> StartJournal(AppState& state, const JournalHeader& header,
                                        const std::vector<JournalAnswer>& answers = {});

// Shows the presentation over the whole screen; when it closes, finished or abandoned,
// asks for the secret code on `host` until it is given, so that the client cannot get
// back into the program.
void PresentThenLock(AppState& state, MenuScreen& host, const std::string& language,
                     QuestionCursor cursor, std::optional<TestJournal> journal,
                     const TestStart& start);

}  // namespace zelj
