/*
 * Scrambles client names in the data file. ScrambleName shifts each non-blank byte by an amount
 * that depends on whether its code is even or odd. DeleteClientNames reads the whole file through
 * ReadForRewrite and marks every record whose NameDeleted field is "0". It writes the new bytes in
 * a single CommitRewrite, and only after that succeeds does it copy the records into the client
 * table.
 */
#include "NameDeletion.h"

#include <algorithm>
#include <vector>

#include "ClientFile.h"

namespace zelj {

std::string ScrambleName(std::string_view cp1252) {
    std::string scrambled(cp1252);
    for (char& c : scrambled) {
        if (c == ' ') {
            continue;
        }
        const int code = static_cast<unsigned char>(c);
        // Even codes move by 7 and odd codes by 3: 'a' (97) becomes 'd' (100) and 'b' (98) becomes
        // 'i' (105).
        const int shifted = code % 2 == 0 ? code + 7 : code + 3;
        // A byte whose shifted code would pass 255 keeps its value, such as 250 (250 + 7 = 257).
        if (shifted <= 255) {
            c = static_cast<char>(shifted);
        }
    }
    return scrambled;
}

Outcome<int> DeleteClientNames(ClientData& data, FileSteps& steps) {
    std::vector<int> loaded;
    for (int slot = 1; slot <= static_cast<int>(data.OnDisk.records.size()); ++slot) {
        loaded.push_back(slot);
    }
    auto now = ReadForRewrite(data, loaded, steps);
    if (!now) {
        return now.error();
    }
    std::string bytes = std::move(now).value();
    int scrambled = 0;
    const int records = RecordCountOf(bytes.size());
    for (int slot = 1; slot <= records; ++slot) {
        ClientRecord record = RecordOf(bytes, slot);
        // Only a field that reads exactly "0" is scrambled; "1", a blank or anything else is
        // skipped.
        if (record.Get(Field::NameDeleted) != "0") {
            continue;  // a name is never scrambled twice
        }
        record.Set(Field::ClientName, ScrambleName(record.Get(Field::ClientName)));
        record.Set(Field::NameDeleted, "1");
        const auto offset = static_cast<std::size_t>(slot - 1) * kRecordLength;
        // When the file ends in a short record, only the bytes that are left are replaced, and the
        // full record takes their place.
        bytes.replace(offset, std::min(kRecordLength, bytes.size() - offset), record.Raw());
        ++scrambled;
    }
    // When no record was unmarked, nothing is written and the file stays untouched.
    if (scrambled == 0) {
        return 0;
    }
    if (auto written = CommitRewrite(data, bytes, steps); !written) {
        return written.error();
    }
    // The table is updated only after the write succeeds, so a failed commit leaves it as it was;
    // only slots 1 to ClientCount are copied.
    for (int slot = 1; slot <= data.ClientCount; ++slot) {
        data.ClientTable[static_cast<std::size_t>(slot)] = RecordOf(bytes, slot);
    }
    data.CurrentNameDeleted = 1;
    return scrambled;
}

}  // namespace zelj
