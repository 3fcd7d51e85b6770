/*
 * Checks at start for the journal of an onscreen test that stopped when the program ended, and
 * offers to resume it. The journal is read and parsed; a damaged one, or one that belongs to
 * another data file or slot, is refused and renamed so it is not found again. A usable journal
 * leads to a Yes/No question that loops until the supervisor gives the Secret Code. On Yes the
 * journal's client record is put into its slot, the journal is written afresh, and the test is
 * presented from the item after the last one answered.
 */
#include <system_error>

#include "AdministerOnscreenTest.h"
#include "OnscreenTestRun.h"
#include "platform/AsciiText.h"
#include "platform/FileAccess.h"
#include "store/ClientRecord.h"
#include "ui/SecretCodePrompt.h"

namespace zelj {
namespace {

constexpr const char* kTitle = "Interrupted Test";

// Compares the normalised forms, so two spellings of one file, such as a relative and an absolute
// path, count as the same.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    const auto left = std::filesystem::weakly_canonical(a, error);
    const auto right = std::filesystem::weakly_canonical(b, error);
    return !error && left == right;
}

// Reports why a journal is not applied and moves it out of the way.
void Refuse(AppState& state, const std::filesystem::path& journal, const std::string& why) {
    // Renaming clears the journal path, so the next start does not find and refuse the same
    // journal again.
    auto aside = SetJournalAside(journal);
    const std::string kept = aside ? "It has been kept as " + aside.value().string() + "."
                                   : "It could not be moved aside: " + aside.error().message;
    state.Ui.Show({kTitle, BoxIcon::Critical, BoxButtons::OK,
                   "The journal of an interrupted test cannot be used:\n" + why +
                       "\n\nNothing of it has been applied. " + kept});
}

// Why a sound journal may not be applied to the client table as loaded, or "".
std::string Mismatch(const AppState& state, const JournalHeader& header) {
    const auto& clients = state.Clients;
    if (!SameFile(header.dataFilePath, clients.DataFilePath)) {
        return "it belongs to the client data file " + header.dataFilePath.string() +
               ", not to the one in use.";
    }
    // The journal's client must go into the next free slot. For example, with 12 clients the slot
    // must be 13; if another client was added meanwhile, the count is 13 and the journal is
    // refused.
    if (header.slot != clients.ClientCount + 1) {
        return "its client would be number " + std::to_string(header.slot) +
               ", but the next client of the data disk is number " +
               std::to_string(clients.ClientCount + 1) + ".";
    }
    return {};
}

}  // namespace

void ResumeInterruptedTest(AppState& state, MenuScreen& host) {
    const auto path = JournalPath(state.ProgramFolder);
    std::error_code error;
    // No journal here means the last run left no test open; a failed check is treated the same
    // way.
    if (!std::filesystem::exists(path, error)) {
        return;
    }
    const auto bytes = ReadWholeFile(path);
    if (!bytes) {
        state.Ui.Show(
            {kTitle, BoxIcon::Critical, BoxButtons::OK,
             "The journal of an interrupted test cannot be read:\n" + bytes.error().message});
        // An unreadable journal is left in place rather than set aside, so the next start tries it
        // again.
        return;
    }
    const auto contents = ParseJournal(bytes.value());
    if (!contents) {
        Refuse(state, path, contents.error().message + ".");
        return;
    }
    const auto& journal = contents.value();
    if (const auto why = Mismatch(state, journal.header); !why.empty()) {
        Refuse(state, path, why);
        return;
    }

    const auto record = ClientRecord::FromBytes(journal.header.record);
    const std::string name(Trimmed(record.Text(Field::ClientName)));
    // NextItem is 1 with no answers, otherwise the last answered item plus 1; a value past
    // kJournalItems means every item was answered.
    const int next = journal.NextItem();
    const std::string where = next > kJournalItems
                                  ? "after its last item, before its answers were stored"
                                  : "at item " + std::to_string(next);
    // Either answer is the supervisor's: the program stays behind the code until it is
    // given, so a test taker left at the computer cannot reach the client list.
    BoxAnswer answer = BoxAnswer::No;
    // The question is asked again after each failed Secret Code prompt.
    do {
        answer = state.Ui.Show(
            {kTitle, BoxIcon::Question, BoxButtons::YesNo,
             "The test of " + name + " stopped " + where + " when the program ended.\n\n" +
                 "Resume it now?  The Secret Code is asked first, either way.  No keeps it "
                 "for the next start."});
    } while (!AskForSecretCode(state, &host));
    // No leaves the journal where it is, so the same question comes up at the next start.
    if (answer != BoxAnswer::Yes) {
        return;
    }
    // On these failures the journal stays untouched for a later start.
    if (!ReopenQuestionBank(state)) {
        return;
    }
    auto cursor = OpenLanguageOrTell(state, journal.header.language);
    if (!cursor) {
        return;
    }

    auto& clients = state.Clients;
    // The slot is made current and filled with the stored record before the test is presented,
    // because the presentation works on the current client.
    clients.CurrentClient = journal.header.slot;
    clients.Current() = record;
    // Written afresh, so an answer cut short by the crash is not left in its middle.
    auto restarted = StartJournal(state, journal.header, journal.answers);
    // The answers array and the next item let the presentation continue where the journal stopped.
    PresentThenLock(state, host, journal.header.language, std::move(*cursor), std::move(restarted),
                    TestStart{journal.Answers(), next});
    // Told after the presentation, since the current client and its record have changed.
    state.NotifyClientsChanged();
}

}  // namespace zelj
