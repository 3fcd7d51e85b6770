/*
 * Writes the report's header, client-information and signature blocks onto report.page, and
 * formats the client's entries for them. The header reads the client facts, turns coded fields
 * into text through the label tables in report.run.ReportTables, and stores the pronoun on the
 * report context. The client-information block lays out court values 1 to 12 as a two-column
 * table. The last two blocks end with a blank line only while the page has not reached
 * kLastPageLine.
 */
#include <cctype>

#include "ReportSections.h"

namespace zelj {

namespace {

// An empty text counts as all digits, but IsValidDate passes only fixed-length parts, so that case
// does not reach it from there.
bool AllDigits(std::string_view text) {
    for (const char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) {
            return false;
        }
    }
    return true;
}

int DaysInMonth(int month, int year) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // By the Gregorian rule, 2024 and 2000 are leap years, and 1900 and 2023 are not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The month must be 1 to 12, and IsValidDate checks that range before it calls this.
    return month == 2 && leap ? 29 : kDays[month - 1];
}

std::string_view YesNoText(std::string_view code) {
    // Any code whose leading number is not 1 prints as F.
    return LeadingNumber(code) == 1 ? " T" : " F";
}

}  // namespace

std::string AgeText(std::string_view age) {
    // Right-aligns the age to three characters: "7" gives "  7" and "15" gives " 15", longer
    // values pass unchanged, and N, n or an empty age print N/A.
    if (age.empty() || age == "N" || age == "n") {
        return "N/A";
    }
    if (age.size() < 3) {
        return std::string(3 - age.size(), ' ') + std::string(age);
    }
    return std::string(age);
}

bool IsValidDate(std::string_view date) {
    // Only MM/DD/YYYY passes. "02/29/2024" is accepted, "02/29/2023" fails on the day, and
    // "2/9/2024" fails on length.
    if (date.size() != 10 || date[2] != '/' || date[5] != '/') {
        return false;
    }
    const auto month = date.substr(0, 2);
    const auto day = date.substr(3, 2);
    const auto year = date.substr(6, 4);
    if (!AllDigits(month) || !AllDigits(day) || !AllDigits(year)) {
        return false;
    }
    const int m = static_cast<int>(LeadingNumber(month));
    const int d = static_cast<int>(LeadingNumber(day));
    const int y = static_cast<int>(LeadingNumber(year));
    // Short-circuiting keeps DaysInMonth from seeing a month outside 1 to 12, as in "13/01/2020".
    return y >= 1 && m >= 1 && m <= 12 && d >= 1 && d <= DaysInMonth(m, y);
}

std::string CourtValueText(std::string_view value) {
    // An N or n anywhere in the value prints NA, so both "N/A" and "none" do.
    if (value.find_first_of("Nn") != std::string_view::npos) {
        return "NA";
    }
    // Pads the value to two characters: "3" gives " 3", and an empty value gives a single blank.
    if (value.size() < 2) {
        return " " + std::string(value);
    }
    return std::string(value);
}

void WriteHeaderBlock(ReportContext& report) {
    const auto& facts = report.run.ClientFacts;
    const auto& labels = report.run.ReportTables;
    // An invalid birth date prints as N/A, while the test date is printed as stored.
    const std::string birthDate =
        IsValidDate(facts[ClientFact::BirthDate]) ? facts[ClientFact::BirthDate] : "N/A";
    // Gender code 2 gives "she" and any other code gives "he"; the pronoun is kept on the report
    // context.
    report.pronoun = LeadingNumber(facts[ClientFact::Gender]) == 2 ? "she" : "he";

    auto& page = report.page;
    page.EndLine();
    page.Column(33);
    page.Text("   ZEL-JUVENILE");
    page.EndLine();
    page.Column(33);
    page.Text("CONFIDENTIAL REPORT");
    page.EndLine();
    page.EndLine();
    page.AddLines(4);

    page.Line(7, "NAME              : " + facts[ClientFact::ClientName]);
    page.Line(7, "AGE : " + AgeText(facts[ClientFact::Age]) + "     SEX : " +
                     std::string(LabelOf(labels.GenderLabels, facts[ClientFact::Gender])));
    page.Line(7, "ETHNICITY/RACE    : " +
                     std::string(LabelOf(labels.RaceLabels, facts[ClientFact::Race])));
    page.Line(7, "EDUCATION/GRADE   : " +
                     std::string(LabelOf(labels.EducationLabels, facts[ClientFact::Education])));
    page.Line(7, "DOB               : " + birthDate);
    page.Line(7, "DATE ADMINISTERED : " + facts[ClientFact::TestDate]);
    page.EndLine();
    page.AddLines(6);
}

void WriteClientInfoBlock(ReportContext& report) {
    // CourtValues is read from index 1 here. Entries 1 to 10 print as values padded to two
    // characters, and entries 11 and 12 print as T or F.
    const auto& court = report.run.CourtValues;
    struct Row {
        std::string_view leftLabel;
        std::string leftValue;
        std::string_view rightLabel;
        std::string rightValue;
    };
    const Row rows[] = {
        {"Age at First Arrest............ ", CourtValueText(court[1]),
         "Exhibitionism Arrests....... ", CourtValueText(court[7])},
        {"Total Number of Arrests........ ", CourtValueText(court[2]),
         "Incest-related Arrests...... ", CourtValueText(court[8])},
        {"Non-Sexual Violence Arrests.... ", CourtValueText(court[3]),
         "Alcohol-related Arrests..... ", CourtValueText(court[9])},
        {"Number of Sex-Related Arrests.. ", CourtValueText(court[4]),
         "Drug-related Arrests........ ", CourtValueText(court[10])},
        {"Sexual Assault Arrests......... ", CourtValueText(court[5]),
         "Registered Sex Offender .... ", std::string(YesNoText(court[11]))},
        {"Child Molest Arrests........... ", CourtValueText(court[6]),
         "In Sex Treatment............ ", std::string(YesNoText(court[12]))},
    };

    auto& page = report.page;
    page.Line(26, "INFORMATION PROVIDED BY CLIENT");
    page.Line(26, "------------------------------");
    page.AddLines(2);
    // Each row prints the left label and value, then four more blanks, then the right label and
    // value. The labels are padded with dots so the values line up.
    for (const auto& row : rows) {
        page.Indent(7);
        page.Text(row.leftLabel);
        page.Text(row.leftValue);
        page.Indent(4);
        page.Text(row.rightLabel);
        page.Text(row.rightValue);
        page.EndLine();
    }
    page.AddLines(6);
    // The closing blank line is added only while the page has not yet reached kLastPageLine.
    if (page.LineNo() < kLastPageLine) {
        page.EndLine();
        page.AddLines(1);
    }
}

void WriteSignatureBlock(ReportContext& report) {
    auto& page = report.page;
    page.Line(7, "OBSERVATIONS/RECOMMENDATIONS: " + std::string(41, '_'));
    page.AddLines(1);
    for (int i = 0; i < 3; ++i) {
        page.EndLine();
        page.Line(7, std::string(70, '_'));
        page.AddLines(2);
        // Writes at most three ruled lines, and stops after any of them once fewer than five lines
        // remain before kLastPageLine.
        if (page.LineNo() + 5 > kLastPageLine) {
            break;
        }
    }
    page.EndLine();
    page.Line(7, "_____________________________        ______________");
    page.AddLines(2);
    page.Line(7, "   STAFF MEMBER SIGNATURE                 DATE");
    page.AddLines(1);
    if (page.LineNo() < kLastPageLine) {
        page.EndLine();
        page.AddLines(1);
    }
}

}  // namespace zelj
