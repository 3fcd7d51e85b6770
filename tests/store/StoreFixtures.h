/*
 * Builds recognisable test records and files. SampleRecord fills a ClientRecord with a given name,
 * a fixed age, gender and birth date, 230 equal answers, a name-deleted flag and paragraph variant
 * '2'. FileOf joins records end to end, so slot n starts at byte (n − 1) × 321.
 */
#pragma once

#include <string>

#include "store/ClientRecord.h"

namespace zelj::testing {

// A record whose name and responses make it recognisable in a file.
inline ClientRecord SampleRecord(const std::string& name, char answer = '1',
                                 const char* nameDeleted = "0") {
    ClientRecord record;
    record.Set(Field::ClientName, name);
    record.Set(Field::Age, "15");
    record.Set(Field::Gender, "1");
    record.Set(Field::BirthDate, "04/01/2011");
    for (int item = 1; item <= 230; ++item) {
        record.SetResponse(item, answer);
    }
    // The default "0" leaves the record unmarked for DeleteClientNames.
    record.Set(Field::NameDeleted, nameDeleted);
    record.Set(Field::EditCount, "0");
    record.Set(Field::ParagraphVariant, "2");
    return record;
}

inline std::string FileOf(std::initializer_list<ClientRecord> records) {
    std::string bytes;
    for (const auto& record : records) {
        bytes += record.Raw();
    }
    return bytes;
}

}  // namespace zelj::testing
