#pragma once

#include <array>
#include <filesystem>
#include <vector>

#include "ClientRecord.h"
#include "platform/FileSteps.h"

namespace zelj {

inline constexpr int kMaxClients = 51;
inline constexpr std::string_view kClientFileName = "DATA401.ZEL";

// What the program last read from or wrote to the client data file. A write first makes
// sure the file on the drive is still this one, so that a swapped disk or a file changed
// by another program is never overwritten with records that belong elsewhere.
struct LoadedClientFile {
    bool known = false;  // false until a file has been loaded
    FileIdentity identity;
    std::vector<ClientRecord> records;  // the first 51 records as on the disk
};

// The in-memory client table and the state kept beside it, shared by every screen.
// Slot n mirrors record n of the client data file; slot 0 is never used.
struct ClientData {
    std::array<ClientRecord, kMaxClients + 1> ClientTable;
    int ClientCount = 0;
    int CurrentClient = 0;  // 0 = none
    int CurrentNameDeleted = 0;
    std::filesystem::path DataDrive;
    std::filesystem::path DataFilePath;
    LoadedClientFile OnDisk;

    // After a load, or when no client was added: client 1, or none without clients.
    void MakeFirstClientCurrent() { CurrentClient = ClientCount > 0 ? 1 : 0; }

    ClientRecord& Current() { return ClientTable.at(static_cast<std::size_t>(CurrentClient)); }
    const ClientRecord& Current() const {
        return ClientTable.at(static_cast<std::size_t>(CurrentClient));
    }
};

// Blanks fields 1 to 26 of the current client's slot in memory; the paragraph variant
// stays and nothing is written.
void ClearCurrent(ClientData& data);

}  // namespace zelj
