/*
 * Holds the report's built-in wording and picks the piece that fits a case. TruthAbstractFor turns
 * an abstract code into a title, two numbers and a fixed block of lines. BuiltInParagraphFor turns
 * a scale and risk band into one of two forms. The first is a fixed he or she block chosen by the
 * pronoun. The second is one composed string joined from an opening naming the band's percentile
 * range, sentences for that scale, the admitted items and, for some scales, the answers to items
 * 175, 219 and 224. Both return nullopt for any case without built-in text, and no helper keeps
 * state between calls.
 */
#include "ReportTexts.h"

#include <initializer_list>

namespace zelj {

namespace {

using Lines = std::vector<std::string_view>;

// Only the exact text "he" selects the masculine wording; any other pronoun, including an empty
// one or "He", selects the feminine wording.
bool IsHe(std::string_view pronoun) {
    return pronoun == "he";
}

// --- Truthfulness abstracts --------------------------------------------------------

const Lines kAbstractAwarenessLong = {
    "Any test given to juvenile sex offenders must show how truthful the",
    "client was while answering, because offenders often have much to lose",
    "by being candid. The ZEL-Juvenile therefore has two truthfulness",
    "scales. Some offenders deny or minimize everything they are asked.",
    "Others answer general questions openly but fake good on sex-related",
    "questions only, or the other way round. Two separate scales show",
    "which answers can be trusted and which scores must be read with care.",
};

// Abstract code 2 uses this block or the she block below it. Each he/she pair in this file differs
// only in pronouns, so a wording change has to be made to both blocks to keep reports alike.
const Lines kAbstractUnderstandingHe = {
    "Before any other score is interpreted, the evaluator should establish",
    "how truthful the client was while taking this test. A truthfulness",
    "score at or above the 90th percentile makes the scales it represents",
    "inaccurate. He may have denied or minimized his problems, tried to",
    "look good, misread the items or answered them without reading them.",
    "Explore these reasons with him before relying on his results.",
};

const Lines kAbstractUnderstandingShe = {
    "Before any other score is interpreted, the evaluator should establish",
    "how truthful the client was while taking this test. A truthfulness",
    "score at or above the 90th percentile makes the scales it represents",
    "inaccurate. She may have denied or minimized her problems, tried to",
    "look good, misread the items or answered them without reading them.",
    "Explore these reasons with her before relying on her results.",
};

// Used for abstract code 3; code 1 has the longer awareness text under the same title.
const Lines kAbstractAwarenessShort = {
    "Juvenile offenders soon learn what an accusation of a sex offense can",
    "cost them, and many respond by minimizing or denying their problems.",
    "This is why the two truthfulness scales matter: they show whether the",
    "client answered openly, and whether the sex-related and the general",
    "scales can be taken at face value. Every scale score in this report",
    "should be read in the light of both truthfulness scales.",
};

// Abstract code 4, for a Sex Item Truthfulness score of 90 or more.
const Lines kAbstractSexItem = {
    "The Sex Item Truthfulness Scale is at or above the 90th percentile.",
    "All sex-related scales are therefore invalid: Sexual Adjustment,",
    "Child Molest, Sexual Assault, Exhibitionism and the Incest",
    "Classification. The client may have denied or minimized sex-related",
    "problems, tried to look good or misunderstood the items. A reading",
    "impairment should be ruled out before these results are set aside.",
};

// Abstract code 5, for a Test Item Truthfulness score of 90 or more.
const Lines kAbstractTestItem = {
    "The Test Item Truthfulness Scale is at or above the 90th percentile.",
    "All non-sex scales are therefore invalid: Violence, Antisocial,",
    "Distress, Impulsiveness, Alcohol and Drugs. The client may have",
    "denied or minimized problems, tried to look good, misread the items",
    "or answered at random. The non-sex scale scores should not be relied",
    "upon for any decision about this client.",
};

// Abstract code 6, for both truthfulness scores at 90 or more.
const Lines kAbstractBoth = {
    "Both truthfulness scales are at or above the 90th percentile. This",
    "report is invalid and its scale scores should not be relied upon.",
    "The client may have denied or minimized problems, tried to look good",
    "or been unable to read or understand the items. If this test was",
    "already a retest, the client may not be testable at this time, and",
    "decisions should rest on other sources of information.",
};

// --- Fixed paragraphs ----------------------------------------------------------------

const Lines kSexItemTruthMediumHighHe = {
    "This client's Sex Item Truthfulness score is in the medium range. He",
    "tended to minimize or play down sex-related problems while answering.",
    "The sex item scale scores have been truth-corrected for this",
    "guardedness and are considered accurate. Even so, his sex item scores",
    "should be interpreted with caution and compared with his court",
    "history, his records and any other information available to the",
    "evaluator.",
};

const Lines kSexItemTruthMediumHighShe = {
    "This client's Sex Item Truthfulness score is in the medium range. She",
    "tended to minimize or play down sex-related problems while answering.",
    "The sex item scale scores have been truth-corrected for this",
    "guardedness and are considered accurate. Even so, her sex item scores",
    "should be interpreted with caution and compared with her court",
    "history, her records and any other information available to the",
    "evaluator.",
};

// Scale 3 at MediumLow, chosen through SexualAdjustment; the MediumHigh pair below serves the next
// band of the same scale.
const Lines kSexualAdjustmentMediumLowHe = {
    "The client's Sexual Adjustment score is in the low-to-average range.",
    "He reports no more sexual adjustment problems than most juveniles",
    "who are evaluated. This holds only if he answered truthfully, which",
    "should be confirmed with the Sex Item Truthfulness Scale. A Sex Item",
    "Truthfulness score well above the Test Item Truthfulness score would",
    "suggest that he was guarded about sex-related matters only, and this",
    "score may then understate his problems.",
};

const Lines kSexualAdjustmentMediumLowShe = {
    "The client's Sexual Adjustment score is in the low-to-average range.",
    "She reports no more sexual adjustment problems than most juveniles",
    "who are evaluated. This holds only if she answered truthfully, which",
    "should be confirmed with the Sex Item Truthfulness Scale. A Sex Item",
    "Truthfulness score well above the Test Item Truthfulness score would",
    "suggest that she was guarded about sex-related matters only, and this",
    "score may then understate her problems.",
};

const Lines kSexualAdjustmentMediumHighHe = {
    "The client's Sexual Adjustment score shows some concerns about his",
    "sexual adjustment, but they do not appear to be a focal issue. If he",
    "answered truthfully, his sexual adjustment is tolerable at present.",
    "The other sex item scales should be checked: a Child Molest, Sexual",
    "Assault or Exhibitionism score at or above the 70th percentile would",
    "give these concerns more weight. His court history and any prior",
    "sex-related arrests should also be reviewed before a decision about",
    "counseling is made.",
};

const Lines kSexualAdjustmentMediumHighShe = {
    "The client's Sexual Adjustment score shows some concerns about her",
    "sexual adjustment, but they do not appear to be a focal issue. If she",
    "answered truthfully, her sexual adjustment is tolerable at present.",
    "The other sex item scales should be checked: a Child Molest, Sexual",
    "Assault or Exhibitionism score at or above the 70th percentile would",
    "give these concerns more weight. Her court history and any prior",
    "sex-related arrests should also be reviewed before a decision about",
    "counseling is made.",
};

// The only fixed text for a Low band, used for scale 5.
const Lines kSexualAssaultLowHe = {
    "The client's Sexual Assault (Rape) score is in the low risk range. He",
    "shows no more signs of sexual assault interests or behavior than",
    "most juveniles who are evaluated. This finding is meaningful only if",
    "he answered the sex-related questions truthfully, which should be",
    "checked with the Sex Item Truthfulness Scale. A record of sexual",
    "assault arrests would outweigh a low score.",
};

const Lines kSexualAssaultLowShe = {
    "The client's Sexual Assault (Rape) score is in the low risk range.",
    "She shows no more signs of sexual assault interests or behavior than",
    "most juveniles who are evaluated. This finding is meaningful only if",
    "she answered the sex-related questions truthfully, which should be",
    "checked with the Sex Item Truthfulness Scale. A record of sexual",
    "assault arrests would outweigh a low score.",
};

// Scale 7 at MediumHigh, the only fixed text Exhibitionism returns.
const Lines kExhibitionismMediumHighHe = {
    "The client's Exhibitionism score is in the medium range. Although he",
    "admitted some items related to exposing himself, no pattern of",
    "intentional exposure is evident, and he is not considered an",
    "exhibitionist at this time. Careless or impulsive behavior can",
    "account for a score at this level. The other sex item scales and his",
    "court history should be checked: any other elevated scale would make",
    "this score more significant, and the two should then be reviewed",
    "together.",
};

const Lines kExhibitionismMediumHighShe = {
    "The client's Exhibitionism score is in the medium range. Although she",
    "admitted some items related to exposing herself, no pattern of",
    "intentional exposure is evident, and she is not considered an",
    "exhibitionist at this time. Careless or impulsive behavior can",
    "account for a score at this level. The other sex item scales and her",
    "court history should be checked: any other elevated scale would make",
    "this score more significant, and the two should then be reviewed",
    "together.",
};

// Only the scale 2 paragraph at MediumHigh passes emptyLineAfter as true; every other call keeps
// the default false.
BuiltInParagraph Fixed(const ParagraphValues& values, const Lines& he, const Lines& she,
                       bool emptyLineAfter = false) {
    return BuiltInParagraph{.fixedLines = IsHe(values.pronoun) ? he : she,
                            .emptyLineAfter = emptyLineAfter,
                            .composed = {}};
}

// --- Composed paragraphs -------------------------------------------------------------

std::string Join(std::initializer_list<std::string_view> sentences) {
    // Empty sentences are skipped, so no double blank appears. For example, {"A.", "", "B."} gives
    // "A. B.", and a list of empty sentences gives an empty string.
    std::string text;
    for (const auto sentence : sentences) {
        if (sentence.empty()) {
            continue;
        }
        if (!text.empty()) {
            text += ' ';
        }
        text += sentence;
    }
    return text;
}

// A composed paragraph is one string with no line breaks and empty fixedLines; Fixed gives the
// opposite, with an empty composed text.
BuiltInParagraph Composed(std::string text) {
    return BuiltInParagraph{.fixedLines = {}, .emptyLineAfter = false, .composed = std::move(text)};
}

std::string Opening(std::string_view scaleName, RiskBand band) {
    // Every band other than Problem and the two maximum bands gets the medium wording; among
    // composed texts, only the MediumHigh texts of Alcohol and Drugs reach it. For example,
    // Violence at Problem gives "The client's Violence Scale score is in the problem risk (70 to
    // 89th percentile) range."
    std::string_view range = "medium risk (40 to 69th percentile) range";
    if (band == RiskBand::Problem) {
        range = "problem risk (70 to 89th percentile) range";
    } else if (band == RiskBand::MaximumLow || band == RiskBand::MaximumHigh) {
        // Both maximum bands share the severe wording; only the sentences after the opening tell
        // them apart.
        range = "severe risk (90 to 100th percentile) range";
    }
    return "The client's " + std::string(scaleName) + " Scale score is in the " +
           std::string(range) + ".";
}

std::string Admissions(const ParagraphValues& values) {
    // The admission list is inserted as ParagraphValues holds it, followed by a period.
    return "The items admitted on this scale are " + values.admissionList + ".";
}

std::string Recovery(const ParagraphValues& values, std::string_view whatRecovering) {
    // The pronoun is inserted as given, not through IsHe. For example, with "she" and recovering
    // false, the Alcohol text reads "In answer to item 224 the client states that she is not a
    // recovering alcoholic."
    return "In answer to item 224 the client states that " + std::string(values.pronoun) +
           (values.recovering ? " is " : " is not ") + std::string(whatRecovering) + ".";
}

// An unanswered suicidal-thinking item is treated as admitted, so the clause says so
// rather than claiming an answer the client did not give.
std::string_view SuicidalClause(SuicidalThinking suicidal) {
    // Each admitted case ends with the same call for prompt assessment; only the items named
    // change.
    switch (suicidal) {
        case SuicidalThinking::BothAdmitted:
            return "The client admitted, or left unanswered, both item 175 and item 219, "
                   "which concern suicidal thinking; suicide risk should be assessed "
                   "promptly.";
        case SuicidalThinking::Only175Admitted:
            return "The client admitted, or left unanswered, item 175, which concerns "
                   "suicidal thinking; suicide risk should be assessed promptly.";
        case SuicidalThinking::Only219Admitted:
            return "The client admitted, or left unanswered, item 219, which concerns "
                   "suicidal thinking; suicide risk should be assessed promptly.";
        case SuicidalThinking::NeitherAdmitted:
            break;
    }
    // Reached for NeitherAdmitted and for any value outside the four listed cases.
    return "The client admitted neither item 175 nor item 219, which concern suicidal "
           "thinking.";
}

// How strongly the Distress recommendation is put, by the suicidal-thinking answers.
std::string_view SuicidalRecommendationEnd(SuicidalThinking suicidal) {
    // The ending is appended to a sentence opening in the Distress texts. For example, "Stress
    // management counseling " with Only219Admitted reads "Stress management counseling is
    // warranted, as the client is in need of support."
    switch (suicidal) {
        case SuicidalThinking::BothAdmitted:
            return "is to be considered.";
        case SuicidalThinking::Only175Admitted:
            return "is to be considered, as the client needs help.";
        case SuicidalThinking::Only219Admitted:
            return "is warranted, as the client is in need of support.";
        case SuicidalThinking::NeitherAdmitted:
            break;
    }
    // NeitherAdmitted, or any unlisted value, gets the mildest wording.
    return "might be considered.";
}

std::optional<BuiltInParagraph> SexualAdjustment(RiskBand band, const ParagraphValues& v) {
    // The opening is built for every band, but only the composed cases read it.
    const std::string open = Opening("Sexual Adjustment", band);
    // The two medium bands give the fixed he/she texts and the three higher bands give composed
    // ones; Low, and any value not listed, gives nullopt.
    switch (band) {
        case RiskBand::MediumLow:
            return Fixed(v, kSexualAdjustmentMediumLowHe, kSexualAdjustmentMediumLowShe);
        case RiskBand::MediumHigh:
            return Fixed(v, kSexualAdjustmentMediumHighHe, kSexualAdjustmentMediumHighShe);
        case RiskBand::Problem:
            // This yields one string such as "The client's Sexual Adjustment Scale score is in the
            // problem risk (70 to 89th percentile) range. Sexual adjustment concerns are
            // present..." with each sentence joined by a single blank.
            return Composed(
                Join({open,
                      "Sexual adjustment concerns are present and should be explored with the "
                      "client.",
                      Admissions(v),
                      "When other sex item scales are also elevated, these concerns can "
                      "interact with them and add to the client's problems. Outpatient "
                      "counseling focused on sexual adjustment may be warranted."}));
        case RiskBand::MaximumLow:
            return Composed(
                Join({open,
                      "The client's sexual adjustment appears frustrating and unsatisfying, "
                      "and sexual concerns are likely to be a focal issue.",
                      Admissions(v),
                      "Sexual adjustment counseling is warranted, and its focus should be "
                      "guided by the other sex item scales."}));
        case RiskBand::MaximumHigh:
            return Composed(
                Join({open, "Very serious sexual adjustment problems are indicated.", Admissions(v),
                      "Counseling is needed. All other sex-related scales should be "
                      "reviewed, as problems of this severity seldom stand alone."}));
        case RiskBand::Low:
            break;
    }
    return std::nullopt;
}

std::optional<BuiltInParagraph> ChildMolest(RiskBand band, const ParagraphValues& v) {
    const std::string open = Opening("Child Molest", band);
    // Only the Problem band and the two maximum bands have text; Low and both medium bands give
    // nullopt.
    switch (band) {
        case RiskBand::Problem:
            return Composed(Join(
                {open, "Some child molest interests or behaviors are indicated.", Admissions(v),
                 "Treatment and supervision should be matched to the severity of the "
                 "problem. The truthfulness scales and the other sex item scales should "
                 "be reviewed before a decision is made."}));
        case RiskBand::MaximumLow:
            return Composed(
                Join({open, "Deviant, molester-type thinking is indicated.", Admissions(v),
                      "Sex therapy is recommended, with treatment and supervision matched to "
                      "the severity of the problem."}));
        case RiskBand::MaximumHigh:
            return Composed(
                Join({open, "Many child molest indicators are present.", Admissions(v),
                      "Sex therapy is recommended. A score this high is unlikely to be the "
                      "result of chance and should be taken seriously."}));
        default:
            break;
    }
    return std::nullopt;
}

std::optional<BuiltInParagraph> SexualAssault(RiskBand band, const ParagraphValues& v) {
    const std::string open = Opening("Sexual Assault (Rape)", band);
    // Low is this scale's only fixed text; the two medium bands give nullopt.
    switch (band) {
        case RiskBand::Low:
            return Fixed(v, kSexualAssaultLowHe, kSexualAssaultLowShe);
        case RiskBand::Problem:
            return Composed(
                Join({open,
                      "The client shows a higher than average probability of sexual assault "
                      "(rape).",
                      Admissions(v),
                      "The client's records should be reviewed for prior sexual aggression. "
                      "Outpatient counseling is recommended."}));
        case RiskBand::MaximumLow:
            return Composed(
                Join({open, "The client may be dangerous.", Admissions(v),
                      "The client's records should be reviewed, together with the Violence, "
                      "Alcohol, Drugs and Antisocial Scale scores, before any decision on "
                      "disposition is made."}));
        case RiskBand::MaximumHigh:
            return Composed(Join(
                {open, "The client is capable of sex-related rage and aggression.", Admissions(v),
                 "Sex therapy is recommended. A score this high is rare and is not the "
                 "result of chance."}));
        default:
            break;
    }
    return std::nullopt;
}

std::optional<BuiltInParagraph> Exhibitionism(RiskBand band, const ParagraphValues& v) {
    const std::string open = Opening("Exhibitionism", band);
    // MediumHigh has fixed text; Low and MediumLow give nullopt.
    switch (band) {
        case RiskBand::MediumHigh:
            return Fixed(v, kExhibitionismMediumHighHe, kExhibitionismMediumHighShe);
        case RiskBand::Problem:
            return Composed(
                Join({open, "Problematic exhibitionistic behavior is indicated.", Admissions(v),
                      "Counseling is recommended. Any other elevated scales should be "
                      "reviewed, as they can add to the risk of further exposure."}));
        case RiskBand::MaximumLow:
            return Composed(
                Join({open, "A purposeful pattern of exhibitionistic behavior is indicated.",
                      Admissions(v),
                      "Treatment is warranted. Exhibitionism often follows a repetitive cycle of "
                      "thoughts, urges and acts, which treatment should address."}));
        case RiskBand::MaximumHigh:
            return Composed(
                Join({open, "Purposeful and intentional exhibitionistic behavior is indicated.",
                      Admissions(v),
                      "The client's records should be reviewed for prior exposure incidents. "
                      "Counseling or treatment is recommended."}));
        default:
            break;
    }
    return std::nullopt;
}

std::optional<BuiltInParagraph> Violence(RiskBand band, const ParagraphValues& v) {
    const std::string open = Opening("Violence", band);
    // This sentence picks "his" or "her" through IsHe, so any pronoun other than exactly "he"
    // gives "her". It stands before the counseling sentence at MaximumLow and after it at
    // MaximumHigh.
    const std::string courtHistory = "Review " + std::string(IsHe(v.pronoun) ? "his" : "her") +
                                     " court history for prior violent acts.";
    switch (band) {
        case RiskBand::Problem:
            return Composed(Join({open, "A pattern of violent or aggressive behavior is indicated.",
                                  Admissions(v),
                                  "Counseling is recommended to teach alternatives to the cycle of "
                                  "frustration, anger and violence."}));
        case RiskBand::MaximumLow:
            return Composed(Join({open, "Violence is a serious problem for this client.",
                                  Admissions(v), courtHistory,
                                  "Counseling is recommended; the client may be dangerous to "
                                  "others."}));
        case RiskBand::MaximumHigh:
            return Composed(
                Join({open, "Very serious violence problems are indicated.", Admissions(v),
                      "Intensive treatment is recommended, and any disposition should be "
                      "consistent with public safety.",
                      courtHistory}));
        default:
            break;
    }
    return std::nullopt;
}

std::optional<BuiltInParagraph> Antisocial(RiskBand band, const ParagraphValues& v) {
    const std::string open = Opening("Antisocial", band);
    // Same band layout as Violence, without the court-history sentence.
    switch (band) {
        case RiskBand::Problem:
            return Composed(
                Join({open, "Antisocial thinking and behavior are indicated.", Admissions(v),
                      "Cognitive-behavioral counseling is recommended to address these "
                      "attitudes and the choices that follow from them."}));
        case RiskBand::MaximumLow:
            return Composed(
                Join({open, "Chronic antisocial thinking is indicated.", Admissions(v),
                      "Group counseling is recommended, although such attitudes are often "
                      "hard to change and progress may be slow."}));
        case RiskBand::MaximumHigh:
            return Composed(
                Join({open, "Very serious antisocial attitudes and behavior are indicated.",
                      Admissions(v),
                      "Counseling is needed, although the client's attitudes are likely to "
                      "make it difficult."}));
        default:
            break;
    }
    return std::nullopt;
}

std::optional<BuiltInParagraph> Distress(RiskBand band, const ParagraphValues& v) {
    const std::string open = Opening("Distress", band);
    // The clause and the ending both follow the suicidal-thinking answers, so each Distress band
    // has four versions. The MaximumLow text adds one more sentence after the recommendation.
    const std::string_view clause = SuicidalClause(v.suicidal);
    const std::string_view end = SuicidalRecommendationEnd(v.suicidal);
    switch (band) {
        case RiskBand::Problem:
            return Composed(Join({open, "The client appears troubled and concerned.", Admissions(v),
                                  clause, "Stress management counseling " + std::string(end)}));
        case RiskBand::MaximumLow:
            return Composed(Join({open, "Distress is a focal issue for this client.", Admissions(v),
                                  clause, "Stress management counseling " + std::string(end),
                                  "Problems shown on other scales may be sources of this "
                                  "stress."}));
        case RiskBand::MaximumHigh:
            return Composed(
                Join({open, "The client appears close to being overwhelmed.", Admissions(v), clause,
                      "Supportive counseling, followed promptly by intensive treatment, " +
                          std::string(end)}));
        default:
            break;
    }
    return std::nullopt;
}

std::optional<BuiltInParagraph> Alcohol(RiskBand band, const ParagraphValues& v) {
    const std::string open = Opening("Alcohol", band);
    // Alcohol and Drugs put the item 224 sentence before the admissions. Their MediumHigh text has
    // the recovery sentence but no admission list, and Low and MediumLow give nullopt.
    const std::string recovery = Recovery(v, "a recovering alcoholic");
    switch (band) {
        case RiskBand::MediumHigh:
            return Composed(
                Join({open,
                      "There are indicators of alcohol use, but no established pattern of "
                      "abuse.",
                      recovery,
                      "A low-intensity intervention, such as alcohol education, is suggested. "
                      "Attendance at a set number of self-help meetings might help."}));
        case RiskBand::Problem:
            return Composed(Join({open, "Alcohol abuse is indicated.", recovery, Admissions(v),
                                  "The risk of relapse is high. Chemical dependency treatment with "
                                  "mandatory self-help meetings is recommended."}));
        case RiskBand::MaximumLow:
            return Composed(
                Join({open,
                      "A serious alcohol problem is indicated and the risk of relapse is "
                      "high.",
                      recovery, Admissions(v),
                      "Intensive treatment with self-help meetings is recommended."}));
        case RiskBand::MaximumHigh:
            return Composed(
                Join({open, "A serious drinking problem is indicated.", recovery, Admissions(v),
                      "Intensive treatment with mandatory self-help meetings is "
                      "recommended."}));
        default:
            break;
    }
    return std::nullopt;
}

std::optional<BuiltInParagraph> Drugs(RiskBand band, const ParagraphValues& v) {
    const std::string open = Opening("Drugs", band);
    // Same band layout and sentence order as Alcohol, with the drug wording of item 224.
    const std::string recovery = Recovery(v, "a recovering drug or substance abuser");
    switch (band) {
        case RiskBand::MediumHigh:
            return Composed(
                Join({open,
                      "Some drug involvement is indicated, without an established pattern of "
                      "abuse.",
                      recovery,
                      "The least restrictive disposition is suggested. Attendance at "
                      "self-help meetings might be considered."}));
        case RiskBand::Problem:
            return Composed(Join({open, "Drug use or abuse is indicated.", recovery, Admissions(v),
                                  "Outpatient drug counseling with self-help meetings is "
                                  "recommended."}));
        case RiskBand::MaximumLow:
            return Composed(Join({open, "Serious drug abuse is indicated.", recovery, Admissions(v),
                                  "Intensive outpatient or inpatient drug treatment is "
                                  "recommended."}));
        case RiskBand::MaximumHigh:
            return Composed(
                Join({open,
                      "Very serious drug problems are indicated and the risk of relapse is "
                      "high.",
                      recovery, Admissions(v), "Prompt treatment is recommended."}));
        default:
            break;
    }
    return std::nullopt;
}

}  // namespace

std::optional<TruthAbstractText> TruthAbstractFor(int code, std::string_view pronoun) {
    // Codes outside 1 to 6 give nullopt. In every case here the last number is two more than the
    // text's line count: 7 lines and 9 for code 1, 6 lines and 8 for the rest.
    switch (code) {
        case 1:
            return TruthAbstractText{"TRUTHFULNESS SCALES AWARENESS", 27, kAbstractAwarenessLong,
                                     9};
        case 2:
            return TruthAbstractText{
                "UNDERSTANDING TRUTHFULNESS SCALES", 24,
                IsHe(pronoun) ? kAbstractUnderstandingHe : kAbstractUnderstandingShe, 8};
        case 3:
            return TruthAbstractText{"TRUTHFULNESS SCALES AWARENESS", 27, kAbstractAwarenessShort,
                                     8};
        case 4:
            return TruthAbstractText{"SEX ITEM TRUTHFULNESS SCALE ABSTRACT", 24, kAbstractSexItem,
                                     8};
        case 5:
            return TruthAbstractText{"TEST ITEM (NON-SEX) TRUTHFULNESS SCALE ABSTRACT", 19,
                                     kAbstractTestItem, 8};
        case 6:
            return TruthAbstractText{"TRUTHFULNESS SCALES ABSTRACT", 28, kAbstractBoth, 8};
        default:
            return std::nullopt;
    }
}

std::optional<BuiltInParagraph> BuiltInParagraphFor(int scale, RiskBand band,
                                                    const ParagraphValues& values) {
    // Scale 2 has text only at MediumHigh, the one fixed paragraph followed by an empty line.
    // Scales 1, 6 and 11, and any number outside 2 to 13, give nullopt.
    switch (scale) {
        case 2:
            if (band == RiskBand::MediumHigh) {
                return Fixed(values, kSexItemTruthMediumHighHe, kSexItemTruthMediumHighShe, true);
            }
            return std::nullopt;
        case 3:
            return SexualAdjustment(band, values);
        case 4:
            return ChildMolest(band, values);
        case 5:
            return SexualAssault(band, values);
        case 7:
            return Exhibitionism(band, values);
        case 8:
            return Violence(band, values);
        case 9:
            return Antisocial(band, values);
        case 10:
            return Distress(band, values);
        case 12:
            return Alcohol(band, values);
        case 13:
            return Drugs(band, values);
        default:
            return std::nullopt;
    }
}

}  // namespace zelj
