#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zelj {

// The system's default paper as libpaper names it ("a4", "letter"): the PAPERSIZE
// variable when set, otherwise the first word of `papersizeFile` (lines beginning with
// "#" are comments); nullopt when neither names one.
std::optional<std::string> SystemPaperName(
    const std::filesystem::path& papersizeFile = "/etc/papersize");

}  // namespace zelj
