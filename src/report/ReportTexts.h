#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelj {

// The report's own wording: the footer notice, the truthfulness abstracts and the
// paragraphs the program writes itself rather than reading them from the per-scale
// paragraph files. All plain ASCII, so the same bytes in Windows-1252.

// The page footer's rights notice: two lines, or both on one line joined by a blank
// when the page has room for only one.
inline constexpr std::string_view kRightsNoticeFirstLine = "Copyright (C) Corvelle - Juvenile.";
inline constexpr std::string_view kRightsNoticeSecondLine = "All rights reserved.";

// Where a percentile stands for the choice of a paragraph: the four risk levels, with
// levels 2 and 4 split at 56 and 95.
enum class RiskBand { Low, MediumLow, MediumHigh, Problem, MaximumLow, MaximumHigh };

// The answers to the two suicidal-thinking items of the Distress scale (175, 219).
enum class SuicidalThinking { BothAdmitted, Only175Admitted, Only219Admitted, NeitherAdmitted };

// What a composed paragraph inserts into its sentences.
struct ParagraphValues {
    std::string_view pronoun = "he";  // "he" or "she"
    std::string admissionList = "#";  // "#", or "# 12, 45, 101"
    bool recovering = false;          // the client states being in recovery (item 224)
    SuicidalThinking suicidal = SuicidalThinking::NeitherAdmitted;
};

// A truthfulness abstract: its heading, the text lines (indented 6) and the step of
// the line counter, which counts the heading and its empty line as well.
struct TruthAbstractText {
    std::string_view heading;
    int headingIndent = 0;
    std::vector<std::string_view> lines;
    int lineNoStep = 0;
};

// Abstract 1-6; nullopt for any other code.
std::optional<TruthAbstractText> TruthAbstractFor(int code, std::string_view pronoun);

// A paragraph the program writes itself. A fixed one is a list of lines of at most 70
// characters, each counted as one line (plus an empty line after it for some); a
// composed one is a single text that the report wraps and justifies.
struct BuiltInParagraph {
    std::vector<std::string_view> fixedLines;
    bool emptyLineAfter = false;
    std::string composed;

    bool IsFixed() const { return !fixedLines.empty(); }
    // The step of the line counter for a fixed paragraph.
    int FixedLineCount() const {
        return static_cast<int>(fixedLines.size()) + (emptyLineAfter ? 1 : 0);
    }
};

// The built-in paragraph of a scale at a band, or nullopt when that paragraph comes
// from the scale's paragraph file.
std::optional<BuiltInParagraph> BuiltInParagraphFor(int scale, RiskBand band,
                                                    const ParagraphValues& values);

}  // namespace zelj
