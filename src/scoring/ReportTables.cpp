/*
 * Builds the fixed tables each scoring run sets before scoring: section bounds 0, 202 and 230, the
 * paragraph file names in scale order, and the labels of the stored gender, race and education
 * codes.
 */
#include "ScoringTypes.h"

namespace zelj {

ReportTables InitReportTables() {
    // Designated initializers must follow the members' declaration order, so reordering
    // ReportTables means reordering these.
    return ReportTables{
        .SectionEnd = {{0, kSection1End, kTestItemCount}},
        .ScaleFileNames = {{"ZELVA.TXT", "ZELSXVA.TXT", "ZELSA.TXT", "ZELCM.TXT", "ZELRA.TXT",
                            "ZELIN.TXT", "ZELEX.TXT", "ZELVI.TXT", "ZELAN.TXT", "ZELDI.TXT",
                            "ZELIMP.TXT", "ZELAL.TXT", "ZELDG.TXT"}},
        .GenderLabels = {{"N/A", "Male", "Female"}},
        .RaceLabels = {{"N/A", "Caucasian", "Black", "Hispanic", "Asian", "Native American",
                        "Other"}},
        .EducationLabels = {{"N/A", "6th grade or less", "7th Grade", "8th Grade", "9th Grade",
                             "10th Grade", "11th Grade", "H.S. Graduate", "Partial College"}},
        .FieldCounts = {{9, 14}},
    };
}

}  // namespace zelj
