/*
 * Gives fixed-width access to a 321-byte client record laid out by kLayout, whose 1-based
 * positions must tile the record, which the static_assert checks when compiling. Get and Set
 * address a field through its layout. Text and SetText convert between UTF-8 and the Windows-1252
 * bytes stored. Response and SetResponse address single bytes of the 230-byte Responses field.
 */
#include "ClientRecord.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Cp1252.h"

namespace zelj {
namespace {

constexpr std::array<FieldLayout, kFieldCount> kLayout = {{
    {"ClientName", 1, 25},
    {"Age", 26, 2},
    {"Gender", 28, 1},
    {"BirthDate", 29, 10},
    {"Race", 39, 1},
    {"Education", 40, 2},
    {"Spare1", 42, 1},
    {"Spare2", 43, 10},
    {"TestDate", 53, 10},
    {"CourtCount1", 63, 2},
    {"CourtCount2", 65, 2},
    {"CourtCount3", 67, 2},
    {"CourtCount4", 69, 2},
    {"CourtCount5", 71, 2},
    {"CourtCount6", 73, 2},
    {"CourtCount7", 75, 2},
    {"CourtCount8", 77, 2},
    {"CourtCount9", 79, 2},
    {"CourtCount10", 81, 2},
    {"CourtCount11", 83, 2},
    {"CourtCount12", 85, 2},
    {"SexOffender", 87, 1},
    {"RequiredTreatment", 88, 1},
    {"Responses", 89, 230},
    {"NameDeleted", 319, 1},
    {"EditCount", 320, 1},
    {"ParagraphVariant", 321, 1},
}};

// The layout must tile the record exactly: each field starts where the last ended.
constexpr bool LayoutIsContiguous() {
    std::size_t next = 1;
    for (const auto& field : kLayout) {
        if (field.position != next) {
            return false;
        }
        next += field.width;
    }
    // The last field ends at byte 321, so next must reach 322.
    return next == kRecordLength + 1;
}
static_assert(LayoutIsContiguous());

void CheckItem(int item) {
    if (item < 1 || item > static_cast<int>(kItemCount)) {
        throw std::out_of_range("item number " + std::to_string(item) + " is outside 1-230");
    }
}

}  // namespace

const FieldLayout& LayoutOf(Field field) {
    // Indexes kLayout by the enumerator's value, so Field must list its enumerators in kLayout's
    // order.
    return kLayout[static_cast<std::size_t>(field)];
}

Field CourtCountField(int slot) {
    if (slot < 1 || slot > static_cast<int>(kCourtCountSlots)) {
        throw std::out_of_range("court history slot " + std::to_string(slot) + " is outside 1-12");
    }
    // Slot 3 gives CourtCount1 + 2, that is CourtCount3, so the twelve enumerators must stay
    // consecutive in Field.
    return static_cast<Field>(static_cast<int>(Field::CourtCount1) + slot - 1);
}

ClientRecord::ClientRecord() {
    bytes_.fill(' ');
}

ClientRecord ClientRecord::FromBytes(std::string_view bytes) {
    if (bytes.size() != kRecordLength) {
        throw std::invalid_argument("a client record is 321 bytes, not " +
                                    std::to_string(bytes.size()));
    }
    ClientRecord record;
    std::copy(bytes.begin(), bytes.end(), record.bytes_.begin());
    return record;
}

std::string_view ClientRecord::Get(Field field) const {
    const auto& layout = LayoutOf(field);
    return Raw().substr(layout.position - 1, layout.width);
}

void ClientRecord::Set(Field field, std::string_view bytes) {
    const auto& layout = LayoutOf(field);
    // Longer input is cut and shorter input blank-padded: setting Age (width 2) to "7" stores "7
    // ", and setting it to "123" stores "12".
    const auto kept = std::min(bytes.size(), layout.width);
    auto start = bytes_.begin() + static_cast<std::ptrdiff_t>(layout.position - 1);
    std::copy_n(bytes.begin(), kept, start);
    std::fill(start + static_cast<std::ptrdiff_t>(kept),
              start + static_cast<std::ptrdiff_t>(layout.width), ' ');
}

std::string ClientRecord::Text(Field field) const {
    return Cp1252ToUtf8(Get(field));
}

bool ClientRecord::SetText(Field field, std::string_view utf8) {
    const auto bytes = Utf8ToCp1252(utf8);
    // Text with no Windows-1252 form leaves the field unchanged and reports false.
    if (!bytes) {
        return false;
    }
    Set(field, *bytes);
    return true;
}

char ClientRecord::Response(int item) const {
    CheckItem(item);
    return Get(Field::Responses)[static_cast<std::size_t>(item - 1)];
}

void ClientRecord::SetResponse(int item, char code) {
    CheckItem(item);
    // Item 1 is byte index 88, the first byte of Responses at position 89; item 230 is index 317.
    bytes_[LayoutOf(Field::Responses).position - 1 + static_cast<std::size_t>(item - 1)] = code;
}

void ClientRecord::ClearAllButParagraphVariant() {
    // The variant byte is saved before the fill blanks the whole record, and then put back.
    const char variant = Get(Field::ParagraphVariant).front();
    bytes_.fill(' ');
    Set(Field::ParagraphVariant, std::string_view(&variant, 1));
}

}  // namespace zelj
