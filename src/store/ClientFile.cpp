/*
 * Reads and rewrites the client data file, a run of fixed 321-byte records whose record n fills
 * table slot n. LoadAll finds or creates the file, reads its first 51 records through
 * ReadClientFileAt and passes them to FillTable, which also keeps the file's identity and records
 * in OnDisk. A write goes through ReadForRewrite, which rereads the file and refuses with
 * ChangedSinceLoaded unless device, inode, size and the touched records match OnDisk. It then goes
 * through CommitRewrite, which replaces the file and takes the new identity and bytes as OnDisk
 * for the next comparison.
 */
#include "ClientFile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/FileAccess.h"

namespace zelj {

void ClearCurrent(ClientData& data) {
    data.Current().ClearAllButParagraphVariant();
}

std::filesystem::path ClientFilePath(const std::filesystem::path& drive) {
    // A file found under any letter case is used as found; otherwise the name is joined to the
    // drive as written, where LoadAll's CreateIfMissing makes it.
    return FindIgnoringCase(drive, kClientFileName).value_or(drive / kClientFileName);
}

namespace {

Outcome<ClientFileContents> ReadClientFileAt(const std::filesystem::path& path) {
    ClientFileContents contents;
    contents.path = path;
    // Taken before the read, so a file replaced meanwhile can only make a later write
    // refuse, never let it through.
    auto identity = IdentityOf(path);
    if (!identity) {
        return identity.error();
    }
    contents.identity = identity.value();
    // Only the records the table holds are read; the rest are counted from the size.
    auto start = ReadFileStart(contents.path, std::uint64_t{kMaxClients} * kRecordLength);
    if (!start) {
        return start.error();
    }
    const std::string& all = start.value().bytes;
    // Rounds to the nearest record: 481 bytes give (481 + 160) / 321 = 1 record, while 482 bytes
    // give 2, the second only 161 bytes long and padded below.
    const std::uint64_t records = (start.value().size + kRecordLength / 2) / kRecordLength;
    // Clamped so that the count of a huge file still fits an int for HoldsMoreThanTable.
    contents.recordsOnDisk = static_cast<int>(std::min<std::uint64_t>(records, INT_MAX));
    const int kept = std::min(contents.recordsOnDisk, kMaxClients);
    contents.records.reserve(static_cast<std::size_t>(kept));
    for (int i = 0; i < kept; ++i) {
        // A record is counted only when at least 161 of its bytes exist, so each kept record
        // starts inside the bytes read; a short last piece is blank-padded next.
        std::string record = all.substr(static_cast<std::size_t>(i) * kRecordLength, kRecordLength);
        record.resize(kRecordLength, ' ');
        contents.records.push_back(ClientRecord::FromBytes(record));
    }
    return contents;
}

}  // namespace

Outcome<ClientFileContents> ReadClientFile(const std::filesystem::path& drive) {
    return ReadClientFileAt(ClientFilePath(drive));
}

void FillTable(ClientData& data, const ClientFileContents& contents,
               const std::filesystem::path& drive) {
    // Slot 0 and every slot past the file's records become blank, so clients from an earlier load
    // do not linger.
    data.ClientTable.fill(ClientRecord());
    for (std::size_t i = 0; i < contents.records.size(); ++i) {
        data.ClientTable[i + 1] = contents.records[i];
    }
    data.ClientCount = static_cast<int>(contents.records.size());
    data.MakeFirstClientCurrent();
    data.DataDrive = drive;
    data.DataFilePath = contents.path;
    data.OnDisk = {true, contents.identity, contents.records};
}

Outcome<ClientFileContents> LoadAll(ClientData& data, const std::filesystem::path& drive) {
    std::error_code ec;
    // A path that exists but is no directory sets no error code, so ENOENT is reported for it.
    if (!std::filesystem::is_directory(drive, ec)) {
        return ErrorFromErrno(ec ? ec.value() : ENOENT, drive);
    }
    const auto path = ClientFilePath(drive);
    if (auto created = CreateIfMissing(path); !created) {
        return created.error();
    }
    auto contents = ReadClientFileAt(path);
    if (!contents) {
        return contents;
    }
    FillTable(data, contents.value(), drive);
    return contents;
}

int RecordCountOf(std::uint64_t size) {
    return static_cast<int>((size + kRecordLength / 2) / kRecordLength);
}

ClientRecord RecordOf(std::string_view fileBytes, int slot) {
    // Slot 3 starts at byte 642; a slot starting at or past the end of the bytes reads as an
    // all-blank record.
    const std::size_t offset = static_cast<std::size_t>(slot - 1) * kRecordLength;
    std::string record(offset < fileBytes.size() ? fileBytes.substr(offset, kRecordLength)
                                                 : std::string_view());
    record.resize(kRecordLength, ' ');
    return ClientRecord::FromBytes(record);
}

namespace {

// Far beyond any disk of this program (51 records), yet small enough to rewrite at once.
constexpr std::uint64_t kMaxRewrittenBytes = 10'000 * kRecordLength;

FileError NotTheLoadedFile(const std::filesystem::path& file, const std::string& why) {
    return {FileErrorKind::ChangedSinceLoaded,
            file.string() + " is not the client file that was loaded: " + why};
}

// A link in the file's place is followed, so the file it leads to is the one replaced.
std::filesystem::path RealPath(const std::filesystem::path& file) {
    std::error_code ec;
    auto real = std::filesystem::canonical(file, ec);
    // When canonical fails, the path is used as stored.
    return ec ? file : real;
}

}  // namespace

Outcome<std::string> ReadForRewrite(const ClientData& data, const std::vector<int>& slots,
                                    FileSteps& steps) {
    const std::filesystem::path file = RealPath(data.DataFilePath);
    auto now = steps.Read(file, kMaxRewrittenBytes);
    if (!now) {
        return now.error();
    }
    const FileSnapshot& snapshot = now.value();
    if (!data.OnDisk.known) {
        return NotTheLoadedFile(file, "no client file has been loaded");
    }
    const FileIdentity& loaded = data.OnDisk.identity;
    // Device and inode tell another disk or a replaced file; size then catches a file grown or cut
    // in place; the record comparison catches edits of the same length.
    if (snapshot.identity.device != loaded.device || snapshot.identity.inode != loaded.inode) {
        return NotTheLoadedFile(file, "another disk is in the drive, or the file was replaced");
    }
    if (snapshot.identity.size != loaded.size) {
        return NotTheLoadedFile(file, "its length changed from " + std::to_string(loaded.size) +
                                          " to " + std::to_string(snapshot.identity.size) +
                                          " bytes");
    }
    for (const int slot : slots) {
        const auto index = static_cast<std::size_t>(slot - 1);
        // A slot past the records loaded, such as a new client appended after the last, has no old
        // bytes to compare and passes.
        if (index < data.OnDisk.records.size() &&
            RecordOf(snapshot.bytes, slot) != data.OnDisk.records[index]) {
            return NotTheLoadedFile(file, "record " + std::to_string(slot) + " was changed");
        }
    }
    return snapshot.bytes;
}

Status CommitRewrite(ClientData& data, std::string_view bytes, FileSteps& steps) {
    FileIdentity replacement;
    if (auto replaced = ReplaceFile(RealPath(data.DataFilePath), bytes, Durability::Flushed, steps,
                                    &replacement);
        !replaced) {
        // Should the rename have happened before the failure, the next write finds the
        // file changed and has it read again.
        return replaced;
    }
    // OnDisk takes the bytes just written, capped at 51 records as a load is, so the next
    // ReadForRewrite compares against this write.
    const int kept = std::min(RecordCountOf(bytes.size()), kMaxClients);
    data.OnDisk.identity = replacement;
    data.OnDisk.records.clear();
    for (int slot = 1; slot <= kept; ++slot) {
        data.OnDisk.records.push_back(RecordOf(bytes, slot));
    }
    data.OnDisk.known = true;
    return Success();
}

Status WriteOne(ClientData& data, int slot, FileSteps& steps) {
    if (slot < 1 || slot > kMaxClients) {
        throw std::out_of_range("client slot " + std::to_string(slot) + " is outside 1-51");
    }
    auto now = ReadForRewrite(data, {slot}, steps);
    if (!now) {
        return now.error();
    }
    std::string bytes = std::move(now).value();
    const auto offset = static_cast<std::size_t>(slot - 1) * kRecordLength;
    // With 2 records (642 bytes), slot 3 has offset 642 and is appended; slot 4 has offset 963 and
    // is refused.
    if (offset > bytes.size()) {
        return FileError{FileErrorKind::Other,
                         data.DataFilePath.string() + ": record " + std::to_string(slot) +
                             " would leave a gap after the last record of the file"};
    }
    const std::string_view record = data.ClientTable.at(static_cast<std::size_t>(slot)).Raw();
    // At the end of the file the count replaced is 0, so the record is appended; a short last
    // record is replaced in full by 321 bytes.
    bytes.replace(offset, std::min(kRecordLength, bytes.size() - offset), record);
    return CommitRewrite(data, bytes, steps);
}

}  // namespace zelj
