#include "NameDeletion.h"

#include "ClientFile.h"

namespace zelj {

std::string ScrambleName(std::string_view cp1252) {
    std::string scrambled(cp1252);
    for (char& c : scrambled) {
        if (c == ' ') {
            continue;
        }
        const int code = static_cast<unsigned char>(c);
        const int shifted = code % 2 == 0 ? code + 7 : code + 3;
        if (shifted <= 255) {
            c = static_cast<char>(shifted);
        }
    }
    return scrambled;
}

Outcome<int> DeleteClientNames(ClientData& data) {
    int scrambled = 0;
    for (int slot = 1; slot <= data.ClientCount; ++slot) {
        const ClientRecord& current = data.ClientTable[static_cast<std::size_t>(slot)];
        if (current.Get(Field::NameDeleted) != "0") {
            continue;
        }
        ClientRecord marked = current;
        marked.Set(Field::ClientName, ScrambleName(current.Get(Field::ClientName)));
        marked.Set(Field::NameDeleted, "1");
        if (auto written = WriteRecord(data.DataFilePath, slot, marked); !written) {
            return written.error();
        }
        data.ClientTable[static_cast<std::size_t>(slot)] = marked;
        data.CurrentNameDeleted = 1;
        ++scrambled;
    }
    return scrambled;
}

}  // namespace zelj
