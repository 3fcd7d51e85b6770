#include "ParagraphVariant.h"

#include <string>

#include "LeadingNumber.h"
#include "platform/FileAccess.h"

namespace zelj {

Outcome<int> NextParagraphVariant(const std::filesystem::path& programFolder) {
    const auto path = FindIgnoringCase(programFolder, kParagraphCounterFileName)
                          .value_or(programFolder / kParagraphCounterFileName);
    int variant = 1;
    // The counter is one short line; anything longer or not a regular file reads as
    // unreadable, and replacing refuses what is not a regular file.
    if (const auto content = ReadWholeFile(path, 1024)) {
        const auto stored = LeadingNumber(content.value());
        if (stored >= 1 && stored <= 3) {
            variant = static_cast<int>(stored);
        }
    }
    if (auto written = ReplaceFile(path, std::to_string(variant + 1) + "\r\n"); !written) {
        return written.error();
    }
    return variant;
}

}  // namespace zelj
