#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Outcome.h"
#include "settings/ProgramFolder.h"

namespace zelj {

// The journal of an onscreen test under way: a small file in the program folder to which
// every answer is appended, and which is on the device before the next item shows. A
// crash or a power cut during a test leaves it behind, and the next start offers to
// resume the test from it. Finishing or abandoning the test deletes it. Its name is
// kJournalFileName (settings/ProgramFolder.h), which no output may replace.

inline constexpr int kJournalItems = 230;

// The client whose test the journal records, as the intake screens left the new slot.
struct JournalHeader {
    std::string language;                // the question bank table presented
    std::filesystem::path dataFilePath;  // the client data file the record belongs to
    int slot = 0;                        // the slot the record takes: ClientCount + 1
    std::string record;                  // the record's bytes as entered, responses blank

    bool operator==(const JournalHeader&) const = default;
};

struct JournalAnswer {
    int item = 0;  // 1..230
    int code = 0;  // the answer number 1..5

    bool operator==(const JournalAnswer&) const = default;
};

// A journal as read back.
struct JournalContents {
    JournalHeader header;
    std::vector<JournalAnswer> answers;  // in the order they were given, repeats included

    // The answer code of each item 1..230 (index 0 unused), the latest answer winning;
    // 0 for an item not answered.
    std::array<int, kJournalItems + 1> Answers() const;
    // The item to go on with: the one after the last answer given (1 without answers,
    // 231 when the last item has been answered).
    int NextItem() const;
};

// Reads the bytes of a journal. Every line carries a checksum; a line cut short at the
// end is an answer whose write a crash interrupted, and is dropped, since its item was
// never left. Anything else that does not read back exactly (a wrong checksum, an
// unknown line, a value out of range, a header cut short) makes the whole journal
// damaged: the error tells what is wrong, and nothing of it may be applied. So is an
// answer to an item after the one that comes next, as the test never skips an item.
Outcome<JournalContents> ParseJournal(std::string_view bytes);

// One line as the journal holds it: the payload, a blank, its CRC-32 in eight hex
// digits, a line end.
std::string JournalLine(std::string_view payload);

// The journal of the running test. It keeps its file open for appending; destroying it
// closes the file and leaves it in place.
class TestJournal {
 public:
    // Starts the journal at `file` with the header and the answers already given (a
    // resumed test), replacing any journal there, and flushes it to the device.
    static Outcome<TestJournal> Create(const std::filesystem::path& file,
                                       const JournalHeader& header,
                                       const std::vector<JournalAnswer>& answers = {});

    TestJournal(TestJournal&& other) noexcept;
    TestJournal& operator=(TestJournal&& other) noexcept;
    TestJournal(const TestJournal&) = delete;
    TestJournal& operator=(const TestJournal&) = delete;
    ~TestJournal();

    // Appends one answer; it is on the device when this returns.
    Status Append(JournalAnswer answer);
    // Closes and deletes the journal: the test was finished or abandoned.
    Status Discard();

    const std::filesystem::path& path() const { return path_; }

 private:
    TestJournal(std::filesystem::path path, int fd) : path_(std::move(path)), fd_(fd) {}
    void CloseFile();

    std::filesystem::path path_;
    int fd_ = -1;
};

// The journal file of a program folder.
std::filesystem::path JournalPath(const std::filesystem::path& programFolder);

// Moves a journal that may not be applied out of the way, under the first free name
// "<name>.refused", "<name>.refused2", ..., and returns that name.
Outcome<std::filesystem::path> SetJournalAside(const std::filesystem::path& file);

}  // namespace zelj
