#include "GridRules.h"

#include <algorithm>

namespace zelj {

AnswerFormat FormatOfItem(int item, const std::array<int, 3>& sectionEnd) {
    if (item <= sectionEnd[1]) {
        return AnswerFormat::TrueFalse;
    }
    if (item <= sectionEnd[2]) {
        return AnswerFormat::FourAnswers;
    }
    return AnswerFormat::ThirdSection;
}

int AnswerColumns(AnswerFormat format) {
    return format == AnswerFormat::TrueFalse ? 2 : 4;
}

int FirstVisibleRow(int row, int rowCount) {
    // The grid counts its header as a row, hence the + 1 in the near-the-end test.
    if (row + kVisibleRows - 1 > rowCount + 1) {
        return std::max(1, rowCount - kVisibleRows + 1);
    }
    return row == 1 ? 1 : row - 1;
}

}  // namespace zelj
