#include <string>

#include "ScoringSteps.h"
#include "platform/AsciiText.h"
#include "store/LeadingNumber.h"

namespace zelj {

namespace {

// The record fields of ClientFacts 1..9.
constexpr Field kFactFields[] = {Field::ClientName, Field::BirthDate, Field::Age,
                                 Field::Gender,     Field::Race,      Field::Education,
                                 Field::Spare1,     Field::Spare2,    Field::TestDate};

// The record fields of CourtValues 1..12; court slots 3 and 12 are not scored.
constexpr Field kCourtFields[] = {
    Field::CourtCount1,  Field::CourtCount2,  Field::CourtCount4, Field::CourtCount5,
    Field::CourtCount6,  Field::CourtCount7,  Field::CourtCount8, Field::CourtCount9,
    Field::CourtCount10, Field::CourtCount11, Field::SexOffender, Field::RequiredTreatment};

// Answer codes outside 1-4 never come from the entry screens; they read as no answer
// so that nothing beyond the five key strings is ever looked up.
int AnswerCode(char c) {
    return c >= '1' && c <= '4' ? c - '0' : 0;
}

}  // namespace

void LoadClientForScoring(ClientRecord& record, ScoringRun& run) {
    int index = 1;
    for (const Field field : kFactFields) {
        std::string value(Trimmed(record.Get(field), " "));
        record.Set(field, value);
        run.ClientFacts[index++] = std::move(value);
    }
    index = 1;
    for (const Field field : kCourtFields) {
        std::string value(Trimmed(record.Get(field), " "));
        run.CourtValues[index++] = value == "-1" ? "N" : std::move(value);
    }
    run.ParagraphVariant = static_cast<int>(LeadingNumber(record.Get(Field::ParagraphVariant)));
    for (int item = 1; item <= kTestItemCount; ++item) {
        run.ResponseValues[item] = AnswerCode(record.Response(item));
    }
}

int CourtNumber(std::string_view value) {
    // Court fields are a few characters wide, so the reading always fits.
    return static_cast<int>(LeadingNumber(value));
}

}  // namespace zelj
