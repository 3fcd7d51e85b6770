// Feeds arbitrary bytes to the test journal reader. Whatever the bytes, reading must end
// in the journal's contents or in an error, never in a crash; contents that read must
// hold only what the resume may apply: a slot of the client table, a whole record, items
// 1..230 with answers 1..5.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "administration/journal/TestJournal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto contents = zelj::ParseJournal(bytes);
    if (!contents) {
        return 0;
    }
    const auto& journal = contents.value();
    if (journal.header.slot < 1 || journal.header.slot > 51 ||
        journal.header.record.size() != 321) {
        std::abort();
    }
    for (const auto& answer : journal.answers) {
        if (answer.item < 1 || answer.item > 230 || answer.code < 1 || answer.code > 5) {
            std::abort();
        }
    }
    const auto answers = journal.Answers();
    const int next = journal.NextItem();
    if (next < 1 || next > 231 || answers[0] != 0) {
        std::abort();
    }
    return 0;
}
