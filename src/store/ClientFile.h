#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "ClientData.h"
#include "platform/Outcome.h"

namespace zelj {

// The records of a client data file as read, without touching the file.
struct ClientFileContents {
    std::filesystem::path path;
    std::vector<ClientRecord> records;  // at most 51: the table's limit
    int recordsOnDisk = 0;              // the file's length in records, rounded
    FileIdentity identity;              // the file as it was found before reading it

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

// The number of records of a file of `size` bytes: rounded to the nearest whole record.
int RecordCountOf(std::uint64_t size);
// Record `slot` (1-based) of a client file's bytes; a partial last record is filled
// with blanks.
ClientRecord RecordOf(std::string_view fileBytes, int slot);

// Write one: the table's `slot` (1-51) to the data file. The whole file is written anew
// beside the old one and replaces it (ReplaceFile), so a cut at any point leaves the
// file as it was or as it is after, never a record half written; records the table does
// not hold (beyond the 51st) are carried over as they are. A slot beyond the end of the
// file plus one is refused, as it would leave a gap of garbage records.
// Nothing is written, and the error is of kind ChangedSinceLoaded, when the file on the
// drive is not the one loaded into `data` (another device, inode or size) or the
// record's old bytes there are not those loaded or last written: another disk in the
// drive, or the file changed by another program.
Status WriteOne(ClientData& data, int slot, FileSteps& steps = SystemFileSteps());

// For operations that rewrite several records at once: the data file's bytes as they are
// now, after the checks of WriteOne for each record of `slots`.
Outcome<std::string> ReadForRewrite(const ClientData& data, const std::vector<int>& slots,
                                    FileSteps& steps);
// Replaces the data file with `bytes` as WriteOne does and takes them as what the disk
// holds. The table itself is the caller's to update.
Status CommitRewrite(ClientData& data, std::string_view bytes, FileSteps& steps);

}  // namespace zelj
