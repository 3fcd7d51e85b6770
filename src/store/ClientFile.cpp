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
    return FindIgnoringCase(drive, kClientFileName).value_or(drive / kClientFileName);
}

namespace {

Outcome<ClientFileContents> ReadClientFileAt(const std::filesystem::path& path) {
    ClientFileContents contents;
    contents.path = path;
    // Only the records the table holds are read; the rest are counted from the size.
    auto start = ReadFileStart(contents.path, std::uint64_t{kMaxClients} * kRecordLength);
    if (!start) {
        return start.error();
    }
    const std::string& all = start.value().bytes;
    const std::uint64_t records = (start.value().size + kRecordLength / 2) / kRecordLength;
    contents.recordsOnDisk = static_cast<int>(std::min<std::uint64_t>(records, INT_MAX));
    const int kept = std::min(contents.recordsOnDisk, kMaxClients);
    contents.records.reserve(static_cast<std::size_t>(kept));
    for (int i = 0; i < kept; ++i) {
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
    data.ClientTable.fill(ClientRecord());
    for (std::size_t i = 0; i < contents.records.size(); ++i) {
        data.ClientTable[i + 1] = contents.records[i];
    }
    data.ClientCount = static_cast<int>(contents.records.size());
    data.CurrentClient = data.ClientCount > 0 ? 1 : 0;
    data.DataDrive = drive;
    data.DataFilePath = contents.path;
}

Outcome<ClientFileContents> LoadAll(ClientData& data, const std::filesystem::path& drive) {
    std::error_code ec;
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

Status WriteRecord(const std::filesystem::path& dataFilePath, int slot,
                   const ClientRecord& record) {
    if (slot < 1 || slot > kMaxClients) {
        throw std::out_of_range("client slot " + std::to_string(slot) + " is outside 1-51");
    }
    std::error_code ec;
    const auto size = std::filesystem::file_size(dataFilePath, ec);
    if (ec) {
        return ErrorFromErrno(ec.value(), dataFilePath);
    }
    const auto offset = static_cast<std::uint64_t>(slot - 1) * kRecordLength;
    if (offset > size) {
        return FileError{FileErrorKind::Other,
                         dataFilePath.string() + ": record " + std::to_string(slot) +
                             " would leave a gap after the last record of the file"};
    }
    return WriteInPlace(dataFilePath, offset, record.Raw());
}

Status WriteOne(const ClientData& data, int slot) {
    return WriteRecord(data.DataFilePath, slot,
                       data.ClientTable.at(static_cast<std::size_t>(slot)));
}

}  // namespace zelj
