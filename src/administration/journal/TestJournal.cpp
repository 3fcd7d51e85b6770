/*
 * Keeps a crash-proof record of an onscreen test as text lines, each a payload, a blank and its
 * 8-digit lowercase CRC-32. Five header lines hold the magic text, the language, the data file
 * path in hex, the slot and the client record in hex; one line per answer follows. Create writes
 * the whole file in one replacement and keeps it open for appending, Append adds each answer and
 * syncs it to disk, and ParseJournal checks every line before returning its contents.
 * SetJournalAside renames a journal that is refused.
 */
#include "TestJournal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "platform/Descriptor.h"
#include "platform/FileAccess.h"

namespace zelj {
namespace {

constexpr std::string_view kMagic = "ZELJ-TEST-JOURNAL 1";
constexpr std::size_t kRecordBytes = 321;
constexpr int kMaxSlot = 51;

// The common reflected CRC-32, computed bit by bit without a table.
std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

// Two lowercase digits per byte, for example byte 0x4A becomes "4a", so a path or record holding
// blanks or newlines still fits on one line.
std::string Hex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const unsigned char byte : bytes) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0x0F];
    }
    return hex;
}

// Each pair must be two hex digits: "4A" gives byte 0x4A, while an odd length or a pair such as
// "4g" is refused.
std::optional<std::string> FromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) {
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        unsigned value = 0;
        const auto [end, error] = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
        if (error != std::errc{} || end != hex.data() + i + 2) {
            return std::nullopt;
        }
        bytes += static_cast<char>(value);
    }
    return bytes;
}

// For example, item 7 with code 3 gives the payload "answer 7 3".
std::string AnswerLine(JournalAnswer answer) {
    return JournalLine("answer " + std::to_string(answer.item) + " " + std::to_string(answer.code));
}

// Only plain decimal digits are accepted: "12" gives 12, while "", "+3", "-1" and "12a" give
// nullopt.
std::optional<int> Number(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty() ||
        text.front() == '+' || text.front() == '-') {
        return std::nullopt;
    }
    return value;
}

FileError Damaged(int lineNumber, std::string_view what) {
    return {FileErrorKind::Other,
            "line " + std::to_string(lineNumber) + " of the test journal " + std::string(what)};
}

// The payload of a checked line, or nullopt when its checksum does not match.
std::optional<std::string_view> Payload(std::string_view line) {
    // A line needs at least one payload character, a blank and 8 checksum digits. Comparing the
    // text means an uppercase checksum does not match.
    if (line.size() < 10 || line[line.size() - 9] != ' ') {
        return std::nullopt;
    }
    const std::string_view payload = line.substr(0, line.size() - 9);
    char expected[9];
    std::snprintf(expected, sizeof expected, "%08x", Crc32(payload));
    if (line.substr(line.size() - 8) != std::string_view(expected, 8)) {
        return std::nullopt;
    }
    return payload;
}

// The value of a "key value" payload, or nullopt for another key.
std::optional<std::string_view> ValueOf(std::string_view payload, std::string_view key) {
    // For example, key "slot" gives "13" from "slot 13", but nothing from "slots 13" or "slot".
    if (payload.size() <= key.size() || payload.substr(0, key.size()) != key ||
        payload[key.size()] != ' ') {
        return std::nullopt;
    }
    return payload.substr(key.size() + 1);
}

}  // namespace

// Builds exactly what Payload accepts: the payload, a blank, 8 lowercase hex digits and a newline.
std::string JournalLine(std::string_view payload) {
    char checksum[9];
    std::snprintf(checksum, sizeof checksum, "%08x", Crc32(payload));
    std::string line(payload);
    line += ' ';
    line.append(checksum, 8);
    line += '\n';
    return line;
}

// Indexed by item number, with index 0 unused and unanswered items 0. A later line for the same
// item overwrites an earlier one, so an item answered again keeps its last answer.
std::array<int, kJournalItems + 1> JournalContents::Answers() const {
    std::array<int, kJournalItems + 1> codes{};
    for (const auto& answer : answers) {
        codes.at(static_cast<std::size_t>(answer.item)) = answer.code;
    }
    return codes;
}

// Follows the last line, not the highest item: after going back from item 9 to item 5, the next
// item is 6.
int JournalContents::NextItem() const {
    return answers.empty() ? 1 : answers.back().item + 1;
}

Outcome<JournalContents> ParseJournal(std::string_view bytes) {
    std::vector<std::string_view> lines;
    // Only complete lines are kept; a last fragment without a newline is dropped.
    while (true) {
        const auto end = bytes.find('\n');
        if (end == std::string_view::npos) {
            break;  // what is left is a write cut short, or nothing
        }
        lines.push_back(bytes.substr(0, end));
        bytes.remove_prefix(end + 1);
    }
    constexpr std::size_t kHeaderLines = 5;
    if (lines.size() < kHeaderLines) {
        return FileError{FileErrorKind::Other, "the test journal ends before its header does"};
    }
    std::vector<std::string_view> payloads;
    // Every line must match its checksum before any content is read, so a damaged line anywhere
    // refuses the whole journal.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto payload = Payload(lines[i]);
        if (!payload) {
            return Damaged(static_cast<int>(i + 1), "does not match its checksum");
        }
        payloads.push_back(*payload);
    }

    JournalContents contents;
    if (payloads[0] != kMagic) {
        return Damaged(1, "is not the start of a test journal");
    }
    const auto language = ValueOf(payloads[1], "language");
    if (!language || (*language != "English" && *language != "Spanish")) {
        return Damaged(2, "does not name a presentation language");
    }
    contents.header.language = std::string(*language);
    const auto dataFile = ValueOf(payloads[2], "datafile");
    const auto dataFilePath = dataFile ? FromHex(*dataFile) : std::nullopt;
    if (!dataFilePath || dataFilePath->empty()) {
        return Damaged(3, "does not name a client data file");
    }
    contents.header.dataFilePath = *dataFilePath;
    const auto slotText = ValueOf(payloads[3], "slot");
    const auto slot = slotText ? Number(*slotText) : std::nullopt;
    if (!slot || *slot < 1 || *slot > kMaxSlot) {
        return Damaged(4, "does not name a client slot from 1 to 51");
    }
    contents.header.slot = *slot;
    const auto recordHex = ValueOf(payloads[4], "record");
    const auto record = recordHex ? FromHex(*recordHex) : std::nullopt;
    if (!record || record->size() != kRecordBytes) {
        return Damaged(5, "does not hold a client record of 321 bytes");
    }
    contents.header.record = *record;

    // Each remaining line must be "answer <item> <code>", split at the first blank after the key.
    for (std::size_t i = kHeaderLines; i < payloads.size(); ++i) {
        const auto lineNumber = static_cast<int>(i + 1);
        const auto answer = ValueOf(payloads[i], "answer");
        const auto blank = answer ? answer->find(' ') : std::string_view::npos;
        if (blank == std::string_view::npos) {
            return Damaged(lineNumber, "is not an answer");
        }
        const auto item = Number(answer->substr(0, blank));
        const auto code = Number(answer->substr(blank + 1));
        // Items run from 1 to kJournalItems and answer codes from 1 to 5.
        if (!item || *item < 1 || *item > kJournalItems || !code || *code < 1 || *code > 5) {
            return Damaged(lineNumber, "holds an item or an answer out of range");
        }
        // The test shows each item after the one answered last, or goes back: a jump
        // forward would resume with the items skipped stored as unanswered.
        if (*item > contents.NextItem()) {
            return Damaged(lineNumber, "skips forward to item " + std::to_string(*item) +
                                           " where item " + std::to_string(contents.NextItem()) +
                                           " comes next");
        }
        contents.answers.push_back({*item, *code});
    }
    return contents;
}

Outcome<TestJournal> TestJournal::Create(const std::filesystem::path& file,
                                         const JournalHeader& header,
                                         const std::vector<JournalAnswer>& answers) {
    // The same layout ParseJournal expects: five header lines, then any answers carried over.
    std::string text = JournalLine(kMagic);
    text += JournalLine("language " + header.language);
    text += JournalLine("datafile " + Hex(header.dataFilePath.string()));
    text += JournalLine("slot " + std::to_string(header.slot));
    text += JournalLine("record " + Hex(header.record));
    for (const auto& answer : answers) {
        text += AnswerLine(answer);
    }
    // A journal replaced in one step: a crash leaves the old one or the new one.
    if (auto replaced = ReplaceFile(file, text); !replaced) {
        return replaced.error();
    }
    // Opened for appending after the replacement, so each Append goes to the end of the new file;
    // the descriptor stays open until Discard, a move or destruction.
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) {
        return ErrorFromErrno(errno, file);
    }
    return TestJournal(file, fd);
}

TestJournal::TestJournal(TestJournal&& other) noexcept
    : path_(std::move(other.path_)), fd_(other.fd_) {
    // The moved-from journal no longer owns the descriptor, so only one object closes it.
    other.fd_ = -1;
}

TestJournal& TestJournal::operator=(TestJournal&& other) noexcept {
    if (this != &other) {
        // Any descriptor already held is closed before another is taken over.
        CloseFile();
        path_ = std::move(other.path_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

TestJournal::~TestJournal() {
    CloseFile();
}

void TestJournal::CloseFile() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

Status TestJournal::Append(JournalAnswer answer) {
    if (fd_ < 0) {
        return FileError{FileErrorKind::Other, "the test journal is closed"};
    }
    // A full disk may take part of the line: it is cut off again, so that the answer
    // appended once there is room follows whole lines, not a torn one.
    const off_t end = ::lseek(fd_, 0, SEEK_END);
    Status written = WriteAll(fd_, AnswerLine(answer), path_);
    // Each answer is on disk before Append returns, so a crash right after it still keeps the
    // answer.
    if (written && ::fdatasync(fd_) != 0) {
        written = ErrorFromErrno(errno, path_);
    }
    // Cut back only when the write failed and the old end is known; the write's error is returned
    // whatever the cut does.
    if (!written && end >= 0) {
        [[maybe_unused]] const int cut = ::ftruncate(fd_, end);
    }
    return written;
}

// Closes before removing; a removal error comes back as the status.
Status TestJournal::Discard() {
    CloseFile();
    std::error_code error;
    std::filesystem::remove(path_, error);
    if (error) {
        return ErrorFromErrno(error.value(), path_);
    }
    return Success();
}

std::filesystem::path JournalPath(const std::filesystem::path& programFolder) {
    return programFolder / kJournalFileName;
}

Outcome<std::filesystem::path> SetJournalAside(const std::filesystem::path& file) {
    // Tries the suffix, then the suffix with 2, 3 and so on, and takes the first name not already
    // in use. For example, if the plain suffix name exists, the journal becomes that name followed
    // by 2.
    for (int n = 1;; ++n) {
        auto aside = file;
        aside += n == 1 ? std::string(kRefusedJournalSuffix)
                        : std::string(kRefusedJournalSuffix) + std::to_string(n);
        std::error_code error;
        if (std::filesystem::exists(aside, error)) {
            continue;
        }
        std::filesystem::rename(file, aside, error);
        if (error) {
            return ErrorFromErrno(error.value(), file);
        }
        return aside;
    }
}

}  // namespace zelj
