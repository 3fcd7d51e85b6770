#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace zelj {

// The 27 fields of a client record, in file order.
enum class Field {
    ClientName,
    Age,
    Gender,
    BirthDate,
    Race,
    Education,
    Spare1,
    Spare2,
    TestDate,
    CourtCount1,
    CourtCount2,
    CourtCount3,
    CourtCount4,
    CourtCount5,
    CourtCount6,
    CourtCount7,
    CourtCount8,
    CourtCount9,
    CourtCount10,
    CourtCount11,
    CourtCount12,
    SexOffender,
    RequiredTreatment,
    Responses,
    NameDeleted,
    EditCount,
    ParagraphVariant,
};

struct FieldLayout {
    std::string_view name;
    std::size_t position;  // 1-based, as counted in the file
    std::size_t width;
};

inline constexpr std::size_t kFieldCount = 27;
inline constexpr std::size_t kRecordLength = 321;
inline constexpr std::size_t kItemCount = 230;
inline constexpr std::size_t kCourtCountSlots = 12;

const FieldLayout& LayoutOf(Field field);

// The field of court history slot 1..12.
Field CourtCountField(int slot);

// One client as the 321 bytes of its record on the data disk. Field values are
// Windows-1252 bytes, always exactly as wide as the field: shorter values are padded
// on the right with blanks, longer ones cut. A new record is all blanks.
class ClientRecord {
 public:
    using Bytes = std::array<char, kRecordLength>;

    ClientRecord();
    static ClientRecord FromBytes(std::string_view bytes);  // exactly kRecordLength bytes

    const Bytes& bytes() const { return bytes_; }
    std::string_view Raw() const { return {bytes_.data(), bytes_.size()}; }

    // The field's bytes, padding included.
    std::string_view Get(Field field) const;
    // Sets the field from Windows-1252 bytes, padded or cut to its width.
    void Set(Field field, std::string_view bytes);

    // The field as UTF-8, padding included.
    std::string Text(Field field) const;
    // Sets the field from UTF-8 text; false, with the record unchanged, when the text
    // holds a character the data disk cannot store.
    [[nodiscard]] bool SetText(Field field, std::string_view utf8);

    // The answer code of item 1..230 (a blank while unanswered).
    char Response(int item) const;
    void SetResponse(int item, char code);

    // Blanks fields 1 to 26; the paragraph variant stays.
    void ClearAllButParagraphVariant();

    bool operator==(const ClientRecord&) const = default;

 private:
    Bytes bytes_;
};

}  // namespace zelj
