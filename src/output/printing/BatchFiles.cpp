#include "BatchFiles.h"

#include <string>

#include "platform/FileAccess.h"

namespace zelj {

std::filesystem::path BatchCopyPath(const std::filesystem::path& programFolder, int n) {
    return programFolder / ("temp" + std::to_string(n));
}

Status CopyReportFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    const auto bytes = ReadWholeFile(from);
    if (!bytes) {
        return bytes.error();
    }
    // The copies are made afresh for every batch, so a flush would only slow it down.
    return ReplaceFile(to, bytes.value(), Durability::Unflushed);
}

}  // namespace zelj
