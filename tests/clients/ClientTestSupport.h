/*
 * Builds the test data and key helpers shared by the client-screen tests. CompleteRecord fills a
 * record with fixed identification, court-history and answer values. LoadRecords joins the
 * records' raw bytes into the drive's data file and loads that file into the fixture's client
 * table. RecordOnDisk then reads one record back from the file by its 1-based slot. The remaining
 * helpers show a dialog as the active window and send Return, so keys sent later reach the focused
 * widget.
 */
#pragma once

#include <QApplication>
#include <QTest>
#include <string>
#include <vector>

#include "DialogTestSupport.h"
#include "store/ClientFile.h"
#include "store/ClientRecord.h"

namespace zelj::testing {

// A client who has been through every screen: identification, court history, answers.
inline ClientRecord CompleteRecord(const std::string& name, const std::string& editCount = "0") {
    ClientRecord record;
    const std::pair<Field, std::string> values[] = {
        {Field::ClientName, name},        {Field::Age, "15"},         {Field::Gender, "1"},
        {Field::BirthDate, "04/01/2009"}, {Field::Race, "2"},         {Field::Education, "4"},
        {Field::TestDate, "01/10/2024"},  {Field::CourtCount1, "12"}, {Field::CourtCount2, "3"},
        {Field::CourtCount4, "1"},        {Field::CourtCount5, "0"},  {Field::CourtCount6, "0"},
        {Field::CourtCount7, "0"},        {Field::CourtCount8, "N"},  {Field::CourtCount9, "0"},
        {Field::CourtCount10, "2"},       {Field::CourtCount11, "1"}, {Field::SexOffender, "2"},
        {Field::RequiredTreatment, "2"},  {Field::NameDeleted, "0"},  {Field::EditCount, editCount},
        {Field::ParagraphVariant, "2"},
    };
    for (const auto& [field, value] : values) {
        record.Set(field, value);
    }
    // Items 1-202 alternate by parity: item 1 gets '1'+1 = '2' and item 2 gets '1'. Items 203-230
    // cycle by item % 4, so item 203 gets '4' and item 204 gets '1'. Tests that predict stored
    // answers rely on this pattern.
    for (int item = 1; item <= 230; ++item) {
        record.SetResponse(item, item <= 202 ? static_cast<char>('1' + item % 2)
                                             : static_cast<char>('1' + item % 4));
    }
    return record;
}

// The drive holds exactly these records, loaded into the table.
inline void LoadRecords(DialogFixture& fixture, const std::vector<ClientRecord>& records) {
    std::string bytes;
    for (const auto& record : records) {
        bytes += record.Raw();
    }
    WriteBytes(fixture.root.path() / "drive" / "DATA401.ZEL", bytes);
    // A load failure throws here, so a test never goes on against a table that does not match the
    // file it just wrote.
    if (!LoadAll(fixture.state.Clients, fixture.root.path() / "drive")) {
        throw std::runtime_error("the test's client file does not load");
    }
}

// Record `slot` of the client data file as it stands on the disk.
inline std::string RecordOnDisk(const DialogFixture& fixture, int slot) {
    // Slots are 1-based: slot 1 starts at byte 0 and slot 2 at kRecordLength.
    return fixture.DataFileBytes().substr(static_cast<std::size_t>(slot - 1) * kRecordLength,
                                          kRecordLength);
}

inline void ShowActive(QWidget& screen) {
    screen.show();
    QApplication::setActiveWindow(&screen);
    // Keys sent before the window is active may not reach its focused widget, so each keyboard
    // test waits here first.
    QVERIFY(QTest::qWaitForWindowActive(&screen));
}

inline void Enter(QWidget* widget) {
    QTest::keyClick(widget, Qt::Key_Return);
}

inline void TypeAndEnter(QWidget* widget, const char* text) {
    QTest::keyClicks(widget, text);
    QTest::keyClick(widget, Qt::Key_Return);
}

}  // namespace zelj::testing
