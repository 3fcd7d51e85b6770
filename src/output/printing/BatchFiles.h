#pragma once

#include <filesystem>

#include "platform/Outcome.h"

namespace zelj {

// The copy of the n-th report of a batch in the program folder: "temp1", "temp2", ...
// without extension. A batch overwrites the copies of the one before.
std::filesystem::path BatchCopyPath(const std::filesystem::path& programFolder, int n);

// Replaces `to` with the bytes of `from`.
Status CopyReportFile(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace zelj
