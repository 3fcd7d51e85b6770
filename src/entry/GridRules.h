#pragma once

#include <array>

namespace zelj {

// The answer formats of the response grid: the grid's tag, its answer columns and the
// keys it takes.
enum class AnswerFormat { TrueFalse = 0, FourAnswers = 2, ThirdSection = 6 };

// The format of an item by the section table: items up to SectionEnd[1] are true/false,
// the rest have four answers.
AnswerFormat FormatOfItem(int item, const std::array<int, 3>& sectionEnd);

// Number of answer columns of a format (2 or 4).
int AnswerColumns(AnswerFormat format);

// The highest answer code a format takes from the keyboard.
inline char HighestCode(AnswerFormat format) {
    return static_cast<char>('0' + AnswerColumns(format));
}

// The first row to show (rows counted from 1) so that `row` of a grid of `rowCount`
// item rows comes into view, with 17 rows showing: near the end the last 17 rows,
// otherwise the row second from the top (the first row at the very top).
int FirstVisibleRow(int row, int rowCount);

inline constexpr int kVisibleRows = 17;

}  // namespace zelj
