/*
 * Pins the 321-byte record layout of the data disk to ClientRecord's field accessors. Set pads a
 * value with blanks or cuts it to its field width, SetText and Text convert between UTF-8 and
 * single Windows-1252 bytes, responses are reached by item number 1 to 230, and FromBytes accepts
 * only whole records.
 */
#include "store/ClientRecord.h"

#include <gtest/gtest.h>

namespace zelj {
namespace {

// The record layout as the data disk holds it: field, first byte (1-based), width.
struct Expected {
    Field field;
    std::size_t position;
    std::size_t width;
};
// The widths add up to 321: the name through the twelve court counts ends at byte 86, then come
// two flags, 230 responses up to byte 318, and three one-byte fields.
constexpr Expected kDiskLayout[] = {
    {Field::ClientName, 1, 25},
    {Field::Age, 26, 2},
    {Field::Gender, 28, 1},
    {Field::BirthDate, 29, 10},
    {Field::Race, 39, 1},
    {Field::Education, 40, 2},
    {Field::Spare1, 42, 1},
    {Field::Spare2, 43, 10},
    {Field::TestDate, 53, 10},
    {Field::CourtCount1, 63, 2},
    {Field::CourtCount2, 65, 2},
    {Field::CourtCount3, 67, 2},
    {Field::CourtCount4, 69, 2},
    {Field::CourtCount5, 71, 2},
    {Field::CourtCount6, 73, 2},
    {Field::CourtCount7, 75, 2},
    {Field::CourtCount8, 77, 2},
    {Field::CourtCount9, 79, 2},
    {Field::CourtCount10, 81, 2},
    {Field::CourtCount11, 83, 2},
    {Field::CourtCount12, 85, 2},
    {Field::SexOffender, 87, 1},
    {Field::RequiredTreatment, 88, 1},
    {Field::Responses, 89, 230},
    {Field::NameDeleted, 319, 1},
    {Field::EditCount, 320, 1},
    {Field::ParagraphVariant, 321, 1},
};

TEST(ClientRecord, EachFieldOccupiesExactlyItsBytesOfTheRecord) {
    // There must be one entry per field, so a field left out of the table fails the build instead
    // of escaping the byte check.
    static_assert(std::size(kDiskLayout) == kFieldCount);
    for (const auto& expected : kDiskLayout) {
        ClientRecord record;
        // Five bytes too many, so the check also shows the value is cut at the field's end.
        // Because a fresh record is all blanks, any neighbour touched would show.
        record.Set(expected.field, std::string(expected.width + 5, '#'));
        const std::string bytes(record.Raw());
        ASSERT_EQ(bytes.size(), 321u);
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const bool inside =
                i >= expected.position - 1 && i < expected.position - 1 + expected.width;
            ASSERT_EQ(bytes[i], inside ? '#' : ' ')
                << LayoutOf(expected.field).name << " at byte " << i + 1;
        }
        EXPECT_EQ(record.Get(expected.field), std::string(expected.width, '#'));
    }
}

TEST(ClientRecord, PadsShortValuesWithBlanksAndCutsLongOnes) {
    ClientRecord record;
    record.Set(Field::ClientName, "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234");  // 30 characters
    record.Set(Field::Age, "7");
    record.Set(Field::Education, "8");
    EXPECT_EQ(record.Get(Field::ClientName), "ABCDEFGHIJKLMNOPQRSTUVWXY");
    EXPECT_EQ(record.Get(Field::Age), "7 ");
    EXPECT_EQ(record.Get(Field::Education), "8 ");
    // Age follows the 25-byte name: Y is byte 25, '7' and a blank are bytes 26 and 27, and the
    // gender byte stays blank.
    EXPECT_EQ(record.Raw().substr(0, 28), "ABCDEFGHIJKLMNOPQRSTUVWXY7  ");
    record.Set(Field::ClientName, "");
    EXPECT_EQ(record.Get(Field::ClientName), std::string(25, ' '));
}

TEST(ClientRecord, StoresTextAsWindows1252AndRefusesWhatItCannotHold) {
    ClientRecord record;
    // Ñ and Í become single bytes D1 and CD, so the 12-character name takes 12 of the 25 bytes;
    // Text turns them back and keeps the padding.
    ASSERT_TRUE(record.SetText(Field::ClientName, "NUÑEZ, SOFÍA"));
    EXPECT_EQ(record.Get(Field::ClientName).substr(0, 12),
              "NU\xD1"
              "EZ, SOF\xCD"
              "A");
    EXPECT_EQ(record.Text(Field::ClientName), "NUÑEZ, SOFÍA             ");

    const ClientRecord before = record;
    // Ł has no Windows-1252 byte, so SetText fails and leaves the whole record unchanged.
    EXPECT_FALSE(record.SetText(Field::ClientName, "ŁUKASZ"));
    EXPECT_EQ(record, before);
}

TEST(ClientRecord, ResponsesAreAddressedByItemNumber) {
    ClientRecord record;
    record.SetResponse(1, '1');
    record.SetResponse(230, '4');
    // Item 1 is byte 89 (index 88), and item 230 is index 88 + 229 = 317, the last responses byte.
    EXPECT_EQ(record.Raw()[88], '1');
    EXPECT_EQ(record.Raw()[317], '4');
    EXPECT_EQ(record.Response(230), '4');
    EXPECT_EQ(record.Response(2), ' ');
    // Items are numbered from 1, so 0 and 231 throw.
    EXPECT_THROW(record.Response(0), std::out_of_range);
    EXPECT_THROW(record.SetResponse(231, '1'), std::out_of_range);
}

TEST(ClientRecord, ClearingKeepsOnlyTheParagraphVariant) {
    std::string bytes(321, 'x');
    bytes.back() = '2';
    // Every byte is 'x' except the last, the paragraph variant, which is '2'.
    ClientRecord record = ClientRecord::FromBytes(bytes);
    record.ClearAllButParagraphVariant();
    EXPECT_EQ(record.Raw(), std::string(320, ' ') + "2");
}

TEST(ClientRecord, RefusesBytesOfAnotherLength) {
    // One byte short of a record is rejected rather than padded.
    EXPECT_THROW(ClientRecord::FromBytes(std::string(320, ' ')), std::invalid_argument);
}

}  // namespace
}  // namespace zelj
