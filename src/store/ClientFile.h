#pragma once

#include <filesystem>
#include <vector>

#include "ClientData.h"
#include "platform/Outcome.h"

namespace zelj {

// The records of a client data file as read, without touching the file.
struct ClientFileContents {
    std::filesystem::path path;
    std::vector<ClientRecord> records;  // at most 51: the table's limit
    int recordsOnDisk = 0;              // the file's length in records, rounded

    bool HoldsMoreThanTable() const { return recordsOnDisk > kMaxClients; }
};

// The client data file of a drive: an existing file whatever the letter case of its
// name, otherwise the path a new file gets.
std::filesystem::path ClientFilePath(const std::filesystem::path& drive);

// Reads the client data file of `drive`. The record count is the file length divided by
// 321, rounded to the nearest whole number; a partial last record is filled with blanks.
// Records beyond the 51st are counted but not read.
Outcome<ClientFileContents> ReadClientFile(const std::filesystem::path& drive);

// Puts the records read from `drive` into the table, replacing it, and sets ClientCount,
// CurrentClient (1, or 0 without clients), DataDrive and DataFilePath.
void FillTable(ClientData& data, const ClientFileContents& contents,
               const std::filesystem::path& drive);

// Load all: reads the file of `drive` (creating it empty when absent) into the table.
// On success the table, ClientCount, CurrentClient (1, or 0 without clients), DataDrive
// and DataFilePath are replaced; on failure `data` is left as it was. The result tells
// how many records the file holds, so a caller can say when it holds more than 51.
Outcome<ClientFileContents> LoadAll(ClientData& data, const std::filesystem::path& drive);

// Writes one record in place as record `slot` (1-51) of the file and flushes it to the
// device before returning. Other records are never rewritten. A slot beyond the end of
// the file plus one is refused, as it would leave a gap of garbage records.
Status WriteRecord(const std::filesystem::path& dataFilePath, int slot, const ClientRecord& record);

// Write one: the table's `slot` to the data file.
Status WriteOne(const ClientData& data, int slot);

}  // namespace zelj
